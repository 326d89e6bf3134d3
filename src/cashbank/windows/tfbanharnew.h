#pragma once

#include "cashbank/bankahar_record.h"
#include "platform/ui/entry_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Banka Hareket Girişi": one bank movement. The opener fills Kayit (cleared, or read by
// BankaHareketGetir with Hartip = Tur) and Kayitmodu (1 new, also a copy; 2 edit; 3 view, the
// save button hidden); on result 1 it saves Kayit through the bank movement service. The
// dialog shows the groups of the type (and the page "Posta Havale" for transfers with a current
// account), checks the entry and fills the record.
class TFBanharnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFBanharnew(QWidget* parent = nullptr);

    BankaHareket Kayit;

    QTabWidget* Sayfalar;
    QWidget* SGenel;
    QWidget* SPosta;
    QLineEdit* EFisno;
    ormo::ui::NumberEdit* EMiktar;
    ormo::ui::DateEdit* ETarih;
    QLineEdit* Esaat;
    QLineEdit* Edakika;
    QGroupBox* GHesap;
    QLineEdit* EBankakod;
    QToolButton* BBankasec; // the bank account picker, as F10 in the field
    QLabel* LSirano;
    QLabel* Lisim;
    QLabel* LHesap;
    QLabel* LBakiye;
    QGroupBox* GHesap2;
    QLineEdit* Ebanka2;
    QToolButton* BBanka2sec;
    QLabel* LBan2;
    QLabel* Lisim2;
    QLabel* LHesap2;
    QLabel* Lbakiye2;
    QGroupBox* GCari;
    QLineEdit* ECarikod;
    QToolButton* BCarikodsec;
    QLabel* LCrsirano;
    QLineEdit* EUnvan;
    QToolButton* BUnvansec;
    QLabel* Lcrbakiye;
    QGroupBox* GKasa;
    QComboBox* EKasakod;
    QLabel* Lkasamuh;
    QLabel* LKasadov;
    QGroupBox* GGider;
    QComboBox* Egidertur;
    QPushButton* BGiderTanimla;
    QLineEdit* EKarmuhkodu;
    QToolButton* BKarmuhsec;
    QToolButton* BKarmuhtemizle;
    QLabel* Lhesapadi;
    QGroupBox* GGelir;
    QComboBox* EGelirkod;
    QPushButton* BGelirTanimla;
    QLineEdit* EGelkarkod;
    QToolButton* BGelkarsec;
    QToolButton* BGelkartemizle;
    QLabel* LGelhesadi;
    QGroupBox* GFon;
    QLineEdit* EFonadi;
    ormo::ui::NumberEdit* EFonfiyat;
    ormo::ui::NumberEdit* EFonmiktar;
    QGroupBox* GDoviz;
    QComboBox* EDovcins;
    ormo::ui::NumberEdit* EKur;
    ormo::ui::NumberEdit* EDoviz;
    QLabel* LBandovcins;
    QLineEdit* EOzelkod;
    QLineEdit* EAciklama;
    QToolButton* BAciklama;
    QGroupBox* GPersonel;
    QComboBox* EPersonel;
    QToolButton* BPersoneltemizle;
    // Page "Posta Havale".
    QComboBox* EPostip;
    QComboBox* EPoscesit;
    QLineEdit* EPosGonderici[5];
    QLineEdit* EPosAlici[5];
    QLineEdit* EPosnot;
    ormo::ui::NumberEdit* EPosAgirlik;
    ormo::ui::NumberEdit* EPosUcret;
    QLineEdit* EPoscekno;
    QCheckBox* EPosOdemesartli;
    ormo::ui::NumberEdit* EPosAlOdeme;
    QComboBox* EOdemedurum;
    QLabel* LKayittip;
    QLabel* LFistipi;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* postaSayfasiKur();
    void postaEkraniDoldur();
    void postaKaydiDoldur();
    bool postaGorunur() const;
    void KasaBilgiYukle();
    void karsiHesapAdiGoster(QLineEdit* kod, QLabel* ad);
    void karsiHesapSec(QLineEdit* kod, QLabel* ad);
    void turHesabiAl(bool Gider);
    void BankaEkraniDoldur();
    void BankaHesapBilgiYukle();
    void BankaHesap2BilgiYukle();
    // Gonderici: the sender lines of a visible postal page take the account found; Unvanla:
    // the account is looked up by the title typed rather than by the code.
    void BankaCariBilgiYukle(bool Gonderici = false, bool Unvanla = false);
    void bankaSec(QLineEdit* alan);
    void cariSec(QLineEdit* Alan);
    void turlerDoldur();
    void turTanimla(bool Gider);
    QString varsayilanAciklama() const;
    void dovizSecildi();
    void kurdanCik();
    void tutardanCik();
    void dovizdenCik();
    void fonHesapla();
    bool BankaHareketKontrol();
    void BankaKaydiDoldur();
    bool uyar(QWidget* alan, const QString& mesaj, int yardim);
    int hesapDovizi(const QString& Bankakod, bool& Var);
};
