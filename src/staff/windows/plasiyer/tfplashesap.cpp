/*
 * Shows the stored settlements in a grid and opens the settlement dialog on them or deletes them.
 * The constructor describes the list to the base class: columns, query, key, sort choices and
 * buttons. Each button handler then works from the key of the current row, not from the values the
 * grid shows. After a saved dialog or a delete the list is refreshed at a key, so the user stays
 * near the row just handled.
 */
#include "staff/windows/plasiyer/tfplashesap.h"

#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/shell_hooks.h"
#include "staff/plasiyer/plasiyer_servisi.h"
#include "staff/windows/plasiyer/tfplashesapnew.h"

#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// The key column: setQuery() and every refreshAt() use this same name, and currentKey() is turned
// into an int for the service, so it has to remain an integer column of the query.
const QString kHesapKodu = QStringLiteral("Sirano");
const QString kHesapListesi = QStringLiteral("Plasiyer Hesabı");

const ormo::ui::ColumnSpec kHesapSutunlari[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Tarih", "Tarih", ColumnKind::Date, 80},
    {"Saat", "Saat", ColumnKind::Text, 50},
    {"Perissoy", "Plasiyer", ColumnKind::Text, 150},
    {"Satistop", "Satış Toplamı", ColumnKind::Float, 100},
    {"Nakittop", "Nakit Satış", ColumnKind::Float, 90},
    {"Cektop", "Çekle Satış", ColumnKind::Float, 90},
    {"Senettop", "Senetle Satış", ColumnKind::Float, 90},
    {"Kkarttop", "K.Kartlı Satış", ColumnKind::Float, 90},
    {"Aciktop", "Açık Hesap Satış", ColumnKind::Float, 90},
    {"Onceaciktah", "Önceki Nakit Tahsilat", ColumnKind::Float, 90},
    {"Oncecektah", "Önceki Çek Tahsilat", ColumnKind::Float, 90},
    {"Oncesentah", "Önceki Senet Tahsilat", ColumnKind::Float, 90},
    {"Iadetoplam", "İade Toplamı", ColumnKind::Float, 90},
    {"Toplamnak", "Getirdiği Nakit", ColumnKind::Float, 100},
    {"Degkagtop", "Değerli Kağıt", ColumnKind::Float, 100},
    {"Kasakod", "Kasa", ColumnKind::Text, 70},
    {"Not1", "Not", ColumnKind::Text, 160},
    {"Not2", "Not 2", ColumnKind::Text, 160},
};

// The first entry is also the default order set in the constructor, so moving it changes how the
// list opens. Sirano follows Tarih to give settlements of the same date a fixed order. The names
// carry their table because the query joins two.
const ormo::ui::ListWindow::SortColumn kHesapSiralari[] = {
    {"Tarih", "Plashesap.Tarih, Plashesap.Sirano", true},
    {"Sirano", "Plashesap.Sirano", true},
};

} // namespace

TFplashesap::TFplashesap(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Fplashesap"));
    setWindowTitle(kHesapListesi);
    setPlacementSection(QStringLiteral("Plashesap"));
    grid()->setObjectName(QStringLiteral("DbPlashesap"));
    addColumns(kHesapSutunlari);
    // The left join keeps a settlement in the list when its representative has no row in Personel;
    // Perissoy is then null.
    setQuery(QStringLiteral("SELECT Plashesap.*, Personel.Perissoy FROM Plashesap LEFT JOIN "
                            "Personel ON Personel.Persirano = Plashesap.Persirano"),
             kHesapKodu);
    addSortColumns(kHesapSiralari);
    setDefaultOrder(QLatin1String(kHesapSiralari[0].orderBy));
    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
    refreshOnReturn();
    PencereMenuGuncelle(1, kHesapListesi);
    resize(1000, 520);
}

// Takes back the menu entry the constructor made with code 1; both calls must pass the same title.
TFplashesap::~TFplashesap() {
    PencereMenuGuncelle(2, kHesapListesi);
}

// The record is cleared before the dialog runs because the dialog fills its fields from Kayit.
// Sirano is read after exec(), from the same record the dialog passed to the save.
void TFplashesap::BYeniClick() {
    TFPlashesapnew F(this);
    PlashesapTemizle(F.Kayit);
    F.Mod = 1;
    if (F.exec() == 1)
        refreshAt(kHesapKodu, F.Kayit.Sirano);
}

// Reads the settlement again by its key instead of trusting the row, which may be out of date: one
// deleted meanwhile leaves Bulundu other than 1 and ends in a warning.
void TFplashesap::BDuzeltClick() {
    if (isEmpty())
        return;
    TFPlashesapnew F(this);
    PlashesapServisi(hooks().database()).PlashesapGetir(currentKey().toInt(), F.Kayit);
    if (F.Kayit.Bulundu != 1) {
        hooks().warn(PlashesapBulunamadiMesaji(), 10001);
        return;
    }
    F.Mod = 2;
    if (F.exec() == 1)
        refreshAt(kHesapKodu, F.Kayit.Sirano);
}

void TFplashesap::BSilClick() {
    if (isEmpty() || !hooks().confirmDelete())
        return;
    // Taken before the delete, while the current row still exists to have a neighbour.
    const QVariant sonraki = neighbourKey();
    PlashesapServisi(hooks().database()).PlashesapHareketleriyleSil(currentKey().toInt());
    refreshAt(kHesapKodu, sonraki);
}
