#pragma once

#include "accounts/carikart_record.h"
#include "platform/ui/entry_dialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class ResimAlani;

namespace ormo::ui {
class NumberEdit;
template <class R> class RecordBinding;
} // namespace ormo::ui

// "Cari Kart Tanımlama": one current-account card entered, changed, copied or inspected. The
// opener fills Kart (CariKartTemizle for a new card, CariKartGetir for an existing one; a copy
// is an existing card after CariKartKopyaHazirla, in mode 1), sets KayitTipi (1 new, 2 edit,
// 3 inspect) and shows it; on 1 the card is saved and Kart holds it with its key.
class TFCarinew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFCarinew(QWidget* parent = nullptr);
    ~TFCarinew() override;

    CariKart Kart;
    int KayitTipi = 1;

    // The company's card rules, read from Params at every showing.
    int Muhmecbur = 0;       // ledger code required: 1 sales, 2 purchase, 3 both
    int Otomuhhes = 0;       // ledger code proposed when empty: 1 sales, 2 purchase, 3 both
    int Carigrup = 0;        // 1: a group is required
    int Carirefkaydet = 0;   // references a buyer must have (0..5)
    int Carivernokaydet = 0; // 1: a tax number is required
    int Caricalistipkay = 0; // 1: buyer or seller must be chosen

    QTabWidget* Sayfalar;
    QWidget* SGenel;
    QWidget* SDiger;
    QWidget* SOzel;
    QWidget* SMuhasebe;
    QWidget* SSube;
    QWidget* SIstihbarat;

    QLineEdit* ECarikod;
    QToolButton* SbCarisec;
    QPushButton* BKodver;
    QLineEdit* EUnvan;
    QLineEdit *EAdres1, *EAdres2, *EAdres3, *ESehir;
    QLineEdit *EVergida, *EVergino, *ETckimlikno;
    QLineEdit *Etelefon1, *Etelefon2, *Etelefon3, *ETelefon4, *EFaksno, *Efaksno2;
    QLineEdit *EYetkili, *Eyetkili2, *Eyetkili3, *Eyetkili4;
    QLineEdit *EOzkod1, *EOzkod2, *EOzkod3;
    QToolButton *SbOzkod1, *SbOzkod2, *SbOzkod3;
    QLineEdit *ENot1, *ENot2;
    QLabel* PCariresim;
    QToolButton* SBResimsil;
    QLabel* LResim;
    ormo::ui::NumberEdit *EBorcdevri, *EAlacakdevri;

    QComboBox *EAlfiy, *ESatfiy;
    QLineEdit *Email1, *Email2, *EWeb, *Ebanka1, *Ebanka2, *EBanka3;
    QComboBox* ECarihesdur;
    QComboBox* ECalistip;
    QGroupBox* GDovcins;
    QComboBox* EDovcins;
    QComboBox* Ecarigrup;
    QToolButton* Sbgruptemize;
    QPushButton* BSturgrtanim;
    QLineEdit* EAlsatper;
    QLabel* Lpersirano;
    QToolButton *SbAlsatper, *SbTemizle;

    ormo::ui::NumberEdit *ERisklimiti, *EVadegun, *Eiskoran, *Eiskoran2, *Eiskoran3, *Eozfatoran;
    QComboBox* EOdemegun;
    ormo::ui::NumberEdit *Etevkifat, *ETevkifpayda, *EYetkiseviye;
    QLineEdit *EOtomasyon, *Ewebkod, *EWebsifre, *EKurumadi;
    ormo::ui::NumberEdit* EStokiskoran;
    QGroupBox* GReferanslar;
    QLineEdit *EReferans1, *EReferans2, *EReferans3, *EReferans4, *EReferans5;
    ormo::ui::NumberEdit* EDigerprid;
    QComboBox* EWebdensatis;

    QLineEdit *EAlmuhkod, *ESatmuhkod;
    QToolButton *SbAlmuhkod, *SbSatmuhkod, *SbAlmuhkodver, *SbMuhsatkodver;

    QLineEdit *ESunvan, *ESadres1, *ESadres2, *ESadres3, *ESsehir, *ESverda, *ESverno;

    QPlainTextEdit* Ecariistihbarat;
    QCheckBox* EKaraliste;

    QLabel* LKayittip;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    // "F8 - Kod Ver": the next code beginning with what is typed.
    void BKodverClick();
    // The next ledger code under the field's main account (its text, or Onek when empty),
    // opened as a new ledger account with the card's title; the field takes the result.
    void MuhasebeKoduVer(QLineEdit* Alan, const QString& Onek);

protected:
    void prepareFields() override;
    bool write() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pages of the dialog and its buttons and links, built in this order.
    void genelSayfasiKur();
    void digerSayfasiKur();
    void ozelSayfasiKur();
    void muhasebeSayfasiKur();
    void subeSayfasiKur();
    void istihbaratSayfasiKur();
    void dugmeleriKur();
    void kontrolleriKur();
    void CariOzelSayfaYetki();
    void listeleriAc();
    void CariKartEkranaYukle();
    void CariKartEkrandanAl();
    void CariParametreOku();
    void digerKartSec();
    void personelSec();
    void ozelKodSec(QLineEdit* alan);
    void muhasebeHesabiSec(QLineEdit* alan);
    void grupTanimla();
    bool personelVar(const QString& kod);
    bool kayitVar(const QString& sql, const QString& parametre, const QString& deger,
                  int haric = 0);
    bool secici(QWidget* alan); // F10 on a field: true when it has a picker

    std::unique_ptr<ormo::ui::RecordBinding<CariKart>> kart_; // the fields that edit columns
    ResimAlani* resim_;
};

// Installs the dialog for the windows of other areas that open a card.
void TFCarinewKur();
