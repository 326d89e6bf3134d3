/*
 * Lets the user pick two stock cards and has the first merged into the second. Each side is a
 * Taraf whose key label, Sirano, is the real state: sec() fills it from the picker and the
 * database, temizle() puts it back to "0", and KaydetClick() reads both keys from there. The merge
 * itself is done by StokKartBirlestir; this window checks the choice, asks for confirmation and
 * reports a refusal.
 */
#include "stock/windows/tfbirlestir.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/stok_secici.h"
#include "stock/stock_error.h"
#include "stock/stok_kart_birlestir.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int kYardim = 10001;

} // namespace

TFBirlestir::TFBirlestir(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FBirlestir"));
    setWindowTitle(QStringLiteral("Kart Birleştirme ..."));
    QTabWidget* sayfalar = addPages();
    ormo::ui::Form stok = ormo::ui::Form::page(sayfalar, QStringLiteral("TSStok"),
                                               QStringLiteral("Stok Kart Birleştir"));
    stok.row(new QLabel(QStringLiteral("Bu İşlem Sonucunda Eski Stok Geri Gelmeyecek Şekilde\n"
                                       "Tamamen Silinecektir."),
                        stok.widget()));
    Eski = taraf(QStringLiteral("Eeskistok"));
    Yeni = taraf(QStringLiteral("EYenistok"));
    Eski.Sirano->setObjectName(QStringLiteral("LESirano"));
    Yeni.Sirano->setObjectName(QStringLiteral("LYSirano"));
    for (Taraf* t : {&Eski, &Yeni}) {
        QWidget* satir = new QWidget(stok.widget());
        auto* h = new QHBoxLayout(satir);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(t->Kod);
        h->addWidget(t->Sec);
        h->addWidget(t->Sirano);
        ormo::ui::Form g = stok.group(t->Kod->objectName() + QStringLiteral("Grup"),
                                      t == &Eski ? QStringLiteral("Eski Stok Kart ")
                                                 : QStringLiteral("Yeni Stok Kart "));
        g.row(QStringLiteral("Stok Kodu"), {satir});
        g.row(QStringLiteral("Stok Adı"), {t->Adi});
        g.row(QStringLiteral("Mevcut"), {t->Miktar});
    }
    // The accounts' page is kept but not offered.
    ormo::ui::Form::page(sayfalar, QStringLiteral("TSCari"), QStringLiteral("Cari Kart Birleştir"));
    // Index 1 is the position of the page added just above, so a page put in before it would need
    // this number changed too.
    sayfalar->setTabVisible(1, false);
    buttonRow()->addStretch(1);
    // A plain button with its own handler: KaydetClick() does not close the window, so another
    // pair can be merged right away.
    BKaydet =
        addButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"), [this] { KaydetClick(); });
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(Eski.Kod);
    resize(520, 380);
}

// Builds the widgets of one side under object names derived from anahtar. It returns them by
// value, and the constructor then stores them in Eski or Yeni.
TFBirlestir::Taraf TFBirlestir::taraf(const QString& anahtar) {
    Taraf t;
    t.Kod = ormo::ui::textField(body(), anahtar, 20);
    t.Kod->setReadOnly(true);
    t.Sec = new QPushButton(QStringLiteral("..."), body());
    t.Sec->setObjectName(anahtar + QStringLiteral("Sec"));
    t.Sirano = new QLabel(QStringLiteral("0"), body());
    t.Adi = new QLabel(body());
    t.Miktar = new QLabel(body());
    // The click handler outlives the local t, so it has to point at the member that will receive
    // the copy. "Eeskistok" selects Eski and any other key selects Yeni, so the text must match
    // the constructor's.
    Taraf* yer = anahtar == QLatin1String("Eeskistok") ? &Eski : &Yeni;
    connect(t.Sec, &QPushButton::clicked, this, [this, yer] {
        try {
            sec(*yer);
        } catch (const std::exception& e) {
            hooks().showError(QString::fromStdString(e.what()));
        }
    });
    return t;
}

void TFBirlestir::temizle(Taraf& t) {
    t.Kod->clear();
    t.Sirano->setText(QStringLiteral("0"));
    t.Adi->clear();
    t.Miktar->clear();
}

// Clears the side before the picker opens. A cancelled choice, or a card that is not found,
// therefore leaves the key at "0", which KaydetClick() refuses, and not the previous card.
void TFBirlestir::sec(Taraf& t) {
    temizle(t);
    StokSecimIstegi istek;
    istek.Siralama = QStringLiteral("STOKKOD");
    const StokSecimSonucu s = StokKartSec(this, istek);
    if (s.Sonuc != 1)
        return;
    // The card is read by its key when the picker gives one, otherwise by its code; the bind below
    // must follow the same condition as the WHERE text. An empty Alinan or Satilan counts as 0, so
    // 12 in and nothing recorded out shows 12 on hand.
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Stsirano, Stokkod, Stokadi, COALESCE(Alinan, 0) - "
                                     "COALESCE(Satilan, 0) AS Mevcut FROM Stokkart WHERE ") +
                          (s.Stsirano != 0 ? QStringLiteral("Stsirano = :Stsirano")
                                           : QStringLiteral("Stokkod = :Stokkod")));
    if (s.Stsirano != 0)
        q.bind(QStringLiteral("Stsirano"), s.Stsirano);
    else
        q.bind(QStringLiteral("Stokkod"), s.Stokkod);
    q.open();
    if (q.eof())
        return;
    t.Kod->setText(q.asText(QStringLiteral("Stokkod")));
    t.Sirano->setText(QString::number(q.asInt(QStringLiteral("Stsirano"))));
    t.Adi->setText(q.asText(QStringLiteral("Stokadi")));
    t.Miktar->setText(ormo::numeric::groupedNumber(q.asDouble(QStringLiteral("Mevcut")), 2));
}

void TFBirlestir::KaydetClick() {
    const int eski = Eski.Sirano->text().toInt();
    const int yeni = Yeni.Sirano->text().toInt();
    if (eski == 0) {
        UyariMesaj(QStringLiteral("Silinecek Stok Kartı Seçiniz !.."), kYardim);
        return;
    }
    if (yeni == 0) {
        UyariMesaj(QStringLiteral("Aktarılacak Stok Kartı Seçiniz !.."), kYardim);
        return;
    }
    if (eski == yeni) {
        UyariMesaj(QStringLiteral("Aynı Kartı Birleştiremezsiniz !.."), kYardim);
        return;
    }
    // Any answer other than 1 leaves both cards untouched.
    if (EvetHayirIptalSor(QStringLiteral("Eski Stok Kartı Silmek İstediğinize Emin misiniz ?.."),
                          kYardim) != 1)
        return;
    try {
        StokKartBirlestir(hooks().database(), eski, yeni);
    } catch (const StokKayitHatasi& e) {
        // On a refusal both sides stay filled, so the user can change one of them and try again.
        UyariMesaj(e.message(), kYardim);
        return;
    }
    // The old card's key must not be used again after the merge, and with both sides at "0" a
    // second click stops at the first check.
    temizle(Eski);
    temizle(Yeni);
}
