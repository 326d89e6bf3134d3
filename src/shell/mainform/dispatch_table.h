#pragma once

#include <QString>
#include <vector>

// What the main window's entries open. Windows are named by class and opened through the
// window registry; the rights are tested before anything opens.

// The menus an entry can stand in: the drop-down menus of the tool buttons and the two menus
// of the menu bar.
enum class TMenu {
    Degerleme,
    Stok,
    Cari,
    Fatura,
    Irsaliye,
    Siparis,
    CekSenet,
    Banka,
    Personel,
    Kasa,
    Muhasebe,
    Analiz,
    Islemler,     // "&İşlemler"
    Tanimlamalar, // "&Tanımlamalar"
};

enum class TAcilis {
    AltPencere, // a child window in the frame, one instance per class
    Modal,      // a dialog shown modally and freed
};

// What the main window does after a modal dialog is gone.
enum class TSonrasi {
    Yok,
    AyarlariYukle, // settings load again and the program type fixed
};

struct TMenuGirisi {
    TMenu Menu;
    QString AltMenu; // the submenu's caption; empty for an entry of the menu itself
    QString Baslik;
    QString Sinif;
    TAcilis Acilis;
    QString YetkiAlani; // rights field of User; empty: no test
    int YetkiSira = 0;
    bool YetkiliKullaniciya = false; // enabled for authorised users only
    TSonrasi Sonrasi = TSonrasi::Yok;
};

// Every entry, menu by menu in the order shown.
const std::vector<TMenuGirisi>& MenuGirisleri();
// The entry of that caption; nullptr when there is none.
const TMenuGirisi* MenuGirisi(const QString& baslik);

// The tool band from left to right. A button with a menu only opens it; the others act on
// click. GenelSira 0: always enabled.
enum class TDugmeIsi { Menu, Ajanda, KullaniciSecimi, Cikis };
struct TAracDugmesi {
    QString Ad; // object name
    QString Baslik;
    TDugmeIsi Is;
    TMenu Menu{}; // only for TDugmeIsi::Menu
    int GenelSira = 0;
};
const std::vector<TAracDugmesi>& AracDugmeleri();

// The window the button "Ajanda" opens.
QString AjandaSinifi();

// The quick menu: each entry runs the menu entry named by Hedef and is enabled with the tool
// button of its rights position.
struct THizliMenuGirisi {
    QString Baslik;
    QString Hedef;
    bool KartlarAltinda = false; // in the submenu "Kart&lar"
    int GenelSira = 0;
};
const std::vector<THizliMenuGirisi>& HizliMenuGirisleri();
