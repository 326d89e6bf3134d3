/*
 * Lists batch balances and can have them worked out again before showing them. The constructor
 * lays out the columns, buttons and pop-up entries, while prepare() builds the query from StokNo
 * and SecimModu, so the opener has to set both before it runs. Both recompute entries end in
 * MiktarlariHesapla(), which does the work behind a wait window and then reads the list again.
 */
#include "stock/windows/tflottakip.h"

#include "platform/db/query.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/shell_hooks.h"
#include "stock/lot_takip.h"

#include <QPushButton>

using ormo::ui::ColumnKind;

TFLottakip::TFLottakip(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FLottakip"));
    setWindowTitle(QStringLiteral("Lot Numaraları ..."));
    setPlacementSection(QStringLiteral("Lotnumaralari"));
    Dblotno = grid();
    Dblotno->setObjectName(QStringLiteral("Dblotno"));
    addColumn(QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60);
    addColumn(QStringLiteral("Lotno"), QStringLiteral("Lot Numarası"), ColumnKind::Text, 140);
    addColumn(QStringLiteral("Bittar"), QStringLiteral("Son Kullanım Tarihi"), ColumnKind::Date,
              110);
    addColumn(QStringLiteral("Stokkod"), QStringLiteral("Stok Kod"), ColumnKind::Text, 100);
    addColumn(QStringLiteral("Stokadi"), QStringLiteral("Stok Adı"), ColumnKind::Text, 220);
    addColumn(QStringLiteral("Mevcut"), {}, ColumnKind::Float, 90);
    // On an empty list Enter does nothing and the window stays open, because a result of 1
    // promises the caller a current row to read.
    BSec = addAction(ormo::ui::ListAction::Choose, QStringLiteral("BSec"),
                     QStringLiteral("Seç - Enter"), [this] {
                         if (!isEmpty())
                             leave(1);
                     });
    setActivateButton(BSec);
    BYenile = addButton(QStringLiteral("BYenile"), QStringLiteral("Yenile"), [this] { refresh(); });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış"), {});
    // The card key is taken from the query's current row. Stsirano is not among the columns added
    // above, yet the query has to return it.
    addPopupEntry(QStringLiteral("Sadece Bu Ürün İçin Lot Miktarlarını Yeniden Hesapla"), [this] {
        if (!isEmpty())
            MiktarlariHesapla(currentValue(QStringLiteral("Stsirano")).toInt());
    });
    addPopupEntry(QStringLiteral("Miktarları Yeniden Hesapla"), [this] { MiktarlariHesapla(0); });
    resize(720, 400);
}

void TFLottakip::prepare() {
    BSec->setVisible(SecimModu == 2);
    // The same copy builds the statement and is held by the binder, so text and parameter cannot
    // drift apart if StokNo changes later. With 0 nothing is bound.
    const int stok = StokNo;
    setQuery(LotListesiSql(stok), QStringLiteral("Sirano"), [stok](ormo::db::Query& q) {
        if (stok != 0)
            q.bind(QStringLiteral("StokNo"), stok);
    });
}

// A Stsirano of 0 means all cards. The wait window lives inside the guarded block, so it is gone
// before the list is read again.
void TFLottakip::MiktarlariHesapla(int Stsirano) {
    guarded([&] {
        WaitWindow bekle(QStringLiteral("Lot Kayıtları Derleniyor ..."), true);
        // The two callbacks hold bekle by reference, so bekle must be declared first and outlive
        // the recompute.
        LotHesapIzleyici izleyici;
        izleyici.Asama = [&bekle](const QString& metin) { bekle.setText(metin); };
        izleyici.Ilerleme = [&bekle](int sira, int toplam) { bekle.setProgress(sira, toplam); };
        LotMiktarlariniHesapla(hooks().database(), Stsirano, izleyici);
    });
    // For one card the list moves to a row of that card; after a full recompute there is no card
    // to return to.
    if (Stsirano != 0)
        refreshAt(QStringLiteral("Stsirano"), Stsirano);
    else
        refresh();
    Dblotno->setFocus();
}
