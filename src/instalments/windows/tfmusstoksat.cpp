/*
 * Enters, edits or inspects a sale made of stock lines, paid in cash or by instalments. The lines
 * live in a database work table: the grid loads them from there, edits are posted back row by row,
 * and totals are computed from the table, not from the grid. prepareFields must run first, since
 * it fills the fields from Kayit and prepares the tables. The instalment plan is held in d->Plan
 * and written to the database for its own grid to show. On saving, write posts both grids,
 * recomputes, lets kontrol check the values and only then copies the fields into Kayit; Icerik
 * builds the rest from the database.
 */
#include "instalments/windows/tfmusstoksat.h"

#include "instalments/taksit_kurallari.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/stok_secici.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/belge_satir_hesap.h"
#include "stock/belge_satir_tablosu.h"
#include "stock/windows/belge_penceresi_parcalari.h"
#include "stock/windows/belge_satir_grid.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::named;

namespace {

// The same table builds the grid in gridKur and goes to BelgeSatiriYaz in satirYaz, so a column
// added here reaches both. Order matters too: stokSec and satirlariAc address cells by position
// counted from 0, where 1 is Dfstokkod and 3 is Dfmiktar.
const std::vector<BelgeSatirSutunu>& satisSutunlari() {
    static const std::vector<BelgeSatirSutunu> s = {
        {"Dfsatirno", "Satır No", ColumnKind::Integer, 55, 0, kBicimsiz, true},
        {"Dfstokkod", "Stok Kod", ColumnKind::Text, 110, 20, kBicimsiz, false},
        {"Dfstokadi", "Stok Adı", ColumnKind::Text, 220, 40, kBicimsiz, false},
        {"Dfmiktar", "Miktar", ColumnKind::Float, 70, 0, kMiktarBicimi, false},
        {"Dffiyat", "Fiyat", ColumnKind::Float, 85, 0, kFiyatBicimi, false},
        {"Dfaratutar", "Ara Tutar", ColumnKind::Float, 90, 0, kTutarBicimi, false},
        {"Dfkdvtutar", "Kdv", ColumnKind::Float, 80, 0, kTutarBicimi, true},
        {"Dftutar", "Tutar", ColumnKind::Float, 90, 0, kTutarBicimi, false},
    };
    return s;
}

QString satisTutari(double x) {
    return ormo::numeric::groupedNumber(x, 2);
}

// Any kind other than TaksitliStokluSatis gets the cash sale text.
const char* turMetni(int Tur) {
    return Tur == TaksitliStokluSatis ? "Taksitli Satış (Stoklu)" : "Peşin Satış (Stoklu)";
}

} // namespace

// Holds the widgets and state shared with the document window helpers, plus what this window adds.
// It is defined here, so users of the header do not depend on it.
struct TFMusstoksat::Parcalar : BelgePenceresiParcalari {
    QWidget* TsUrunler = nullptr;
    QWidget* TsOdeme = nullptr;
    // The plan that counts: kontrol and planiGoster sum it, while DBTaksits only shows rows loaded
    // from the database. A change to the plan has to be made here and then written out, or the two
    // drift apart.
    std::vector<PlanSatiri> Plan;
};

TFMusstoksat::TFMusstoksat(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent), d(std::make_unique<Parcalar>()) {
    setObjectName(QStringLiteral("FMusstoksat"));
    setWindowTitle(QStringLiteral("Stoklu Satış ..."));
    keepPlacement(QStringLiteral("Musstoksat"));
    QWidget* b = body();
    auto* dikey = new QVBoxLayout(b);
    auto* ust = new QHBoxLayout;
    LKod = named(new QLabel(b), QStringLiteral("LKod"));
    LMusteri = named(new QLabel(b), QStringLiteral("LMusteri"));
    LSoztip = named(new QLabel(b), QStringLiteral("LSoztip"));
    for (QLabel* l : {LKod, LMusteri, LSoztip})
        ust->addWidget(l);
    ust->addStretch(1);
    dikey->addLayout(ust);
    d->Sayfalar = named(new QTabWidget(b), QStringLiteral("Sayfalar"));
    dikey->addWidget(d->Sayfalar, 1);

    d->TsUrunler = named(new QWidget, QStringLiteral("TsUrunler"));
    d->Sayfalar->addTab(d->TsUrunler, QStringLiteral("Ürünler"));
    auto* u = new QVBoxLayout(d->TsUrunler);
    auto* tarih = new QHBoxLayout;
    d->ETarih = ormo::ui::dateField(d->TsUrunler, QStringLiteral("ETarih"));
    d->Esaat = ormo::ui::textField(d->TsUrunler, QStringLiteral("Esaat"), 5);
    // The time is shown but cannot be typed; write does not read it back.
    d->Esaat->setEnabled(false);
    tarih->addWidget(new QLabel(QStringLiteral("Tarih"), d->TsUrunler));
    tarih->addWidget(d->ETarih);
    tarih->addWidget(new QLabel(QStringLiteral("Saat"), d->TsUrunler));
    tarih->addWidget(d->Esaat);
    tarih->addStretch(1);
    u->addLayout(tarih);
    d->GrSatirlar = named(new QGroupBox(d->TsUrunler), QStringLiteral("GrSatirlar"));
    u->addWidget(d->GrSatirlar, 1);
    auto* toplamlar = new QHBoxLayout;
    d->LSatirno = named(new QLabel(d->TsUrunler), QStringLiteral("LSatirno"));
    d->Lstokadi = named(new QLabel(d->TsUrunler), QStringLiteral("Lstokadi"));
    d->Lmiktar = named(new QLabel(d->TsUrunler), QStringLiteral("Lmiktar"));
    BSatsil =
        ormo::ui::button(d->TsUrunler, QStringLiteral("BSatsil"), QStringLiteral("Satır Sil-F3"));
    connect(BSatsil, &QPushButton::clicked, this, [this] { SatirSil(); });
    for (QWidget* w : {static_cast<QWidget*>(BSatsil), static_cast<QWidget*>(d->LSatirno),
                       static_cast<QWidget*>(d->Lstokadi), static_cast<QWidget*>(d->Lmiktar)})
        toplamlar->addWidget(w);
    toplamlar->addStretch(1);
    const auto etiket = [&](const QString& baslik, const QString& ad) {
        toplamlar->addWidget(new QLabel(baslik, d->TsUrunler));
        auto* l = named(new QLabel(satisTutari(0), d->TsUrunler), ad);
        l->setMinimumWidth(80);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        toplamlar->addWidget(l);
        return l;
    };
    d->Laratoplam = etiket(QStringLiteral("Ara Toplam"), QStringLiteral("LAratoplam"));
    d->Lkdvtoplam = etiket(QStringLiteral("Kdv"), QStringLiteral("LKdvtoplam"));
    d->Lgeneltoplam = etiket(QStringLiteral("Tutar"), QStringLiteral("LTutar"));
    u->addLayout(toplamlar);

    ormo::ui::Form o =
        ormo::ui::Form::page(d->Sayfalar, QStringLiteral("TsOdeme"), QStringLiteral("Ödeme"));
    d->TsOdeme = o.widget();
    QWidget* p = d->TsOdeme;
    ETaksayisi = ormo::ui::numberField(p, QStringLiteral("ETaksayisi"), 0);
    ETakbastar = ormo::ui::dateField(p, QStringLiteral("ETakbastar"));
    BTakhazirla =
        ormo::ui::button(p, QStringLiteral("BTakhazirla"), QStringLiteral("Taksitleri Hazırla-F4"));
    connect(BTakhazirla, &QPushButton::clicked, this, [this] { TaksitleriHazirla(); });
    auto* f4 = new QAction(p);
    f4->setShortcut(QKeySequence(Qt::Key_F4));
    // Limits F4 to the time when focus is inside the payment page, so the key does not build a
    // plan while lines are being entered.
    f4->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    p->addAction(f4);
    connect(f4, &QAction::triggered, this, [this] { TaksitleriHazirla(); });
    EPesmiktar = ormo::ui::numberField(p, QStringLiteral("EPesmiktar"), 2);
    EPestarih = ormo::ui::dateField(p, QStringLiteral("EPestarih"));
    Eaciklama = ormo::ui::textField(p, QStringLiteral("Eaciklama"), 40);
    DBTaksits = named(new ormo::ui::GridView(p), QStringLiteral("DBTaksits"));
    ETutar = ormo::ui::numberField(p, QStringLiteral("ETutar"), 2);
    EAratoplam = ormo::ui::numberField(p, QStringLiteral("EAratoplam"), 2);
    Eiskonto = ormo::ui::numberField(p, QStringLiteral("Eiskonto"), 2);
    EKdv = ormo::ui::numberField(p, QStringLiteral("EKdv"), 2);
    EToplam = ormo::ui::numberField(p, QStringLiteral("EToplam"), 2);
    // These fields are results: toplamlariHesapla sets the first three and planiGoster sets
    // EToplam. Eiskonto stays open because the discount is an input to the totals.
    for (QWidget* w : {static_cast<QWidget*>(ETutar), static_cast<QWidget*>(EAratoplam),
                       static_cast<QWidget*>(EKdv), static_cast<QWidget*>(EToplam)})
        w->setEnabled(false);
    EStokdan = ormo::ui::comboField(p, QStringLiteral("EStokdan"),
                                    {QStringLiteral("Şimdi Düş"), QStringLiteral("Sonra Düş")});
    ETestarih = ormo::ui::dateField(p, QStringLiteral("ETestarih"));
    ETaksittip = ormo::ui::comboField(p, QStringLiteral("ETaksittip"),
                                      {QStringLiteral("Vadesinde Elle Tahsil"),
                                       QStringLiteral("Kredi Kartı İle Taksitlendirme")});
    EBanka = ormo::ui::comboField(p, QStringLiteral("EBanka"));
    EDepono = ormo::ui::comboField(p, QStringLiteral("EDepono"));
    EKasa = ormo::ui::comboField(p, QStringLiteral("EKasa"));
    o.row(QStringLiteral("Taksit Sayısı"), {ETaksayisi, BTakhazirla})
        .row(QStringLiteral("Taksit Baş.Tarihi"), {ETakbastar})
        .row(QStringLiteral("Peşinat Miktarı"), {EPesmiktar})
        .row(QStringLiteral("Peşinat Tarihi"), {EPestarih})
        .row(ormo::ui::framed(p, QStringLiteral("GAciklama"), QStringLiteral(" Açıklama "),
                              Eaciklama))
        .row(ormo::ui::framed(p, QStringLiteral("GTaksits"), QStringLiteral(" Taksitler "),
                              DBTaksits))
        .row(QStringLiteral("Tutar"), {ETutar, EAratoplam, Eiskonto, EKdv})
        .row(QStringLiteral(" Toplam "), {EToplam})
        .row(QStringLiteral(" Satışı Stokdan "), {EStokdan})
        .row(QStringLiteral(" Teslim Tarihi "), {ETestarih})
        .row(QStringLiteral(" TaksitTipi"), {ETaksittip});
    GBanka = ormo::ui::framed(p, QStringLiteral("GBanka"),
                              QStringLiteral(" Pos Cihazının Ait Olduğu Banka "), EBanka);
    o.row(GBanka).row(QStringLiteral(" Depo "), {EDepono}).row(QStringLiteral("Kasa"), {EKasa});
    // The bank matters only for entry 1, payment by credit card. Going back to entry 0 hides the
    // frame and also returns the bank to its first entry, so a choice no longer visible is not
    // left behind.
    connect(ETaksittip, &QComboBox::currentIndexChanged, this, [this](int i) {
        GBanka->setVisible(i == 1);
        if (i != 1)
            EBanka->setCurrentIndex(0);
    });
    // Lets eventFilter recompute the totals when the discount field loses focus.
    Eiskonto->installEventFilter(this);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet-F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    // Both calls need the widgets made above: gridKur uses the group box and the three row labels,
    // planKur uses DBTaksits.
    gridKur();
    planKur();
    resize(900, 600);
}

// Defined here because destroying d needs the full definition of Parcalar, which the header does
// not have.
TFMusstoksat::~TFMusstoksat() = default;

ormo::ui::GridView* TFMusstoksat::satirlar() const {
    return d->DBsatirlar;
}
QWidget* TFMusstoksat::urunler() const {
    return d->TsUrunler;
}
QWidget* TFMusstoksat::odeme() const {
    return d->TsOdeme;
}

// Creates the line grid through the shared helper and hands it this window's callbacks: one writes
// a row, one handles leaving a cell, and one refreshes the row number, stock name and quantity
// labels when the current row changes.
void TFMusstoksat::gridKur() {
    d->DBsatirlar = BelgeSatirGridiOlustur(
        *d->GrSatirlar, *this, hooks(), d->SonAlan, satisSutunlari(),
        {QString(),
         {},
         QString(),
         [this]() -> ormo::db::Connection& { return hooks().database(); }},
        {.SatirYaz = [this](int Satir) { satirYaz(Satir); },
         .HucreBirakildi = [this](bool Enter) { hucreBirakildi(Enter); },
         .SatirDegisti =
             [this] {
                 BelgeSatirDurumunuGoster(*d->DBsatirlar, DfatsatirTanimi(), *d->LSatirno,
                                          *d->Lstokadi, *d->Lmiktar);
             }});
    // Brings Enter, F3 and F10 to eventFilter before the grid handles them itself.
    d->DBsatirlar->installEventFilter(this);
}

void TFMusstoksat::planKur() {
    DBTaksits->setLook(hooks().gridLook());
    DBTaksits->gridModel().setColumns({
        {QStringLiteral("Satirno"), QStringLiteral("Satır No"), ColumnKind::Integer, 60},
        {QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 90},
        {QStringLiteral("Miktar"), QStringLiteral("Miktar"), ColumnKind::Float, 100, 0, 2},
        {QStringLiteral("Durum"), QStringLiteral("Durum"), ColumnKind::Integer, 50},
    });
    DBTaksits->gridModel().setEditable(true);
    // An edited row goes through planSatiriYaz, which changes d->Plan and writes the whole plan,
    // rather than saving the single row directly.
    DBTaksits->setRowWriter([this](int Satir) { planSatiriYaz(Satir); });
    DBTaksits->setErrorHandler([this](const QString& m) { hooks().showError(m); });
}

// Collects the settings for line entry afresh on each call, so a date changed in ETarih counts
// from the next cell on.
FaturaSatirOrtami TFMusstoksat::ortam() const {
    FaturaSatirOrtami o;
    o.Ayarlar.Fatmikfiy = Fatmikfiy != 0 ? 1 : 0;
    o.Ayarlar.Satfatasagi = Satfatasagi;
    o.Ayarlar.Ilkmiktar = 1;
    o.Fcalistipi = 2;
    // A list number outside the six takes list 4.
    o.FiyatSecimi = Fiyatno >= 0 && Fiyatno <= 5 ? Fiyatno : 3;
    o.Tarih = d->ETarih->date();
    o.BelgeAdi = QStringLiteral("Satış");
    o.OtvVar = false;
    return o;
}

// Fills the window from Kayit for a new sale, an edit or an inspection. Hazir stays false until
// the end, so that cell handling can tell loading from typing. The combo boxes are filled before
// their keys are selected, since a key can only be found in a filled list.
void TFMusstoksat::prepareFields() {
    d->Hazir = false;
    ormo::db::Connection& c = hooks().database();
    const SozlesmeKaydi& k = Kayit;
    // Mod 3 inspects and 2 edits; any other value opens as a new sale. The checks further on
    // compare with 1 for new, so Kayit should carry exactly 1, 2 or 3.
    setMode(k.Mod == 3   ? ormo::ui::EntryMode::Inspect
            : k.Mod == 2 ? ormo::ui::EntryMode::Edit
                         : ormo::ui::EntryMode::New);
    ormo::db::Query kasalar(c);
    ormo::db::Query izinler(c);
    KasaListesiAc(kasalar, izinler);
    anahtarKutusuDoldur(EKasa, kasalar, QStringLiteral("Sirano"), QStringLiteral("Kasaadi"));
    ormo::db::Query bankalar(c, QStringLiteral("SELECT Sirano, Bankaadi FROM Bankalar ORDER BY "
                                               "Bankaadi, Sirano"));
    bankalar.open();
    anahtarKutusuDoldur(EBanka, bankalar, QStringLiteral("Sirano"), QStringLiteral("Bankaadi"));
    ormo::db::Query depolar(c, QStringLiteral("SELECT Sirano, Depoadi FROM Depolar ORDER BY "
                                              "Sirano"));
    anahtarKutusuTablodan(EDepono, depolar, QStringLiteral("Depolar"), QStringLiteral("Sirano"),
                          QStringLiteral("Depoadi"));
    LSoztip->setText(QString::fromUtf8(turMetni(k.Tur)) + (k.Mod == 3 ? QStringLiteral(" - İncele")
                                                           : k.Mod == 2
                                                               ? QStringLiteral(" - Düzelt")
                                                               : QStringLiteral(" - Yeni Kayıt")));
    d->ETarih->setDate(k.Tarih);
    d->Esaat->setText(k.Saat);
    ETakbastar->setDate(k.Takbastar);
    ETaksayisi->setValue(k.Taksitsay);
    // A contract without a cash box starts on the default one from the program settings.
    anahtarKutusuSec(EKasa, k.Kasasira != 0 ? k.Kasasira : ProgramAyarlari.Defkasa);
    EPestarih->setDate(k.Pestarih);
    EPesmiktar->setValue(k.Tur == TaksitliStokluSatis ? k.Pesmiktar : 0);
    Eaciklama->setText(k.Aciklama.left(40));
    EStokdan->setCurrentIndex(k.Stokdusmus == 1 ? 1 : 0);
    ETestarih->setDate(k.Testarih);
    ETaksittip->setCurrentIndex(k.Taksittipi == 1 ? 1 : 0);
    GBanka->setVisible(k.Taksittipi == 1);
    anahtarKutusuSec(EBanka, k.Posbanka);
    anahtarKutusuSec(EDepono, k.Depono);
    toplam_.Isktop = k.Isktop;

    // A new sale passes 0 instead of a contract number. This must come before the load below,
    // which reads the rows it prepares.
    StokluSatisHazirla(c, k.Mod == 1 ? 0 : k.Sirano);
    d->SatirSayaci = BelgeSatirlariniYukle(c, *d->DBsatirlar, DfatsatirTanimi());
    // The blank rows go into the table, not the grid, and become visible when satirlariAc loads
    // again further down. If the first load returns 5 as the counter, they take 5, 6 and 7.
    for (int i = 0; i < 3; ++i)
        yeniSatirEkle();
    d->Plan.clear();
    planiGoster(0);

    const bool taksitli = k.Tur == TaksitliStokluSatis;
    // A cash sale hides the instalment and down payment fields but keeps the cash box, which
    // kontrol requires for it. The parent of DBTaksits is hidden, not the grid alone, so its frame
    // goes too.
    for (QWidget* w :
         {static_cast<QWidget*>(ETaksayisi), static_cast<QWidget*>(ETakbastar),
          static_cast<QWidget*>(BTakhazirla), static_cast<QWidget*>(EPesmiktar),
          static_cast<QWidget*>(EPestarih), static_cast<QWidget*>(DBTaksits->parentWidget()),
          static_cast<QWidget*>(EToplam)})
        w->setVisible(taksitli);
    // Tab 1 is the payment page. It is shown only for a new sale, which is also the only case
    // where write copies its fields into Kayit.
    d->Sayfalar->setTabVisible(1, k.Mod == 1);
    BKaydet->setVisible(k.Mod != 3);
    d->DBsatirlar->setEnabled(k.Mod != 3);
    toplamlariHesapla();
    d->Sayfalar->setCurrentWidget(d->TsUrunler);
    satirlariAc(0, 1);
    d->DBsatirlar->setFocus();
    d->Hazir = true;
}

// Reloads the lines and then moves to the cell, in that order, because the target row may exist
// only after the load. The row counter is taken from the load again, so numbers handed out since
// are counted in.
void TFMusstoksat::satirlariAc(int Satir, int Sutun) {
    d->SatirSayaci = BelgeSatirlariniYukle(hooks().database(), *d->DBsatirlar, DfatsatirTanimi());
    BelgeHucresineGit(*d->DBsatirlar, Satir, Sutun);
}

void TFMusstoksat::satirYaz(int Satir) {
    BelgeSatiriYaz(hooks().database(), DfatsatirTanimi(), d->DBsatirlar->gridModel(), Satir,
                   d->DBsatirlar->gridModel().value(Satir, QStringLiteral("Sirano")).toInt(),
                   satisSutunlari());
}

// Passes the shared helper the steps to take when a cell is left: work out the line from the
// changed value, mark the window changed, recompute, reload or add a row.
void TFMusstoksat::hucreBirakildi(bool Enter) {
    BelgeHucreBirakildi(*d->DBsatirlar, hooks(), d->Hazir, d->SonAlan, Enter,
                        {.Izle =
                             [this](int Sirano, const QString& Alan, const QString& Deger) {
                                 // Made on first use and kept; stokSec shares the same object.
                                 if (!d->SatirGirisi)
                                     d->SatirGirisi = std::make_unique<FaturaSatirGirisi>(
                                         hooks().database(), Dm->DBK_Zodozezel);
                                 return d->SatirGirisi->HucreDegisti(Sirano, Alan, Deger, ortam());
                             },
                         .Degisti = [this] { setChanged(true); },
                         .Toplamlar = [this] { toplamlariHesapla(); },
                         .SatirlariAc = [this](int Satir, int Sutun) { satirlariAc(Satir, Sutun); },
                         .YeniSatir = [this] { yeniSatirEkle(); }});
}

// Posts the edit in progress first, then adds an empty row to the table. The grid does not show it
// until satirlariAc runs.
void TFMusstoksat::yeniSatirEkle() {
    d->DBsatirlar->postPending();
    BosSatirEkle(hooks().database(), d->SatirSayaci++);
}

// Opens stock selection for the current row, only from the code or name column, which also decides
// the sort order. The choice is written to the table row by its Sirano, so totals and grid are
// refreshed afterwards.
void TFMusstoksat::stokSec() {
    ormo::ui::GridView* g = d->DBsatirlar;
    const ormo::ui::GridColumn* sutun = g->currentColumn();
    const int satir = g->currentRow();
    if (!sutun || satir < 0 || Kayit.Mod == 3)
        return;
    const bool kod = sutun->field == QLatin1String("Dfstokkod");
    if (!kod && sutun->field != QLatin1String("Dfstokadi"))
        return;
    // The open edit must reach the table before the selected stock is written to the same row.
    g->postPending();
    StokSecimIstegi istek;
    istek.Siralama = kod ? QStringLiteral("STOKKOD") : QStringLiteral("STOKADI");
    const StokSecimSonucu secim = StokKartSec(this, istek);
    if (secim.Sonuc != 1)
        return;
    if (!d->SatirGirisi)
        d->SatirGirisi = std::make_unique<FaturaSatirGirisi>(hooks().database(), Dm->DBK_Zodozezel);
    d->SatirGirisi->StokBilgisiSatiraYaz(
        g->gridModel().value(satir, QStringLiteral("Sirano")).toInt(), secim.Stsirano, 1, ortam());
    toplamlariHesapla();
    // Reloading shows the stock data just written, and the cursor goes to column 3, the quantity,
    // as the next value to type.
    satirlariAc(satir, 3);
}

// Removes the current line from the table, then recomputes and reloads. Does nothing without a
// current row or while inspecting.
void TFMusstoksat::SatirSil() {
    ormo::ui::GridView* g = d->DBsatirlar;
    const int satir = g->currentRow();
    if (satir < 0 || Kayit.Mod == 3)
        return;
    g->postPending();
    StokluSatirCikar(hooks().database(),
                     g->gridModel().value(satir, QStringLiteral("Sirano")).toInt());
    // The grid has not been reloaded yet and still counts the removed row, so a count of 1 means
    // the last line has just gone. A blank one takes its place, so there is a row to type into.
    if (g->gridModel().rowCount() <= 1)
        yeniSatirEkle();
    toplamlariHesapla();
    // Goes to the row above: after removing row 4 the cursor is on row 3, and after row 0 it stays
    // on 0.
    satirlariAc(std::max(0, satir - 1), 1);
    setChanged(true);
}

// Takes the discount from its field, sums the lines stored in the database and spreads the result
// over both pages. Edits not yet posted are not counted, so callers that may have one open post it
// first. The discount is written back because it passes through the calculation with the other
// totals.
void TFMusstoksat::toplamlariHesapla() {
    toplam_.Isktop = Eiskonto->value();
    StokluSatisToplamHesapla(FaturaSatirlariniOku(hooks().database()), toplam_);
    d->Laratoplam->setText(satisTutari(toplam_.Toplam));
    d->Lkdvtoplam->setText(satisTutari(toplam_.Kdvtop));
    d->Lgeneltoplam->setText(satisTutari(toplam_.Tutar));
    EAratoplam->setValue(toplam_.Toplam);
    Eiskonto->setValue(toplam_.Isktop);
    EKdv->setValue(toplam_.Kdvtop);
    ETutar->setValue(toplam_.Tutar);
}

// Loads the plan rows from the work table, leaving out those with Durum 9, and puts the cursor on
// Satir. The total comes from d->Plan instead, so Plan must be current before the call.
void TFMusstoksat::planiGoster(int Satir) {
    ormo::db::Connection& c = hooks().database();
    ormo::db::Query q(c, QStringLiteral("SELECT * FROM ") + c.work(QStringLiteral("Dtahsil")) +
                             QStringLiteral(" WHERE Durum <> 9 ORDER BY Satirno"));
    q.open();
    DBTaksits->load(q, {}, {}, Satir);
    double t = 0;
    for (const PlanSatiri& p : d->Plan)
        t += p.Miktar;
    EToplam->setValue(Yuvarla(2, t));
}

// Builds a new plan from the total, the down payment, the count and the first date, replacing the
// old one together with any amounts corrected by hand.
void TFMusstoksat::TaksitleriHazirla() {
    if (ETaksayisi->value() < 1) {
        uyar(ETaksayisi, QStringLiteral("Taksit Sayısı Seçmelisiniz !.."));
        return;
    }
    // A sale of 500 with 500 down leaves 0 to divide and stops here, as does a larger down
    // payment.
    if (ETutar->value() - EPesmiktar->value() <= 0) {
        uyar(EPesmiktar, QStringLiteral("Taksitlenecek Tutar Yok !.."));
        return;
    }
    d->Plan = TaksitPlaniHazirla(ETutar->value(), EPesmiktar->value(),
                                 static_cast<int>(ETaksayisi->value()), ETakbastar->date());
    // Must come before planiGoster, which loads the grid from the database and not from Plan.
    StokluSatisPlaniYaz(hooks().database(), d->Plan);
    planiGoster(0);
}

// Takes the amount and date of an edited row into the plan entry with the same Satirno, then lets
// PlanSatiriDuzeltildi work on the plan with the amount to be covered by instalments, the total
// less the down payment.
void TFMusstoksat::planSatiriYaz(int Satir) {
    const ormo::ui::GridModel& m = DBTaksits->gridModel();
    const int no = m.value(Satir, QStringLiteral("Satirno")).toInt();
    for (PlanSatiri& p : d->Plan)
        if (p.Satirno == no) {
            p.Miktar = Yuvarla(2, m.value(Satir, QStringLiteral("Miktar")).toDouble());
            p.Tarih = ormo::db::dateFromSerial(m.value(Satir, QStringLiteral("Tarih")).toDouble());
        }
    PlanSatiriDuzeltildi(d->Plan, no, ETutar->value() - EPesmiktar->value());
    StokluSatisPlaniYaz(hooks().database(), d->Plan);
    // The grid is still inside its row writer here, so the reload is queued and runs once control
    // is back in the event loop. Loading at once would replace the rows under the running write.
    QMetaObject::invokeMethod(
        this, [this, Satir] { planiGoster(Satir); }, Qt::QueuedConnection);
}

// Returns false in every case, so a check can warn, set the focus and fail in one return
// statement.
bool TFMusstoksat::uyar(QWidget* alan, const QString& mesaj) {
    hooks().warn(mesaj, 10001);
    alan->setFocus();
    return false;
}

// Checks run in order and stop at the first failure, with the focus on a field to correct. Most
// payment checks apply to a new sale only, as the payment page is hidden otherwise. It reads
// d->Plan and the total fields, so write posts the grids and recomputes first.
bool TFMusstoksat::kontrol() {
    const bool yeni = Kayit.Mod == 1;
    const bool taksitli = Kayit.Tur == TaksitliStokluSatis;
    const int kasa = anahtarKutusuSecili(EKasa);
    const double tutar = ETutar->value();
    const double pesinat = taksitli ? EPesmiktar->value() : 0;
    if (yeni && pesinat != 0) {
        if (EPestarih->isEmpty())
            return uyar(EPestarih, QStringLiteral("Peşinat Tarihini Girmelisiniz !.."));
        if (kasa == 0)
            return uyar(EKasa, QStringLiteral("Bir Kasa Seçmelisiniz !.."));
    }
    if (yeni && taksitli) {
        // The plan must cover the total less the down payment exactly. For 100.00 with nothing
        // down, three instalments of 33.33 give 99.99 and are refused; 33.34, 33.33 and 33.33
        // pass.
        double plan = 0;
        for (const PlanSatiri& p : d->Plan)
            plan += p.Miktar;
        // Totals compare as they are shown, in kuruş.
        if (Yuvarla(2, plan) != Yuvarla(2, tutar - pesinat))
            return uyar(DBTaksits, TaksitToplamiFarkliMesaji());
    }
    // The full amount of a cash sale goes into a box, so one is needed even though pesinat is 0
    // here.
    if (yeni && !taksitli && kasa == 0)
        return uyar(EKasa, QStringLiteral("Bir Kasa Seçmelisiniz !.."));
    if (ETaksittip->currentIndex() == 1 && anahtarKutusuSecili(EBanka) == 0)
        return uyar(EBanka,
                    QStringLiteral("Kredi kartının çekildiği pos cihazını seçmelisiniz !.."));
    if (tutar == 0)
        return uyar(d->DBsatirlar, QStringLiteral("Satış Tutarı Sıfır Olamaz !.."));
    // An edited instalment sale changes a plan that may be partly collected. The sum covers the
    // customer's rows with Tahmik 0, over all contracts and not just this one.
    if (!yeni && taksitli) {
        const double acik = hooks()
                                .database()
                                .scalar(QStringLiteral("SELECT COALESCE(SUM(Miktar), 0) FROM "
                                                       "Taksits WHERE Musteri = :Musteri AND "
                                                       "Tahmik = 0"),
                                        {{QStringLiteral("Musteri"), Kayit.Musteri}})
                                .toDouble();
        // A higher total needs at least some uncollected amount to be changed.
        if (tutar > Kayit.EskiTutar && acik == 0)
            return uyar(d->DBsatirlar, QStringLiteral("Değişim için tahsil edilmemiş bir "
                                                      "taksidiniz olmalıdır!.."));
        // A lower total may fall by no more than the uncollected amount. From 1000 to 700 is a cut
        // of 300: with 250 uncollected it is refused, with 300 it passes.
        if (Yuvarla(2, Kayit.EskiTutar - tutar) > Yuvarla(2, acik))
            return uyar(d->DBsatirlar, QStringLiteral("Değiştirdiğiniz miktar kadar tahsil "
                                                      "edilmemiş taksidiniz yok!.."));
    }
    // The down payment goes into a box the user may use, on a date the user may work on.
    if (yeni && (pesinat != 0 || !taksitli)) {
        ormo::db::Query q(hooks().database());
        if (!KasaYetkiKontrol(q, kasa, Kullanici, true)) {
            EKasa->setFocus();
            return false;
        }
        // The date checked is the one the money is booked on: the down payment date for
        // instalments, the sale date for cash, which write also stores as Pestarih.
        if (!TarihAraligiKontrol(true, taksitli ? EPestarih->date() : d->ETarih->date())) {
            d->ETarih->setFocus();
            return false;
        }
    }
    return true;
}

// Moves the window's values into Kayit. Each return of false comes before the first assignment, so
// Kayit stays as it was when saving stops.
bool TFMusstoksat::write() {
    if (Kayit.Mod == 3)
        return false;
    // The open cell has to be in the table before the totals are read from it, otherwise the last
    // typed quantity or price would be missing from the sale.
    d->DBsatirlar->postPending();
    toplamlariHesapla();
    // A new sale is saved from its payment page.
    if (Kayit.Mod == 1 && d->Sayfalar->currentWidget() != d->TsOdeme) {
        // Saving a new sale from the product page therefore only turns to the payment page; a
        // second save from there goes on to the checks.
        d->Sayfalar->setCurrentWidget(d->TsOdeme);
        ETaksayisi->setFocus();
        return false;
    }
    // An open plan edit reaches d->Plan through planSatiriYaz, so that kontrol sums the amounts as
    // typed.
    DBTaksits->postPending();
    if (!kontrol())
        return false;
    SozlesmeKaydi& k = Kayit;
    k.Tarih = d->ETarih->date();
    k.Aciklama = Eaciklama->text().left(40);
    k.Toplam = toplam_.Toplam;
    k.Kdvor = toplam_.Kdvor;
    k.Kdvtop = toplam_.Kdvtop;
    k.Isktop = toplam_.Isktop;
    k.Tutar = toplam_.Tutar;
    // For an edit these fields keep what Kayit already held, since the payment page was not open
    // to the user.
    if (k.Mod == 1) {
        k.Taksitsay = static_cast<int>(ETaksayisi->value());
        k.Takbastar = ETakbastar->date();
        k.Pestarih = EPestarih->date();
        k.Pesmiktar = EPesmiktar->value();
        k.Kasasira = anahtarKutusuSecili(EKasa);
        k.Stokdusmus = EStokdan->currentIndex();
        k.Testarih = ETestarih->date();
        k.Taksittipi = ETaksittip->currentIndex();
        k.Posbanka = k.Taksittipi == 1 ? anahtarKutusuSecili(EBanka) : 0;
        k.Depono = anahtarKutusuSecili(EDepono);
    }
    // Comes after the block above so that it overrides the values taken from the fields. A cash
    // sale totalling 750 gets Pesmiktar 750, and an edited one follows its new total and date.
    if (k.Tur == PesinStokluSatis) {
        // The whole cash sale is its down payment.
        k.Pestarih = k.Tarih;
        k.Pesmiktar = k.Tutar;
    }
    return true;
}

// Reads from the database and not from the fields, so a line counts only once it is posted; write
// posts both grids beforehand.
SozlesmeIcerigi TFMusstoksat::Icerik() {
    return StokluSatisIcerigi(hooks().database());
}

// Handles leaving the discount field and the keys of the line grid; everything else goes to
// EntryDialog.
bool TFMusstoksat::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && watched == Eiskonto) {
        toplamlariHesapla();
        return EntryDialog::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return EntryDialog::eventFilter(watched, event);
    const auto* tus = static_cast<QKeyEvent*>(event);
    if (watched == d->DBsatirlar) {
        switch (tus->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // While a cell editor is open the step to the next cell is not taken here. Enter is
            // consumed in both cases, so it does not reach the dialog. The callback adds a blank
            // row and reloads before going to the cell it is given.
            if (!d->DBsatirlar->indexWidget(d->DBsatirlar->currentIndex()))
                BelgeSonrakiHucre(*d->DBsatirlar, [this](int Satir, int Sutun) {
                    yeniSatirEkle();
                    satirlariAc(Satir, Sutun);
                });
            return true;
        case Qt::Key_F10:
            stokSec();
            return true;
        case Qt::Key_F3:
            SatirSil();
            return true;
        default:
            break;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}
