// The line grid of the delivery-note dialog over the work table Dirssatir, on the shared
// document-line component, and the note's totals.

#include "orders/irsaliye_hesap.h"
#include "orders/windows/tfirsaliyenew.h"
#include "orders/windows/tfirsaliyenew_parcalar.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/birbilgial.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/stok_secici.h"
#include "stock/belge_satir_hesap.h"
#include "stock/belge_satir_tablosu.h"
#include "stock/windows/belge_satir_grid.h"
#include "stock/windows/belge_satir_komutlari.h"
#include "stock/windows/tffsatirisk.h"
#include "stock/windows/tflotfatgirnew.h"
#include "stock/windows/tfrenkbedenmiktar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::ColumnKind;

namespace {

// The grid settings are stored under this name: the column choice in the menu saves with it and
// satirlariAc applies with it, so both have to use the same one.
const QString kModul = QStringLiteral("Irssatir");

// Built on the first call and then shared. gridKur makes the grid from this table and satirYaz
// writes a row by it, so a column changed here changes in both places.
const std::vector<BelgeSatirSutunu>& sutunlar() {
    static const std::vector<BelgeSatirSutunu> s = {
        {"Distokkod", "Stok Kod", ColumnKind::Text, 110, 20, kBicimsiz, false},
        {"Distokadi", "Stok Adı", ColumnKind::Text, 220, 40, kBicimsiz, false},
        {"Diaciklama", "Açıklama", ColumnKind::Text, 150, 50, kBicimsiz, false},
        {"Dimiktar", "Miktar", ColumnKind::Float, 70, 0, kMiktarBicimi, false},
        {"Dibirim", "Birim", ColumnKind::Text, 60, 10, kBicimsiz, false},
        {"Didovcins", "Döviz", ColumnKind::Text, 50, 5, kBicimsiz, false},
        {"Didovkur", "Kur", ColumnKind::Float, 70, 0, kKurBicimi, false},
        {"Didovfiy", "Döviz(Fiyat)", ColumnKind::Float, 80, 0, kKurBicimi, false},
        {"Difiyat", "Fiyat", ColumnKind::Float, 80, 0, kFiyatBicimi, false},
        {"Digider", "Gider", ColumnKind::Float, 70, 0, kTutarBicimi, false},
        {"Diaratutar", "Ara Tutar", ColumnKind::Float, 85, 0, kTutarBicimi, false},
        {"Diiskoran", "İskonto", ColumnKind::Float, 60, 0, kTutarBicimi, false},
        {"Diisktutar", "İskonto Tutarı", ColumnKind::Float, 85, 0, kTutarBicimi, false},
        {"Dikdvoran", "Kdv", ColumnKind::Float, 45, 0, kTutarBicimi, false},
        {"Dikdvtutar", "Kdv Tutar", ColumnKind::Float, 80, 0, kTutarBicimi, true},
        {"Ditutar", "Tutar", ColumnKind::Float, 90, 0, kTutarBicimi, false},
        {"Dilotno", "Lot Numarası", ColumnKind::Text, 100, 20, kBicimsiz, true},
        {"Dilottar", "Son Kul.Tarihi", ColumnKind::Date, 85, 0, kBicimsiz, true},
    };
    return s;
}

// The line component works in the invoice's column names; the grid in the note's own.
QString dfAdi(const QString& Alan) {
    // Just a leading "Di" is exchanged: Dimiktar becomes Dfmiktar, while a name that starts
    // otherwise passes through unchanged.
    return Alan.startsWith(QLatin1String("Di")) ? QStringLiteral("Df") + Alan.mid(2) : Alan;
}

} // namespace

// Makes the grid, then the command object, then the menu. The grid's callbacks reach d->Komutlar
// through satirAnahtari and hucreBirakildi, so no row may be loaded or edited before this method
// has finished.
void TFirsaliyenew::gridKur() {
    ormo::ui::GridView* g = BelgeSatirGridiOlustur(
        *d->GrSatirlar, *this, hooks(), d->SonAlan, sutunlar(),
        {QStringLiteral("Dibirim"),
         {QStringLiteral("Dibirim1"), QStringLiteral("Dibirim2"), QStringLiteral("Dibirim3")},
         QStringLiteral("Didovcins"),
         [this]() -> ormo::db::Connection& { return hooks().database(); }},
        {.SatirYaz = [this](int Satir) { satirYaz(Satir); },
         .HucreBirakildi = [this](bool Enter) { hucreBirakildi(Enter); },
         .SatirDegisti = [this] { satirDurumunuGoster(); }});
    // Set before the connection below, whose handler reads the model through this pointer.
    d->DBsatirlar = g;
    // The quantity of a colour/size line comes from its quantity grid.
    connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& yeni, const QModelIndex& eski) {
                const ormo::ui::GridModel& gm = d->DBsatirlar->gridModel();
                // Runs when the cursor enters the quantity cell of a line with Direnk or Dibeden
                // 1, once the dialog is ready and not in inspect mode. The call is queued because
                // renkBedenMiktari moves the cursor itself; made directly, it would change the
                // current cell while the view is still reporting the last change.
                if (d->Hazir && Mod != 4 && yeni != eski && yeni.isValid() &&
                    gm.column(yeni.column()).field == QLatin1String("Dimiktar") &&
                    (gm.value(yeni.row(), QStringLiteral("Direnk")).toInt() == 1 ||
                     gm.value(yeni.row(), QStringLiteral("Dibeden")).toInt() == 1))
                    QMetaObject::invokeMethod(
                        this, [this] { renkBedenMiktari(); }, Qt::QueuedConnection);
            });
    g->installEventFilter(this);
    // Hazir and SatirSayaci go in by address, so the commands see their present values and number
    // lines from the same counter as yeniSatirEkle. Ortam and Kurallar go in as functions, so
    // header fields edited later are read when a command asks for them.
    d->Komutlar = std::make_unique<BelgeSatirKomutlari>(
        *this, BelgeSatirKomutOrtami{
                   .Grid = g,
                   .Hooks = &hooks(),
                   .Tanim = &DirssatirTanimi(),
                   .Hazir = &d->Hazir,
                   .SatirSayaci = &d->SatirSayaci,
                   .Salt = [this] { return Mod == 4; },
                   .Ortam = [this] { return ortam(); },
                   .Kurallar = [this] { return kurallar(); },
                   .Toplamlar = [this] { toplamlariHesapla(); },
                   .SatirlariAc = [this](int Satir, int Sutun) { satirlariAc(Satir, Sutun); },
                   .YeniSatir = [this] { yeniSatirEkle(); },
                   .Degisti = [this] { setChanged(true); },
               });
    // Comes last, since the menu hangs on d->DBsatirlar and its entries run through d->Komutlar.
    menuKur();
}

void TFirsaliyenew::menuKur() {
    ormo::ui::GridView* g = d->DBsatirlar;
    auto* menu = new QMenu(g);
    menu->addAction(QStringLiteral("Bulunulan Yere Satır Ekle"), this, [this] { satirEkle(); });
    menu->addAction(QStringLiteral("Bulunulan Satırı Sil"), this, [this] { satirSil(); });
    menu->addAction(QStringLiteral("Satır İskontosu"), this, [this] { satirIskontosu(); });
    menu->addAction(QStringLiteral("İskontolu Tutar Hesapla"), this,
                    [this] { iskontoluTutarHesapla(); });
    // The reload puts the new column choice into effect. With no current row the row number is
    // negative, and max turns it into row 0.
    menu->addAction(QStringLiteral("Ekranda Gösterilecek Alanlar"), this, [this] {
        EkrandaGosterilecekAlanlar(*d->DBsatirlar, kModul, this);
        satirlariAc(std::max(d->DBsatirlar->currentRow(), 0), 0);
    });
    PopMenuAyarla(*menu);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    // A Qt scroll area reports this position in viewport coordinates, so it is mapped to the
    // screen through the viewport; mapping through the grid would shift the menu by the headers.
    connect(g, &QWidget::customContextMenuRequested, this,
            [g, menu](const QPoint& p) { menu->popup(g->viewport()->mapToGlobal(p)); });
}

FaturaHesapAyarlari TFirsaliyenew::kurallar() const {
    return IrsaliyeSatirKurallari(FiyatHakki);
}

// Collects what a line calculation needs from the header fields as they stand at the call. Nothing
// is kept between calls, so a new date, rate or price choice counts from the next line change on.
FaturaSatirOrtami TFirsaliyenew::ortam() const {
    FaturaSatirOrtami o;
    // Any value but 0 counts as 1, so 2 gives 1 as well.
    o.Ayarlar.Fatmikfiy = Fatmikfiy != 0 ? 1 : 0;
    o.Ayarlar.Ilkmiktar = 1;
    // A card entered twice is always pointed out; the note warns of no negative stock.
    o.Ayarlar.Fataynistuayar = 1;
    o.TipKodu = d->Irstip;
    o.Fcalistipi = Baslik.Icalistipi;
    o.Crsirano = d->LSirano->text().toInt();
    // Levels 0 to 5 pass as they are and the rest become -1: 3 stays 3, 6 gives -1.
    o.FiyatSecimi = d->FiyatSeviyesi >= 0 && d->FiyatSeviyesi <= 5 ? d->FiyatSeviyesi : -1;
    // An entry whose data is 0 goes over as an empty currency name, whatever text the box shows.
    o.Dovcins = d->EDovcins->currentData().toInt() != 0 ? d->EDovcins->currentText() : QString();
    o.Kur = d->EKur->value();
    o.Tarih = d->ETarih->date();
    o.BelgeAdi = QStringLiteral("İrsaliye");
    o.OtvVar = false;
    o.FiyatGirilir = FiyatHakki;
    return o;
}

// Leads from a grid row to the key of its line in the work table. Updates go by that key, because
// row numbers can shift when the lines are loaded again.
int TFirsaliyenew::satirAnahtari(int Satir) const {
    return d->Komutlar->SatirAnahtari(Satir);
}

// Loads the lines from the work table again and puts the cursor on the given cell. Code that
// changes the table directly, such as lotGir, calls this afterwards so that the grid shows the
// change.
void TFirsaliyenew::satirlariAc(int Satir, int Sutun) {
    ormo::db::Connection& c = hooks().database();
    ormo::ui::GridView* g = d->DBsatirlar;
    // The counter is taken over from the load, so the next number yeniSatirEkle gives out fits the
    // lines now in the table.
    d->SatirSayaci = BelgeSatirlariniYukle(c, *g, DirssatirTanimi());
    const ormo::ui::GridModel& m = g->gridModel();
    // Columns by the settings, then the user's choice within them.
    AlanlariUygula(*g, kModul);
    // These two loops hide columns and show none, and they run after the user's choice. With
    // DovizliCalisma off, the currency columns therefore stay hidden even if the user had picked
    // them; the lot columns follow LotSutunlari in the same way.
    for (const char* a : {"Didovcins", "Didovkur", "Didovfiy"})
        if (!DovizliCalisma)
            g->setColumnHidden(m.columnOf(QString::fromLatin1(a)), true);
    for (const char* a : {"Dilotno", "Dilottar"})
        if (!LotSutunlari)
            g->setColumnHidden(m.columnOf(QString::fromLatin1(a)), true);
    // The cursor is set after the columns are settled, and the status labels come last because
    // they describe the row it lands on.
    BelgeHucresineGit(*g, Satir, Sutun);
    satirDurumunuGoster();
}

void TFirsaliyenew::satirYaz(int Satir) {
    BelgeSatiriYaz(hooks().database(), DirssatirTanimi(), d->DBsatirlar->gridModel(), Satir,
                   satirAnahtari(Satir), sutunlar());
}

// Hands a finished cell to the shared component together with the steps that may follow it. The
// changed value reaches the line calculation under its Df name, with the header values read at
// that moment.
void TFirsaliyenew::hucreBirakildi(bool Enter) {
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

// The callback serves the move past the last line. yeniSatirEkle does not reload the grid, so
// satirlariAc has to follow it to show the new line and place the cursor there.
void TFirsaliyenew::sonrakiHucre() {
    BelgeSonrakiHucre(*d->DBsatirlar, [this](int Satir, int Sutun) {
        yeniSatirEkle();
        satirlariAc(Satir, Sutun);
    });
}

// An edit still pending in the grid is posted before the table gains a line. The counter is used
// first and raised afterwards: at 5 the new line gets 5 and the counter goes to 6.
void TFirsaliyenew::yeniSatirEkle() {
    d->DBsatirlar->postPending();
    BosSatirEkle(hooks().database(), d->SatirSayaci++, DirssatirTanimi());
}

void TFirsaliyenew::satirDurumunuGoster() {
    BelgeSatirDurumunuGoster(*d->DBsatirlar, DirssatirTanimi(), *d->LSatirno, *d->Lstokadi,
                             *d->Lmiktar);
}

// Sums the lines of the work table, not those of the grid, so an edit has to be posted before it
// can count. The general discount is worked out from the header alone and therefore follows the
// line sums; the fields are refreshed last.
void TFirsaliyenew::toplamlariHesapla() {
    IrsToplamHesapla(FaturaSatirlariniOku(hooks().database(), DirssatirTanimi()), Baslik);
    IrsGenelIskontoHesapla(Baslik);
    toplamlariGoster();
}

// This and the short methods after it pass on to d->Komutlar, so gridKur must have run. Inspect
// mode is known there through the Salt function.
void TFirsaliyenew::stokSec() {
    d->Komutlar->StokSec();
}

void TFirsaliyenew::satirEkle() {
    d->Komutlar->SatirEkle();
}

void TFirsaliyenew::satirSil() {
    d->Komutlar->SatirSil();
}

void TFirsaliyenew::satirIskontosu() {
    d->Komutlar->SatirIskontosu();
}

void TFirsaliyenew::iskontoluTutarHesapla() {
    d->Komutlar->IskontoluTutarHesapla();
}

void TFirsaliyenew::binleIle() {
    d->Komutlar->BinleIle();
}

// Goes on to the next cell whatever came of the quantity grid, which takes the cursor off the cell
// that opens it.
void TFirsaliyenew::renkBedenMiktari() {
    d->Komutlar->RenkBedenMiktari();
    sonrakiHucre();
}

// Lets the user enter lot number and expiry date for the current line, then writes both to the
// work table and loads the grid again. If the entry is refused or left, the line keeps its values.
void TFirsaliyenew::lotGir() {
    ormo::ui::GridView* g = d->DBsatirlar;
    const int satir = g->currentRow();
    if (satir < 0 || Mod == 4)
        return;
    // Posted first, so the values read from the model below include the edit in progress.
    g->postPending();
    const ormo::ui::GridModel& m = g->gridModel();
    QString lotno = m.value(satir, QStringLiteral("Dilotno")).toString();
    QDate lottar = m.value(satir, QStringLiteral("Dilottar")).toDate();
    // lotno and lottar go in with the line's present values and come back with the entered ones.
    if (!LotGirisiAc(this, Baslik.Icalistipi, m.value(satir, QStringLiteral("Distsirano")).toInt(),
                     m.value(satir, QStringLiteral("Distokkod")).toString(),
                     m.value(satir, QStringLiteral("Distokadi")).toString(),
                     m.value(satir, QStringLiteral("Diasilmik")).toDouble(), lotno, lottar))
        return;
    // Written by key under the Df names. The lot number is cut to 20 characters, the figure its
    // column in sutunlar also carries.
    GirisSatiriGuncelle(
        hooks().database(), satirAnahtari(satir),
        {{QStringLiteral("Dflotno"), lotno.left(20)}, {QStringLiteral("Dflottar"), lottar}},
        DirssatirTanimi());
    satirlariAc(satir, g->currentIndex().column());
    setChanged(true);
}
