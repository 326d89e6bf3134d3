/*
 * Lists the general incomes and starts the work on the selected one. New, edit and copy share ac,
 * which loads or clears a record, lets TFGengelnew fill it and then saves it through
 * GenelGelirServisi. The guards buradan and muhasebeli stand before the actions that must not
 * touch a foreign or a posted income. After a change geriDon reads the list again and returns to
 * the row concerned.
 */
#include "cashbank/windows/tfgengelir.h"

#include "accounts/windows/komsu_bolumler.h"
#include "cashbank/gelir_gider_listeleri.h"
#include "cashbank/genel_gelir.h"
#include "cashbank/windows/tfgengelnew.h"
#include "platform/messages/messages.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// Only what the grid shows. The guards and the ledger calls also read Gelirtur and Yevmiyeno,
// which are not columns here, so the query from GelirListeSecimi has to keep delivering them.
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Fisno", "Fiş No", ColumnKind::Text, 80},
    {"Tarih", "Tarih", ColumnKind::Date, 80},
    {"Saat", "Saat", ColumnKind::Text, 50},
    {"Miktar", "Miktar", ColumnKind::Float, 90},
    {"Aciklama", "Açıklama", ColumnKind::Text, 200},
    {"Muhfisno", "Yevmiye No", ColumnKind::Integer, 70},
    {"Gelkod", "Gelir Kod", ColumnKind::Text, 90},
    {"Kasaadi", "Kasa", ColumnKind::Text, 120},
    {"Gelhartip", "Gelir Türü", ColumnKind::Text, 100},
};

} // namespace

TFGengelir::TFGengelir(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FGengelir"));
    setWindowTitle(QStringLiteral("Genel Gelirler"));
    setPlacementSection(QStringLiteral("Gengider"));
    setRecordInfoKind(20);
    grid()->setObjectName(QStringLiteral("Dbggelir"));
    addColumns(kSutunlar);
    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { ac(1, false); });
    // The first argument is the dialog's mode and the second tells whether the selected row is
    // loaded. A copy is therefore ac(1, true): loaded like an edit, saved like a new income.
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { ac(2, true); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { ac(1, true); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { sil(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    SBRefresh = addButton(QStringLiteral("SBRefresh"), QStringLiteral("Yenile"),
                          [this] { GelirListele(); });
    setActivateButton(BDuzelt);
    addButtonEntry(QStringLiteral("Yeni Hareket"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("Sil"), BSil);
    Muhasebeletir1 =
        addPopupEntry(QStringLiteral("Muhasebeleştir"), QKeySequence(Qt::CTRL | Qt::Key_M),
                      [this] { muhasebelestir(); });
    MenuItem10 = addPopupEntry(QStringLiteral("Muhasebe Fişi İptal"), [this] { muhasebeIptal(); });
    resize(820, 460);
}

void TFGengelir::prepare() {
    setQuery(GelirListeSecimi(hooks().database()), QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Genelgel.Sirano"));
}

// Moving comes after the base class has handled the show event; the list then opens on its last
// row, by default the end of the Sirano order.
void TFGengelir::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    moveToLast();
}

void TFGengelir::GelirListele() {
    refresh();
    moveToLast();
}

// Lets an action through when a row is selected and its Gelirtur is 1, the value TFGengelnew
// writes. An empty list is refused silently, a foreign income with the text in red.
bool TFGengelir::buradan(const QString& red) {
    if (isEmpty())
        return false;
    if (currentValue(QStringLiteral("Gelirtur")).toInt() != 1) {
        hooks().warn(red, 10001);
        return false;
    }
    return true;
}

// True means posted, and the user has then been told. A Yevmiyeno of 0 stands for not posted. It
// reads the current row, so callers run buradan first, which rules out an empty list.
bool TFGengelir::muhasebeli() {
    if (currentValue(QStringLiteral("Yevmiyeno")).toInt() == 0)
        return false;
    hooks().warn(GelirMuhasebelesmisMesaji(), 10001);
    return true;
}

void TFGengelir::geriDon(int Sirano) {
    refreshAt(QStringLiteral("Sirano"), Sirano);
    grid()->setFocus();
}

// Posting blocks an edit but not a copy, since the copy becomes an income of its own.
void TFGengelir::ac(int Mod, bool yukle) {
    if (yukle && !buradan(Mod == 2 ? QStringLiteral("Bu hareketi buradan düzeltemezsiniz !..")
                                   : QStringLiteral("Bu hareketi buradan kopyalayamazsınız !..")))
        return;
    if (Mod == 2 && muhasebeli())
        return;
    GenelGelirServisi s(hooks().database());
    TFGengelnew F(this);
    F.Mod = Mod;
    if (yukle) {
        s.GenelGelirGetir(currentKey().toInt(), F.Kayit);
        // The row on screen may be gone from the table by now, so the load is checked before the
        // dialog opens.
        if (F.Kayit.Bulundu == -1) {
            hooks().warn(QStringLiteral("Gelire Ait Bilgiler Bulunamadı !.."), 10001);
            return;
        }
    } else {
        GelirTemizle(F.Kayit);
    }
    if (F.exec() != 1) {
        grid()->setFocus();
        return;
    }
    // The dialog only fills Kayit; storing happens here. geriDon then relies on Kayit.Sirano being
    // the key of the saved row, also for a new one.
    s.GenelGelirKaydet(F.Kayit, Mod);
    geriDon(F.Kayit.Sirano);
}

void TFGengelir::sil() {
    if (!buradan(QStringLiteral("Bu hareketi buradan silemezsiniz !..")) || muhasebeli())
        return;
    if (!hooks().confirmDelete())
        return;
    const int sirano = currentKey().toInt();
    // Read before the delete, while the row still has a neighbour. With no neighbour the key
    // converts to 0.
    const QVariant sonraki = neighbourKey();
    GenelGelirServisi(hooks().database()).GenelGelirSil(sirano);
    geriDon(sonraki.toInt());
}

// Posts the selected income to the ledger. The key is taken first, and the list is read again
// whatever the outcome, so a Yevmiyeno set by the posting shows up and blocks a second one. The
// value 16 is the same one muhasebeIptal passes.
void TFGengelir::muhasebelestir() {
    if (!buradan(QStringLiteral("Bu hareketi buradan muhasebeleştiremezsiniz !..")) || muhasebeli())
        return;
    const int sirano = currentKey().toInt();
    int Muhfisno = 0;
    // The posting's save marks the entry.
    MuhasebeFisiKes(this, 16, sirano, 0, currentValue(QStringLiteral("Miktar")).toDouble(),
                    Muhfisno);
    geriDon(sirano);
}

void TFGengelir::muhasebeIptal() {
    if (isEmpty())
        return;
    if (EvetHayirIptalSor(
            QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?..")) != 1)
        return;
    const int sirano = currentKey().toInt();
    MuhFisBaglantiKopar(16, currentValue(QStringLiteral("Yevmiyeno")).toInt(), sirano,
                        currentValue(QStringLiteral("Miktar")).toDouble());
    geriDon(sirano);
}
