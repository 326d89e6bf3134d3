/*
 * Values the stock as of a date and lists the result on two pages, a summary from Envstoks and its
 * price layers from Envfiyats. offThreadBuild copies the filters and has yazici_ write the first
 * part of both work tables; moreRows then adds a part at a time, and restOfRows completes them in
 * one go. buildQuery and katmanSorgusu read those tables, limited to the first part while yazici_
 * asks for it. resultShown refreshes the layer page and, once the writing is finished, gives the
 * missing-data warning.
 */
#include "warehouse/windows/trenvanter.h"

#include "platform/db/dialect.h"
#include "platform/messages/messages.h"
#include "platform/report_data/data_set.h"
#include "platform/ui/fields.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/result_grid.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/data/tdm.h"
#include "shell/messages/ui/tfbeklemesaj.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

TREnvanter::TREnvanter(QWidget* parent)
    : StokRaporPenceresi(*StokRaporAyarlari(QStringLiteral("TREnvanter")), parent) {
    setObjectName(QStringLiteral("REnvanter"));
    QWidget* sayfa = filterForm()->parentWidget();
    Filtre = std::make_unique<StokFiltreBlogu>(sayfa, filterForm(),
                                               StokFiltreBlogu::Kod | StokFiltreBlogu::Grup);
    ETarbas = ormo::ui::dateField(sayfa, QStringLiteral("ETarbas"));
    filterForm()->addRow(QStringLiteral("Rapor Tarihi (Rapora Dahil)"), ETarbas);
    // The position is what suzgec passes on as Maliyet: 0 FIFO, 1 LIFO, 2 last purchase price, 3
    // last sale price. Reordering the texts changes the valuation chosen.
    EMaliyet = ormo::ui::comboField(
        sayfa, QStringLiteral("EMaliyet"),
        {QStringLiteral("FIFO (İlk Giren İlk Çıkar)"), QStringLiteral("LIFO (Songiren İlk Çıkar)"),
         QStringLiteral("En Son Alış Fiyatı"), QStringLiteral("En Son Satış Fiyatı")});
    filterForm()->addRow(QStringLiteral(" Maliyet Hesaplama Şekli "), EMaliyet);
    // Also passed on by position: 0 with VAT, 1 without.
    EStkdvdurum = ormo::ui::comboField(
        sayfa, QStringLiteral("EStkdvdurum"),
        {QStringLiteral("Kdv Dahil Hesapla"), QStringLiteral("Kdv Hariç Hesapla")});
    filterForm()->addRow(QStringLiteral(" Kdv Durumu"), EStkdvdurum);
    ESayim = ormo::ui::comboField(sayfa, QStringLiteral("ESayim"),
                                  {QStringLiteral("Yoksay"), QStringLiteral("Rapora Dahil Et")});
    filterForm()->addRow(QStringLiteral(" Sayım Hareketlerini ve İadeleri"), ESayim);
    // sira casts the position in this list to EnvanterSirasi, so an entry added or moved here
    // needs the same change in the enum. The value ordering, at index 4, is the last one sira
    // accepts.
    setOrderings(
        {{QStringLiteral("Stok Koduna Göre"), QStringLiteral("ORDER BY Stokkod")},
         {QStringLiteral("Stok Adına Göre"), QStringLiteral("ORDER BY Stokadi")},
         {QStringLiteral("Barkoda Göre"), QStringLiteral("ORDER BY Barkod")},
         {QStringLiteral("Stok Sıra Numarasına Göre"), QStringLiteral("ORDER BY Stsirano")},
         {QStringLiteral("Değeri En Yüksek Olanlara Göre"),
          QStringLiteral("ORDER BY Deger DESC")}});
    setShownColumns({{"Sirano", "Sıra No"},
                     {"Stsirano", "Stok Sıra"},
                     {"Stokkod", "Stok Kod"},
                     {"Stokadi", "Stok Adı"},
                     {"Barkod", "Barkod"},
                     {"Mevcut", "Mevcut"},
                     {"Fiyat", "Fiyat"},
                     {"Deger", "Değer"}});
    // The summary and the layers, each on a page of the result.
    SRapsayfalar = new QTabWidget;
    SRapsayfalar->setObjectName(QStringLiteral("SRapsayfalar"));
    replaceGridBox(SRapsayfalar);
    // addTab makes the existing summary grid box a child of the tab widget, so the summary keeps
    // its own grid and only the layers need a new view.
    SRapsayfalar->addTab(Gridgrup, QStringLiteral("Oralama Değerler"));
    auto* ayrinti = new QWidget(SRapsayfalar);
    ayrinti->setObjectName(QStringLiteral("SAyrinti"));
    RxRapAyr = ormo::ui::named(new QTableView(ayrinti), QStringLiteral("RxRapAyr"));
    RxRapAyr->setSelectionBehavior(QAbstractItemView::SelectRows);
    (new QVBoxLayout(ayrinti))->addWidget(RxRapAyr);
    SRapsayfalar->addTab(ayrinti, QStringLiteral("Ayrıntılı Değerler"));
    finishFilters();
    resize(960, 660);
}

void TREnvanter::firstShown() {
    // The groups are loaded separately because clearFilters does not touch the group box.
    Filtre->GruplariAc(Dm->DBK_Ormodb);
    clearFilters();
    Filtre->Kodbas.Alan->setFocus();
}

void TREnvanter::clearFilters() {
    // The group keeps its value; only its clear button empties it.
    for (const StokRaporAlani* a : {&Filtre->Kodbas, &Filtre->Kodbit})
        a->Alan->clear();
    ETarbas->setDate(QDate::currentDate());
    // Index 1 is the valuation without VAT; the other choices start at their first entry.
    EStkdvdurum->setCurrentIndex(1);
    EMaliyet->setCurrentIndex(0);
    ESayim->setCurrentIndex(0);
    SiralamaIlki(RSiralama);
}

void TREnvanter::pickFor(QWidget* field) {
    Filtre->Sec(field, this);
}

// Turns the widgets into plain values that the worker can use without touching the window. A box
// with nothing chosen has index -1, which becomes 0, so an empty cost box means FIFO; a missing or
// negative group key becomes 0 as well.
EnvanterSuzgeci TREnvanter::suzgec() const {
    EnvanterSuzgeci s;
    s.Maliyet = std::max(EMaliyet->currentIndex(), 0);
    s.KdvDurumu = std::max(EStkdvdurum->currentIndex(), 0);
    s.SayimDahil = std::max(ESayim->currentIndex(), 0);
    const int grup =
        Filtre->EStokgrubu->currentIndex() >= 0 ? Filtre->EStokgrubu->currentData().toInt() : 0;
    s.StokGrubu = std::max(grup, 0);
    s.Tarih = ETarbas->date();
    s.Kodbas = Filtre->Kodbas.Alan->text();
    s.Kodbit = Filtre->Kodbit.Alan->text();
    return s;
}

EnvanterSirasi TREnvanter::sira() const {
    // In the order the orderings are set in.
    const int i = chosenOrderIndex();
    // An index outside the enum falls back to the stock code ordering: -1 gives Kod, 4 gives
    // Deger.
    return i >= 0 && i <= static_cast<int>(EnvanterSirasi::Deger) ? static_cast<EnvanterSirasi>(i)
                                                                  : EnvanterSirasi::Kod;
}

std::optional<ormo::reporting::ReportWindow::OffThreadBuild> TREnvanter::offThreadBuild() {
    // The first part of the valuation: off the window's thread; the rest a part a turn once
    // its rows are listed, its warning told once every row is.
    denetlenecek_ = true;
    // The last run's layers go with its rows before the build: the layer page lists the new
    // ones once they are in.
    if (auto* m = qobject_cast<ormo::reporting::ResultGridModel*>(RxRapAyr->model()))
        m->clear();
    // suzgec and sira run here, while the lambdas are being made, so the worker gets copies and
    // reads no widget. The tables are prepared for the ordering before basla fills them. The query
    // has to wait for the work, since its condition comes from the part that basla wrote.
    return OffThreadBuild{
        .work =
            [this, s = suzgec(), o = sira()](ormo::db::Connection& c, ormo::report::DataSet&) {
                yazici_.basla(c, s, o, EnvanterYazici::parcaKarti);
                return false;
            },
        .before = [o = sira()](ormo::db::Connection& c) { EnvanterTablolariniHazirla(c, o); },
        .queryAfterWork = true};
}

// Each call writes one further part through the window's own connection, with the part size used
// for the first.
void TREnvanter::moreRows() {
    yazici_.devam(Dm->DBK_Ormodb, EnvanterYazici::parcaKarti);
}

void TREnvanter::restOfRows() {
    // Valued again whole, every card at once (seconds at a million).
    if (yazici_.bitti())
        return;
    // Stays up until the function returns, and so through the whole of bitir; a valuation already
    // finished has left before this.
    const WaitWindow wait(QStringLiteral("Rapor kayıtları hazırlanıyor..."));
    yazici_.bitir(Dm->DBK_Ormodb);
}

// No filter appears here because basla has already applied them while writing the table. An empty
// answer from ilkParca adds no condition, and the whole table is then listed.
ormo::reporting::ReportWindow::QueryParts TREnvanter::buildQuery() {
    QueryParts p;
    p.select = QStringLiteral("SELECT *");
    p.from = QStringLiteral("FROM ") + Dm->DBK_Ormodb.work(QStringLiteral("Envstoks"));
    p.key = QStringLiteral("Sirano");
    // While the rest is written, the rows of the first part.
    if (const QString ilk = yazici_.ilkParca(p.parameters); !ilk.isEmpty())
        p.conditions << ilk;
    return p;
}

ormo::reporting::ReportWindow::QueryParts TREnvanter::katmanSorgusu() const {
    QueryParts p;
    p.select = QStringLiteral("SELECT f.Sirano, f.Stharkod, f.Stsirano, s.Stokkod, s.Stokadi, "
                              "f.Tarih, f.Miktar, f.Fiyat");
    // By card, then by date, over the layers' own index, each layer meeting its card by key:
    // the server, left to itself, read the cards first and sorted every layer for the page.
    const ormo::db::Dialect& dl = Dm->DBK_Ormodb.dialect();
    p.from = QStringLiteral("FROM ") + Dm->DBK_Ormodb.work(QStringLiteral("Envfiyats")) +
             QStringLiteral(" f") + dl.pageOverIndex(QStringLiteral("Envfiyats_StsiranoTarih")) +
             QStringLiteral(" INNER JOIN ") + Dm->DBK_Ormodb.work(QStringLiteral("Envstoks")) +
             QStringLiteral(" s ON s.Stsirano = ") +
             dl.readInOwnOrder(QStringLiteral("f.Stsirano"));
    // Stharkod settles layers of one card with the same date. Card 5's layers of 1 March come
    // before its layers of 2 March, and both come before those of card 7.
    p.orderBy = QStringLiteral("ORDER BY f.Stsirano, f.Tarih, f.Stharkod");
    p.key = QStringLiteral("Sirano");
    // Limits the layers on the same terms as buildQuery limits the summary; an empty answer lists
    // them all.
    if (const QString ilk = yazici_.ilkKatmanlar(p.parameters); !ilk.isEmpty())
        p.conditions << ilk;
    return p;
}

// May run while parts are still being written, so the warning waits for bitti. The flag, raised by
// offThreadBuild for each run, is lowered before the message so that a later call does not repeat
// it.
void TREnvanter::resultShown() {
    StokRaporPenceresi::resultShown();
    listInto(*RxRapAyr, katmanSorgusu());
    if (denetlenecek_ && yazici_.bitti()) {
        denetlenecek_ = false;
        if (yazici_.eksikVeri())
            UyariMesaj(EnvanterEksikVeriMesaji(), 10001);
    }
}

ormo::report::DataSet TREnvanter::katmanlar() const {
    return rowsOf(*RxRapAyr);
}

void TREnvanter::BaktarClick() {
    // The rows are completed before the dialog opens, and the layers are read from their page only
    // after it is accepted.
    finishRows();
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(exportName());
    if (d.exec() != 1)
        return;
    const ormo::report::DataSet ayrinti = katmanlar();
    const QString baslik = QStringLiteral("Ayrıntılı Envanter");
    if (ExceleAktariliyor(d)) {
        // The summary and the layers, two sheets of one workbook under their own titles.
        d.Etabloadi->setText(QStringLiteral("Envanter Raporu"));
        // The layers are handed over by address, so ayrinti has to outlive this call.
        SorguyuDisaAktar(
            d, result(),
            {{&ayrinti, ormo::report::ExportOptions{.sheetName = baslik, .title = {}}}});
        return;
    }
    // Other formats get two files, the second only if the first was written: a target path ending
    // in stok puts the layers under stokAyrinti.
    if (TabloDisaAktar(result(), d.HedefYol(), d.EDosyatipi->currentRow(), 1,
                       QStringLiteral("Envanter Raporu")))
        TabloDisaAktar(ayrinti, d.HedefYol() + QStringLiteral("Ayrinti"),
                       d.EDosyatipi->currentRow(), 0, baslik);
}
