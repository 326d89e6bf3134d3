/*
 * Lists the vehicle cards with their accounts and opens the card dialog to add or change one. Both
 * fill the dialog's Kart first, cleared for a new card or read by key for an existing one, then
 * set Kayittip to 1 or 2, and after exec() returns 1 the list is read again at the card's key.
 * Deleting and opening the expenses work on the current row and do nothing while the list is
 * empty.
 */
#include "staff/windows/tfaractanim.h"

#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/gider_kaynak_acici.h"
#include "shell/ui/shell_hooks.h"
#include "staff/arac_servisi.h"
#include "staff/windows/tfaractannew.h"

#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

const QString kAracKodu = QStringLiteral("Sirano");
const QString kAracListesi = QStringLiteral("Araç Tanımları ...");
constexpr int kAracGiderKaynagi = 5; // the expenses of a vehicle

const ormo::ui::ColumnSpec kAracSutunlari[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Aracplaka", "Plaka", ColumnKind::Text, 90},
    {"Sahibi", "Sahibi", ColumnKind::Text, 150},
    {"Marka", "Marka", ColumnKind::Text, 100},
    {"Model", "Model", ColumnKind::Text, 90},
    {"Saseno", "Şase No", ColumnKind::Text, 110},
    {"Baskm", "Başlangıç Km.", ColumnKind::Integer, 90},
    {"Sonkm", "Son Km.", ColumnKind::Integer, 80},
    {"Aciklama", "Açıklama", ColumnKind::Text, 180},
    {"Carikod", "Cari Kod", ColumnKind::Text, 90},
    {"Unvan", "Ünvan", ColumnKind::Text, 180},
};

} // namespace

TFAractanim::TFAractanim(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FAractanim"));
    setWindowTitle(kAracListesi);
    setPlacementSection(QStringLiteral("Araclar"));
    grid()->setObjectName(QStringLiteral("DbAraclar"));
    addColumns(kAracSutunlari);
    // The left join keeps vehicles that have no account in the list, with Carikod and Unvan empty.
    setQuery(QStringLiteral("SELECT Araclar.Sirano, Araclar.Aracplaka, Araclar.Sahibi, "
                            "Araclar.Marka, Araclar.Model, Araclar.Saseno, Araclar.Baskm, "
                            "Araclar.Sonkm, Araclar.Aciklama, Carikart.Carikod, Carikart.Unvan "
                            "FROM Araclar LEFT JOIN Carikart ON Araclar.Crsirano = "
                            "Carikart.Crsirano"),
             kAracKodu);
    setDefaultOrder(QStringLiteral("Araclar.Sirano"));

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BGider =
        addButton(QStringLiteral("BGider"), QStringLiteral("Gider"), [this] { BGiderClick(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
    addButtonEntry(QStringLiteral("Yeni Araç Tanımlama"), BYeni);
    addButtonEntry(QStringLiteral("Araç Bilgilerini Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("Sil"), BSil);
    refreshOnReturn();
    PencereMenuGuncelle(1, kAracListesi);
    resize(1000, 480);
}

TFAractanim::~TFAractanim() {
    // Must name the same title as the constructor's call with 1, which this one answers.
    PencereMenuGuncelle(2, kAracListesi);
}

void TFAractanim::kaydedildi(const TFAracTanNew& F) {
    // The key is taken from the dialog's record and not from the current row, which for a new card
    // is still a different vehicle.
    refreshAt(kAracKodu, F.Kart.Sirano);
    grid()->setFocus();
}

void TFAractanim::BYeniClick() {
    TFAracTanNew F(this);
    // Comes before Kayittip is set, so that clearing the card cannot undo it.
    AraclarTemizle(F.Kart);
    F.Kart.Kayittip = 1;
    if (F.exec() == 1)
        kaydedildi(F);
}

void TFAractanim::BDuzeltClick() {
    if (isEmpty())
        return;
    TFAracTanNew F(this);
    AracServisi(hooks().database()).AracGetir(currentKey().toInt(), F.Kart);
    // The list may be older than the table: a card deleted by another user since then is reported
    // as -1, and the dialog is not opened.
    if (F.Kart.Bulundu == -1)
        return hooks().warn(AracBulunamadiMesaji(), 10001);
    F.Kart.Kayittip = 2;
    if (F.exec() == 1)
        kaydedildi(F);
}

void TFAractanim::BSilClick() {
    if (isEmpty() || !hooks().confirmDelete())
        return;
    // Taken before the deletion, while the current row still has a neighbour to look up. If the
    // card is refused below, the value is simply not used and the list stays where it is.
    const QVariant sonraki = neighbourKey();
    // Its movements would be left without a vehicle: a card with movements stays.
    if (!AracServisi(hooks().database()).AracSil(currentKey().toInt()))
        return hooks().warn(HareketliAracSilinmezMesaji(), 10001);
    refreshAt(kAracKodu, sonraki);
}

void TFAractanim::BGiderClick() {
    if (isEmpty())
        return;
    // The expenses are found by two numbers together, the source kind 5 and the vehicle's key.
    // Plate and owner come from the row on the screen, so no further read of the card is needed.
    KaynakGiderleriniAc(this, kAracGiderKaynagi, currentKey().toInt(),
                        currentValue(QStringLiteral("Aracplaka")).toString(),
                        currentValue(QStringLiteral("Sahibi")).toString());
    refresh();
}
