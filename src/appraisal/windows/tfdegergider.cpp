/*
 * Lists the expenses booked on one appraisal file and adds, edits or deletes them through
 * GenelGiderServisi. Karsisira links an expense to its file: the list is bound to it and a new
 * record receives it, both from Sirano, so Sirano must be set before the window opens. The editor
 * works on a record held here, which is saved only when it returns 1, and the grid is reread after
 * that.
 */
#include "appraisal/windows/tfdegergider.h"

#include "cashbank/gelir_gider_listeleri.h"
#include "cashbank/genel_gider.h"
#include "cashbank/windows/tfgengidnew.h"
#include "platform/db/query.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Tarih", "Tarih", ColumnKind::Date, 80},    {"Fisno", "Fiş No", ColumnKind::Text, 80},
    {"Kod", "Gider Kod", ColumnKind::Text, 90},  {"Turack", "Gider Türü", ColumnKind::Text, 160},
    {"Miktar", "Miktar", ColumnKind::Float, 90}, {"Aciklama", "Açıklama", ColumnKind::Text, 200},
};

} // namespace

TFDegerGider::TFDegerGider(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FDegerGider"));
    setWindowTitle(QStringLiteral("Dosya Giderleri ..."));
    grid()->setObjectName(QStringLiteral("DbGider"));
    addColumns(kSutunlar);
    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { yeni(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { duzelt(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { sil(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
    resize(720, 400);
}

void TFDegerGider::prepare() {
    // The binder captures this and reads Sirano when it runs, not when the query is set.
    setQuery(DosyaGiderListeSecimi(hooks().database()), QStringLiteral("Sirano"),
             [this](ormo::db::Query& q) { q.bind(QStringLiteral("Karsisira"), Sirano); });
    // Expenses of the same date are ordered by Sirano, which keeps their order fixed.
    setDefaultOrder(QStringLiteral("Genelgid.Tarih, Genelgid.Sirano"));
}

void TFDegerGider::yeni() {
    GenelGiderServisi s(hooks().database());
    TFGengidnew F(this);
    GenelgidTemizle(F.Kayit);
    F.Mod = 1;
    // Set after GenelgidTemizle, so that the reset cannot wipe the link to the file.
    F.Kayit.Karsisira = Sirano;
    if (F.exec() == 1) {
        s.GenelGiderKaydet(F.Kayit, 1);
        refresh();
        moveToLast();
    }
    grid()->setFocus();
}

void TFDegerGider::duzelt() {
    if (isEmpty())
        return;
    GenelGiderServisi s(hooks().database());
    TFGengidnew F(this);
    s.GenelGiderGetir(currentKey().toInt(), F.Kayit);
    // -1 means no record was found for the key, for instance when it was deleted elsewhere after
    // the list was read; the editor is not opened then.
    if (F.Kayit.Bulundu == -1) {
        hooks().warn(QStringLiteral("Gidere Ait Bilgiler Bulunamadı !.."), 10001);
        return;
    }
    F.Mod = 2;
    if (F.exec() == 1) {
        s.GenelGiderKaydet(F.Kayit, 2);
        refreshAt(QStringLiteral("Sirano"), F.Kayit.Sirano);
    }
    grid()->setFocus();
}

void TFDegerGider::sil() {
    if (!hooks().confirmDelete() || isEmpty())
        return;
    GenelGiderServisi(hooks().database()).GenelGiderSil(currentKey().toInt());
    // The deleted key cannot be returned to, so the last row becomes current.
    refresh();
    moveToLast();
}
