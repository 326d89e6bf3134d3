// The pop-up menu of the invoice window's line grid and its keys.

#include "invoicing/fatura_satir_komutlari.h"
#include "invoicing/fatura_satir_yukle.h"
#include "invoicing/windows/tffaturanew.h"
#include "invoicing/windows/tffaturanew_parcalar.h"
#include "platform/db/db_error.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/alan_secimi.h"

#include <QAction>
#include <QMenu>

void TFFaturanew::satirKomutu(const std::function<void()>& Komut, bool IlkSatira) {
    ormo::ui::GridView* g = d->DBsatirlar;
    g->postPending();
    const QModelIndex yer = g->currentIndex();
    d->Hazir = false;
    try {
        Komut();
        toplamlariHesapla();
        satirlariAc(IlkSatira ? 0 : std::max(yer.row(), 0),
                    IlkSatira ? 0 : std::max(yer.column(), 0));
    } catch (const ormo::db::DbError& e) {
        d->hooks.showError(e.message());
    }
    d->Hazir = true;
}

void TFFaturanew::menuKur() {
    ormo::ui::GridView* g = d->DBsatirlar;
    auto* menu = adli(new QMenu(this), QStringLiteral("PopFatura"));
    d->hooks.styleMenu(*menu);
    const auto giris = [&](const QString& baslik, const QKeySequence& tus,
                           std::function<void()> is) {
        QAction* a = menu->addAction(baslik);
        if (!tus.isEmpty()) {
            a->setShortcut(tus);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            g->addAction(a);
        }
        connect(a, &QAction::triggered, this, [this, is = std::move(is)] {
            if (d->Hazir)
                is();
        });
        return a;
    };
    const auto anahtar = [this] {
        const int satir = d->DBsatirlar->currentRow();
        return satir < 0 ? 0 : satirAnahtari(satir);
    };
    giris(QStringLiteral("Bulunulan Yere Satır Ekle"), QKeySequence(Qt::CTRL | Qt::Key_Insert),
          [this] {
              ormo::db::Connection& c = d->hooks.database();
              const int satir = d->DBsatirlar->currentRow();
              if (satir < 0)
                  return;
              const int no =
                  d->DBsatirlar->gridModel().value(satir, QStringLiteral("Dfsatirno")).toInt();
              satirKomutu([&c, no] { BulunulanYereSatirEkle(c, no); });
              degisti();
          });
    giris(QStringLiteral("Bulunulan Satırı Sil"), QKeySequence(Qt::Key_F3), [this, anahtar] {
        ormo::db::Connection& c = d->hooks.database();
        const int s = anahtar();
        satirKomutu([&c, s] { SatirSil(c, s); });
        degisti();
    });
    giris(QStringLiteral("Aynı Olanları Topla"), {}, [this] {
        ormo::db::Connection& c = d->hooks.database();
        satirKomutu([this] {
            ormo::db::Connection& c = d->hooks.database();
            if (AyniOlanlariTopla(c, hesapAyarlari()))
                degisti();
        });
    });
    giris(QStringLiteral("Tüm Satırları Temizle "), {},
          [this] { satirKomutu([this] { FaturaSatirlariniYukle(); }, true); });
    QMenu* fiyatlar = menu->addMenu(QStringLiteral("Tüm Satırların Fiyatlarını Değiştir"));
    for (int i = 1; i <= 6; ++i) {
        const QString ad = i <= Ayarlar.FiyatAdlari.size() && !Ayarlar.FiyatAdlari[i - 1].isEmpty()
                               ? Ayarlar.FiyatAdlari[i - 1]
                               : QStringLiteral("Fiyat-") + QString::number(i);
        connect(fiyatlar->addAction(ad), &QAction::triggered, this, [this, i] {
            ormo::db::Connection& c = d->hooks.database();
            if (!d->Hazir)
                return;
            satirKomutu([this, &c, i] { TumFiyatlariDegistir(c, i, hesapAyarlari()); });
            degisti();
        });
    }
    giris(QStringLiteral("Stok Durumu"), QKeySequence(Qt::CTRL | Qt::Key_S), [this, anahtar] {
        ormo::db::Connection& c = d->hooks.database();
        const int s = anahtar();
        if (SatirdaStokVar(c, s, QStringLiteral("Önce Bir Stok Seçiniz !.")))
            BilgiKutusu(StokDurumuMetni(c, s));
    });
    giris(QStringLiteral("Ürünleri Stok Adına Göre Sırala"), QKeySequence(Qt::CTRL | Qt::Key_F1),
          [this] {
              satirKomutu(
                  [this] { SatirlariSirala(d->hooks.database(), SatirSiralamasi::StokAdi); }, true);
          });
    giris(QStringLiteral("Ürünleri Stok Koduna Göre Sırala"), QKeySequence(Qt::CTRL | Qt::Key_F2),
          [this] {
              satirKomutu(
                  [this] { SatirlariSirala(d->hooks.database(), SatirSiralamasi::StokKodu); },
                  true);
          });
    giris(QStringLiteral("Ekranda Gösterilecek Alanlar"), {}, [this] {
        EkrandaGosterilecekAlanlar(*d->DBsatirlar, QStringLiteral("Fatsatir"), this);
        FaturaSutunlariniAyarla();
    });
    // Frees a save command blocked by a flag left cleared; runs whatever the flag.
    QAction* kontrol = menu->addAction(QStringLiteral("Kaydet Kontrol"));
    connect(kontrol, &QAction::triggered, this, [this] { d->Hazir = true; });
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this,
            [menu, g](const QPoint& p) { menu->exec(g->viewport()->mapToGlobal(p)); });
}
