/*
 * Lists the delivery-note templates and adds, changes and deletes them, or makes notes from them.
 * It has no entry dialog of its own but borrows the one of the note list, so an action first
 * clears the shared header, fills it and applies the type before the dialog is shown. Templates
 * are stored through IrsaliyeSablonServisi, while a note made from a template is saved by the
 * list. Rows are found again by their Sirano after a reload.
 */
#include "orders/windows/tfirssablon.h"

#include "orders/irsaliye_record.h"
#include "orders/irsaliye_sablon.h"
#include "orders/irsaliye_satir_yukle.h"
#include "orders/windows/tfirsaliye.h"
#include "orders/windows/tfirsaliyenew.h"
#include "platform/db/connection.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/shell_hooks.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTime>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// The type of a new template, and the one IrsaliyeOlustur falls back on when the header has none.
constexpr int kSatisIrsaliyesi = 2;
const QString kSablonAnahtari = QStringLiteral("Sirano");
const QString kIrsaliyeHakki = QStringLiteral("Irsaliye");

// A field named here must come back from the SELECT in prepare: Carikod, Unvan and Kurumadi come
// from Carikart, Kisaadi from Irstip and the others from Irssabbas.
const ormo::ui::ColumnSpec kSablonSutunlari[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Carikod", "Cari Kod", ColumnKind::Text, 90},
    {"Unvan", "Ünvan", ColumnKind::Text, 200},
    {"Kisaadi", "Tur", ColumnKind::Text, 70},
    {"Itarih", "Tarih", ColumnKind::Date, 80},
    {"Isaat", "Saat", ColumnKind::Text, 45},
    {"Iaratoplam", "Ara Toplam", ColumnKind::Float, 90},
    {"Iirsgisktop", "İskonto", ColumnKind::Float, 80},
    {"Ikdvtop", "Kdv", ColumnKind::Float, 80},
    {"Itutar", "Tutar", ColumnKind::Float, 90},
    {"Kurumadi", "Kurum Adı", ColumnKind::Text, 140},
};

// The title clicks: each order closed by the key, and the column typed keys search.
const ormo::ui::ListWindow::SortColumn kSablonSiralari[] = {
    {"Sirano", "Irssabbas.Sirano", true},
    {"Carikod", "Carikart.Carikod, Irssabbas.Sirano", true},
    {"Unvan", "Carikart.Unvan, Irssabbas.Sirano", true},
    {"Itarih", "Irssabbas.Itarih, Irssabbas.Sirano", true},
    {"Kurumadi", "Carikart.Kurumadi, Irssabbas.Sirano", true},
};

} // namespace

// The note list is both the parent and the source of the entry dialog, and it is held by
// reference, so it must outlive this window.
TFIrssablon::TFIrssablon(TFirsaliye& Liste)
    : ListWindow(ormo::ui::shellHooks(), &Liste), liste_(Liste) {
    setObjectName(QStringLiteral("FIrssablon"));
    setWindowTitle(QStringLiteral("İrsaliye Şablonları..."));
    setPlacementSection(QStringLiteral("Irssablon"));
    grid()->setObjectName(QStringLiteral("Dbirssablon"));
    GridFontAyarla(*grid());
    addColumns(kSablonSutunlari);
    // The clicked title also decides which column aramaTusu searches.
    addSortColumns(kSablonSiralari, [this](const QString& Alan) { aramaAlani_ = Alan; });
    addRefreshButton();

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { Yeni(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { Duzelt(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { Sil(); });
    BOlustur = addButton(
        QStringLiteral("BOlustur"), QStringLiteral("İrsaliye Oluştur-F4"),
        [this] { IrsaliyeOlustur(); }, QKeySequence(Qt::Key_F4));
    BTumu = addButton(
        QStringLiteral("BTumu"), QStringLiteral("Tüm İrsaliyeleri Oluştur-F12"),
        [this] { TumIrsaliyeleriOlustur(); }, QKeySequence(Qt::Key_F12));
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
    QAction* mYeni = addButtonEntry(QStringLiteral("Yeni"), BYeni);
    QAction* mDuzelt = addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    QAction* mSil = addButtonEntry(QStringLiteral("Sil"), BSil);
    QAction* mFaturalardan =
        addPopupEntry(QStringLiteral("İrsaliye Şablonlarını Son Satış Faturalarından Düzenle"),
                      [this] { SonFaturalardanOlustur(); });
    PopMenuAyarla(*popupMenu());

    setRightsField(kIrsaliyeHakki);
    // Menu entries stand beside their buttons so that both follow the same right. BYeni's right
    // also decides whether IrsaliyeOlustur acts.
    setRight(2, {BYeni, mYeni, BOlustur, BTumu, mFaturalardan});
    setRight(3, {BDuzelt, mDuzelt});
    setRight(5, {BSil, mSil});
    applyRights();
    connect(grid(), &ormo::ui::GridView::keyReleased, this, &TFIrssablon::aramaTusu);
    resize(900, 520);
}

TFIrssablon::~TFIrssablon() = default;

// The left joins keep a template in the list when its account or type row is missing; the joined
// columns are then empty. Typed keys search the date until a title is clicked.
void TFIrssablon::prepare() {
    setQuery(QStringLiteral("SELECT Irssabbas.*, Carikart.Carikod, Carikart.Unvan, "
                            "Carikart.Kurumadi, Irstip.Kisaadi FROM Irssabbas LEFT JOIN Carikart "
                            "ON Carikart.Crsirano = Irssabbas.Crsirano LEFT JOIN Irstip ON "
                            "Irstip.Irstip = Irssabbas.Itur"),
             kSablonAnahtari);
    setDefaultOrder(QStringLiteral("Irssabbas.Sirano"));
    aramaAlani_ = QStringLiteral("Itarih");
    grid()->setFocus();
}

// A command key drops the text typed so far, so the next search starts afresh. Other keys search
// once typeSearchKey has taken them and there is both a column and a text.
void TFIrssablon::aramaTusu(QKeyEvent* Tus) {
    if (ListeKomutTusu(*Tus)) {
        setSearchText(QString());
        return;
    }
    if (typeSearchKey(*Tus) && !aramaAlani_.isEmpty() && !searchText().isEmpty())
        ListeAnahtarAra(*this, aramaAlani_, searchText());
}

// Shows the dialog in mode 9 or 10 and stores the template on result 1. The caller must already
// have filled the header and applied its type.
void TFIrssablon::kaydet(int Mod) {
    TFirsaliyenew& F = *liste_.Giris();
    F.Mod = Mod;
    if (F.exec() != 1)
        return;
    IrsaliyeSablonServisi s(hooks().database());
    // The same mode tells the service whether a template is added or changed. The lines are read
    // from the work tables, where the dialog leaves them.
    s.SablonKaydet(F.Baslik, F.IrsSatirlari(), Mod, IrsYuklenenSatirKeyleri(hooks().database()));
    refresh();
    moveTo(kSablonAnahtari, F.Baslik.Sirano);
}

// The header is cleared before the type is applied, because IrsTipAl writes into it. Without a row
// for the type the dialog does not open.
void TFIrssablon::Yeni() {
    TFirsaliyenew& F = *liste_.Giris();
    IrsaliyeTemizle(F.Baslik);
    if (!F.IrsTipAl(kSatisIrsaliyesi))
        return;
    kaydet(9);
    grid()->setFocus();
}

void TFIrssablon::Duzelt() {
    if (isEmpty())
        return;
    TFirsaliyenew& F = *liste_.Giris();
    IrsaliyeTemizle(F.Baslik);
    IrsaliyeSablonServisi s(hooks().database());
    // The row may have gone since the list was loaded; then the user is warned and no dialog
    // opens.
    if (!s.SablonGetir(currentKey().toInt(), F.Baslik)) {
        UyariMesaj(QStringLiteral("İrsaliye Şablonuna Ait Bilgiler Bulunamadı !.."), 10001);
        return;
    }
    // The template keeps its own type, whatever the list last used.
    F.IrsTipAl(F.Baslik.Itur);
    kaydet(10);
    grid()->setFocus();
}

void TFIrssablon::Sil() {
    if (isEmpty() || !hooks().confirmDelete())
        return;
    // Asked before the delete, while the current row still has neighbours. An invalid key means
    // there is no row to go to afterwards.
    const QVariant sonraki = neighbourKey();
    IrsaliyeSablonServisi(hooks().database()).SablonSil(currentKey().toInt());
    refresh();
    if (sonraki.isValid())
        moveTo(kSablonAnahtari, sonraki);
    grid()->setFocus();
}

// Fills the shared header from the current template, turns it into a new note and lets the list
// show and save it. A missing right to add gives false too, which also ends
// TumIrsaliyeleriOlustur.
bool TFIrssablon::IrsaliyeOlustur() {
    if (!buttonActs(BYeni))
        return false;
    TFirsaliyenew& F = *liste_.Giris();
    IrsaliyeTemizle(F.Baslik);
    if (!isEmpty()) {
        IrsaliyeSablonServisi(hooks().database()).SablonGetir(currentKey().toInt(), F.Baslik);
        // Sablon keeps the link to the template, as Sirano is set to 0 just below.
        F.Baslik.Sablon = currentKey().toInt();
    }
    // A template has no key of a note.
    F.Baslik.Sirano = 0;
    // The template's dates and time give way to the present ones. The empty QTime means midnight:
    // made on 9 May at 14:05, the note gets 9 May 00:00 as date and due date, and "14:05" in
    // Isaat.
    F.Baslik.Itarih = F.Baslik.Ivade = QDateTime(QDate::currentDate(), QTime());
    F.Baslik.Isaat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    // A type of 5 stays 5; a type of 0 becomes 2.
    F.IrsTipAl(F.Baslik.Itur != 0 ? F.Baslik.Itur : kSatisIrsaliyesi);
    const bool onaylandi = liste_.GirisiAcVeKaydet(1);
    // The note list put its focus back to its own grid, behind this window.
    window()->activateWindow();
    grid()->setFocus();
    return onaylandi;
}

void TFIrssablon::TumIrsaliyeleriOlustur() {
    if (isEmpty())
        return;
    grid()->setCurrentIndex(rows().index(0, 0));
    for (int satir = 0; satir < rows().rowCount(); ++satir) {
        // IrsaliyeOlustur works on the current row, so the cursor is moved before each call. If
        // the second of three dialogs is left, the third is not opened.
        grid()->setCurrentIndex(rows().index(satir, 0));
        if (!IrsaliyeOlustur())
            return;
    }
}

// The service does the work with today's date, and the reload brings its result into the list.
void TFIrssablon::SonFaturalardanOlustur() {
    IrsaliyeSablonServisi(hooks().database()).SonFaturalardanOlustur(QDate::currentDate());
    refresh();
}
