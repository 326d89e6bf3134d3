/*
 * Shows the logged price changes of one card, by date and time, with leaving as the one action it
 * adds. Stsirano must be set before the window is shown, since both the query and the card's
 * labels depend on it.
 */
#include "stock/windows/tfstokfiydeg.h"

#include "platform/db/query.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QPushButton>

using ormo::ui::ColumnKind;

namespace {

const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Tarih", "Tarih", ColumnKind::Date, 90},
    {"Saat", "Saat", ColumnKind::Text, 60},
    {"Fiyatadi", "Fiyat Adı", ColumnKind::Text, 140},
    {"Eskifiyat", "Eski Fiyat", ColumnKind::Float, 100},
    {"Yenifiyat", "Yeni Fiyat", ColumnKind::Float, 100},
};

} // namespace

TFStokfiydeg::TFStokfiydeg(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStokfiydeg"));
    setWindowTitle(QStringLiteral("Stok Fiyat Değişimi ..."));
    grid()->setObjectName(QStringLiteral("DbFiyatdeg"));
    addColumns(kSutunlar);
    // Stsirano is read through this when the binder runs; in the constructor it is still 0.
    setQuery(QStringLiteral("SELECT Fiyatdeg.* FROM Fiyatdeg WHERE Fiyatdeg.Stsirano = :Stsirano"),
             QStringLiteral("Sirano"),
             [this](ormo::db::Query& q) { q.bind(QStringLiteral("Stsirano"), Stsirano); });
    // Saat puts the changes of one day in order among themselves.
    setDefaultOrder(QStringLiteral("Fiyatdeg.Tarih, Fiyatdeg.Saat"));
    topLayout()->addWidget(Kart.olustur(this));
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış"), {});
    resize(600, 400);
}

void TFStokfiydeg::prepare() {
    Kart.doldur(hooks().database(), Stsirano);
}
