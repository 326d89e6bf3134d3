/*
 * Lists the special prices of one card and one price type, and enters, changes or deletes them.
 * The function at the end sets the card and the type before the window is shown, since the query
 * binds both and the card's labels are filled from one of them. Entering and changing each prepare
 * a dialog's record and then share kaydet, which runs the dialog, writes the record and moves the
 * list to it. Deleting needs no dialog and works from the current row's key.
 */
#include "stock/windows/tfstokfiyat.h"

#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "stock/kart_ek_servisleri.h"
#include "stock/stock_error.h"
#include "stock/windows/tfstfiynew.h"

#include <QPushButton>
#include <QToolButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

const QString kSirano = QStringLiteral("Sirano");

const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Carikod", "Cari Kod", ColumnKind::Text, 100},
    {"Unvan", "Ünvan", ColumnKind::Text, 240},
    {"Bastar", "Başlangıç Tarihi", ColumnKind::Date, 100},
    {"Fiyat", "Fiyat", ColumnKind::Float, 100},
    {"Aciklama", "Açıklama", ColumnKind::Text, 200},
};

} // namespace

TFStokfiyat::TFStokfiyat(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStokfiyat"));
    setWindowTitle(QStringLiteral("Stok Fiyatları"));
    setPlacementSection(QStringLiteral("Stokfiyat"));
    grid()->setObjectName(QStringLiteral("DbStokkart"));
    addColumns(kSutunlar);
    // The binder holds this instead of copies, so it reads Stsirano and FiyatTuru when it runs;
    // while the constructor runs they still have their defaults, 0 and 1.
    setQuery(StfiyatListesiSql(), QStringLiteral("Sirano"), [this](ormo::db::Query& q) {
        q.bind(QStringLiteral("Stsirano"), Stsirano);
        q.bind(QStringLiteral("Fiytur"), FiyatTuru);
    });
    setDefaultOrder(StfiyatListesiSirasi());

    auto* ust = new QHBoxLayout;
    ust->addWidget(Kart.olustur(this), 1);
    SBYenile = ormo::ui::toolButton(this, QStringLiteral("SBYenile"), QStringLiteral("Yenile"));
    ust->addWidget(SBYenile);
    topLayout()->addLayout(ust);

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
    connect(SBYenile, &QToolButton::clicked, this, [this] { guarded([this] { refresh(); }); });
    resize(780, 460);
}

void TFStokfiyat::prepare() {
    Kart.doldur(hooks().database(), Stsirano);
}

void TFStokfiyat::BYeniClick() {
    TFStfiynew F(this);
    StfiyatTemizle(F.Kayit);
    F.Kayit.Stsirano = Stsirano;
    F.Kayit.Fiytur = FiyatTuru;
    F.Kayittipi = 1;
    kaydet(F);
}

// The record is read again by its key, not taken from the listed row, so a price deleted since the
// list was read is told as missing instead of being opened for change.
void TFStokfiyat::BDuzeltClick() {
    if (isEmpty())
        return;
    TFStfiynew F(this);
    StfiyatGetir(hooks().database(), currentKey().toInt(), F.Kayit);
    if (F.Kayit.Bulundu != 1) {
        hooks().warn(QStringLiteral("Fiyat Kaydına Ait Bilgiler Bulunamadı !.."), 10001);
        return;
    }
    F.Kayittipi = 2;
    kaydet(F);
}

void TFStokfiyat::kaydet(TFStfiynew& F) {
    if (F.exec() != 1)
        return;
    // A refused save is told and the list stays as it was, on the same row.
    try {
        StfiyatKaydet(hooks().database(), F.Kayit, F.Kayittipi);
    } catch (const StokKayitHatasi& h) {
        hooks().warn(h.message(), 10001);
        return;
    }
    refreshAt(kSirano, F.Kayit.Sirano);
}

void TFStokfiyat::BSilClick() {
    if (isEmpty() || !hooks().confirmDelete())
        return;
    // The neighbour is asked for while the deleted row still stands in the list; the refresh then
    // lands on it.
    const QVariant sonraki = neighbourKey();
    StfiyatKayitSil(hooks().database(), currentKey().toInt());
    refreshAt(kSirano, sonraki);
}

void StokFiyatlariniGoster(QWidget* parent, int Stsirano, int FiyatTuru) {
    TFStokfiyat F(parent);
    F.Stsirano = Stsirano;
    F.FiyatTuru = FiyatTuru;
    F.showModal();
}
