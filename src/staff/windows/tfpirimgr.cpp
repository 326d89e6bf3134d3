/*
 * Lists the rows of Tspirgr in a grid where they are typed in place, ordered by Sirano. The grid
 * hands each finished row to satirYaz, which inserts or updates it, so the save button only has to
 * post the row still open and leave with 1.
 */
#include "staff/windows/tfpirimgr.h"

#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "staff/pirim_gruplari.h"

#include <QPushButton>

using ormo::ui::ColumnKind;

TFpirimgr::TFpirimgr(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Fpirimgr"));
    setWindowTitle(QStringLiteral("Pirim Grubu"));
    grid()->setObjectName(QStringLiteral("DbPirimgr"));
    addColumn(QStringLiteral("Grupkod"), QStringLiteral("Grup Kodu"), ColumnKind::Text, 80, 5);
    addColumn(QStringLiteral("Basfiy"), QStringLiteral("Fiyat Limit Başlangıcı"), ColumnKind::Float,
              130);
    addColumn(QStringLiteral("Bitfiy"), QStringLiteral("Fiyat Limit Sonu"), ColumnKind::Float, 130);
    addColumn(QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 220, 40);
    setQuery(QStringLiteral("SELECT Tspirgr.* FROM Tspirgr"), QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Sirano"));
    grid()->setRowWriter([this](int satir) { satirYaz(satir); });
    BYeni = addButton(QStringLiteral("BYeni"), QStringLiteral("Yeni"), [this] { yeni(); });
    // Posting comes before leaving, so the row still being typed reaches satirYaz while the window
    // is open.
    BKaydet = addButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"), [this] {
        grid()->postPending();
        leave(1);
    });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış"), {});
    resize(620, 340);
}

void TFpirimgr::satirYaz(int satir) {
    ormo::ui::GridModel& r = rows();
    const ormo::db::RowValues alanlar{
        {QStringLiteral("Grupkod"), r.value(satir, QStringLiteral("Grupkod")).toString()},
        {QStringLiteral("Basfiy"), r.value(satir, QStringLiteral("Basfiy")).toDouble()},
        {QStringLiteral("Bitfiy"), r.value(satir, QStringLiteral("Bitfiy")).toDouble()},
        {QStringLiteral("Aciklama"), r.value(satir, QStringLiteral("Aciklama")).toString()}};
    ormo::db::Connection& c = hooks().database();
    if (r.isNewRow(satir))
        r.setValue(satir, QStringLiteral("Sirano"), PirimGrubuEkle(c, alanlar));
    else
        PirimGrubuDuzelt(c, r.value(satir, QStringLiteral("Sirano")), alanlar);
}

// The row in progress is posted before another is appended. Editing opens at column 0, the group
// code, because that column was added first.
void TFpirimgr::yeni() {
    grid()->postPending();
    const int satir = rows().appendRow();
    grid()->setCurrentRow(satir);
    grid()->setFocus();
    grid()->edit(rows().index(satir, 0));
}
