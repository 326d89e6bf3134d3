#pragma once

#include "exchange/web_ayarlari.h"

#include <QDialog>
#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ormo::ui {
class GridView;
}

// "Web Ayarları": the web shop's general options, its two two-level menus, the company block,
// the four text pages, the meta tags and the appearance. The opener sets SayfaIndex (1 the top
// menu, 2 the left menu) before showing it. "Kaydet" saves the settings and the appearance and
// closes with 1; the menus are written as they change.
class TFWebayar : public QDialog {
    Q_OBJECT
public:
    explicit TFWebayar(QWidget* parent = nullptr);

    int SayfaIndex = 0;

    QTabWidget* Sayfalar;
    QButtonGroup* EStokdurum;
    QComboBox* EDeffiyat;
    QComboBox* ECarideffiy;
    QButtonGroup* EHemensiparis;
    QComboBox* EUyecarigrup;
    QLineEdit* EBannerdosya;
    QCheckBox* CbUstmenuolsun;
    QCheckBox* CbSolmenuolsun;
    std::array<QCheckBox*, kWebGonderSayisi> CbGonder{};
    QCheckBox* CbGorunumgonder;
    QLineEdit *EUnvan, *EAdres1, *EAdres2, *ESehir, *ETelefon, *EFirmazeminren, *EFirmadiv;
    QPlainTextEdit* EFirmabilgi;
    QCheckBox* CbFirmabilhazgon;
    QPushButton* BFirmabilgihazirla;
    QPlainTextEdit *EUlasim, *EHakkinda, *EKosullar, *ESorucevap, *EMetakeys, *EMetadesc;
    QLineEdit* EGooglesv;
    std::vector<QLineEdit*> EGorunum; // in WebGorunumSutunlari order

    // The menu pages: 0 top, 1 left; each with its first and second level.
    struct MenuSayfasi {
        WebMenu Ust, Alt;
        ormo::ui::GridView* Dbust;
        ormo::ui::GridView* Dbalt;
    };
    std::array<MenuSayfasi, 2> Menuler{};

    void WebAyarlariOku();
    void BKaydetClick();
    void BFirmabilgihazirlaClick();
    // "Ekle", "Düzelt", "Sil" on a level of a menu page; "Yukarı" (-1), "Aşağı" (1) and
    // "İsim Sırasına Göre Sırala" on the left menu's first level.
    void MenuEkle(int Sayfa, bool Alt);
    void MenuDuzelt(int Sayfa, bool Alt);
    void MenuSil(int Sayfa, bool Alt);
    void MenuTasi(int Yon);
    void MenuIsimSirasi();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* genelSayfasi();
    QWidget* firmaSayfasi();
    QWidget* menuSayfasi(int Sayfa);
    QWidget* gorunumSayfasi();
    void gruplariOku();
    void menuyuOku(int Sayfa, bool Alt, int Sirano, bool Son = false);
    int menuSirano(int Sayfa, bool Alt) const;
    bool gosterildi_ = false;
    std::vector<int> gruplar_;
};
