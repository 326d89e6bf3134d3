#pragma once

#include "accounts/carikart_record.h"
#include "platform/ui/list_window.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;

// "Cari Kartlar": the list of the current-account cards, sorted, filtered, searched and browsed
// by group; cards are created, copied, edited, inspected and deleted through TFCarinew; balances
// are recomputed, missing values filled and the list exported from here.
class TFCarikart : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFCarikart(QWidget* parent = nullptr);
    ~TFCarikart() override;

    int SiralamaTuru = 1;  // 1..12 the sort kinds, 0 any other column
    int SeciliGrup = -1;   // -1 all cards, 0 cards without a group, n Carigrup.Sirano
    QString SeciliGrupAdi; // as the grouped view shows it
    int KullaniciSeviyesi = 0;
    bool GrupRenkli = false; // Params.Carirenk = 1
    bool PasifGoster = true; // Params.Pasifcari is not 1
    CariFiltre Filtre;

    QTabWidget* Sayfalar;
    QWidget* SCarikart;
    QWidget* SGruplar;
    ormo::ui::GridView* DbCarikart;
    ormo::ui::GridView* Dbgrupsec;
    QLabel* LSiralama;
    QLabel* LFilitre;
    QLabel* LKayitsay;
    QToolButton* SBRefresh;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BIncele;
    QPushButton* BKopyala;
    QPushButton* BSil;
    QPushButton* BIslemler;
    QPushButton* BEkstre;
    QPushButton* BAylik;
    QPushButton* BGrafik;
    QPushButton* BCikis;
    QPushButton* BGrupyeni;
    QPushButton* BGrupdegis;
    QPushButton* BGrupsil;
    QPushButton* BGrupcikis;

    // Rebuilds the list for a sort key (an upper-cased column field such as "UNVAN").
    void CariListeAc(const QString& Anahtar);
    void CariyeGit(int Crsirano);
    void SBRefreshClick();
    void BFilitreClick();
    void BakiyeKontrolet();
    void MTumbakkontrolClick();
    void CariKartEksikBilgiKontrol1Click();
    void ZiderBilgiAktar1Click();
    void GrupAc();

    // The actions of the menu for the current card (the card page's row, also while the grouped
    // page is shown).
    void CariEkstre();
    void HesapKapama();
    void AcikFaturalar();
    void RiskDurumu();
    void CiroGrafigi();
    void AylikDurum();
    void StokFiyatGirisi();
    void Gorusmeler();
    void KayitBilgisi();
    void HizliSiparis(int SiparisTipi);
    void HizliCariHareket(int HareketTipi);
    void HizliFatura(int FaturaTipi);
    void HizliStokHareketi(int StokHareketTipi);
    void EtiketBas();
    void TumEtiketleriBas();

protected:
    void prepare() override;
    void showEvent(QShowEvent* event) override;

private:
    void CariListeYetkileri();
    void CariListeAyarlari();
    void CariKolonlariAyarla();
    void listeyiKur(const QString& Anahtar);
    void CariListeBilgisi();
    bool kartSayfasi() const;
    void BYeniClick();
    void kartIslemi(QPushButton* dugme);
    void BSilClick();
    void grupListesiniAc();
    void grupYeni();
    void grupDegistir();
    void grupSil();
    void sayfaDegisti();
    void CariMenuKur();
    QAction* menuGirisi(QMenu* Menu, const QString& Yazi, const QKeySequence& Tus,
                        std::function<void()> Islem);
    bool kartVar() const;
    bool kartSayfasindaKartVar() const;
    int kart() const;

    QAction* MYeni = nullptr;
    QAction* MDuzelt = nullptr;
    QAction* MKopyala = nullptr;
    QAction* MSil = nullptr;
    QAction* MIncele = nullptr;
};

// The balance cell: the difference with " (A)" for a credit surplus, " (B)" for a debit
// surplus, "0.00" when both sides are equal.
QString CariBakiyeMetni(double Borc, double Alacak);
