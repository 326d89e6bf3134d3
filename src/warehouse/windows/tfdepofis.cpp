/*
 * Lists warehouse transfers and starts the work on them: entry, editing, inspection, deletion,
 * printing, a delivery note and serial numbers. The constructor sets up columns, query, sorting,
 * buttons and rights; prepare then applies the rights and loads the rows. New, edit and inspect
 * share ac, which runs the entry dialog and, on acceptance, saves the header from the dialog with
 * the lines read from the work tables. Most actions take the current row's key, so they stop on an
 * empty list, and changes to the data end with a refresh that puts the list on a suitable row.
 */
#include "warehouse/windows/tfdepofis.h"

#include "invoicing/windows/tffatserial.h"
#include "platform/db/db_error.h"
#include "platform/report/document_report.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/shell_hooks.h"
#include "warehouse/depofis_kaydet.h"
#include "warehouse/depofis_satirlari.h"
#include "warehouse/windows/depofis_yazdir.h"
#include "warehouse/windows/tfdepofisnew.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

const QString kDfSirano = QStringLiteral("Sirano");
const QString kDfBaslik = QStringLiteral("Depo Fişleri");
// Names the window's placement, its screen and its saved column choice; the constructor and
// prepare must use the same name for the column choice to be found.
const QString kDfEkran = QStringLiteral("Depofis");
constexpr int kDepoFisiSeri = 71;

// The first member of each entry must be a field of the list's query; Aldepoadi and Verdepoadi
// exist only as aliases there.
const ormo::ui::ColumnSpec kDfSutunlar[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Fisno", "Fiş No", ColumnKind::Text, 80},
    {"Tarih", "Tarih", ColumnKind::Date, 80},
    {"Saat", "Saat", ColumnKind::Text, 45},
    {"Depo1", "Depo-1", ColumnKind::Integer, 50},
    {"Aldepoadi", "Alınan Depo", ColumnKind::Text, 150},
    {"Depo2", "Depo-2", ColumnKind::Integer, 50},
    {"Verdepoadi", "Verilen Depo", ColumnKind::Text, 150},
    {"Aciklama", "Açıklama", ColumnKind::Text, 200},
    {"Ozelkod", "Özel Kod", ColumnKind::Text, 70},
    {"Tutar", "Tutar", ColumnKind::Float, 90},
};

// The titles a click sorts by, each closed by the key; a title outside the set keeps the order.
// A warehouse's name is named by its column of the list, so that a search in that column goes
// to the warehouse's transfers at once.
const std::pair<const char*, const char*> kDfSiralamalar[] = {
    {"Tarih", "Depofis.Tarih, Depofis.Sirano"}, {"Sirano", "Depofis.Sirano"},
    {"Fisno", "Depofis.Fisno, Depofis.Sirano"}, {"Aciklama", "Depofis.Aciklama, Depofis.Sirano"},
    {"Aldepoadi", "Aldepoadi, Depofis.Sirano"}, {"Verdepoadi", "Verdepoadi, Depofis.Sirano"},
};

} // namespace

TFdepofis::TFdepofis(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Fdepofis"));
    setWindowTitle(kDfBaslik);
    setPlacementSection(kDfEkran);
    setScreenName(kDfEkran);
    grid()->setObjectName(QStringLiteral("DBdepofis"));
    GridFontAyarla(*grid());
    addColumns(kDfSutunlar);
    // Transfers whose warehouses are gone still list, with an empty name.
    setQuery(QStringLiteral("SELECT Depofis.*, Alinandepo.Depoadi AS Aldepoadi, "
                            "Verilendepo.Depoadi AS Verdepoadi FROM Depofis LEFT JOIN Depolar "
                            "AS Alinandepo ON Alinandepo.Sirano = Depofis.Depo1 LEFT JOIN "
                            "Depolar AS Verilendepo ON Verilendepo.Sirano = Depofis.Depo2"),
             kDfSirano);
    // Sirano closes each order, so transfers with the same date or name keep a fixed sequence.
    for (const auto& [alan, sira] : kDfSiralamalar)
        addSortColumn(QLatin1String(alan), QLatin1String(sira));
    setDefaultOrder(QStringLiteral("Depofis.Tarih, Depofis.Sirano"));
    setSearchField(QStringLiteral("Tarih"));

    SBRefresh = addRefreshButton();

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { ac(BYeni, 1); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { ac(BDuzelt, 2); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BYazdir = addAction(ListAction::Print, QStringLiteral("BYazdir"), QStringLiteral("Yazdır-F2"),
                        [this] { Yazdir(); });
    Bincele = addAction(ListAction::Inspect, QStringLiteral("Bincele"), QStringLiteral("İncele-F4"),
                        [this] { ac(Bincele, 4); });
    BIrsaliye =
        addButton(QStringLiteral("BIrsaliye"), QStringLiteral("İrsaliye"), [this] { Irsaliye(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    // Activating a row does what the edit button does.
    setActivateButton(BDuzelt);

    QAction* mYeni = addButtonEntry(QStringLiteral("Yeni"), BYeni);
    QAction* mDuzelt = addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    QAction* mIncele = addButtonEntry(QStringLiteral("İncele"), Bincele);
    QAction* mSil = addButtonEntry(QStringLiteral("Sil"), BSil);
    addPopupEntry(QStringLiteral("Seri Numarası Girişi"), QKeySequence(Qt::CTRL | Qt::Key_S),
                  [this] { SeriNumarasiGirisi(); });
    addPopupEntry(QStringLiteral("Ekranda Gösterilecek Alanlar"),
                  [this] { EkrandaGosterilecekAlanlar(*grid(), kDfEkran, this); });

    // Each right is given to a button together with its popup entry, so that an action refused on
    // the button is not left open in the menu.
    setRightsField(QStringLiteral("Stok"));
    setRight(7, {BYeni, mYeni});
    setRight(8, {BDuzelt, mDuzelt});
    setRight(9, {Bincele, mIncele});
    setRight(10, {BSil, mSil});

    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        // The header's section number is used as an index into the columns, so it is checked
        // against their count first.
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        // The search goes with the order: a title that does not sort keeps both and starts the
        // search afresh.
        setSearchText({});
        const QString alan = rows().column(sutun).field;
        // Reads the same table that registered the sort columns, so a title added there becomes
        // searchable here as well.
        if (std::none_of(std::begin(kDfSiralamalar), std::end(kDfSiralamalar),
                         [&](const auto& s) { return alan == QLatin1String(s.first); }))
            return;
        setSearchField(alan);
        moveToLast();
    });
    // Paired with the call in the destructor, which passes 2 with the same title.
    PencereMenuGuncelle(1, kDfBaslik);
    resize(980, 520);
}

TFdepofis::~TFdepofis() {
    PencereMenuGuncelle(2, kDfBaslik);
}

// Rights are applied before the rows are loaded, and the saved column choice after that.
void TFdepofis::prepare() {
    applyRights();
    refreshToLast();
    AlanlariUygula(*grid(), kDfEkran);
    grid()->setFocus();
}

// Mod is 1 for a new transfer, 2 for an edit and 4 for an inspection. All but the new one need a
// current row. An inspection runs the same dialog but is never saved, whatever the dialog returns.
void TFdepofis::ac(QPushButton* Dugme, int Mod) {
    if (!buttonActs(Dugme) || (Mod != 1 && isEmpty()))
        return;
    ormo::db::Connection& c = hooks().database();
    TFdepofisnew F(this);
    // A new transfer starts from this cleared header; for the other modes DepofisGetir fills it
    // next.
    DepofisTemizle(F.Baslik);
    if (Mod != 1) {
        DepofisGetir(c, currentKey().toInt(), F.Baslik);
        // The transfer may have been deleted since the list was loaded, so the dialog is not
        // opened for it.
        if (F.Baslik.Bulundu == -1) {
            hooks().warn(DepofisBulunamadiMesaji(), 10001);
            return;
        }
    }
    F.Mod = Mod;
    if (F.exec() == 1 && Mod != 4) {
        try {
            // The dialog leaves its lines in the work tables, so they are read only after it has
            // closed with 1.
            std::vector<DepoharKaydi> satirlar = DepofisCalismaSatirlari(c);
            DepofisServisi(c).Kaydet(F.Baslik, satirlar, DepofisRenkBedenSatirlari(c), Mod);
            // Uses the key from the saved header, because a new transfer is not yet the list's
            // current row. If the save fails, the list is refreshed on the row it was on.
            refreshAt(kDfSirano, F.Baslik.Sirano);
        } catch (const ormo::db::DbError& e) {
            hooks().showError(e.message());
            refreshAt(kDfSirano, currentKey());
        }
    }
    grid()->setFocus();
}

void TFdepofis::Yazdir() {
    if (isEmpty())
        return;
    ormo::report::DocumentReport belge;
    // The amount comes from the list's row as last loaded, not from a new read of the transfer.
    if (DepofisBelgesiHazirla(belge, currentKey().toInt(),
                              currentValue(QStringLiteral("Tutar")).toDouble()))
        DepofisBelgesiGoster(belge, this);
    grid()->setFocus();
}

void TFdepofis::Irsaliye() {
    if (isEmpty())
        return;
    ormo::report::DocumentReport belge;
    try {
        // Takes only the giving warehouse, Depo2, from the current row; the note covers that
        // warehouse's stock and not the lines of this transfer.
        if (DepoIrsaliyesiHazirla(hooks().database(), belge,
                                  currentValue(QStringLiteral("Depo2")).toInt()))
            DepofisBelgesiGoster(belge, this);
    } catch (const ormo::db::DbError& e) {
        hooks().showError(e.message());
    }
    grid()->setFocus();
}

void TFdepofis::BSilClick() {
    if (isEmpty() || !buttonActs(BSil))
        return;
    if (!hooks().confirmDelete())
        return;
    // Taken before the delete, while the current row is still there to have a neighbour; the
    // refresh then lands on it.
    const QVariant sonraki = neighbourKey();
    DepofisServisi(hooks().database()).DepofisSil(currentKey().toInt());
    refreshAt(kDfSirano, sonraki);
    grid()->setFocus();
}

void TFdepofis::SeriNumarasiGirisi() {
    if (isEmpty())
        return;
    TFFatserial F(this);
    // The serial window finds its document by key and type together, so both are set before exec.
    F.Belgesirano = currentKey().toInt();
    F.Belgetipi = kDepoFisiSeri;
    F.exec();
    grid()->setFocus();
}
