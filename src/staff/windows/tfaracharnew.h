#pragma once

#include "platform/ui/entry_dialog.h"
#include "staff/arac_record.h"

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

// "Araç Hareket Girişi...": one vehicle movement, new (also a copy, Kayittip 1) or changed (2).
// The opener fills Kayit (AracharTemizle or AracharGetir, then Tur and Kayittip); the type
// decides whether an account or a product is chosen. The dialog checks the movement, saves it
// with its postings through the vehicle service and closes with 1, Kayit holding the saved
// movement and its keys.
class TFAracharnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFAracharnew(QWidget* parent = nullptr);

    AracHareket Kayit;

    QLabel* LHartip;
    QLineEdit* EFisno;
    QComboBox* EArackod;
    ormo::ui::DateEdit* ETarih;
    QLineEdit* ESaat;
    QLineEdit* EDakika;
    QGroupBox* GCari;
    QLineEdit* ECarihesap;
    QToolButton* BCarihesap;
    QLabel* LCarikod;
    QGroupBox* GStok;
    QLineEdit* EStokkod;
    QToolButton* BStokkod;
    QLabel* LStokkod;
    ormo::ui::NumberEdit* Emiktar;
    ormo::ui::NumberEdit* EFiyat;
    ormo::ui::NumberEdit* ETutar;
    QLineEdit* ETesalan;
    QLineEdit* ETeseden;
    QLineEdit* EVarisyeri;
    ormo::ui::NumberEdit* EKm;
    QLineEdit* EAciklama;
    QComboBox* EPerkodu;
    QToolButton* BPersonelSil;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    void cariSec();
    void stokSec();

    // The types whose movements go to an account rather than take a product.
    static bool CariTuru(int Tur);

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cariGoster(int Crsirano);
    void stokGoster(int Stsirano);
    void tutarHesapla();

    int crsirano_ = 0;
    int stsirano_ = 0;
};
