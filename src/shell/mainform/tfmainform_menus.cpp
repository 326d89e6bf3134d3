/*
 * Turns the rows of the dispatch table into menu entries and runs the row behind a chosen entry.
 * buildModuleMenus has to run before buildMenus, which hangs two of the menus it filled on the
 * menu bar; YetkileriUygula in turn needs the tool buttons, the menus and the quick menu to exist.
 * Module entries and quick entries both end in GirisCalistir, which tests the right and then opens
 * a child window or a dialog.
 */
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/hata_yakala.h"
#include "shell/mainform/tfmainform.h"
#include "shell/mainform/window_registry.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/settings/settings_load.h"
#include "shell/settings/user_settings.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

// The entries of the main window: menus, quick menu, their enabling and what they run.

namespace {
const QString kPencereSecin = QStringLiteral("Geçmek İstediğiniz Pencere İsmini Seçin...");
} // namespace

void TFMainform::buildModuleMenus() {
    for (const TMenuGirisi& g : MenuGirisleri()) {
        // The reference is null for a menu met for the first time, so the assignment below also
        // stores the new QMenu in menuler_.
        QMenu*& menu = menuler_[g.Menu];
        if (!menu)
            menu = new QMenu(this);
        girisEkle(g.AltMenu.isEmpty() ? menu : altMenu(menu, g.AltMenu), g);
    }
}

// Rows that name the same submenu share one, even when other rows stand between them; a plain
// entry with that caption is passed over because it has no menu.
QMenu* TFMainform::altMenu(QMenu* menu, const QString& baslik) {
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == baslik)
            return a->menu();
    QMenu* alt = menu->addMenu(baslik);
    return alt;
}

QAction* TFMainform::girisEkle(QMenu* menu, const TMenuGirisi& giris) {
    QAction* a = menu->addAction(giris.Baslik);
    // The lambda refers to the table row itself, not to a copy, so the rows must outlive this
    // window and stay where they are.
    connect(a, &QAction::triggered, this, [this, &giris] { GirisCalistir(giris); });
    // When two rows share a caption, the later action replaces the earlier one here and is what
    // GirisEylemi returns.
    girisler_.insert(giris.Baslik, a);
    if (giris.YetkiliKullaniciya)
        yetkiliGirisler_.append(a);
    return a;
}

void TFMainform::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // at() throws when no table row belongs to the menu, so both menus used here need at least one
    // row.
    QMenu* islemler = menuler_.at(TMenu::Islemler);
    islemler->setTitle(QStringLiteral("&İşlemler"));
    MGenel = bar->addMenu(islemler);
    MGenel->setObjectName(QStringLiteral("MGenel"));
    QMenu* tanimlar = menuler_.at(TMenu::Tanimlamalar);
    tanimlar->setTitle(QStringLiteral("&Tanımlamalar"));
    MsTanimlamalar = bar->addMenu(tanimlar);
    MsTanimlamalar->setObjectName(QStringLiteral("MsTanimlamalar"));

    QAction* hizli = bar->addAction(QStringLiteral("Hızlı &Menü"));
    hizli->setObjectName(QStringLiteral("MHizliMenu"));
    hizli->setShortcut(Qt::Key_F5);
    connect(hizli, &QAction::triggered, this, &TFMainform::HizliMenuAc);
    QAction* kullanici = bar->addAction(QStringLiteral("&Kullanıcı"));
    kullanici->setObjectName(QStringLiteral("MKullanici"));
    connect(kullanici, &QAction::triggered, this, &TFMainform::SBKullaniciClick);
    QAction* hesap = bar->addAction(QStringLiteral("Hesap Makinası"));
    hesap->setObjectName(QStringLiteral("MHesapMakinasi"));
    hesap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(hesap, &QAction::triggered, this, &TFMainform::HesapMakinasiClick);

    PencereMenusu = new QMenu(QStringLiteral("Açık Pencereler"), this);
    PencereMenusu->setObjectName(QStringLiteral("PencereMenusu"));
    // The heading stays at index 0; PencereMenuGuncelle looks for entries to remove from index 1
    // on, so it is never taken away.
    QAction* ilk = PencereMenusu->addAction(kPencereSecin);
    ilk->setEnabled(false);
    MsAcikPencere = bar->addMenu(PencereMenusu);
    MsAcikPencere->setObjectName(QStringLiteral("MsAcikPencere"));
    MsAcikPencere->setVisible(false);

    QAction* hakkinda = bar->addAction(QStringLiteral("&Hakkında"));
    hakkinda->setObjectName(QStringLiteral("MHakkinda"));
    connect(hakkinda, &QAction::triggered, this, &TFMainform::HakkindaClick);
    QAction* cikis = bar->addAction(QStringLiteral("Çı&kış"));
    cikis->setObjectName(QStringLiteral("MCikis"));
    connect(cikis, &QAction::triggered, this, &TFMainform::SBCikisClick);
}

void TFMainform::buildQuickMenu() {
    PHizlimenu = new QMenu(this);
    PHizlimenu->setObjectName(QStringLiteral("PHizlimenu"));
    QMenu* kartlar = nullptr;
    for (const THizliMenuGirisi& h : HizliMenuGirisleri()) {
        QMenu* menu = PHizlimenu;
        if (h.KartlarAltinda) {
            // Made by the first entry that belongs under it, which also fixes its place in the
            // quick menu.
            if (!kartlar)
                kartlar = PHizlimenu->addMenu(QStringLiteral("Kart&lar"));
            menu = kartlar;
        }
        QAction* a = menu->addAction(h.Baslik);
        // Looked up once while building, so Hedef has to name an entry that the dispatch table
        // holds.
        const TMenuGirisi* hedef = MenuGirisi(h.Hedef);
        connect(a, &QAction::triggered, this, [this, hedef] { GirisCalistir(*hedef); });
        hizliGirisler_.emplace_back(a, h.GenelSira);
    }
    PHizlimenu->addSeparator();
    PHizlimenu->addAction(QStringLiteral("Ormo Hızlı Erişim Menüsü"))->setEnabled(false);
}

// Sets each state both ways, so calling it again after the rights change also enables what was
// disabled before.
void TFMainform::YetkileriUygula() {
    // Buttons with a GenelSira of 0 or less need no right and keep their state.
    for (const TAracDugmesi& d : AracDugmeleri())
        if (d.GenelSira > 0)
            dugmeler_.value(d.Ad)->setEnabled(GenelYetkiVar(d.GenelSira));
    for (const auto& [eylem, sira] : hizliGirisler_)
        eylem->setEnabled(GenelYetkiVar(sira));
    const bool yetkili = ProgramAyarlari.YetkiliKullanici;
    for (QAction* a : yetkiliGirisler_)
        a->setEnabled(yetkili);
    MsTanimlamalar->setEnabled(yetkili);
    menuYaziTipiUygula();
}

// Family and size are taken over separately, starting from the window's own font: an empty
// Gridfont with a Gridfontsize of 10 gives the window's family at 10 points.
void TFMainform::menuYaziTipiUygula() {
    QFont f = font();
    if (!KullaniciAyarlari.Gridfont.isEmpty())
        f.setFamily(KullaniciAyarlari.Gridfont);
    if (KullaniciAyarlari.Gridfontsize > 0)
        f.setPointSize(KullaniciAyarlari.Gridfontsize);
    // The search goes down through submenus too, but reaches only menus that exist by now.
    for (QMenu* m : findChildren<QMenu*>())
        m->setFont(f);
}

void TFMainform::GirisCalistir(const TMenuGirisi& giris) {
    HataYakala([&] {
        // The returns leave only the lambda; a refused right ends the entry before anything is
        // opened.
        if (!giris.YetkiAlani.isEmpty() &&
            !YetkiKontrol(giris.YetkiAlani, giris.YetkiSira, true, Dm->K_Users))
            return;
        if (giris.Acilis == TAcilis::AltPencere) {
            AltPencereAc(giris.Sinif);
            return;
        }
        const DiyalogGosterici* goster = KayitliDiyalog(giris.Sinif);
        if (!goster) {
            KullanilamayanBolumMesaji();
            return;
        }
        (*goster)(this);
        if (giris.Sonrasi == TSonrasi::AyarlariYukle) {
            ParametreleriYukle(Dm->QK_Temp, ProgramAyarlari);
            // Set after the load, which writes into the same ProgramAyarlari, so this value holds
            // whatever was loaded.
            ProgramAyarlari.ProgramTipi = DegerlemeProgramTipi;
        }
    });
}

void TFMainform::HizliMenuGoster(const QPoint& ekranNoktasi) {
    PHizlimenu->popup(ekranNoktasi);
}

void TFMainform::HizliMenuAc() {
    // popup() puts the menu's top left corner at this point: a centre at 600,400 on the screen
    // opens it at 540,340.
    HizliMenuGoster(mapToGlobal(rect().center()) - QPoint(60, 60));
}
