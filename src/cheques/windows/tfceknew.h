#pragma once

#include "cheques/cek_record.h"
#include "cheques/cek_servisi.h"
#include "platform/ui/entry_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Çek Giriş": one cheque. The opener fills Kayit (cleared, or read by CekGetir), Tip (the
// kind row) and Mod (1 new, also a copy; 2 edit; 3 inspect, the save button hidden); on result 1
// Kayit holds the input and the opener saves it through the cheque service. While a dialog
// exists CekFormuAcik is set.
class TFceknew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFceknew(QWidget* parent = nullptr);
    ~TFceknew() override;

    CekKaydi Kayit;
    CekTipi Tip;
    int Mod = 1;

    QGroupBox* GCari;
    QLineEdit* Ecarikod;
    QToolButton* BCarikodsec;
    QLineEdit* EUnvan;
    QToolButton* BUnvansec;
    QLabel* LCrsirano;
    QLabel* Lbakiye;
    QLabel* LDovbakiye;
    ormo::ui::DateEdit* Ealvertar;
    QLabel* Lislemgun;
    QLineEdit* ESaat;
    ormo::ui::DateEdit* Evade;
    QLabel* Lvadegun;
    QLineEdit* Evadegun;
    QLineEdit* Ebankakod;
    QToolButton* BBankasec;
    QLabel* LBansirano;
    QLineEdit* ESube;
    QLineEdit* EHesapno;
    QLineEdit* Ecekno;
    ormo::ui::NumberEdit* ETutar;
    QLineEdit* EBelgeno;
    QToolButton* BBelgeno;
    QLineEdit* Easilsahibi;
    QLineEdit* Eozkod;
    QLineEdit* Eaciklama1;
    QComboBox* Eiskodu;
    QToolButton* BIskodusifir;
    QComboBox* EPerkodu;
    QToolButton* SbPersifir;
    QGroupBox* GDoviz;
    QComboBox* EDovcins;
    ormo::ui::NumberEdit* EKur;
    ormo::ui::NumberEdit* EDoviz;
    QCheckBox* Cbdoviz;
    QGroupBox* GIlkkur;
    ormo::ui::NumberEdit* Eilkkur;
    QLabel* LFistipi;
    QLabel* LKayittip;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    // The proposal of the document number field ("F8").
    void BelgeNoOner();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CekFormaYaz();
    void CekFormdanOku();
    bool CekKontrol();
    void cariGoster(bool Unvanla);
    void cariSec(QLineEdit* Alan);
    void bankaSec();
    void gunleriGoster();
    void vadeGunuDegisti();
    void tutarDegisti();
    void dovizTutariDegisti();
    void dovizTutarindanCik();
    void dovizSecildi();
    bool uyar(QWidget* Alan, const QString& Mesaj);

    bool hesapla_ = false; // the amount, rate and currency rules act only while it is on
};
