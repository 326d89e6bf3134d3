#pragma once

#include "platform/ui/entry_dialog.h"
#include "stock/stokkart_record.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class ResimAlani;

namespace ormo::ui {
class NumberEdit;
template <class R> class RecordBinding;
} // namespace ormo::ui

// "Stokkart Tanımlama": one stock card entered, changed, copied or viewed. The opener fills Kart
// (StokkartTemizle for a new card, StokKartGetir for an existing one; a copy is an existing card
// after StokKartKopyaHazirla, in mode 1), sets Kayittipi (1 new, 2 edit, 3 view) and shows it;
// on 1 the card is saved, with its changed list prices logged, and Kart holds it with its key.
// Fields this edition does not show keep the values the card had.
class TFStoknew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFStoknew(QWidget* parent = nullptr);
    ~TFStoknew() override;

    StokKartBilgi Kart;
    int Kayittipi = 1;
    // A copy from the card list: the card whose colour/size variants it may take. When that
    // card has any, the first save asks whether to copy them, and the copy takes them with its
    // own save.
    int RenkKaynagi = 0;

    // The company's card rules, read from Params at every showing.
    int MuhKodZorunlu = 0; // 1 sales ledger code required, 2 purchase, 3 both
    bool GrupZorunlu = false;
    bool KdvZorunlu = false;
    QString VarsayilanKdv;
    double VarsayilanYogunluk = 0;

    QTabWidget* Sayfalar;
    QWidget* SGenel;
    QWidget* SOzel;
    QWidget* SMuhasebe;

    QLineEdit* EStokkod;
    QToolButton* SbStoksec;
    QPushButton* BKodver;
    QLineEdit* EStokadi;
    QLineEdit* EBirim1;
    QToolButton* SbBirim;
    QLineEdit *EBirim2, *Ebirim3;
    QLineEdit *EBirim2car, *EBirim3car;
    ormo::ui::NumberEdit *EBirim2mik, *EBirim3mik;
    ormo::ui::NumberEdit *Ebir2kar, *EBir3kar;
    QLabel *LBirimadi2, *LBirimadi3;
    QLabel* PStokresim;
    QToolButton* SbResimsil;
    QToolButton* SbResimgoster;
    QLabel* LResim;
    QComboBox* EKdvoran;
    QToolButton* SbKdvtanim;
    ormo::ui::NumberEdit *EMinmiktar, *EMaxmiktar;
    QLineEdit *EOzkod1, *EOzkod2, *EOzkod3;
    QToolButton *SbOzkod1, *SbOzkod2, *SbOzkod3;
    QLineEdit* EBarkod;
    QToolButton *SbBarkod1, *SbBarkod2;
    QLineEdit* ENot1;
    ormo::ui::NumberEdit* EFiyat[6];
    QLabel* LFiyat[6];
    QComboBox* EFiytur[6];
    QToolButton* Sbdovsil[6];
    QComboBox* EKdvdah[6];
    ormo::ui::NumberEdit* EMaxvade;

    ormo::ui::NumberEdit *Een, *EBoy, *EKalinlik, *EAgirlik, *EYogunluk;
    QLineEdit *Ekisaadi, *ESipariskodu, *ETerpluNo, *ELokasyon, *EOtomasyon;
    QWidget* GOtv;
    QComboBox* EOtvsekil;
    QLabel* LOtvorani;
    ormo::ui::NumberEdit* EOtvorani;
    QComboBox *Eurungrup, *EUrunaltgrup, *Ekalite;
    QPushButton *BGrupTanimla, *BAltGrupTanimla;
    QToolButton *SbGrupTemizle, *SbAltGrupTemizle;
    ormo::ui::NumberEdit* EKarorani;
    QPlainTextEdit* EStaciklama;
    ormo::ui::NumberEdit *ENetagirlik, *EBrutagirlik, *EHacim;
    QComboBox* EStokdurum;
    ormo::ui::NumberEdit* ERapsirano;

    QLineEdit* EMuh[10]; // Muhalkod, Muhsatkod, Muhsarf, Muhfire, Muhaliade, Muhsatiade,
                         // Muhalind, Muhsatind, Muhurgiren, Muhurcikan
    QToolButton* SbMuh[10];

    QLabel* LKayittip;
    QLabel* LBaslik;
    QPushButton* BKaydet;
    QPushButton* BCikis;
    QPushButton* BFiyatHesapla;

    // "F8 - Kod Ver": the next code beginning with what is typed; a refused proposal keeps it.
    void BKodverClick();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void kontrolleriKur();
    void ayarlariOku();
    void listeleriAc();
    void altGruplariAc(int Secili);
    void kartiGoster();
    void kartiAl();
    void birimSec();
    void birimAlanlari();
    void fiyatAlanlari();
    // The price calculator over the six prices; its result goes into the price it names.
    void fiyatHesapla();
    void agirlikHesapla();
    // The rate with its caption only for "Tutardan Oranla".
    void otvOraniGoster();
    void ozelKodSec(QLineEdit* alan);
    void muhasebeSec(QLineEdit* alan);
    void kdvTanimla();
    void grupTanimla(int GrupTipi);
    void baskaKartSec();
    bool secici(QWidget* alan);

    int renkKopyasi_ = -1; // the answer to the colour question: -1 not asked, 0 no, 1 yes
    std::unique_ptr<ormo::ui::RecordBinding<StokKartBilgi>> kart_;
    ResimAlani* resim_;
};

// Installs the dialog for the windows that open a card (the picker among them).
void TFStoknewKur();
