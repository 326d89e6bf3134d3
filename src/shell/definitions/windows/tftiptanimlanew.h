#pragma once

#include "platform/ui/entry_dialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::ui {
class ColourBox;
}

// One entry of a type list (tip_turleri.h): its description, for makers their web-shop login
// and current account, for appraisal statuses their colour and overdue warning. Opened by
// TFTiptanimla only; 1 after a save, -1 when left.
class TFTiptanimlanew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFTiptanimlanew(QWidget* parent = nullptr);

    int TipNo = 0;
    int Islem = 1;     // 1 new, 2 change
    int KayitNo = 0;   // Sirano of the row to change
    int UreticiNo = 0; // brands: the maker's Sirano

    QLabel* LAciklama;
    QLineEdit* EAciklama;
    QGroupBox* Grwebbaglan;
    QLineEdit* EWebkod;
    QLineEdit* EWebsifre;
    QLineEdit* EUnvan;
    QToolButton* BCarisec;
    QLabel* LSirano; // hidden: Crsirano of the chosen account, "0" when none
    QGroupBox* GrRenk;
    ormo::ui::ColourBox* ERenk;
    QCheckBox* EDeguyari;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;

private:
    void kaydiOku();
    void cariSec();
};
