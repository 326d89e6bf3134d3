/*
 * Shows the rows of Kdvorans in an editable grid and writes each changed row back on its own. The
 * grid calls satirYaz() through the row writer set in the constructor; yeni() and kaydet() first
 * post the row still being edited, so it takes the same path. Sirano ties a grid row to its
 * record: the insert supplies it, and changes and deletions go by it.
 */
#include "shell/definitions/windows/tfkdvtanim.h"

#include "platform/ui/window_hooks.h"
#include "shell/definitions/tanim_kayitlari.h"
#include "shell/ui/shell_hooks.h"

#include <QPushButton>

using ormo::ui::ColumnKind;

TFKdvtanim::TFKdvtanim(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FKdvtanim"));
    setWindowTitle(QStringLiteral("Kdv Tanımları"));
    DbKdvtanim = grid();
    DbKdvtanim->setObjectName(QStringLiteral("DbKdvtanim"));
    addColumn(QStringLiteral("Kdvgrubu"), QStringLiteral("Kdv Grubu"), ColumnKind::Text, 90, 10);
    addColumn(QStringLiteral("Kdvorani"), QStringLiteral("Kdv Oranı"), ColumnKind::Integer, 80);
    addColumn(QStringLiteral("Kdvacik"), QStringLiteral("Açıklama"), ColumnKind::Text, 220, 30);
    setQuery(QStringLiteral("Select Kdvorans.* From Kdvorans"), QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Sirano"));
    DbKdvtanim->setRowWriter([this](int satir) { satirYaz(satir); });
    BYeni = addButton(QStringLiteral("BYeni"), QStringLiteral("Yeni"), [this] { yeni(); });
    BKaydet = addButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"), [this] { kaydet(); });
    BSil = addButton(QStringLiteral("BSil"), QStringLiteral("Sil"), [this] { sil(); });
    Bcik =
        addAction(ormo::ui::ListAction::Exit, QStringLiteral("Bcik"), QStringLiteral("Çıkış"), {});
    resize(440, 320);
}

void TFKdvtanim::satirYaz(int satir) {
    ormo::ui::GridModel& r = rows();
    const ormo::db::RowValues alanlar{
        {QStringLiteral("Kdvgrubu"), r.value(satir, QStringLiteral("Kdvgrubu")).toString()},
        {QStringLiteral("Kdvorani"), r.value(satir, QStringLiteral("Kdvorani")).toInt()},
        {QStringLiteral("Kdvacik"), r.value(satir, QStringLiteral("Kdvacik")).toString()}};
    ormo::db::Connection& c = hooks().database();
    // The key returned by the insert is put into the row at once, so that a later change of the
    // same row can be written as an update.
    if (r.isNewRow(satir))
        r.setValue(satir, QStringLiteral("Sirano"), KdvOraniEkle(c, alanlar));
    else
        KdvOraniDuzelt(c, r.value(satir, QStringLiteral("Sirano")), alanlar);
}

void TFKdvtanim::yeni() {
    // Posted before the append, while the edited row is still the current one.
    DbKdvtanim->postPending();
    const int satir = rows().appendRow();
    DbKdvtanim->setCurrentRow(satir);
    DbKdvtanim->setFocus();
    DbKdvtanim->edit(rows().index(satir, 0));
}

void TFKdvtanim::kaydet() {
    DbKdvtanim->postPending();
    leave(1);
}

void TFKdvtanim::sil() {
    if (isEmpty() || !hooks().confirmDelete())
        return;
    const int satir = DbKdvtanim->currentRow();
    // A new row has no record yet, so the database is left alone and only the refresh follows.
    if (!rows().isNewRow(satir))
        KdvOraniSil(hooks().database(), currentKey());
    refresh();
}
