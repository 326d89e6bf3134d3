// The line grid of the order dialog over the work table Dsipsatir, on the shared document-line
// component; the order's totals and general discounts, its payment plan, the sorts and the sales
// information that turns the grid into a reorder list.

#include "orders/siparis_hesap.h"
#include "orders/siparis_satir_yukle.h"
#include "orders/windows/tfsiparisnew.h"
#include "orders/windows/tfsiparisnew_parcalar.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/birbilgial.h"
#include "shell/ui/grid_look.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/belge_satir_hesap.h"
#include "stock/belge_satir_tablosu.h"
#include "stock/windows/belge_satir_grid.h"
#include "stock/windows/stok_pencereleri.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>

using ormo::db::Query;
using ormo::ui::ColumnKind;

namespace {

// The column chooser in menuKur and AlanlariUygula in sutunlariUygula are both given this name.
// They must stay the same, or a choice made in the menu would not be the one applied when the grid
// is reloaded.
const QString kModul = QStringLiteral("Sipsatir");

// One list serves both ways: gridKur builds the grid from it and satirYaz hands it to
// BelgeSatiriYaz when a row is stored. A field renamed or dropped here therefore affects what is
// shown and what is written. The list is a static local, so the returned reference stays valid for
// the whole run.
const std::vector<BelgeSatirSutunu>& sutunlar() {
    static const std::vector<BelgeSatirSutunu> s = {
        {"Dsstokkod", "Stok Kod", ColumnKind::Text, 110, 20, kBicimsiz, false},
        {"Dsstokadi", "Stok Adı", ColumnKind::Text, 200, 40, kBicimsiz, false},
        {"Dsaciklama", "Açıklama", ColumnKind::Text, 130, 50, kBicimsiz, false},
        {"Dsmevcut", "Mevcut", ColumnKind::Float, 65, 0, kMiktarBicimi, true},
        {"Dsstokalinan", "Toplam Alınan", ColumnKind::Float, 70, 0, kMiktarBicimi, true},
        {"Dsstoksatilan", "Toplam Satılan", ColumnKind::Float, 70, 0, kMiktarBicimi, true},
        {"Dssongun", "Satış(1 Gün)", ColumnKind::Float, 60, 0, kMiktarBicimi, true},
        {"Dssonhafta", "Satış(1 Hafta)", ColumnKind::Float, 60, 0, kMiktarBicimi, true},
        {"Dssonay", "Satış(1 Ay)", ColumnKind::Float, 60, 0, kMiktarBicimi, true},
        {"Dssonyil", "Satış(1 Yıl)", ColumnKind::Float, 60, 0, kMiktarBicimi, true},
        {"Dstopsat", "Toplam Satış", ColumnKind::Float, 60, 0, kMiktarBicimi, true},
        {"Dsmiktar", "Miktar", ColumnKind::Float, 70, 0, kMiktarBicimi, false},
        {"Dsbirim", "Birim", ColumnKind::Text, 60, 10, kBicimsiz, false},
        {"Dsfiyat", "Fiyat", ColumnKind::Float, 80, 0, kFiyatBicimi, false},
        {"Dsaratutar", "Ara Tutar", ColumnKind::Float, 85, 0, kTutarBicimi, false},
        {"Dsiskoran", "İskonto", ColumnKind::Float, 60, 0, kTutarBicimi, false},
        {"Dsisktutar", "İskonto Tutarı", ColumnKind::Float, 85, 0, kTutarBicimi, false},
        {"Dskdvoran", "Kdv", ColumnKind::Float, 45, 0, kTutarBicimi, false},
        {"Dskdvtutar", "Kdv Tutar", ColumnKind::Float, 80, 0, kTutarBicimi, true},
        {"Dstutar", "Tutar", ColumnKind::Float, 90, 0, kTutarBicimi, false},
        {"Dstesmik", "Teslim Edilen", ColumnKind::Float, 70, 0, kMiktarBicimi, true},
        {"Dskalan", "Kalan", ColumnKind::Float, 70, 0, kMiktarBicimi, true},
        {"Dstekliffiy", "Teklif Fiyatı", ColumnKind::Float, 80, 0, kFiyatBicimi, true},
    };
    return s;
}

// The columns of the sales information, shown only while it is on.
const char* const kSatisSutunlari[] = {"Dssongun", "Dssonhafta", "Dssonay", "Dssonyil", "Dstopsat"};

// Turns a work table field name into the one HucreDegisti is given: "Dsfiyat" becomes "Dffiyat". A
// name that does not start with "Ds" comes back unchanged.
QString dfAdi(const QString& Alan) {
    return Alan.startsWith(QLatin1String("Ds")) ? QStringLiteral("Df") + Alan.mid(2) : Alan;
}

QString ikiOndalik(double v) {
    return ormo::numeric::groupedNumber(v, 2);
}

} // namespace

// Builds the grid, then the line commands, then the menu, and the order matters. d->DBsatirlar is
// set before the selection handler is connected, because the handler reads it, and menuKur takes
// the grid from there too. The callbacks capture the dialog, so they see Mod and the settings as
// they are at the time of the call.
void TFSiparisnew::gridKur() {
    ormo::ui::GridView* g = BelgeSatirGridiOlustur(
        *d->GrSatirlar, *this, hooks(), d->SonAlan, sutunlar(),
        {QStringLiteral("Dsbirim"),
         {QStringLiteral("Dsbirim1"), QStringLiteral("Dsbirim2"), QStringLiteral("Dsbirim3")},
         QString(),
         [this]() -> ormo::db::Connection& { return hooks().database(); }},
        {.SatirYaz = [this](int Satir) { satirYaz(Satir); },
         .HucreBirakildi = [this](bool Enter) { hucreBirakildi(Enter); },
         .SatirDegisti = [this] { satirDurumunuGoster(); }});
    d->DBsatirlar = g;
    // The quantity of a colour/size line comes from its quantity grid.
    connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& yeni, const QModelIndex& eski) {
                const ormo::ui::GridModel& gm = d->DBsatirlar->gridModel();
                // Opens the quantity grid only when the current cell moves onto Dsmiktar of a line
                // with Dsrenk or Dsbeden equal to 1, and not while the dialog is loading or in
                // mode 3. The call is queued because renkBedenMiktari moves the current cell
                // itself. Run directly, it would do so in the middle of this very change of cell.
                if (d->Hazir && Mod != 3 && yeni != eski && yeni.isValid() &&
                    gm.column(yeni.column()).field == QLatin1String("Dsmiktar") &&
                    (gm.value(yeni.row(), QStringLiteral("Dsrenk")).toInt() == 1 ||
                     gm.value(yeni.row(), QStringLiteral("Dsbeden")).toInt() == 1))
                    QMetaObject::invokeMethod(
                        this, [this] { renkBedenMiktari(); }, Qt::QueuedConnection);
            });
    g->installEventFilter(this);
    // Hazir and SatirSayaci go in by address, so the commands and the dialog work on the same flag
    // and the same line counter. With a copy of the counter, both could hand out the same line
    // number.
    d->Komutlar = std::make_unique<BelgeSatirKomutlari>(
        *this, BelgeSatirKomutOrtami{
                   .Grid = g,
                   .Hooks = &hooks(),
                   .Tanim = &DsipsatirTanimi(),
                   .Hazir = &d->Hazir,
                   .SatirSayaci = &d->SatirSayaci,
                   .Salt = [this] { return Mod == 3; },
                   .Ortam = [this] { return ortam(); },
                   .Kurallar = [this] { return kurallar(); },
                   .Toplamlar = [this] { toplamlariHesapla(); },
                   .SatirlariAc = [this](int Satir, int Sutun) { satirlariAc(Satir, Sutun); },
                   .YeniSatir = [this] { yeniSatirEkle(); },
                   .Degisti = [this] { setChanged(true); },
               });
    menuKur();
}

// Gives the grid its context menu. Line edits go to Komutlar, while the filters, the sorts and the
// price statement are methods of the dialog.
void TFSiparisnew::menuKur() {
    ormo::ui::GridView* g = d->DBsatirlar;
    auto* menu = new QMenu(g);
    const auto ekle = [&](const char* baslik, auto islem, const QKeySequence& kisayol = {}) {
        QAction* a = menu->addAction(QString::fromUtf8(baslik), this, islem);
        a->setShortcut(kisayol);
        a->setShortcutContext(Qt::WidgetShortcut);
    };
    ekle(
        "Bulunulan Yere Satır Ekle", [this] { d->Komutlar->SatirEkle(); },
        QKeySequence(Qt::CTRL | Qt::Key_Insert));
    ekle(
        "Bulunulan Satırı Sil", [this] { d->Komutlar->SatirSil(); }, QKeySequence(Qt::Key_F3));
    ekle("Miktar Girilmemiş Satırları Sil", [this] { satisFiltresi(QString()); });
    ekle("Dün ve Bugün Satılıp Stokta Olmayanlar Kalsın",
         [this] { satisFiltresi(QStringLiteral("Dssongun")); });
    ekle("Son 1 Haftada Satılıp Stokta Olmayanlar Kalsın",
         [this] { satisFiltresi(QStringLiteral("Dssonhafta")); });
    ekle("Son 1 Ayda Satılıp Stokta Olmayanlar Kalsın",
         [this] { satisFiltresi(QStringLiteral("Dssonay")); });
    ekle("Son 1 Yılda Satılıp Stokta Olmayanlar Kalsın",
         [this] { satisFiltresi(QStringLiteral("Dssonyil")); });
    ekle(
        "Stok Fiyat Hareketlerini Gör (Fiyat Üzerindeyken)", [this] { fiyatHareketleri(); },
        QKeySequence(Qt::CTRL | Qt::Key_F10));
    ekle("Satır İskontosu Gir", [this] { d->Komutlar->SatirIskontosu(); });
    ekle(
        "İskontolu Tutar Hesapla", [this] { d->Komutlar->IskontoluTutarHesapla(); },
        QKeySequence(Qt::CTRL | Qt::Key_T));
    ekle(
        "Stok Adına Göre Sırala", [this] { sirala(QStringLiteral("Dsstokadi")); },
        QKeySequence(Qt::CTRL | Qt::Key_F1));
    ekle(
        "Stok Koduna Göre Sırala", [this] { sirala(QStringLiteral("Dsstokkod")); },
        QKeySequence(Qt::CTRL | Qt::Key_F2));
    // The chooser may show or hide columns, so the lines are loaded again and the column rules
    // applied afresh. The current row is kept; with no current row the index is negative and row 0
    // is used.
    ekle("Ekranda Gösterilecek Alanlar", [this] {
        EkrandaGosterilecekAlanlar(*d->DBsatirlar, kModul, this);
        satirlariAc(std::max(d->DBsatirlar->currentRow(), 0), 0);
    });
    PopMenuAyarla(*menu);
    // Qt emits customContextMenuRequested only under this policy. The position arrives in viewport
    // coordinates, so it is mapped from the viewport and not from the grid, whose header would
    // shift the menu.
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this,
            [g, menu](const QPoint& p) { menu->popup(g->viewport()->mapToGlobal(p)); });
}

FaturaHesapAyarlari TFSiparisnew::kurallar() const {
    return SiparisSatirKurallari();
}

// Collects the settings for working out a line. It is built anew at each call, so the account
// number, the date and the price level are the ones on the dialog at that moment.
FaturaSatirOrtami TFSiparisnew::ortam() const {
    FaturaSatirOrtami o;
    o.Ayarlar.Ilkmiktar = 1;
    o.Ayarlar.Alfatasagi = d->Alfatasagi ? 1 : 0;
    o.Ayarlar.Satfatasagi = d->Satfatasagi ? 1 : 0;
    // Only working type 2 gives code 2; every other value falls back to 1. Fcalistipi below still
    // carries the type unchanged.
    o.TipKodu = d->Calistipi == 2 ? 2 : 1;
    o.Fcalistipi = d->Calistipi;
    o.Crsirano = d->LSirano->text().toInt();
    // Levels 0 to 5 pass through and anything else becomes -1: level 3 stays 3, level 7 gives -1.
    o.FiyatSecimi = d->FiyatSeviyesi >= 0 && d->FiyatSeviyesi <= 5 ? d->FiyatSeviyesi : -1;
    o.Tarih = d->ETarih->date();
    o.BelgeAdi = QStringLiteral("Sipariş");
    o.OtvVar = false;
    o.KartIskontosu = false;
    return o;
}

// Loads the grid again from the work table and goes to the given cell. Code that changes the work
// table directly has to end here, or the grid keeps showing the old lines. The row status is
// refreshed last because it depends on the cell just reached.
void TFSiparisnew::satirlariAc(int Satir, int Sutun) {
    ormo::ui::GridView* g = d->DBsatirlar;
    // The counter may rise here but never fall. If it stands at 12 and the load returns 9, it
    // stays at 12, so a number already given out is not used a second time.
    d->SatirSayaci =
        std::max(d->SatirSayaci, BelgeSatirlariniYukle(hooks().database(), *g, DsipsatirTanimi()));
    sutunlariUygula();
    BelgeHucresineGit(*g, Satir, Sutun);
    satirDurumunuGoster();
}

void TFSiparisnew::sutunlariUygula() {
    ormo::ui::GridView* g = d->DBsatirlar;
    const ormo::ui::GridModel& m = g->gridModel();
    // The quoted price belongs to orders, the sales figures to the sales information; then the
    // user's own choice.
    AlanlariUygula(*g, kModul);
    // These rules come after AlanlariUygula and so have the last word. For types 1 and 2 the
    // quoted price column is left as the user chose it; for other types it is hidden. The sales
    // columns are set both ways, so for them only SatisBilgisi counts.
    if (d->Siptip != 1 && d->Siptip != 2)
        g->setColumnHidden(m.columnOf(QStringLiteral("Dstekliffiy")), true);
    for (const char* a : kSatisSutunlari)
        g->setColumnHidden(m.columnOf(QString::fromLatin1(a)), !d->SatisBilgisi);
}

// Satir is a position in the grid. The line in the work table is addressed by the key that
// SatirAnahtari gives for that position.
void TFSiparisnew::satirYaz(int Satir) {
    BelgeSatiriYaz(hooks().database(), DsipsatirTanimi(), d->DBsatirlar->gridModel(), Satir,
                   d->Komutlar->SatirAnahtari(Satir), sutunlar());
}

// Hands the leaving of a cell to the shared document-line code and supplies what is particular to
// the order. Izle passes the changed value on under its Df name, with a fresh ortam(), and the
// other callbacks mark the dialog changed, total, reload or append.
void TFSiparisnew::hucreBirakildi(bool Enter) {
    BelgeHucreBirakildi(*d->DBsatirlar, hooks(), d->Hazir, d->SonAlan, Enter,
                        {.Izle =
                             [this](int Sirano, const QString& Alan, const QString& Deger) {
                                 return d->Komutlar->Giris().HucreDegisti(Sirano, dfAdi(Alan),
                                                                          Deger, ortam());
                             },
                         .Degisti = [this] { setChanged(true); },
                         .Toplamlar = [this] { toplamlariHesapla(); },
                         .SatirlariAc = [this](int Satir, int Sutun) { satirlariAc(Satir, Sutun); },
                         .YeniSatir = [this] { yeniSatirEkle(); }});
}

// When the shared code asks for another line, it is first added to the work table and then loaded.
// The other way round, the target row would not yet be in the grid.
void TFSiparisnew::sonrakiHucre() {
    BelgeSonrakiHucre(*d->DBsatirlar, [this](int Satir, int Sutun) {
        yeniSatirEkle();
        satirlariAc(Satir, Sutun);
    });
}

// Appends an empty line to the work table only; callers follow with satirlariAc to show it. A cell
// still being edited is posted first so that its value is not lost in that reload. The line takes
// the counter's present value and the counter then moves on: at 7 the line gets 7 and the counter
// becomes 8.
void TFSiparisnew::yeniSatirEkle() {
    d->DBsatirlar->postPending();
    BosSatirEkle(hooks().database(), d->SatirSayaci++, DsipsatirTanimi());
}

void TFSiparisnew::satirDurumunuGoster() {
    BelgeSatirDurumunuGoster(*d->DBsatirlar, DsipsatirTanimi(), *d->LSatirno, *d->Lstokadi,
                             *d->Lmiktar);
}

// Sums the lines stored in the work table, not the cells on screen. An edit that has not been
// posted is therefore not counted.
void TFSiparisnew::toplamlariHesapla() {
    SipToplamHesapla(FaturaSatirlariniOku(hooks().database(), DsipsatirTanimi()), Siparis);
    toplamlariGoster();
}

// Carries the five rates from the fields into Siparis, works out the discounts there and shows the
// result. The line totals already held in Siparis are used again, so the lines are not read.
// Before Hazir is set, filling the fields does not mark the dialog as changed.
void TFSiparisnew::genelIskontoDegisti() {
    double* oranlar[] = {&Siparis.Ssoniskor1, &Siparis.Ssoniskor2, &Siparis.Ssoniskor3,
                         &Siparis.Ssoniskor4, &Siparis.Ssoniskor5};
    for (int i = 0; i < 5; ++i)
        *oranlar[i] = d->Siskor[i]->value();
    SipGenelIskontoHesapla(Siparis);
    toplamlariGoster();
    if (d->Hazir)
        setChanged(true);
}

// Goes from an amount typed by the user back to the rate of that level. Seviye runs from 1 to 5
// and is lowered by one for the array, so any other value would reach outside the fields. All five
// amounts are collected first because toplamlariGoster writes those fields again.
void TFSiparisnew::genelIskontoTutariDegisti(int Seviye) {
    std::array<double, 5> tutarlar{};
    for (int i = 0; i < 5; ++i)
        tutarlar[static_cast<size_t>(i)] = d->Sisktop[i]->value();
    d->Siskor[Seviye - 1]->setValue(SipGenelIskontoOranBul(Siparis, Seviye, tutarlar));
    SipGenelIskontoHesapla(Siparis);
    toplamlariGoster();
}

void TFSiparisnew::toplamlariGoster() {
    const SiparisKaydi& b = Siparis;
    const double tutarlar[] = {b.Ssonisktop1, b.Ssonisktop2, b.Ssonisktop3, b.Ssonisktop4,
                               b.Ssonisktop5};
    const double oranlar[] = {b.Ssoniskor1, b.Ssoniskor2, b.Ssoniskor3, b.Ssoniskor4, b.Ssoniskor5};
    for (int i = 0; i < 5; ++i) {
        d->Siskor[i]->setValue(oranlar[i]);
        d->Sisktop[i]->setValue(tutarlar[i]);
        // SipGenelIskontoKalani counts its levels from 1, hence i + 1. A level without a discount
        // shows a plain 0 and not the unchanged remainder.
        d->Lsonisk[i]->setText(tutarlar[i] != 0 ? ikiOndalik(SipGenelIskontoKalani(b, i + 1))
                                                : QStringLiteral("0"));
    }
    d->Ltopmiktar->setText(ikiOndalik(b.Smiktartop));
    d->Laratoplam->setText(ikiOndalik(b.Saratoplam));
    d->Lisktoplam->setText(ikiOndalik(b.Ssipgisktop));
    d->Lkdvtoplam->setText(ikiOndalik(b.Skdvtop));
    d->Lgeneltoplam->setText(ikiOndalik(b.Stutar));
    // The total in foreign currency is Stutar divided by the rate: 1500 at a rate of 30 gives 50.
    // A rate of zero gives 0, which avoids the division.
    const double kur = d->EKur->value();
    d->EDoviz->setValue(kur != 0 ? b.Stutar / kur : 0);
}

// Runs from the queued call in gridKur. It moves on to the next cell whatever came of the quantity
// grid, so the cursor does not stay in a quantity that is not typed by hand.
void TFSiparisnew::renkBedenMiktari() {
    d->Komutlar->RenkBedenMiktari();
    sonrakiHucre();
}

void TFSiparisnew::odemeSayfaKur() {
    QWidget* p = d->SOdeme;
    auto* sayfa = new QVBoxLayout(p);
    d->DbOdeme = ormo::ui::named(new QTableWidget(0, 3, p), QStringLiteral("DbOdeme"));
    d->DbOdeme->setHorizontalHeaderLabels(
        {QStringLiteral("Tarih"), QStringLiteral("Miktar"), QStringLiteral("Açıklama")});
    // The table is only a view of Dtahsil. Text typed into a cell would not reach the work table,
    // so entries change through the two buttons.
    d->DbOdeme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->DbOdeme->setSelectionBehavior(QAbstractItemView::SelectRows);
    d->DbOdeme->horizontalHeader()->setStretchLastSection(true);
    sayfa->addWidget(d->DbOdeme, 1);
    auto* dugmeler = new QHBoxLayout;
    sayfa->addLayout(dugmeler);
    addButtonIn(dugmeler, QStringLiteral("BEkle"), QStringLiteral("Ekle"), [this] { odemeEkle(); });
    addButtonIn(dugmeler, QStringLiteral("BSil"), QStringLiteral("Sil"), [this] { odemeSil(); });
    dugmeler->addStretch(1);
}

// Stores the new entry in the work table and reads the plan again, so that it appears at its place
// by date. Any result of the dialog other than 1 leaves the plan as it was.
void TFSiparisnew::odemeEkle() {
    if (Mod == 3)
        return;
    TFBirbilgial F(this);
    F.BilgiTuru = 9;
    if (F.exec() != 1)
        return;
    SipOdemesiEkle(hooks().database(), {F.ETaktar->date(), F.ETakmik->value(), F.ETakacik->text()});
    odemeleriGoster();
    setChanged(true);
}

void TFSiparisnew::odemeSil() {
    const int satir = d->DbOdeme->currentRow();
    // The first cell carries the entry's key, so without it there is nothing to delete. This is
    // checked before the question, so the user is not asked to confirm for nothing.
    if (Mod == 3 || satir < 0 || !d->DbOdeme->item(satir, 0))
        return;
    if (SilmeOnayi() != 1)
        return;
    SipOdemesiSil(hooks().database(), d->DbOdeme->item(satir, 0)->data(Qt::UserRole).toInt());
    odemeleriGoster();
    setChanged(true);
}

void TFSiparisnew::odemeleriGoster() {
    ormo::db::Connection& c = hooks().database();
    // Indsira settles the order of entries that share a date, so they do not change places between
    // two loads.
    Query q(c, QStringLiteral("SELECT Indsira, Tarih, Miktar, Aciklama FROM ") +
                   c.work(QStringLiteral("Dtahsil")) + QStringLiteral(" ORDER BY Tarih, Indsira"));
    d->DbOdeme->setRowCount(0);
    for (q.open(); !q.eof(); q.next()) {
        const int r = d->DbOdeme->rowCount();
        d->DbOdeme->setRowCount(r + 1);
        auto* tarih = new QTableWidgetItem(ormo::shortDateText(q.asDate(QStringLiteral("Tarih"))));
        // The key travels with the date cell, and odemeSil reads it back from there. Date, amount
        // and text could be the same in two entries and would not tell them apart.
        tarih->setData(Qt::UserRole, q.asInt(QStringLiteral("Indsira")));
        d->DbOdeme->setItem(r, 0, tarih);
        d->DbOdeme->setItem(r, 1,
                            new QTableWidgetItem(ikiOndalik(q.asDouble(QStringLiteral("Miktar")))));
        d->DbOdeme->setItem(r, 2, new QTableWidgetItem(q.asText(QStringLiteral("Aciklama"))));
    }
}

// Sorts the lines in the work table, not just in the view. The open cell is posted before the sort
// so that its value is sorted and kept with its line.
void TFSiparisnew::sirala(const QString& Sutun) {
    if (Mod == 3)
        return;
    ormo::db::Connection& c = hooks().database();
    if (RenkliSatirVarsaReddet(c))
        return;
    d->DBsatirlar->postPending();
    // Numbering goes on after the value returned by the sort: if that is 12, the blank line added
    // next gets 13 and the counter stands at 14.
    d->SatirSayaci = SipSatirlariniSirala(c, Sutun) + 1;
    yeniSatirEkle();
    satirlariAc(0, 0);
    setChanged(true);
}

// "Stok Fiyat Hareketlerini Gör" (Ctrl+F10), on the price column only: the stock statement of
// the line's card for the order's account.
void TFSiparisnew::fiyatHareketleri() {
    const ormo::ui::GridColumn* sutun = d->DBsatirlar->currentColumn();
    if (!sutun || sutun->field != QLatin1String("Dsfiyat"))
        return;
    // The right is checked after the column, so the warning comes up on the price column only and
    // the shortcut stays silent elsewhere.
    if (!d->FiyatAnalizi) {
        UyariMesaj(QStringLiteral("Stok Fiyat Analizini Görme Yetkiniz Yok !.."), 10001);
        return;
    }
    const int satir = d->DBsatirlar->currentRow();
    if (satir < 0)
        return;
    // The line is read from the work table, so an open edit has to be stored first. A line that
    // cannot be read or has no stock card ends without a message.
    d->DBsatirlar->postPending();
    GirisSatiri s;
    if (!GirisSatiriOku(hooks().database(), d->Komutlar->SatirAnahtari(satir), s,
                        DsipsatirTanimi()) ||
        s.Dfstsirano == 0)
        return;
    StokEkstresiAc(this, s.Dfstsirano, d->LSirano->text().toInt(), d->FiyatAnalizi);
}

// Works in mode 1 only and switches back and forth. Switching off just hides the sales columns;
// the loaded lines stay. Switching on loads the lines, adds a blank one, totals and then reloads
// the grid, which also makes the columns visible.
void TFSiparisnew::satisBilgisi() {
    if (Mod != 1)
        return;
    d->SatisBilgisi = !d->SatisBilgisi;
    if (!d->SatisBilgisi) {
        sutunlariUygula();
        return;
    }
    d->SatirSayaci = SipSatisBilgisiYukle(hooks().database(), QDate::currentDate()) + 1;
    yeniSatirEkle();
    toplamlariHesapla();
    satirlariAc(0, 0);
}

// Thins out the lines in the work table by the given sales column. The open cell is posted first,
// because the filter looks at stored values and a quantity just typed would otherwise be missed.
void TFSiparisnew::satisFiltresi(const QString& Sutun) {
    if (Mod == 3)
        return;
    d->DBsatirlar->postPending();
    // When the filter returns 0, a blank line is added so that the grid still has a row to type
    // in. Totals follow the filter, since they are summed from the lines left in the work table.
    if (SipSatirlariniSuz(hooks().database(), Sutun) == 0)
        yeniSatirEkle();
    toplamlariHesapla();
    satirlariAc(0, 0);
    setChanged(true);
}
