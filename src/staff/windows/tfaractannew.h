#pragma once

#include "platform/ui/entry_dialog.h"
#include "staff/arac_record.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace ormo::ui {
class NumberEdit;
}

// "Araç Tanımlama ...": one vehicle card, new (Kayittip 1) or changed (2), with the account it
// is hired from. The opener fills Kart; the dialog checks the plate, saves the card through the
// vehicle service and closes with 1, Kart holding the saved card and its key.
class TFAracTanNew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFAracTanNew(QWidget* parent = nullptr);

    AracKart Kart;

    QTabWidget* Sayfalar;
    QLineEdit* Eplaka;
    QLineEdit* EPlaka2;
    QLineEdit* ESofor;
    QLineEdit* Esahibi;
    QLineEdit* ERehber;
    QLineEdit* Emarka;
    QLineEdit* Emodel;
    QLineEdit* Esaseno;
    QLineEdit* EMotorno;
    QComboBox* Eyakitcinsi;
    ormo::ui::NumberEdit* Ekmyakit;
    ormo::ui::NumberEdit* Ebaskm;
    ormo::ui::NumberEdit* Etonaj;
    QLineEdit* EAciklama;
    QLineEdit* EOzelkod;
    QLineEdit* ECarikod;
    QToolButton* BCarikod;
    QLineEdit* EUnvan;
    QToolButton* BUnvan;
    QLabel* LCrSirano;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    // The account picker from the code (or the title) field, searching what it shows.
    void cariSec(QLineEdit* Alan);

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cariGoster(int Crsirano);
};
