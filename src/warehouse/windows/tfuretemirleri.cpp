/*
 * Lists the work orders with their recipe and voucher number and starts the work on the current
 * one. An action checks that there is a row and a right where one is needed, takes the key from
 * the row, and leaves the work to a dialog or to UretimEmriServisi; where the list may have
 * changed it is reread around a key. Opening an order always goes through ac, which gives the
 * dialog a callback, so the dialog fills the record and this window writes it. A nonzero
 * Muhfissira marks a posted order, which can be neither deleted nor posted again.
 */
#include "warehouse/windows/tfuretemirleri.h"

#include "accounts/windows/komsu_bolumler.h"
#include "invoicing/windows/tffatserial.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/report_data/data_set.h"
#include "platform/report_data/report_variables.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/rapor_yukle.h"
#include "reporting/windows/tfkulrapors.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"
#include "warehouse/uretim_emri.h"
#include "warehouse/uretim_satirlari.h"
#include "warehouse/windows/tfuremirnew.h"
#include "warehouse/windows/tfuretemirstdegis.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// The key column of the list: setQuery is given it, and the refreshAt calls look rows up by it.
const QString kUeSira = QStringLiteral("Sirano");
const QString kUeBaslik = QStringLiteral("Üretim Emirleri");
constexpr int kUeRaporTipi = 123;
constexpr int kUeBelgeTipi = 13;

// The names must match the columns of the query in the constructor. Kod, Recacik and Yevmiyeno
// come from its joined part, the rest from Urfbas.
const ormo::ui::ColumnSpec kUeSutunlar[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Fisno", "Fiş No", ColumnKind::Text, 80},
    {"Tarih", "Tarih", ColumnKind::Date, 80},
    {"Saat", "Saat", ColumnKind::Text, 45},
    {"Kod", "Reçete", ColumnKind::Text, 90},
    {"Recacik", "Reçete Adı", ColumnKind::Text, 160},
    {"Durum", "Durum", ColumnKind::Integer, 45},
    {"Miktar", "Miktar", ColumnKind::Float, 70},
    {"Bastar", "Baş.Tarihi", ColumnKind::Date, 80},
    {"Bittar", "Bitiş Tarihi", ColumnKind::Date, 80},
    {"Testar", "Teslim Tarihi", ColumnKind::Date, 80},
    {"Aciklama", "Açıklama", ColumnKind::Text, 160},
    {"Yevmiyeno", "Yevmiye No", ColumnKind::Integer, 70},
};

// The titles a click sorts by, each closed by the key; the recipe's columns run recipe by
// recipe over the orders' recipe index. A title outside the set keeps the order.
const ormo::ui::ListWindow::SortColumn kUeSiralamalar[] = {
    {"Tarih", "Urfbas.Tarih, Urfbas.Sirano", true},
    {"Sirano", "Urfbas.Sirano", true},
    {"Fisno", "Urfbas.Fisno, Urfbas.Sirano", true},
    {"Aciklama", "Urfbas.Aciklama, Urfbas.Sirano", false},
    {"Recacik", "Uretbas.Aciklama, Uretbas.Sirano, Urfbas.Sirano", true},
    {"Kod", "Uretbas.Kod, Uretbas.Sirano, Urfbas.Sirano", true},
    {"Bastar", "Urfbas.Bastar, Urfbas.Sirano", true},
    {"Bittar", "Urfbas.Bittar, Urfbas.Sirano", true},
};

} // namespace

TFUretemirleri::TFUretemirleri(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FUretemirleri"));
    setWindowTitle(kUeBaslik);
    setPlacementSection(QStringLiteral("Uretemir"));
    grid()->setObjectName(QStringLiteral("DBUremir"));
    GridFontAyarla(*grid());
    addColumns(kUeSutunlar);
    // The journal number of a posted order; a company without the ledger's vouchers has none.
    const bool fisler = hooks().database().tableExists(QStringLiteral("Fishead"));
    // The left joins keep an order in the list when its recipe is missing or it has no voucher.
    // Uretbas.Aciklama is renamed because Urfbas.* already brings an Aciklama of its own. Without
    // the voucher table a NULL takes the column's place, so the same grid columns serve both
    // cases.
    setQuery(
        QStringLiteral("SELECT Urfbas.*, Uretbas.Kod, Uretbas.Aciklama AS Recacik, ") +
            (fisler ? QStringLiteral("Fishead.Yevmiyeno") : QStringLiteral("NULL AS Yevmiyeno")) +
            QStringLiteral(" FROM Urfbas LEFT JOIN Uretbas ON Urfbas.Recete = Uretbas.Sirano") +
            (fisler ? QStringLiteral(" LEFT JOIN Fishead ON Urfbas.Muhfissira = Fishead.Sirano")
                    : QString()),
        kUeSira);
    addSortColumns(kUeSiralamalar);
    setDefaultOrder(QStringLiteral("Urfbas.Tarih, Urfbas.Sirano"));
    setSearchField(QStringLiteral("Tarih"));

    SBRefresh = addRefreshButton();
    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { ac(BYeni, 1); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { ac(BDuzelt, 2); });
    Bincele = addAction(ListAction::Inspect, QStringLiteral("Bincele"),
                        QStringLiteral("İncele - F4"), [this] { ac(Bincele, 4); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { ac(BKopyala, 3); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    // The click action is empty on purpose: eventFilter prints on the mouse press, where the
    // button used is still known. An action given here would not run for a mouse click, because
    // the press is swallowed there.
    BYazdir = addButton(QStringLiteral("BYazdir"), QStringLiteral("Yazdır"), {});
    BYazdir->installEventFilter(this);
    BUrunDegistir = addButton(QStringLiteral("BUrunDegistir"), QStringLiteral("Ürün Değiştir"),
                              [this] { UrunDegistir(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);

    QAction* mYeni = addButtonEntry(QStringLiteral("Yeni Emir"), BYeni);
    QAction* mDuzelt = addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    QAction* mIncele = addButtonEntry(QStringLiteral("İncele"), Bincele);
    QAction* mKopyala = addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    QAction* mSil = addButtonEntry(QStringLiteral("Sil"), BSil);
    // Both write on a saved order as an edit does: they take the edit right.
    QAction* mMaliyet = addPopupEntry(QStringLiteral("Çıkan Maliyeti Yeniden Hesapla"),
                                      [this] { MaliyetHesapla(); });
    QAction* mDegistir = addButtonEntry(QStringLiteral("Ürün Değiştir"), BUrunDegistir);
    addPopupEntry(QStringLiteral("Hammadde Ürün Seri Numaraları"),
                  QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SeriNumaralari(72); });
    addPopupEntry(QStringLiteral("Mamül Seri Numaraları"), [this] { SeriNumaralari(73); });
    // The labels come with the label printing.
    addPopupEntry(QStringLiteral("Barkod Yazdır"), QKeySequence(Qt::CTRL | Qt::Key_B),
                  [] { KullanilamayanBolumMesaji(); });
    addPopupEntry(QStringLiteral("Muhasebe Fişini Oluştur"), QKeySequence(Qt::CTRL | Qt::Key_M),
                  [this] { Muhasebelestir(); });

    setRightsField(QStringLiteral("Stok"));
    // Each button is listed together with its menu entry, so one right governs both ways to the
    // same action.
    setRight(17, {BYeni, mYeni, BKopyala, mKopyala});
    // MaliyetHesapla and UrunDegistir ask for right 18 again themselves, so a change of the number
    // has to be made there too.
    setRight(18, {BDuzelt, mDuzelt, mMaliyet, BUrunDegistir, mDegistir});
    setRight(19, {Bincele, mIncele});
    setRight(20, {BSil, mSil});
    PencereMenuGuncelle(1, kUeBaslik);
    resize(1100, 520);
}

TFUretemirleri::~TFUretemirleri() {
    // Pairs with the call that passes 1 at the end of the constructor; both have to use the same
    // title.
    PencereMenuGuncelle(2, kUeBaslik);
}

void TFUretemirleri::prepare() {
    applyRights();
    // The default order is by date and then by key, so the latest order is at the end of the list.
    refreshToLast();
    grid()->setFocus();
}

bool TFUretemirleri::eventFilter(QObject* watched, QEvent* event) {
    // "Yazdır" tells the designer (right button) from the preview by the button pressed.
    if (watched == BYazdir && event->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton dugme = static_cast<QMouseEvent*>(event)->button();
        guarded([&] { Yazdir(dugme); });
        // Reporting the press as handled keeps it from the button, which therefore neither goes
        // down nor emits clicked.
        return true;
    }
    return ListWindow::eventFilter(watched, event);
}

// Opens the entry dialog in all four modes: 1 new, 2 edit, 3 copy, 4 inspect. Only a new order can
// be started from an empty list.
void TFUretemirleri::ac(QPushButton* Dugme, int Mod) {
    if (!buttonActs(Dugme) || (Mod != 1 && isEmpty()))
        return;
    TFUremirnew F(this);
    UrfbasTemizle(F.Kayit);
    if (Mod != 1) {
        ormo::db::Query q(hooks().database());
        // The order is read again by its key instead of being taken from the grid, whose row may
        // be out of date. If it has been deleted in the meantime, Bulundu is not 1 and the dialog
        // is not opened.
        UrfbasOku(currentKey().toInt(), q, F.Kayit);
        if (F.Kayit.Bulundu != 1) {
            hooks().warn(UretimEmriBulunamadiMesaji(), 10001);
            return;
        }
    }
    // A copy opens as a new order with the copied header and no lines.
    F.Kayit.Kayitmodu = Mod == 3 ? 1 : Mod;
    // The result decides whether the dialog may close: false keeps it open with what was entered.
    F.Kaydet = [this](TFUremirnew& D) { return UretimEmriListeKaydet(D); };
    F.exec();
    grid()->setFocus();
}

// Saves the record filled by the dialog together with the lines of the work table, then moves the
// list to the saved order.
bool TFUretemirleri::UretimEmriListeKaydet(TFUremirnew& F) {
    ormo::db::Connection& c = hooks().database();
    try {
        // The lines are taken from the work table and not from the grids, so this depends on the
        // dialog having posted its pending cells before calling.
        std::vector<UrfsatKaydi> satirlar = UretimCalismaSatirlari(c);
        UretimEmriServisi(c).Kaydet(F.Kayit, satirlar);
    } catch (const ormo::db::DbError& e) {
        // A database error is shown here and turned into false, so that it does not leave through
        // the dialog and the user can correct the entry and save again.
        hooks().showError(e.message());
        return false;
    }
    refreshAt(kUeSira, F.Kayit.Sirano);
    return true;
}

void TFUretemirleri::BSilClick() {
    if (isEmpty() || !buttonActs(BSil))
        return;
    const int sirano = currentKey().toInt();
    // Judged by the listed row, to refuse a posted order before the user is asked to confirm. The
    // service gives its own answer below, because the order may have been posted since the list
    // was read.
    if (currentValue(QStringLiteral("Muhfissira")).toInt() != 0) {
        hooks().warn(UretimEmriMuhasebelesmisMesaji(), 10001);
        return;
    }
    if (!hooks().confirmDelete())
        return;
    // Taken while the row is still in the list; after the deletion there would be no place from
    // which to find its neighbour.
    const QVariant sonraki = neighbourKey();
    if (UretimEmriServisi(hooks().database()).UretimEmriSil(sirano) ==
        UretimEmriServisi::Silme::Muhasebelesmis) {
        hooks().warn(UretimEmriMuhasebelesmisMesaji(), 10001);
        // The order still exists, so the list is reread at that same order and shows its present
        // state.
        refreshAt(kUeSira, sirano);
    } else {
        refreshAt(kUeSira, sonraki);
    }
    grid()->setFocus();
}

void TFUretemirleri::MaliyetHesapla() {
    // This action has a menu entry but no button whose state could be asked, so the right is
    // checked directly.
    if (isEmpty() || !hooks().rightGranted(QStringLiteral("Stok"), 18))
        return;
    const int sirano = currentKey().toInt();
    switch (UretimEmriServisi(hooks().database()).CiktiMaliyetiHesapla(sirano)) {
    case UretimEmriServisi::Maliyet::BirdenFazlaCikti:
        hooks().warn(QStringLiteral("Birden fazla çıktı olan emirde bu işlemi yapamazsınız."),
                     10001);
        break;
    case UretimEmriServisi::Maliyet::Yansitildi:
        hooks().warn(QStringLiteral("Maliyet Çıktıya Yansıtıldı !.."), 10001);
        break;
    // Nothing was changed, so no message appears.
    case UretimEmriServisi::Maliyet::Degismedi:
        break;
    }
    grid()->setFocus();
}

void TFUretemirleri::UrunDegistir() {
    if (isEmpty() || !hooks().rightGranted(QStringLiteral("Stok"), 18))
        return;
    // State 2 is the one the entry dialog calls "Bitti"; the products of a finished order are not
    // exchanged.
    if (currentValue(QStringLiteral("Durum")).toInt() == 2) {
        hooks().warn(QStringLiteral("Bu üretim tamamlanmış !.."), 0);
        return;
    }
    TFUretemirstdegis F(this);
    // Sirano tells the dialog which order to work on; the three labels only show the user what was
    // selected.
    F.Sirano = currentKey().toInt();
    F.LFisno->setText(currentValue(QStringLiteral("Fisno")).toString());
    F.LTarih->setText(ormo::shortDateText(currentValue(QStringLiteral("Tarih")).toDate()));
    F.LRecete->setText(currentValue(QStringLiteral("Recacik")).toString());
    F.exec();
    grid()->setFocus();
}

// Opens the serial numbers kept under this order's key. Belgetipi separates the two sets: the menu
// passes 72 for raw materials and 73 for finished products, so the same key can serve both.
void TFUretemirleri::SeriNumaralari(int Belgetipi) {
    if (isEmpty())
        return;
    TFFatserial F(this);
    F.Belgesirano = currentKey().toInt();
    F.Belgetipi = Belgetipi;
    // Neither of these labels has a value for a work order, so they are emptied and the date alone
    // is shown.
    F.LCarihesap->clear();
    F.LBelgeno->clear();
    F.LTarih->setText(ormo::shortDateText(currentValue(QStringLiteral("Tarih")).toDate()));
    F.exec();
    grid()->setFocus();
}

void TFUretemirleri::Muhasebelestir() {
    if (isEmpty())
        return;
    // A posted order already has its voucher; going on would make a second one for the same
    // production.
    if (currentValue(QStringLiteral("Muhfissira")).toInt() != 0) {
        hooks().warn(UretimEmriMuhasebelesmisMesaji(), 10001);
        return;
    }
    const int sirano = currentKey().toInt();
    // The posting's save marks the order with its voucher.
    int Muhfisno = 0;
    // The list is reread only when the posting succeeds. That brings in the order's Muhfissira, so
    // the check above stops another attempt, and also its journal number.
    if (MuhasebeFisiKes(this, kUeBelgeTipi, sirano, 0,
                        Yuvarla(2, currentValue(QStringLiteral("Miktar")).toDouble()), Muhfisno))
        refreshAt(kUeSira, sirano);
    grid()->setFocus();
}

// Loads the chosen report and gives it the order's values and lines. It returns false, with
// nothing set, when the list is empty or the report cannot be loaded.
bool TFUretemirleri::EmirRaporuHazirla(ormo::report::Report& Rapor, const QString& Aciklama) {
    if (isEmpty() || !RaporYukle(Rapor, Aciklama))
        return false;
    RaporDegiskenAta();
    // This is a reference to the shared map, so the values outlast this report until they are
    // overwritten. insert replaces a value already there, so these entries, made after
    // RaporDegiskenAta, win where names coincide.
    QVariantMap& d = ormo::report::globalVariables();
    d.insert(QStringLiteral("ReceteKod"), currentValue(QStringLiteral("Kod")));
    d.insert(QStringLiteral("ReceteAciklama"), currentValue(QStringLiteral("Recacik")));
    d.insert(QStringLiteral("Miktar"), currentValue(QStringLiteral("Miktar")));
    d.insert(QStringLiteral("BaslangicTarihi"), currentValue(QStringLiteral("Bastar")));
    d.insert(QStringLiteral("BitisTarihi"), currentValue(QStringLiteral("Bittar")));
    d.insert(QStringLiteral("TeslimTarihi"), currentValue(QStringLiteral("Testar")));
    d.insert(QStringLiteral("Aciklama"), currentValue(QStringLiteral("Aciklama")));
    ormo::db::Connection& c = hooks().database();
    // One query fills both data sets: Tip 1 gives the inputs as K_Giren and Tip 2 the outputs as
    // K_Cikanlar. The report refers to them by these names.
    for (const auto& [ad, tip] :
         {std::pair{QStringLiteral("K_Giren"), 1}, std::pair{QStringLiteral("K_Cikanlar"), 2}}) {
        // The inner join leaves out lines whose stock card is missing. Mevcut is the card's stock
        // at the time of printing, not at the order's date: 120 received and 45 issued print as
        // 75.
        ormo::db::Query q(c, QStringLiteral("SELECT Urfsat.*, Stokkart.Stokkod, Stokkart.Stokadi, "
                                            "Stokkart.Birim, (Stokkart.Alinan - Stokkart.Satilan) "
                                            "AS Mevcut FROM Urfsat INNER JOIN Stokkart ON "
                                            "Urfsat.Stsirano = Stokkart.Stsirano WHERE "
                                            "Urfsat.Urembasno = :Uremr AND Urfsat.Tip = :Tip"));
        q.bind(QStringLiteral("Uremr"), currentKey());
        q.bind(QStringLiteral("Tip"), tip);
        q.open();
        Rapor.setDataSet(ad, ormo::report::DataSet::fromQuery(q));
    }
    return true;
}

void TFUretemirleri::Yazdir(Qt::MouseButton Dugme) {
    if (isEmpty())
        return;
    TFkulrapors K(this);
    K.RaporTipi = kUeRaporTipi;
    K.SecGoster = true;
    // Only the result 2 means a report was picked for printing; it is not QDialog's usual
    // Accepted, which is 1. Any other result ends here.
    if (K.exec() != 2)
        return;
    ormo::report::Report rapor;
    // Nothing is opened when the report could not be prepared. The mouse button passed on from
    // eventFilter decides between designer and preview.
    if (EmirRaporuHazirla(rapor, K.SecilenRapor))
        RaporuAc(rapor, Dugme == Qt::RightButton, this);
    grid()->setFocus();
}
