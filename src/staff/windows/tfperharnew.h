#pragma once

#include "platform/ui/entry_dialog.h"
#include "staff/perhar_record.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Personel Hareketi Girişi": one staff movement entered (also as a copy), changed or shown.
// The opener fills Kayit (PerharTemizle or PersonelHareketGetir, then Perhartip, Kayittip and
// PerharTipYukle); the dialog checks and fills it and saves it with its cash movement
// (PersonelHareketKaydet), closing with 1 and Kayit holding the saved movement.
class TFPerharnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFPerharnew(QWidget* parent = nullptr);

    PerHareket Kayit;

    QLineEdit* EFisno;
    QLineEdit* EPerkod;
    QToolButton* BPerkod;
    QLabel* LSirano;
    QLabel* Lisim;
    QLabel* LGorev;
    QLabel* LBakiye;
    ormo::ui::DateEdit* ETarih;
    QLineEdit* Esaat;
    QLineEdit* Edakika;
    ormo::ui::NumberEdit* EMiktar;
    QGroupBox* Grdoviz;
    QComboBox* EDovcins;
    ormo::ui::NumberEdit* EKur;
    ormo::ui::NumberEdit* EDoviz;
    QGroupBox* GrKasakodsec;
    QComboBox* EKasakod;
    QLabel* LKasadov;
    QLabel* Lkasamuh;
    QComboBox* Eiskodu;
    QLineEdit* EOzelkod;
    QLineEdit* EAciklama;
    QLabel* LFistipi;
    QLabel* LKayittip;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    void personelSec();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void personelBul();
    void kasaBilgisi();
    void kurGetir();
    void dovizHesapla();
    bool uyar(QWidget* alan, const QString& mesaj);
    bool kontrol();
    void doldur();
};
