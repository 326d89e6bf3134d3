// The line grid of the invoice window over the work table Dfatsatir, and the totals with the
// invoice-level discounts.

#include "invoicing/fatura_irsaliye_aktar.h"
#include "invoicing/fatura_kayit_girdisi.h"
#include "invoicing/fatura_satir_yukle.h"
#include "invoicing/fatura_toplam_baslik.h"
#include "invoicing/windows/tffaturanew.h"
#include "invoicing/windows/tffaturanew_parcalar.h"
#include "orders/siparis_satir_aktar.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/tfhesapmakinasi.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/belge_secicileri.h"
#include "shell/ui/calculator_value.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/stok_secici.h"
#include "stock/belge_satir_girisi.h"
#include "stock/belge_satir_hesap.h"
#include "stock/belge_satir_tablosu.h"
#include "stock/windows/belge_satir_grid.h"
#include "stock/windows/tffsatirisk.h"
#include "stock/windows/tfrenkbedenmiktar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::ColumnKind;

namespace {

// Key of the user's column choice. The column dialog opened from the menu passes the same text; if
// the two differed, the choice made there would not be the one applied here.
const QString kModul = QStringLiteral("Fatsatir");

using SatirSutunu = BelgeSatirSutunu;

// One list serves three places: gridKur builds the columns from it, satirYaz writes a row back
// with it, and FaturaSutunlariniAyarla takes its fields as the starting set. A column that depends
// on a setting needs an ayarla call there as well.
const std::vector<SatirSutunu>& sutunlar() {
    static const std::vector<SatirSutunu> s = {
        {"Dfstokkod", "Stok Kod", ColumnKind::Text, 110, 20, kBicimsiz, false},
        {"Dfstokadi", "Stok Adı", ColumnKind::Text, 220, 40, kBicimsiz, false},
        {"Dfaciklama", "Açıklama", ColumnKind::Text, 150, 50, kBicimsiz, false},
        {"Dfmiktar", "Miktar", ColumnKind::Float, 70, 0, kMiktarBicimi, false},
        {"Dfalan1", "En", ColumnKind::Float, 55, 0, kMiktarBicimi, false},
        {"Dfalan2", "Boy", ColumnKind::Float, 55, 0, kMiktarBicimi, false},
        {"Dfalan3", "Yükseklik", ColumnKind::Float, 60, 0, kMiktarBicimi, false},
        {"Dfbirim", "Birim", ColumnKind::Text, 60, 10, kBicimsiz, false},
        {"Dfdovcins", "Döviz", ColumnKind::Text, 50, 5, kBicimsiz, false},
        {"Dfdovkur", "Kur", ColumnKind::Float, 70, 0, kKurBicimi, false},
        {"Dfdovfiy", "Döviz(Fiyat)", ColumnKind::Float, 80, 0, kKurBicimi, false},
        {"Dffiyat", "Fiyat", ColumnKind::Float, 80, 0, kFiyatBicimi, false},
        {"Dfaratutar", "Ara Tutar", ColumnKind::Float, 85, 0, kTutarBicimi, false}, // an amount
        {"Dfiskoran", "İskonto", ColumnKind::Float, 60, 0, kTutarBicimi, false},
        {"Dfisktutar", "İskonto Tutarı", ColumnKind::Float, 85, 0, kTutarBicimi, false},
        {"Dfkdvoran", "Kdv", ColumnKind::Float, 45, 0, kTutarBicimi, false},
        {"Dfkdvtutar", "Kdv Tutar", ColumnKind::Float, 80, 0, kTutarBicimi, true},
        {"Dftutar", "Tutar", ColumnKind::Float, 90, 0, kTutarBicimi, false},
        {"Dfmalfazlasi", "Mal Fazlasi", ColumnKind::Float, 70, 0, kMiktarBicimi, false},
        {"Dflotno", "Lot Numarası", ColumnKind::Text, 100, 20, kBicimsiz, true},
        {"Dflottar", "Son Kul.Tarihi", ColumnKind::Date, 85, 0, kBicimsiz, true},
        {"Dfbrutmiktar", "Bürüt Miktar", ColumnKind::Float, 75, 0, kMiktarBicimi, false},
        {"Dffiremiktar", "Fire Miktar", ColumnKind::Float, 75, 0, kMiktarBicimi, false},
        {"Dfmiktar2", "Miktar - 2 ", ColumnKind::Float, 75, 0, kMiktarBicimi, false},
        {"Dfgider", "Gider", ColumnKind::Float, 70, 0, kMiktarBicimi, false},
    };
    return s;
}

// The pointers lead into t, so writing through them changes the totals themselves, and they are
// valid only as long as t lives. Index 0 is level 1.
std::array<double*, 5> sonIskontoOranlari(FaturaToplamlari& t) {
    return {&t.Fsoniskor1, &t.Fsoniskor2, &t.Fsoniskor3, &t.Fsoniskor4, &t.Fsoniskor5};
}
std::array<double*, 5> sonIskontoTutarlari(FaturaToplamlari& t) {
    return {&t.Fsonisktop1, &t.Fsonisktop2, &t.Fsonisktop3, &t.Fsonisktop4, &t.Fsonisktop5};
}

QString ikiOndalik(double v) {
    return ormo::numeric::groupedNumber(v, 2);
}

} // namespace

void TFFaturanew::gridKur() {
    ormo::ui::GridView* g = BelgeSatirGridiOlustur(
        *d->GrSatirlar, *this, hooks(), d->SonAlan, sutunlar(),
        {QStringLiteral("Dfbirim"),
         {QStringLiteral("Dfbirim1"), QStringLiteral("Dfbirim2"), QStringLiteral("Dfbirim3")},
         QStringLiteral("Dfdovcins"),
         [this]() -> ormo::db::Connection& { return hooks().database(); }},
        {.SatirYaz = [this](int Satir) { satirYaz(Satir); },
         .HucreBirakildi = [this](bool Enter) { hucreBirakildi(Enter); },
         .SatirDegisti = [this] { satirDurumunuGoster(); }});
    // Has to be set before menuKur and before the connected handlers run, because they reach the
    // grid through this pointer.
    d->DBsatirlar = g;
    // The quantity of a colour/size line comes from its quantity grid, opened once the cursor
    // has settled on the quantity column.
    connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& yeni, const QModelIndex& eski) {
                // The Hazir test keeps cursor moves made by a reload from opening the window. The
                // call is queued, so the cursor move is finished before a dialog starts;
                // renkBedenMiktari checks flag and cell once more because both may have changed by
                // then.
                if (d->Hazir && yeni != eski && renkBedenMiktarHucresi(yeni))
                    QMetaObject::invokeMethod(
                        this, [this] { renkBedenMiktari(); }, Qt::QueuedConnection);
            });
    g->installEventFilter(this);
    menuKur();
}

// Works in three steps whose order matters: the settings and TipKodu decide which fields are
// allowed, the user's choice is applied, and then fields that are not allowed are hidden. Were the
// choice applied last, it could bring back a column the settings exclude.
void TFFaturanew::FaturaSutunlariniAyarla() {
    ormo::ui::GridView* g = d->DBsatirlar;
    const ormo::ui::GridModel& m = g->gridModel();
    const bool t11 = TipKodu == 11;
    QHash<QString, bool> gorunur;
    for (const SatirSutunu& s : sutunlar())
        gorunur.insert(QString::fromLatin1(s.alan), true);
    const auto ayarla = [&](std::initializer_list<const char*> alanlar, bool acik) {
        for (const char* a : alanlar)
            gorunur[QString::fromLatin1(a)] = acik;
    };
    ayarla({"Dfdovcins", "Dfdovkur", "Dfdovfiy"}, DovizliCalisma && !t11);
    ayarla({"Dfaciklama", "Dfbirim", "Dfiskoran", "Dfisktutar", "Dfkdvtutar"}, !t11);
    ayarla({"Dfmalfazlasi"}, Ayarlar.Malfazlasi == 1 && !t11);
    ayarla({"Dflotno", "Dflottar"}, Ayarlar.Lottakip == 1);
    ayarla({"Dfbrutmiktar", "Dffiremiktar"}, Ayarlar.Fatfiregir == 1);
    ayarla({"Dfmiktar2"}, Ayarlar.Fatikincimiktar == 1);
    // Fatekalan picks the dimension columns: 0 shows none, 2 shows Dfalan1 and Dfalan2, 1 and 3
    // show Dfalan3 as well. TipKodu 11 hides all three whatever the value.
    const bool boyut = Ayarlar.Fatekalan > 0;
    ayarla({"Dfalan1", "Dfalan2"}, boyut && !t11);
    ayarla({"Dfalan3"}, boyut && (Ayarlar.Fatekalan == 1 || Ayarlar.Fatekalan == 3) && !t11);
    // The user's choice of columns, within what the settings allow.
    AlanlariUygula(*g, kModul);
    // This pass hides and never shows, so a column the user switched off stays off. A field that
    // is not in the map counts as allowed and is left alone.
    for (int c = 0; c < m.columnCount(); ++c)
        if (!gorunur.value(m.column(c).field, true))
            g->setColumnHidden(c, true);
}

// Fills the work table and the fields that belong to it, but neither computes totals nor reloads
// the grid; the caller does that, as satirKomutu does for the menu entry.
void TFFaturanew::FaturaSatirlariniYukle() {
    d->LSecSiparis->clear();
    d->Lsecirs->clear();
    d->Eirsaliyeno->clear();
    d->FatirsnoSirano = 0;
    // The value 8 serves for one call. It becomes 1 here, so a later call, such as the one from
    // the menu, goes on to the real load below.
    if (KayitTipi == 8) {
        // The opener wrote the lines; they stay as they are.
        KayitTipi = 1;
        return;
    }
    // The leading :: selects the free function; without it the name would find this member. The
    // load also returns the KayitTipi to go on with, which replaces the one passed in.
    const FaturaYuklemeSonucu y =
        ::FaturaSatirlariniYukle(hooks().database(), KayitTipi, Fatura, hesapAyarlari());
    KayitTipi = y.KayitTipi;
    d->SatirSayaci = y.SatirSayaci;
    d->FatirsnoSirano = y.FatirsnoSirano;
    d->Eirsaliyeno->setPlainText(y.Irsaliyeno);
    // The number is stored twice: as text for display and under UserRole, from where KayitGirdisi
    // reads it back for saving.
    for (int s : y.Siparisler) {
        auto* o = new QListWidgetItem(QString::number(s), d->LSecSiparis);
        o->setData(Qt::UserRole, s);
    }
}

// Built anew on each call, so a changed setting counts from the next calculation on. With
// Otvvaryok other than 1 the second value is 0, even if OtvKgFiyati holds a price.
FaturaHesapAyarlari TFFaturanew::hesapAyarlari() const {
    return {Ayarlar.Tekkrs, Ayarlar.Otvvaryok == 1 ? Ayarlar.OtvKgFiyati : 0};
}

// Rows shift when lines are inserted or sorted, so the engine calls are given this key and not the
// row. A value that is not a number gives 0.
int TFFaturanew::satirAnahtari(int Satir) const {
    return d->DBsatirlar->gridModel().value(Satir, QStringLiteral("Sirano")).toInt();
}

// A snapshot of the header as it stands at the moment of the call. An account label without a
// number gives Crsirano 0, and the empty first entry of the currency box gives an empty Dovcins,
// not its display text.
FaturaSatirOrtami TFFaturanew::ortam() const {
    FaturaSatirOrtami o;
    o.Ayarlar = Ayarlar;
    o.TipKodu = TipKodu;
    o.Fcalistipi = Fatura.Fcalistipi;
    o.Crsirano = d->LSirano->text().toInt();
    o.FiyatSecimi = d->ESatfiy->currentIndex();
    o.Dovcins = seciliAnahtar(d->EDovcins) != 0 ? d->EDovcins->currentText() : QString();
    o.Kur = d->EKur->value();
    o.Tarih = d->ETarih->date();
    o.FireOrani = d->FireOrani;
    return o;
}

// Shows the work table in the grid again. SatirSayaci is renewed first because satirDurumunuGoster
// displays it, and the cursor is placed before the status because that describes the current line.
void TFFaturanew::satirlariAc(int Satir, int Sutun) {
    d->SatirSayaci = BelgeSatirlariniYukle(hooks().database(), *d->DBsatirlar, DfatsatirTanimi());
    BelgeHucresineGit(*d->DBsatirlar, Satir, Sutun);
    satirDurumunuGoster();
}

void TFFaturanew::satirYaz(int Satir) {
    BelgeSatiriYaz(hooks().database(), DfatsatirTanimi(), d->DBsatirlar->gridModel(), Satir,
                   satirAnahtari(Satir), sutunlar());
}

// The shared helper drives the steps when a cell is left and calls back for what belongs to the
// invoice. It is handed Hazir and SonAlan, the same state the other methods here use.
void TFFaturanew::hucreBirakildi(bool Enter) {
    BelgeHucreBirakildi(*d->DBsatirlar, hooks(), d->Hazir, d->SonAlan, Enter,
                        {.Izle =
                             [this](int Sirano, const QString& Alan, const QString& Deger) {
                                 // Created at the first cell entry or the first stock choice,
                                 // whichever comes first, and then kept; stokSec uses the same
                                 // object.
                                 if (!d->SatirGirisi)
                                     d->SatirGirisi = std::make_unique<FaturaSatirGirisi>(
                                         hooks().database(), Dm->DBK_Zodozezel);
                                 // ortam is read for each changed cell, so a rate or account
                                 // entered in the header just before already counts.
                                 return d->SatirGirisi->HucreDegisti(Sirano, Alan, Deger, ortam());
                             },
                         .Degisti = [this] { setChanged(true); },
                         .Toplamlar = [this] { toplamlariHesapla(); },
                         .SatirlariAc = [this](int Satir, int Sutun) { satirlariAc(Satir, Sutun); },
                         .YeniSatir = [this] { YeniSatirEkle(); }});
}

// The callback adds a line when the helper asks for one. The grid is loaded twice: YeniSatirEkle
// keeps the old cursor, and the second load goes to the cell the helper named.
void TFFaturanew::sonrakiHucre() {
    BelgeSonrakiHucre(*d->DBsatirlar, [this](int Satir, int Sutun) {
        YeniSatirEkle();
        satirlariAc(Satir, Sutun);
    });
}

// The open edit is posted first, because the reload at the end takes the rows from the work table.
// The cursor stays in its cell, or goes to the first one if there was none.
void TFFaturanew::YeniSatirEkle() {
    d->DBsatirlar->postPending();
    DfatsatirSatirEkle(hooks().database());
    const QModelIndex i = d->DBsatirlar->currentIndex();
    satirlariAc(i.isValid() ? i.row() : 0, i.isValid() ? i.column() : 0);
}

void TFFaturanew::satirDurumunuGoster() {
    d->LSatirsay->setText(QStringLiteral("/ ") + QString::number(d->SatirSayaci));
    BelgeSatirDurumunuGoster(*d->DBsatirlar, DfatsatirTanimi(), *d->LSatirno, *d->Lstokadi,
                             *d->Lmiktar);
}

// Works on the code and name columns and returns silently on others. The chosen cards are first
// gathered as pairs of key and quantity, whichever way they were picked, and then written to the
// lines in one loop.
void TFFaturanew::stokSec(bool GrubuKoru) {
    ormo::ui::GridView* g = d->DBsatirlar;
    const ormo::ui::GridColumn* sutun = g->currentColumn();
    const int satir = g->currentRow();
    if (!sutun || satir < 0)
        return;
    const bool kod = sutun->field == QLatin1String("Dfstokkod");
    if (!kod && sutun->field != QLatin1String("Dfstokadi"))
        return;
    g->postPending();
    StokSecimIstegi istek;
    istek.GrupSeciminiKoru = GrubuKoru;
    istek.Siralama = kod ? QStringLiteral("STOKKOD") : QStringLiteral("STOKADI");
    // The cell's own text becomes the search text only with the Stokliste setting on.
    if (ProgramAyarlari.Stokliste)
        istek.Aranan = g->gridModel().value(satir, sutun->field).toString();
    const StokSecimSonucu secim = StokKartSec(this, istek);
    if (secim.Sonuc != 1 && secim.Sonuc != 2)
        return;
    ormo::db::Connection& c = hooks().database();
    std::vector<std::pair<int, double>> kartlar;
    if (secim.Sonuc == 1) {
        // With several cards marked the list counts; otherwise the single card is in Stsirano.
        // Either way each card starts with the quantity Ilkmiktar.
        if (secim.Secilenler.size() > 1)
            for (int k : secim.Secilenler)
                kartlar.emplace_back(k, Ayarlar.Ilkmiktar);
        else
            kartlar.emplace_back(secim.Stsirano, Ayarlar.Ilkmiktar);
    } else {
        // For result 2 the choice lies in the work table Dcarihar. Its Crsirano goes where a stock
        // card's key goes otherwise, and each row brings its own quantity.
        Query q(c, QStringLiteral("SELECT Crsirano, Carikod, Unvan, Miktar FROM ") +
                       c.work(QStringLiteral("Dcarihar")) +
                       QStringLiteral(" WHERE Crsirano > 0 ORDER BY Sirano"));
        for (q.open(); !q.eof(); q.next())
            kartlar.emplace_back(q.asInt(QStringLiteral("Crsirano")),
                                 q.asDouble(QStringLiteral("Miktar")));
    }
    d->Hazir = false;
    try {
        if (!d->SatirGirisi)
            d->SatirGirisi = std::make_unique<FaturaSatirGirisi>(c, Dm->DBK_Zodozezel);
        // Taken once before the loop, so the cards of one choice are entered with the same header
        // values.
        const FaturaSatirOrtami o = ortam();
        int yer = satir;
        for (size_t i = 0; i < kartlar.size(); ++i) {
            // The first card goes into the current line and the others into the rows below; a line
            // is added only past the last row. With 4 rows, the cursor on row 2 and 3 cards, rows
            // 2 and 3 are filled, then 4 >= 4 adds a line for the third card.
            if (i > 0) {
                ++yer;
                if (yer >= g->gridModel().rowCount())
                    YeniSatirEkle();
            }
            d->SatirGirisi->StokBilgisiSatiraYaz(satirAnahtari(yer), kartlar[i].first,
                                                 kartlar[i].second, o);
        }
        toplamlariHesapla();
        satirlariAc(yer, g->gridModel().columnOf(sutun->field));
        setChanged(true);
    } catch (const ormo::db::DbError& e) {
        hooks().showError(e.message());
    }
    d->Hazir = true;
}

// Computes from the lines in the work table, not from the grid, so an edit has to be posted before
// it counts. The header's rates and ETevkif values are read here, but the Fiskor fields are not: a
// changed discount rate has to be in d->Toplam beforehand. The result goes to Fatura and to the
// labels.
void TFFaturanew::toplamlariHesapla() {
    FaturaToplamlari& t = d->Toplam;
    t.ETevkifator = d->ETevkifator->value();
    t.ETevkifpayda = d->ETevkifpayda->value();
    t.EVersongid = d->EVersongid->value();
    t.EKur = d->EKur->value();
    t.EKur2 = d->EKur2->value();
    const FaturaHesapAyarlari a = hesapAyarlari();
    const std::vector<FaturaSatiri> satirlar = FaturaSatirlariniOku(hooks().database());
    ToplamHesapla(satirlar, t, a);
    SonIskontoHesapla(satirlar, t, a);
    ToplamlariFaturayaYaz(t, Fatura);
    toplamEtiketleriniGoster();
}

void TFFaturanew::toplamEtiketleriniGoster() {
    FaturaToplamlari& t = d->Toplam;
    const std::array<double*, 5> tutarlar = sonIskontoTutarlari(t);
    for (int i = 0; i < 5; ++i) {
        // This overwrites the amount fields, so a caller that needs what they held reads them
        // before it computes the totals.
        d->Fisktop[i]->setValue(*tutarlar[i]);
        const double kalan = SonIskontoKalani(t, i + 1);
        // The remainder after a level is shown only if the level has an amount. With amounts 50
        // and 0, level 1 shows its remainder and level 2 shows "0", not the same remainder again.
        d->Lsonisk[i]->setText(*tutarlar[i] != 0 ? ikiOndalik(kalan) : QStringLiteral("0"));
    }
    d->EDoviz->setValue(t.EDoviz);
    d->EDoviz2->setValue(t.EDoviz2);
    d->Ltopmiktar->setText(ikiOndalik(t.FTopMiktar));
    d->Laratoplam->setText(ikiOndalik(t.Faratoplam));
    d->Lotvtoplam->setText(ikiOndalik(t.Fotvtop));
    d->Lkdvtoplam->setText(ikiOndalik(t.Fkdvtop));
    d->Lkdvtevkifat->setText(ikiOndalik(t.Ftevkiftut));
    d->Lisktoplam->setText(ikiOndalik(t.Ffatgisktop));
    d->Lgeneltoplam->setText(ikiOndalik(t.Ftutar));
}

// One direction of the discount pair: a rate is entered and the amount follows from the totals.
// Seviye runs from 1 to 5. Rates set by the window's own code while Hazir is false stop at the
// test.
void TFFaturanew::sonIskontoOraniDegisti(int Seviye) {
    if (!d->Hazir)
        return;
    *sonIskontoOranlari(d->Toplam).at(Seviye - 1) = d->Fiskor[Seviye - 1]->value();
    toplamlariHesapla();
    setChanged(true);
}

// The other direction: an amount is entered and its rate is derived. A field that was merely
// passed through is not modified and leaves the rate as it is.
void TFFaturanew::sonIskontoTutariBirakildi(int Seviye) {
    ormo::ui::NumberEdit* tutar = d->Fisktop[Seviye - 1];
    if (!d->Hazir || !tutar->isModified())
        return;
    tutar->setModified(false);
    // The setValue on the rate below must not count as an entry by the user; with Hazir false
    // sonIskontoOraniDegisti would return at once.
    d->Hazir = false;
    // The five amounts are copied before toplamlariHesapla runs, because that writes these fields
    // anew.
    std::array<double, 5> tutarlar{};
    for (int i = 0; i < 5; ++i)
        tutarlar[i] = d->Fisktop[i]->value();
    d->Fiskor[Seviye - 1]->setValue(IskontoTutarindanOran(d->Toplam, Seviye, tutarlar));
    toplamlariHesapla();
    d->Hazir = true;
    setChanged(true);
}

void TFFaturanew::tevkifatDegisti() {
    if (!d->Hazir)
        return;
    // Nothing to copy first, as with the discount rates: toplamlariHesapla reads the ETevkif
    // fields itself.
    toplamlariHesapla();
    setChanged(true);
}

void TFFaturanew::hesapMakinesi() {
    // Taken before the calculator opens, since the dialog takes the focus away.
    QWidget* hedef = focusWidget();
    // With a cell open the focus is in the editor inside the grid. The edit is committed and the
    // grid itself becomes the target, because the editor may no longer exist when the calculator
    // closes.
    if (hedef && d->DBsatirlar->isAncestorOf(hedef)) {
        d->DBsatirlar->commitEdit();
        hedef = d->DBsatirlar;
    }
    TFHesapmakinasi f(this);
    f.exec();
    double deger = 0;
    QString metin = f.EGosterge->text();
    // The grouping dots are removed before parsing, so "1.250,5" is read from "1250,5". A text
    // that is not a number, or the value 0, changes nothing.
    if (!ormo::numeric::parseNumber(metin.remove(u'.'), deger) || deger == 0)
        return;
    d->Hazir = false;
    try {
        ormo::ui::GridView* g = d->DBsatirlar;
        const int satir = g->currentRow();
        const ormo::ui::GridColumn* sutun = g->currentColumn();
        if (HesapMakinesiDegerAta(hedef, deger)) {
            // A value put into a grid cell has to run through the line's calculation, with the
            // field name telling which value was changed. A value put into a header field needs
            // only the totals.
            if (hedef == g && satir >= 0 && sutun) {
                SatirHesapla(hooks().database(), satirAnahtari(satir), sutun->field,
                             hesapAyarlari());
                satirlariAc(satir, g->currentIndex().column());
            }
            // The target may have been a rate field, and with Hazir false its change handler did
            // not pass the value on. So the five rates are copied into the totals here, before
            // they are computed.
            for (int i = 0; i < 5; ++i)
                *sonIskontoOranlari(d->Toplam).at(i) = d->Fiskor[i]->value();
            toplamlariHesapla();
            setChanged(true);
        }
    } catch (const ormo::db::DbError& e) {
        hooks().showError(e.message());
    }
    d->SonAlan.clear();
    d->Hazir = true;
}

// Collects what saving needs without changing the window. Lines and colour/size rows come from the
// work tables, so an open cell edit has to be posted before the call; orders and waybills come
// from the keys stored in the two lists.
FaturaKayit TFFaturanew::KayitGirdisi() const {
    ormo::db::Connection& c = hooks().database();
    FaturaKayit k;
    k.KayitTipi = KayitTipi;
    k.Satirlar = DfatsatirSatirlariniOku(c);
    k.RenkBedenler = DrenksatirSatirlariniOku(c);
    for (int i = 0; i < d->LSecSiparis->count(); ++i)
        k.SecilenSiparisler.push_back(d->LSecSiparis->item(i)->data(Qt::UserRole).toInt());
    for (int i = 0; i < d->Lsecirs->count(); ++i)
        k.SecilenIrsaliyeler.push_back(d->Lsecirs->item(i)->data(Qt::UserRole).toInt());
    k.Irsaliyeno = d->Eirsaliyeno->toPlainText();
    k.Alfatfiyst = Ayarlar.Alfatfiyst;
    k.Satfatfiyst = Ayarlar.Satfatfiyst;
    return k;
}

// Follows the same frame as satirKomutu, written out here: post, clear Hazir, work on the line by
// its key, then compute the totals and reload at the old cell.
void TFFaturanew::satirIskontosu() {
    ormo::ui::GridView* g = d->DBsatirlar;
    const int satir = g->currentRow();
    if (satir < 0)
        return;
    g->postPending();
    const QModelIndex yer = g->currentIndex();
    d->Hazir = false;
    try {
        SatirIskontoAc(hooks().database(), satirAnahtari(satir), hesapAyarlari(), this);
        toplamlariHesapla();
        satirlariAc(yer.row(), yer.column());
        setChanged(true);
    } catch (const ormo::db::DbError& e) {
        hooks().showError(e.message());
    }
    d->Hazir = true;
}

// A take-over the engine refused: shown; the lines stand as far as it came.
void TFFaturanew::aktar(const std::function<void()>& Aktarim) {
    try {
        Aktarim();
    } catch (const ormo::db::DbError& e) {
        hooks().showError(e.message());
    }
    // The take-over methods clear Hazir themselves and set it again at their end, which a DbError
    // skips. Without this line the window's handlers would stay silent after a refusal.
    d->Hazir = true;
}

void TFFaturanew::siparisSec() {
    if (d->LSirano->text().toInt() == 0) {
        UyariMesaj(QStringLiteral("Önce Bir Cari Hesap Seçmelisiniz !.."), 10001);
        return;
    }
    const SiparisSecimi secim = SiparisSec(
        this, {d->LSirano->text(), d->Ecarikod->text(), d->ECariunvan->text(), Fatura.Fcalistipi});
    if (secim.Sonuc == 1)
        aktar([&] { SecilenSiparisleriEkle(secim.Satirlar, secim.Siparisler); });
    // The grid gets the focus back after a cancelled choice too.
    d->DBsatirlar->setFocus();
}

// Takes over either single order lines or whole orders; if Satirlar has entries, Siparisler is
// ignored. Whole orders also bring header values: with several, Fsatan and the due days of the
// last one stay, while the discount amounts add up. A DbError goes to the caller, so calls run
// inside aktar.
void TFFaturanew::SecilenSiparisleriEkle(const std::vector<int>& Satirlar,
                                         const std::vector<int>& Siparisler) {
    ormo::db::Connection& c = hooks().database();
    ormo::ui::GridView* g = d->DBsatirlar;
    g->postPending();
    d->LSecSiparis->clear();
    int imlec = satirAnahtari(std::max(g->currentRow(), 0));
    d->Hazir = false;
    const auto listele = [this](const std::vector<int>& Liste) {
        for (int s : Liste) {
            auto* o = new QListWidgetItem(QString::number(s), d->LSecSiparis);
            o->setData(Qt::UserRole, s);
        }
    };
    if (!Satirlar.empty()) {
        listele(SecilenSiparisSatirlariniEkle(c, Satirlar, imlec, hesapAyarlari()));
        toplamlariHesapla();
    }
    // The loop runs over an empty list when single lines were given, so the header is then left
    // untouched.
    for (int siparis : Satirlar.empty() ? Siparisler : std::vector<int>{}) {
        listele({siparis});
        const SiparisBaslikBilgisi b = SiparisSatirlariniEkle(c, siparis, imlec, hesapAyarlari());
        Fatura.Fsatan = b.Fsatan;
        d->Psirano->setText(QString::number(b.Fsatan));
        // The code is cut to 15 characters. It is empty if the order has no Fsatan or the table
        // Personel does not exist, which is tested before the query.
        d->Epersonel->setText(
            b.Fsatan != 0 && c.tableExists(QStringLiteral("Personel"))
                ? c.scalar(QStringLiteral("SELECT Perkod FROM Personel WHERE Persirano = :P"),
                           {{QStringLiteral("P"), b.Fsatan}})
                      .toString()
                      .left(15)
                : QString());
        d->EVadegun->setText(QString::number(b.VadeGunu));
        vadeTarihiHesapla();
        // The order's amounts are added to those shown and kept aside, because the next call
        // overwrites the fields. That call takes in the new lines, then the rates are derived from
        // the kept sums, and the second call applies them. With 30 shown at level 1 and 20 from
        // the order, the rate is derived from 50.
        std::array<double, 5> tutarlar{};
        for (int i = 0; i < 5; ++i)
            tutarlar[i] = d->Fisktop[i]->value() + b.SonIskontoTutarlari[i];
        toplamlariHesapla();
        for (int seviye = 1; seviye <= 5; ++seviye)
            d->Fiskor[seviye - 1]->setValue(IskontoTutarindanOran(d->Toplam, seviye, tutarlar));
        toplamlariHesapla();
    }
    d->SatirSayaci = DfatsatirSonrakiSatirNo(c);
    satirlariAc(0, 0);
    d->Hazir = true;
    setChanged(true);
}

void TFFaturanew::irsaliyeSec() {
    if (d->LSirano->text().toInt() == 0) {
        UyariMesaj(QStringLiteral("Önce Bir Cari Hesap Seçmelisiniz !.."), 10001);
        return;
    }
    const IrsaliyeSecimi secim = IrsaliyeSec(
        this, {d->LSirano->text(), d->Ecarikod->text(), d->ECariunvan->text(), TipKodu});
    if (secim.Sonuc == 1)
        aktar([&] { SecilenIrsaliyeleriEkle(secim.Irsaliyeler); });
    d->DBsatirlar->setFocus();
}

// Adds the lines of each waybill between IrsaliyeAktarimiBaslat and IrsaliyeAktarimiBitir; merging
// equal lines has to happen inside that bracket, after the last waybill. Numbers and texts are
// strung together, while date, depot, currency values and the Tescari fields are overwritten, so
// the last waybill's stay.
void TFFaturanew::SecilenIrsaliyeleriEkle(const std::vector<SecilenIrsaliye>& Irsaliyeler) {
    ormo::db::Connection& c = hooks().database();
    d->DBsatirlar->postPending();
    d->Hazir = false;
    IrsaliyeAktarimiBaslat(c);
    d->Lsecirs->clear();
    // The sense is reversed: 0 merges, any other number keeps the lines apart. An empty value
    // reads as 0 and merges too.
    const bool topla = c.scalar(QStringLiteral("SELECT Irssattop FROM Params")).toInt() == 0;
    for (const SecilenIrsaliye& irs : Irsaliyeler) {
        auto* o = new QListWidgetItem(QString::number(irs.Sirano), d->Lsecirs);
        o->setData(Qt::UserRole, irs.Sirano);
        const IrsaliyeBaslikBilgisi b =
            IrsaliyeSatirlariniEkle(c, irs.Sirano, irs.Belgeno, irs.Tarih, hesapAyarlari());
        d->Eirsaliyeno->setPlainText(d->Eirsaliyeno->toPlainText() + b.IrsaliyeMetni);
        // Numbers are joined with commas: "A1" and then "A2" give "A1,A2".
        d->Eirsno->setText(d->Eirsno->text().isEmpty()
                               ? irs.Belgeno
                               : d->Eirsno->text() + QLatin1Char(',') + irs.Belgeno);
        d->Eirstar->setDate(irs.Tarih);
        std::array<double, 5> tutarlar{};
        // Level 1 takes the waybill's amount only while its rate field is 0; levels 2 to 5 add it
        // in any case. With a level 1 rate of 10, an amount of 40 and waybill amounts of 5 and 3,
        // level 1 stays at 40 and level 2 grows by 3.
        for (int i = 0; i < 5; ++i)
            tutarlar[i] = d->Fisktop[i]->value() +
                          (i > 0 || d->Fiskor[0]->value() == 0 ? b.SonIskontoTutarlari[i] : 0);
        d->Ltescrsira->setText(QString::number(b.Tescari));
        d->Etescari->setText(b.TescariKod);
        d->ETesunvan->setText(b.TescariUnvan);
        anahtarSec(d->EDepokod, b.Idepo);
        d->EDoviz->setValue(b.Idoviz);
        // Set before the totals, which read the rate from this field.
        d->EKur->setValue(b.Idovkur);
        toplamlariHesapla();
        for (int seviye = 1; seviye <= 5; ++seviye)
            d->Fiskor[seviye - 1]->setValue(IskontoTutarindanOran(d->Toplam, seviye, tutarlar));
        toplamlariHesapla();
    }
    if (topla)
        IrsaliyeSatirlariniBirlestir(c, hesapAyarlari());
    IrsaliyeAktarimiBitir(c);
    // Merging may have changed the lines since the last calculation in the loop. The empty line
    // for further entry comes after that, and the counter last, so that it takes the new line into
    // account.
    toplamlariHesapla();
    DfatsatirSatirEkle(c);
    d->SatirSayaci = DfatsatirSonrakiSatirNo(c);
    satirlariAc(0, 0);
    d->Hazir = true;
    setChanged(true);
}

// True for the quantity cell of a line kept by colour, by size or by both; one flag equal to 1 is
// enough. With KayitTipi 4 no cell qualifies.
bool TFFaturanew::renkBedenMiktarHucresi(const QModelIndex& Hucre) const {
    const ormo::ui::GridModel& m = d->DBsatirlar->gridModel();
    if (!Hucre.isValid() || KayitTipi == 4 ||
        m.column(Hucre.column()).field != QLatin1String("Dfmiktar"))
        return false;
    return m.value(Hucre.row(), QStringLiteral("Dfrenk")).toInt() == 1 ||
           m.value(Hucre.row(), QStringLiteral("Dfbeden")).toInt() == 1;
}

void TFFaturanew::renkBedenMiktari() {
    ormo::ui::GridView* g = d->DBsatirlar;
    const QModelIndex yer = g->currentIndex();
    // The call was queued, so the cursor may have moved on or a command may have begun since; then
    // nothing is opened.
    if (!d->Hazir || !renkBedenMiktarHucresi(yer))
        return;
    g->postPending();
    const ormo::ui::GridModel& m = g->gridModel();
    const int satir = yer.row();
    TFRenkbedenMiktar F(this);
    F.FisSatirNo = m.value(satir, QStringLiteral("Dfsatirno")).toInt();
    F.StokNo = m.value(satir, QStringLiteral("Dfstsirano")).toInt();
    F.BedenTipi = m.value(satir, QStringLiteral("Dfbedentip")).toInt();
    F.LStokkod->setText(m.value(satir, QStringLiteral("Dfstokkod")).toString());
    F.LStokadi->setText(m.value(satir, QStringLiteral("Dfstokadi")).toString());
    // Cleared before the dialog runs its own event loop, so that no second quantity window and no
    // menu command can start behind it.
    d->Hazir = false;
    try {
        if (F.exec() == 1) {
            ormo::db::Connection& c = hooks().database();
            const int anahtar = satirAnahtari(satir);
            // The sum from the quantity grid is stored first; SatirHesapla then works out the line
            // as if Dfmiktar had been typed, and the totals follow from the updated work table.
            GirisSatiriGuncelle(c, anahtar, {{QStringLiteral("Dfmiktar"), F.ToplamMiktar}});
            SatirHesapla(c, anahtar, QStringLiteral("Dfmiktar"), hesapAyarlari());
            toplamlariHesapla();
            satirlariAc(satir, yer.column());
            setChanged(true);
        }
    } catch (const ormo::db::DbError& e) {
        hooks().showError(e.message());
    }
    d->Hazir = true;
    // The quantity of such a line is not typed: the cursor moves on either way.
    sonrakiHucre();
}
