#pragma once

#include "accounts/carihar_record.h"
#include "platform/ui/entry_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

#include <memory>

namespace ormo::ui {
class CurrencyFields;
class DateEdit;
class NumberEdit;
template <class R> class RecordBinding;
} // namespace ormo::ui

// "Cari Hareket Girişi": one current-account movement of a hand-entered type, entered, corrected,
// copied or inspected. It shows and checks its record only; the opener saves the record when the
// dialog returns 1. The opener clears or reads the record, loads the type (CariharTipYukle), sets
// the mode (1 new, also for copies; 2 edit; 3 inspect) and shows it.
class TFCariharnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFCariharnew(QWidget* parent = nullptr);
    ~TFCariharnew() override;

    CariHareket Kayit;
    int Islem = 1; // 1 new or copy, 2 edit, 3 inspect
    int Tur = 0;   // Chartip.Carhartip
    int Calistipi = 0;

    // Loads the movement type; false (after the warning) when Chartip has no such type.
    bool CariharTipYukle(int Tip);

    QLineEdit* EFisno;
    QGroupBox* Grcari;
    QLineEdit* ECarikod;
    QToolButton* BCarikodsec;
    QLineEdit* EUnvan;
    QToolButton* BUnvansec;
    QLabel* LBakiye;
    QLabel* LBakdoviz;
    QLabel* LBakdovcins;
    QLabel* LSirano; // hidden: the account's key
    ormo::ui::DateEdit* ETarih;
    QLineEdit* Esaat;
    ormo::ui::NumberEdit* EMiktar;
    QGroupBox* GrDoviz;
    QComboBox* EDovcins;
    ormo::ui::NumberEdit* EKur;
    ormo::ui::NumberEdit* EDoviz;
    QToolButton* Sbkur;
    QGroupBox* GrKasakodsec;
    QComboBox* EKasakod;
    QLabel* Lkasamuh;
    QLabel* LKasadov;
    QGroupBox* Grpersonel;
    QComboBox* Eiskodu;
    QToolButton* BIskodutemizle;
    QComboBox* EPerkodu;
    QToolButton* BPertemizle;
    QGroupBox* GrKarhesmuh;
    QLineEdit* EKarmuhkodu;
    QToolButton* BKarmuhsec;
    QLabel* LKarmuhsirano;
    QLabel* Lhesapadi;
    QGroupBox* Grbanka;
    QComboBox* EBanka;
    QLabel* LBankaadi;
    QGroupBox* Grkkarti;
    QComboBox* ESirketkkarti;
    QLineEdit* EOzelkod;
    ormo::ui::DateEdit* EVade;
    QLineEdit* EAciklama;
    QToolButton* BAciklamaoner;
    QLabel* LFistipi;
    QLabel* LKayittip;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<ormo::ui::RecordBinding<CariHareket>> hareket_; // the fields that edit columns

    void CariharnewListeAc();
    void CariharnewKayitGoster();
    void CariharnewCariGoster(const QString& Carikod, int Crsirano);
    bool CariharnewKontrol();
    void CariharnewKayitAl();
    void gruplariAyarla();
    void cariSec(QLineEdit* Alan);
    void karsiHesapSec();
    void karsiHesapAra();
    void kasaGoster();
    void bankaGoster();
    void kurGetir();
    void aciklamaOner();
    bool uyar(QWidget* alan, const QString& mesaj);

    ormo::ui::CurrencyFields* doviz_;
};
