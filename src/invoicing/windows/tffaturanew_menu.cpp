// The pop-up menu of the invoice window's line grid and its keys.

#include "invoicing/fatura_satir_komutlari.h"
#include "invoicing/fatura_satir_yukle.h"
#include "invoicing/windows/tffaturanew.h"
#include "invoicing/windows/tffaturanew_parcalar.h"
#include "platform/db/db_error.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/messages/ui/message_windows.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/birbilgial.h"
#include "stock/belge_satir_tablosu.h"
#include "stock/windows/stok_pencereleri.h"

#include <QAction>
#include <QMenu>

namespace {

// Prices 7 to 9 of a card are not offered in this product.
constexpr int kGosterilenFiyat = 6;
// All nine entries are still created and those above kGosterilenFiyat are only hidden, so an
// entry's place in either menu stays its price number minus one, which fiyatAdlariniYaz counts on.
constexpr int kFiyatSayisi = 9;

} // namespace

// Frame for commands that change the work table behind the grid: post the open edit, run Komut,
// compute the totals, reload the grid. A DbError from any of these steps is shown here and not
// passed on, so code after a call runs even when the command was refused. A caller that must know
// the outcome sets a flag inside Komut. IlkSatira sends the cursor to the first cell, for commands
// after which the old row number no longer means the same line.
void TFFaturanew::satirKomutu(const std::function<void()>& Komut, bool IlkSatira) {
    ormo::ui::GridView* g = d->DBsatirlar;
    g->postPending();
    const QModelIndex yer = g->currentIndex();
    // While Hazir is false the window's handlers return at once. Without this the reload, which
    // moves the cursor, could open the colour/size window, and totals written into the discount
    // fields could start another calculation.
    d->Hazir = false;
    try {
        Komut();
        toplamlariHesapla();
        // Without a current cell row and column are -1, and both are raised to 0.
        satirlariAc(IlkSatira ? 0 : std::max(yer.row(), 0),
                    IlkSatira ? 0 : std::max(yer.column(), 0));
    } catch (const ormo::db::DbError& e) {
        hooks().showError(e.message());
    }
    d->Hazir = true;
}

// Needs d->DBsatirlar to be set already, so gridKur calls it last. Entries made through giris get
// the Hazir test from it; those connected directly have to make the test themselves.
void TFFaturanew::menuKur() {
    ormo::ui::GridView* g = d->DBsatirlar;
    auto* menu = ormo::ui::named(new QMenu(this), QStringLiteral("PopFatura"));
    hooks().styleMenu(*menu);
    const auto giris = [&](const QString& baslik, const QKeySequence& tus,
                           std::function<void()> is) {
        QAction* a = menu->addAction(baslik);
        // The action is added to the grid as well because a shortcut with this context works while
        // the widget holding the action, or a child of it, has the focus. In the closed menu alone
        // the key would not be heard.
        if (!tus.isEmpty()) {
            a->setShortcut(tus);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            g->addAction(a);
        }
        // A click or key that arrives while another command is still at work, for instance behind
        // its dialog, is dropped without a message.
        connect(a, &QAction::triggered, this, [this, is = std::move(is)] {
            if (d->Hazir)
                is();
        });
        return a;
    };
    // Evaluated when an entry is chosen, not when the menu is built. Gives the Sirano of the
    // current line, or 0 when there is no current row.
    const auto anahtar = [this] {
        const int satir = d->DBsatirlar->currentRow();
        return satir < 0 ? 0 : satirAnahtari(satir);
    };
    giris(QStringLiteral("Bulunulan Yere Satır Ekle"), QKeySequence(Qt::CTRL | Qt::Key_Insert),
          [this] {
              ormo::db::Connection& c = hooks().database();
              const int satir = d->DBsatirlar->currentRow();
              if (satir < 0)
                  return;
              // The insert works with the line number Dfsatirno, where the other line commands
              // here take the key Sirano.
              const int no =
                  d->DBsatirlar->gridModel().value(satir, QStringLiteral("Dfsatirno")).toInt();
              satirKomutu([&c, no] { BulunulanYereSatirEkle(c, no); });
              setChanged(true);
          });
    giris(QStringLiteral("Bulunulan Satırı Sil"), QKeySequence(Qt::Key_F3), [this, anahtar] {
        ormo::db::Connection& c = hooks().database();
        const int s = anahtar();
        satirKomutu([&c, s] { SatirSil(c, s); });
        setChanged(true);
    });
    giris(QStringLiteral("Aynı Olanları Topla"), {}, [this] {
        satirKomutu([this] {
            ormo::db::Connection& c = hooks().database();
            // The window is marked as changed only if the call reports true; the totals and the
            // grid are refreshed in both cases.
            if (AyniOlanlariTopla(c, hesapAyarlari()))
                setChanged(true);
        });
    });
    // Goes through the member FaturaSatirlariniYukle, which also empties the order and waybill
    // lists. What the table holds afterwards follows from KayitTipi at that moment.
    giris(QStringLiteral("Tüm Satırları Temizle "), {},
          [this] { satirKomutu([this] { FaturaSatirlariniYukle(); }, true); });
    // Not wrapped in satirKomutu here: the method asks for the amount first and wraps just the
    // writing.
    giris(QStringLiteral("İskontolu Tutar Hesapla"), QKeySequence(Qt::CTRL | Qt::Key_T),
          [this] { iskontoluTutarHesapla(); });
    QMenu* fiyatlar = menu->addMenu(QStringLiteral("Tüm Satırların Fiyatlarını Değiştir"));
    fiyatlar->setObjectName(QStringLiteral("PopTumFiyatlar"));
    d->PopFiyat = ormo::ui::named(new QMenu(this), QStringLiteral("PopFiyat"));
    hooks().styleMenu(*d->PopFiyat);
    // Builds two menus in step: one reprices all lines, the other, PopFiyat, the current line. The
    // number i is captured by value and is the price number handed to the engine, from 1 to 9.
    for (int i = 1; i <= kFiyatSayisi; ++i) {
        QAction* hepsi = fiyatlar->addAction(QStringLiteral("Fiyat-") + QString::number(i));
        QAction* tek = d->PopFiyat->addAction(hepsi->text());
        hepsi->setVisible(i <= kGosterilenFiyat);
        tek->setVisible(i <= kGosterilenFiyat);
        connect(hepsi, &QAction::triggered, this, [this, i] {
            if (!d->Hazir)
                return;
            satirKomutu(
                [this, i] { TumFiyatlariDegistir(hooks().database(), i, hesapAyarlari()); });
            setChanged(true);
        });
        connect(tek, &QAction::triggered, this, [this, anahtar, i] {
            if (!d->Hazir)
                return;
            const int s = anahtar();
            satirKomutu(
                [this, s, i] { SatirFiyatiniDegistir(hooks().database(), s, i, hesapAyarlari()); });
            setChanged(true);
        });
    }
    // The price names come with the settings, which the opener sets after construction.
    connect(fiyatlar, &QMenu::aboutToShow, this, [this, fiyatlar] { fiyatAdlariniYaz(fiyatlar); });
    connect(d->PopFiyat, &QMenu::aboutToShow, this, [this] { fiyatAdlariniYaz(d->PopFiyat); });
    giris(QStringLiteral("Tüm Fiyatları % ... Artır"), QKeySequence(Qt::CTRL | Qt::Key_A),
          [this] { fiyatlariArtir(); });
    // The rates are entered under the same right as from the main window's menu.
    giris(QStringLiteral("Kur Gir"), {}, [this] {
        if (YetkiKontrol(QStringLiteral("Genel"), 9, true, Dm->K_Users))
            KayitliPencereyiAc(QStringLiteral("TFDovkur"), this);
    });
    giris(QStringLiteral("Stok Durumu"), QKeySequence(Qt::CTRL | Qt::Key_S), [this, anahtar] {
        ormo::db::Connection& c = hooks().database();
        const int s = anahtar();
        if (SatirdaStokVar(c, s, QStringLiteral("Önce Bir Stok Seçiniz !.")))
            BilgiKutusu(StokDurumuMetni(c, s));
    });
    // F10 and Ctrl+F10 reach these on the price column through the grid's keys.
    giris(QStringLiteral("Stok Fiyat Seç"), {}, [this] { stokFiyatSec(); });
    giris(QStringLiteral("Stok Fiyat Hareketlerini Gör (Fiyat Üzerindeyken)"), {},
          [this] { stokFiyatAnalizi(); });
    giris(QStringLiteral("Ürünleri Stok Adına Göre Sırala"), QKeySequence(Qt::CTRL | Qt::Key_F1),
          [this] {
              // Sorting gives the rows a new order, so the cursor goes to the first cell instead
              // of a row number that now belongs to another line.
              satirKomutu([this] { SatirlariSirala(hooks().database(), SatirSiralamasi::StokAdi); },
                          true);
          });
    giris(QStringLiteral("Ürünleri Stok Koduna Göre Sırala"), QKeySequence(Qt::CTRL | Qt::Key_F2),
          [this] {
              satirKomutu(
                  [this] { SatirlariSirala(hooks().database(), SatirSiralamasi::StokKodu); }, true);
          });
    QMenu* yardim = menu->addMenu(QStringLiteral("Yardım Konuları"));
    for (const auto& [baslik, kod] :
         {std::pair{QStringLiteral("Bir ürünün min. ve max. fiyatı"), 50002},
          std::pair{QStringLiteral("Faturada ikinci bir miktar girme ..."), 50003}})
        connect(yardim->addAction(baslik), &QAction::triggered, this, [kod] {
            ormo::db::Query q(Dm->DBK_Zodozezel);
            HataKoduGoster(q, kod);
        });
    giris(QStringLiteral("Ekranda Gösterilecek Alanlar"), {}, [this] {
        // The name has to equal kModul in the line grid's source, under which the choice is
        // applied. FaturaSutunlariniAyarla then hides again whatever the settings do not allow.
        EkrandaGosterilecekAlanlar(*d->DBsatirlar, QStringLiteral("Fatsatir"), this);
        FaturaSutunlariniAyarla();
    });
    // Frees a save command blocked by a flag left cleared; runs whatever the flag.
    QAction* kontrol = menu->addAction(QStringLiteral("Kaydet Kontrol"));
    connect(kontrol, &QAction::triggered, this, [this] { d->Hazir = true; });
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes in viewport coordinates, so it is mapped through the viewport and not
    // through the grid, whose origin lies beyond the headers.
    connect(g, &QWidget::customContextMenuRequested, this,
            [menu, g](const QPoint& p) { menu->exec(g->viewport()->mapToGlobal(p)); });
}

// Matches entries to names by position: entry i is price i + 1. A missing or empty name falls back
// to the number, so with the names "A" and "" the entries read "A", "Fiat-2", "Fiyat-3" and so on.
// Runs each time either menu is about to show.
void TFFaturanew::fiyatAdlariniYaz(QMenu* Menu) {
    const QList<QAction*> girisler = Menu->actions();
    for (int i = 0; i < girisler.size(); ++i) {
        const QString ad = i < Ayarlar.FiyatAdlari.size() ? Ayarlar.FiyatAdlari[i] : QString();
        girisler[i]->setText(ad.isEmpty() ? QStringLiteral("Fiyat-") + QString::number(i + 1) : ad);
    }
}

void TFFaturanew::iskontoluTutarHesapla() {
    ormo::ui::GridView* g = d->DBsatirlar;
    const int satir = g->currentRow();
    if (satir < 0)
        return;
    // Posted before the line is examined, since IskontoluTutarSor reads from the database and not
    // from the open cell editor.
    g->postPending();
    ormo::db::Connection& c = hooks().database();
    const int s = satirAnahtari(satir);
    IskontoluTutarSorusu soru;
    if (!IskontoluTutarSor(c, s, soru))
        return;
    TFBirbilgial F(this);
    F.BilgiTuru = 3;
    F.UstSinir = soru.UstSinir;
    F.ETutar->setValue(soru.Tutar);
    const bool girildi = F.exec() == 1;
    const double tutar = F.ETutar->value();
    // Runs after a cancelled dialog too. The null pointer tells that case apart from an entered
    // amount of 0. Passing the address of a local is sound because satirKomutu calls the function
    // before it returns.
    satirKomutu([this, &c, s, girildi, tutar] {
        IskontoluTutarUygula(c, s, girildi ? &tutar : nullptr, hesapAyarlari());
    });
    if (girildi)
        setChanged(true);
}

void TFFaturanew::fiyatlariArtir() {
    d->DBsatirlar->postPending();
    TFBirbilgial F(this);
    F.BilgiTuru = 12;
    if (F.exec() != 1)
        return;
    const double oran = F.Eartoran->value();
    // Stays false if the command ends in a DbError, so a refused increase does not mark the window
    // as changed.
    bool artti = false;
    satirKomutu([this, oran, &artti] {
        artti = TumFiyatlariArtir(hooks().database(), oran, hesapAyarlari());
    });
    if (artti)
        setChanged(true);
}

void TFFaturanew::stokFiyatSec() {
    ormo::ui::GridView* g = d->DBsatirlar;
    const int satir = g->currentRow();
    if (satir < 0)
        return;
    g->postPending();
    if (!SatirdaStokVar(hooks().database(), satirAnahtari(satir),
                        QStringLiteral("Fiyat Seçim İçin Önce Stok Seçmelisiniz !..")))
        return;
    // popup returns at once; the choice arrives later in the PopFiyat handlers of menuKur, which
    // look up the current line again. In a window of 800 by 600 the centre is (399, 299), so the
    // menu opens at (339, 249).
    d->PopFiyat->popup(mapToGlobal(rect().center() - QPoint(60, 50)));
}

void TFFaturanew::stokFiyatAnalizi() {
    if (!Ayarlar.FiyatAnaliziAcilir) {
        UyariMesaj(QStringLiteral("Stok Fiyat Analizini Görme Yetkiniz Yok !.."), 10001);
        return;
    }
    ormo::ui::GridView* g = d->DBsatirlar;
    const int satir = g->currentRow();
    if (satir < 0)
        return;
    g->postPending();
    GirisSatiri s;
    // A line without a stock card has Dfstsirano 0 and no statement to open, so the command ends
    // silently.
    if (!GirisSatiriOku(hooks().database(), satirAnahtari(satir), s) || s.Dfstsirano == 0)
        return;
    // The statement of the line's card, for the invoice's account once it has one.
    StokEkstresiAc(this, s.Dfstsirano, d->LSirano->text().toInt(), true);
}
