/*
 * Lists the routes of Guzerbas and opens the dialogs that work on them. New, change and copy share
 * TFGuzergahnew: the handler fills F.Kart, sets Kayittip last and runs the dialog, and only the
 * result 1 leads to kaydedildi, which reads the list again at the saved key. The window enters its
 * title in the window menu when it is built and takes it out when it is destroyed.
 */
#include "staff/windows/tfguzergah.h"

#include "platform/messages/messages.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/shell_hooks.h"
#include "staff/guzergah_servisi.h"
#include "staff/windows/tfguzercari.h"
#include "staff/windows/tfguzergahnew.h"

#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// Serves as the list's key column and as the field refreshAt searches, so the SELECT has to
// contain it under this name.
const QString kGuzergahKodu = QStringLiteral("Sirano");
// Both the window title and the menu entry; the destructor must pass the same text that the
// constructor registered.
const QString kGuzergahListesi = QStringLiteral("Güzergahlar ...");

// The first text of each entry must match a column of the SELECT in the constructor; the second is
// the heading.
const ormo::ui::ColumnSpec kGuzergahSutunlari[] = {
    {"Sirano", "Sırano", ColumnKind::Integer, 60},     {"Kod", "Kod", ColumnKind::Text, 90},
    {"Baslangic", "Başlangıç", ColumnKind::Text, 130}, {"Bitis", "Bitiş", ColumnKind::Text, 130},
    {"Aciklama", "Açıklama", ColumnKind::Text, 260},
};

} // namespace

TFGuzergah::TFGuzergah(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FGuzergah"));
    setWindowTitle(kGuzergahListesi);
    setPlacementSection(QStringLiteral("Guzergah"));
    grid()->setObjectName(QStringLiteral("DbGuzerbas"));
    addColumns(kGuzergahSutunlari);
    setQuery(QStringLiteral("SELECT Sirano, Kod, Baslangic, Bitis, Aciklama FROM Guzerbas"),
             kGuzergahKodu);
    setDefaultOrder(QStringLiteral("Sirano"));

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(2); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { BDuzeltClick(1); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    // F4 opens the accounts, as the button's caption says.
    BMusteri = addAction(ListAction::Inspect, QStringLiteral("BMusteri"),
                         QStringLiteral("Müşteriler-F4"), [this] { BMusteriClick(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
    addButtonEntry(QStringLiteral("Yeni Güzergah Tanımı"), BYeni);
    addButtonEntry(QStringLiteral("Güzergahı Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("Sil"), BSil);
    addButtonEntry(QStringLiteral("Müşteri Seçimi"), BMusteri);
    addButtonEntry(QStringLiteral("Çıkış"), BCikis);
    refreshOnReturn();
    PencereMenuGuncelle(1, kGuzergahListesi);
    resize(720, 460);
}

TFGuzergah::~TFGuzergah() {
    PencereMenuGuncelle(2, kGuzergahListesi);
}

// The key is read from the dialog's Kart after the save, so a new or copied route becomes the
// current row too.
void TFGuzergah::kaydedildi(const TFGuzergahnew& F) {
    refreshAt(kGuzergahKodu, F.Kart.Sirano);
    grid()->setFocus();
}

void TFGuzergah::BYeniClick() {
    TFGuzergahnew F(this);
    GuzerbasTemizle(F.Kart);
    // Set after the clearing, so that whatever GuzerbasTemizle writes to the card cannot replace
    // it.
    F.Kart.Kayittip = 1;
    if (F.exec() == 1)
        kaydedildi(F);
}

// Kayittip 2 changes the current route, 1 saves it as a new route without its accounts.
void TFGuzergah::BDuzeltClick(int Kayittip) {
    if (isEmpty())
        return;
    TFGuzergahnew F(this);
    GuzergahGetir(hooks().database(), currentKey().toInt(), F.Kart);
    // The route may have been deleted elsewhere since the list was read; then a message is shown
    // and the dialog does not open.
    if (F.Kart.Bulundu != 1) {
        HataMesaj(GuzergahBulunamadiMesaji(), 10001);
        return;
    }
    // Set after the fetch has filled Kart. For a copy Kart still holds the source route's Sirano
    // at this point; Kayittip 1 is what marks it as new.
    F.Kart.Kayittip = Kayittip;
    if (F.exec() == 1)
        kaydedildi(F);
}

void TFGuzergah::BSilClick() {
    // The empty list is tested first, so the question is asked only when there is a route to
    // delete.
    if (isEmpty() || !hooks().confirmDelete())
        return;
    // Has to be taken before the delete, while the current row still has a neighbour to name; the
    // refreshed list then stands there.
    const QVariant sonraki = neighbourKey();
    GuzergahSil(hooks().database(), currentKey().toInt());
    refreshAt(kGuzergahKodu, sonraki);
}

void TFGuzergah::BMusteriClick() {
    if (isEmpty())
        return;
    TFGuzercari F(currentKey().toInt(), this);
    F.showModal();
}
