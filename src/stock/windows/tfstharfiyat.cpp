/*
 * Lists the stock movements of a date range and re-prices them on request. SecClick checks the two
 * date fields and copies them into bas_ and bit_; the list query and KaydetClick both work from
 * these copies. What gets re-priced is therefore the range last chosen, not whatever the date
 * fields show at that moment.
 */
#include "stock/windows/tfstharfiyat.h"

#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/shell_hooks.h"
#include "stock/stok_hareket_fiyatlandir.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using ormo::ui::ColumnKind;

namespace {

// Stfiyat is the movement's own price, and Fiyat4 stands next to it under the first sales price
// title, so the two can be compared row by row.
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Sttarih", "Tarih", ColumnKind::Date, 80},
    {"Stfisno", "Fiş No", ColumnKind::Text, 80},
    {"Sttur", "Tür", ColumnKind::Integer, 40},
    {"Stokkod", "Stok Kodu", ColumnKind::Text, 110},
    {"Stokadi", "Stok Adı", ColumnKind::Text, 200},
    {"Stasilmik", "Miktar", ColumnKind::Float, 80},
    {"Stfiyat", "Fiyat", ColumnKind::Float, 90},
    {"Fiyat4", "Satış Fiyatı - 1", ColumnKind::Float, 100},
    {"Stduz", "Stduz", ColumnKind::Integer, 40},
};

} // namespace

TFStharfiyat::TFStharfiyat(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStharfiyat"));
    setWindowTitle(QStringLiteral("Stok Hareketleri Yeniden Fiyatlandır..."));
    gridBox()->setTitle(QStringLiteral(" Hareketler "));
    grid()->setObjectName(QStringLiteral("DbHareketler"));
    addColumns(kSutunlar);
    // The binder reads bas_ and bit_ when it is called, so a refresh after SecClick picks up the
    // new range. The substitute start lies one day after the substitute end, which no date can
    // satisfy.
    setQuery(FiyatlandirilacakHareketlerSql(), QStringLiteral("Stharkod"),
             [this](ormo::db::Query& q) {
                 // Before the first choice the range is empty.
                 q.bindDate(QStringLiteral("Bas"), bas_.isValid() ? bas_ : QDate(2000, 1, 2));
                 q.bindDate(QStringLiteral("Bit"), bit_.isValid() ? bit_ : QDate(2000, 1, 1));
             });
    // Stharkod as second key gives movements of the same day a fixed order.
    setDefaultOrder(QStringLiteral("Stokhar.Sttarih, Stokhar.Stharkod"));
    QWidget* ust = new QWidget(this);
    auto* h = new QHBoxLayout(ust);
    h->setContentsMargins(0, 0, 0, 0);
    Ebastar = ormo::ui::dateField(ust, QStringLiteral("Ebastar"));
    EBittar = ormo::ui::dateField(ust, QStringLiteral("EBittar"));
    BSec = ormo::ui::button(ust, QStringLiteral("BSec"), QStringLiteral("Hareketleri Seç"));
    h->addWidget(new QLabel(QStringLiteral("Başlangıç Tarihi"), ust));
    h->addWidget(Ebastar);
    h->addWidget(new QLabel(QStringLiteral("Bitiş Tarihi"), ust));
    h->addWidget(EBittar);
    h->addWidget(BSec);
    h->addStretch(1);
    topLayout()->addWidget(ust);
    connect(BSec, &QPushButton::clicked, this, [this] { guarded([this] { SecClick(); }); });
    BKaydet =
        addButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"), [this] { KaydetClick(); });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış"), {});
    // This presets the fields alone; bas_ and bit_ stay invalid, so the list is empty until a
    // range is chosen.
    Ebastar->setDate(QDate::currentDate());
    EBittar->setDate(QDate::currentDate());
    resize(900, 560);
}

// The range is taken over after all checks have passed, so a refused date leaves the previous list
// and its range in force.
void TFStharfiyat::SecClick() {
    if (Ebastar->isEmpty()) {
        UyariMesaj(QStringLiteral("Başlangıç Tarihini Girmelisiniz !.."), 10001);
        return;
    }
    if (EBittar->isEmpty()) {
        UyariMesaj(QStringLiteral("Bitiş Tarihini Girmelisiniz !.."), 10001);
        return;
    }
    // The re-pricing rewrites what the dates hold: only dates the user may work on.
    if (!TarihAraligiKontrol(true, Ebastar->date()) || !TarihAraligiKontrol(true, EBittar->date()))
        return;
    bas_ = Ebastar->date();
    bit_ = EBittar->date();
    refresh();
}

// If March was chosen and the fields were then changed to April, this still re-prices March, the
// range the list was queried with. Without a chosen range or rows it does nothing.
void TFStharfiyat::KaydetClick() {
    if (!bas_.isValid() || isEmpty())
        return;
    {
        // The inner block ends the wait window's life before the list is refreshed. The progress
        // callback refers to bekle, so the window has to outlive the pricing call.
        WaitWindow bekle(QStringLiteral("Hareketler fiyatlandırılıyor..."), true);
        StokHareketleriniFiyatlandir(hooks().database(), bas_, bit_, [&](int yapilan, int toplam) {
            bekle.setProgress(yapilan, toplam);
        });
    }
    refresh(true);
}
