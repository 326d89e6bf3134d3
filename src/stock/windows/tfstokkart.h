#pragma once

#include "platform/ui/list_window.h"
#include "stock/card_extras_records.h"

#include <memory>

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class StokGrupSayfasi;

// "Stok Kartlar": the stock cards with their quantities, sorted by nine columns and searched by
// the sort column, filtered, browsed by group and sub-group; cards are created, copied, edited,
// viewed, deleted and made passive through TFStoknew, and recomputed from their rows ("Bakım").
class TFStokkart : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFStokkart(QWidget* parent = nullptr);
    ~TFStokkart() override;

    // 1 STOKKOD, 2 STOKADI, 3 BARKOD, 4 STSIRANO, 5 GRUPADI, 6 ALTGRUPADI, 7 STOKNOT,
    // 8 MUHALKOD, 9 MUHSATKOD, 0 another column.
    int SiralamaKodu = 1;
    bool GrupRenkli = false; // Params.Stokrenk = 1
    bool PasifGoster = true; // Params.PasifStok is not 1
    bool AdIcindeKutusu = false;
    int StokVirgul = 2;
    int SeciliGrup = -1; // -1 none, 0 the cards without a group
    QString SeciliGrupAdi;
    int SeciliAltGrup = -1;
    QString SeciliAltGrupAdi;
    StokFiltre Filtre;

    QTabWidget* Sayfalar;
    QWidget* SKartlar;
    ormo::ui::GridView* DbStokkart;
    StokGrupSayfasi* Gruplar;
    QGroupBox* GAdicinde;
    QLineEdit* EAdicinde;
    QToolButton* SbAdicindeAra;
    QToolButton* SbAdicindeTemizle;
    QToolButton* SBRefresh;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BIncele;
    QPushButton* BSil;
    QPushButton* BEkstre;
    QPushButton* BGrafik;
    QPushButton* BIslemler;
    QPushButton* BCikis;
    QPushButton* BTumKartlar; // "Ana Grupdaki Tüm Kartları Seç"
    QPushButton* BAltGrupSil;
    QAction* MKopyala;
    QMenu* MBakim;

    // Rebuilds the list in the current sort (another column falls back to the name).
    void StokListeTazele();
    // Rebuilds the list sorted by name.
    void StokListeAc();
    // Sorts by a column name in capitals.
    // AyniKayitlar: only the order changes, the rows stay counted.
    void StokListeSirala(const QString& Ad, bool AyniKayitlar = false);
    void StokKartaGit(int Stsirano);
    void Yenile();

    void YeniKart();
    void KartIslemi(int Mod, bool Kopya); // 2 edit, 3 view; Kopya: a copy in mode 1
    void KartSil();
    void BarkodAra();
    void AktifPasif();
    void Filitre();
    void MiktarKontrol();
    void TumMiktarKontrol();
    void AnalizleriHesapla();
    void SonAlisFiyatlariniYaz(int Tur);
    void EksikBilgiKontrol();
    void TopluBilgiGuncelle();

protected:
    void prepare() override;
    void showEvent(QShowEvent* event) override;

private:
    // The name box over the list, the groups page, the columns and buttons, the menu with its
    // keys and the links between the pages, built in this order.
    void adKutusuKur();
    void gruplarSayfasiKur();
    void dugmeleriKur();
    void menuKur();
    void baglantilariKur();
    void ayarlariOku();
    void sorguKur(const QString& Ad);
    void kartKaydedildi(int Stsirano);
    bool kartlarSayfasinda() const;
    bool bakimYetkisi();
    // Runs Islem for every listed card, then returns to the card it was on.
    void tumKartlar(const std::function<void(int Stsirano)>& Islem);
    void kartPenceresi(const QString& sinif);
    void durumGoster(int Durum);
    void adIcindeAc();
    void adIcindeAra(const QString& Metin);
    void grupSecildi(int Grup, const QString& GrupAdi, int AltGrup, const QString& AltGrupAdi);
    void disariAktar();

    std::unique_ptr<ormo::ui::GridLook> gorunum_;
};
