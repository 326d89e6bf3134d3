/*
 * Shows the report in stages, so that the lines are there before the totals. offThreadBuild writes
 * most lines and reads the expenses away from the window's thread, resultShown lists them and
 * calls kasaHazirla, and where a second connection is possible the end of that part starts
 * stokHazirla; stokListele then fills in the totals. One Hazirlanan record travels the whole way:
 * hazirlanan_ holds it until the rows are shown, stok_ from then until the totals are in. The
 * grids list work tables that these parts write, so a new build first stops both parts, and
 * printing waits for them in stokBekle.
 */
#include "reporting/windows/trgeneldur.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "reporting/windows/trgendurumayr.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ui/tfbeklemesaj.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

namespace {

// ActionsContextMenu makes the view's own actions its right-click menu, so the constructor only
// has to add an action to the grid to offer it there. The grid is created without a parent and
// gets one from the layout it is put in.
QTableView* satirGridi(const QString& ad) {
    auto* g = ormo::ui::named(new QTableView, ad);
    g->setContextMenuPolicy(Qt::ActionsContextMenu);
    return g;
}

QLabel* etiket(QWidget* parent, const QString& ad, const QString& metin = {}) {
    auto* l = ormo::ui::named(new QLabel(metin, parent), ad);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Copies field by field between two unrelated types: a field added to GenelDurumListesi reaches
// the window's query only if it is copied here as well.
ormo::reporting::ReportWindow::QueryParts parcalar(const GenelDurumListesi& l) {
    ormo::reporting::ReportWindow::QueryParts q;
    q.select = l.select;
    q.from = l.from;
    q.parameters = l.parameters;
    q.orderBy = l.orderBy;
    q.key = l.key;
    return q;
}

} // namespace

TRGeneldur::TRGeneldur(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Genel Durum Raporu"),
                         .kind = 152,
                         .placement = QStringLiteral("Rgeneldur")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RGeneldur"));
    Tarbas = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbit"));
    EStokdeger = ormo::ui::comboField(
        Sayfa1, QStringLiteral("EStokdeger"),
        {QStringLiteral("Stok Kartı Alış Fiyatına Göre"),
         QStringLiteral("Stok Kartı Satış Fiyatına Göre"), QStringLiteral("Son Alış Fiyatına Göre"),
         QStringLiteral("Fifo Fiyatlandırmaya Göre"), QStringLiteral("Lifo Fiyatlandırmaya Göre")});
    RMevcut = ormo::ui::comboField(Sayfa1, QStringLiteral("RMevcut"),
                                   {QStringLiteral("Ekle"), QStringLiteral("Ekleme")});
    filterForm()->addRow(QStringLiteral(" Hareket Tarih Aralığı "),
                         ormo::ui::sideBySide({Tarbas, Tarbit}));
    filterForm()->addRow(QStringLiteral(" Stok Değerlendime Şekli "), EStokdeger);
    filterForm()->addRow(QStringLiteral("Miktarı sıfırdan küçük olanları mevcut satırına "),
                         RMevcut);
    RSiralama->hide(); // one order of its own on every list
    Bonizle->setText(QStringLiteral("Önizle"));

    // The lines of both sides, the invoice list and the expense list on pages of their own.
    Bilgiler = ormo::ui::named(new QTabWidget(Sayfa2), QStringLiteral("Bilgiler"));
    replaceGridBox(Bilgiler);
    SRapor = ormo::ui::named(new QWidget, QStringLiteral("SRapor"));
    Dbaktif = satirGridi(QStringLiteral("Dbaktif"));
    DbPasif = satirGridi(QStringLiteral("DbPasif"));
    LAktiftoplam = etiket(SRapor, QStringLiteral("LAktiftoplam"));
    LPasifToplam = etiket(SRapor, QStringLiteral("LPasifToplam"));
    LSermaye = etiket(SRapor, QStringLiteral("LSermaye"));
    auto* r = new QGridLayout(SRapor);
    r->addWidget(etiket(SRapor, QStringLiteral("LAktifler"), QStringLiteral("AKTİFLER")), 0, 0);
    r->addWidget(etiket(SRapor, QStringLiteral("LPasifler"), QStringLiteral("PASİFLER")), 0, 1);
    r->addWidget(Dbaktif, 1, 0);
    r->addWidget(DbPasif, 1, 1);
    r->addWidget(LAktiftoplam, 2, 0);
    r->addWidget(LPasifToplam, 2, 1);
    r->addWidget(LSermaye, 3, 0, 1, 2, Qt::AlignHCenter);
    // Both line grids share the page's width, 20 apart.
    r->setHorizontalSpacing(20);
    r->setColumnStretch(0, 1);
    r->setColumnStretch(1, 1);
    // The window's own grid box becomes the invoice page, and addTab below gives it its new
    // parent.
    SFaturalar = Gridgrup;
    SGiderler = ormo::ui::named(new QWidget, QStringLiteral("SGiderler"));
    DBGider = ormo::ui::named(new QTableView(SGiderler), QStringLiteral("DBGider"));
    (new QVBoxLayout(SGiderler))->addWidget(DBGider);
    SGneldurum = ormo::ui::named(new QWidget, QStringLiteral("SGneldurum"));
    Bilgiler->addTab(SRapor, QStringLiteral("Rapor"));
    Bilgiler->addTab(SFaturalar, QStringLiteral("Faturalar"));
    Bilgiler->addTab(SGiderler, QStringLiteral("Giderler"));
    Bilgiler->addTab(SGneldurum, QStringLiteral("Genel Durum"));
    // The pages after the first start hidden; resultShown decides on 1 and 2 by whether they have
    // rows.
    for (int i = 1; i < 4; ++i)
        Bilgiler->setTabVisible(i, false);

    AktifAyrinti = new QAction(QStringLiteral("Ayrıntıları Göster"), Dbaktif);
    PasifAyrinti = new QAction(QStringLiteral("Ayrıntıları Göster"), DbPasif);
    Dbaktif->addAction(AktifAyrinti);
    DbPasif->addAction(PasifAyrinti);
    // The numbers are the Taraf values of AyrintilariGoster and the detail window: 1 for the
    // assets, 2 for the liabilities.
    connect(AktifAyrinti, &QAction::triggered, this, [this] { AyrintilariGoster(1); });
    connect(PasifAyrinti, &QAction::triggered, this, [this] { AyrintilariGoster(2); });
    finishFilters();
    resize(1000, 640);
}

// Builds take the product type from urunTipi_, not from the settings, so a setting changed later
// does not reach them through this window. Without a Params table the type is 0.
void TRGeneldur::firstShown() {
    // The product type of the stock summary, as the settings hold it now.
    urunTipi_ =
        Dm->DBK_Ormodb.tableExists(QStringLiteral("Params"))
            ? Dm->DBK_Ormodb.scalar(QStringLiteral("SELECT Gendururuntipi FROM Params")).toInt()
            : 0;
    Bilgiler->setTabVisible(3, false);
    clearFilters();
    Tarbas->setFocus();
}

void TRGeneldur::clearFilters() {
    Tarbas->setDate(QDate::currentDate());
    Tarbit->setDate(QDate::currentDate());
    EStokdeger->setCurrentIndex(0);
    RMevcut->setCurrentIndex(0);
}

// Positions 3 and 4 are the Fifo and Lifo entries of the constructor's list, counted from 0, so
// reordering that list changes what this test catches. Position 2, the last purchase price, passes
// without the inventory part.
bool TRGeneldur::parametersComplete() {
    // The valuation by FIFO or LIFO is the inventory's; without it those choices cannot run.
    if (EStokdeger->currentIndex() >= 3 && !EnvanterHesaplayiciVar()) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return true;
}

std::optional<ormo::reporting::ReportWindow::OffThreadBuild> TRGeneldur::offThreadBuild() {
    // Every area's lines off the window's thread, the box lines and the stock's after the rest
    // is shown: the totals once they are in. Meanwhile the lines, lists and totals of the build
    // before go (a part still writing them stops): the build rewrites the tables they read.
    kasaYazan_.stop();
    // The stock part is stopped second because the end of the box part starts it; in the other
    // order it could be started again after its own stop.
    stokYazan_.stop();
    // With stok_ empty, stokListele returns at once and cannot bring back the totals of the build
    // before.
    stok_.reset();
    Bilgiler->setCurrentIndex(0);
    for (int i = 1; i < 3; ++i)
        Bilgiler->setTabVisible(i, false);
    // A grid that has no GridModel yet gives null from the cast and is passed over.
    for (QTableView* g : {Dbaktif, DbPasif, DBGider})
        if (auto* m = qobject_cast<ormo::ui::GridModel*>(g->model()))
            m->clear();
    for (QLabel* l : {LAktiftoplam, LPasifToplam, LSermaye})
        l->clear();
    sonuc_ = {};
    auto hazirlanan = std::make_shared<Hazirlanan>();
    // The filter fields are read here, on the window's thread, because the work function runs on
    // another one and must not touch widgets. The box and stock parts use the same copy, so a date
    // changed in the meantime cannot mix two periods in one report.
    hazirlanan->filtre = GenelDurumFiltresi{.Tarbas = Tarbas->date(),
                                            .Tarbit = Tarbit->date(),
                                            .Stokdeger = EStokdeger->currentIndex(),
                                            .Mevcut = RMevcut->currentIndex(),
                                            .Uruntipi = urunTipi_};
    // The member and the work function share the record. The function captures its own pointer, so
    // its record stays alive even if the member is replaced or emptied while it runs.
    hazirlanan_ = hazirlanan;
    // The expenses of the period are grouped over all of them: read whole with the lines.
    const GenelDurumListesi gider = GenelDurumGiderListesi(
        Dm->DBK_Ormodb.dialect(), hazirlanan->filtre.Tarbas, hazirlanan->filtre.Tarbit);
    return OffThreadBuild{
        .work =
            [gider, hazirlanan](ormo::db::Connection& c, ormo::report::DataSet&) {
                hazirlanan->yerler = GenelDurumSatirlariHazirla(
                    c, hazirlanan->filtre, [gider, hazirlanan](ormo::db::Connection& on) {
                        // Runs on the connection handed to this callback, which need not be the
                        // one given to the work function.
                        ormo::db::Query q(on,
                                          gider.select + u' ' + gider.from + u' ' + gider.orderBy);
                        q.setForwardOnly(true);
                        for (auto it = gider.parameters.begin(); it != gider.parameters.end(); ++it)
                            q.bind(it.key(), it.value());
                        q.open();
                        // The rows go into the shared record and not into the grid, which only the
                        // window's thread may touch; resultShown lists them there.
                        hazirlanan->giderler = ormo::report::DataSet::fromQuery(q);
                    });
                return false;
            },
        // Every work table of both parts emptied at once, outside the build's transaction.
        .before = GenelDurumTablolariniBosalt,
        // The invoice list reads the company alone: its first page beside the lines.
        .firstPageBeside = true};
}

// Runs the box part and sees that the stock part follows. The stock part works from the places the
// box part returns, so the two can neither be swapped nor run side by side. The local pointer
// keeps the record alive for the worker when a new build resets stok_.
void TRGeneldur::kasaHazirla() {
    std::shared_ptr<Hazirlanan> h = stok_;
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    if (!ormo::db::BackgroundWork::possible(c)) {
        // No second connection reaches the company: both parts written here and now.
        try {
            // The wait window lives until the try block is left, also by an exception, so it is
            // gone before the error message opens.
            const WaitWindow wait(QStringLiteral("Rapor kayıtları hazırlanıyor..."));
            h->yerler = GenelDurumKasaHazirla(c, h->filtre, h->yerler);
            h->sonuc = GenelDurumStokHazirla(c, h->filtre, h->yerler);
        } catch (const ormo::db::DbError& e) {
            HataMesaj(e.message(), 10001);
        }
        // Reached after an error too: the lines written so far are listed, and if the stock part
        // did not get through, the totals stay as the record started with them.
        stokListele();
        return;
    }
    kasaYazan_.start(
        c,
        [h](ormo::db::Connection& on) {
            // The places are read and replaced in the shared record. The window's thread leaves
            // its contents alone until the end callback, so no lock is needed.
            h->yerler = GenelDurumKasaHazirla(on, h->filtre, h->yerler);
            return true;
        },
        this,
        [this](const QString& hata) {
            if (!hata.isEmpty()) {
                // An error stops the build: the lines written until then are listed.
                HataMesaj(hata, 10001);
                // Also empties stok_, as no stock part will follow to do it.
                stokListele();
                return;
            }
            // Lists the lines with the box part's in; stokListele lists them once more when the
            // stock's have joined them.
            satirlariListele();
            stokHazirla();
        });
}

// Started from the end callback of the box part, since it needs the places that part left in the
// record. It has no branch for a missing second connection because kasaHazirla has already dealt
// with that case.
void TRGeneldur::stokHazirla() {
    std::shared_ptr<Hazirlanan> h = stok_;
    stokYazan_.start(
        Dm->DBK_Ormodb,
        [h](ormo::db::Connection& on) {
            h->sonuc = GenelDurumStokHazirla(on, h->filtre, h->yerler);
            return true;
        },
        this,
        [this](const QString& hata) {
            // An error does not end the chain: stokListele still has to run, to list what was
            // written and release the record.
            if (!hata.isEmpty())
                HataMesaj(hata, 10001);
            stokListele();
        });
}

// The last step of a build, on success and on failure alike. Without a record there is nothing to
// show, for instance after a new build has reset stok_.
void TRGeneldur::stokListele() {
    if (!stok_)
        return;
    // The exchange empties stok_ while its temporary pointer keeps the record alive until the
    // result is copied, so a second call for the same build returns above.
    sonuc_ = std::exchange(stok_, nullptr)->sonuc;
    LAktiftoplam->setText(sonuc_.LAktiftoplam);
    LPasifToplam->setText(sonuc_.LPasifToplam);
    LSermaye->setText(sonuc_.LSermaye);
    satirlariListele();
}

// Blocks until both parts are through, so that the caller finds sonuc_ and the grids filled.
// setVariables and prepareReport both call it: whichever runs first does the waiting, and the
// other returns at once.
void TRGeneldur::stokBekle() {
    if (!stokHazirlaniyor())
        return;
    const WaitWindow wait(QStringLiteral("Rapor kayıtları hazırlanıyor..."));
    // The box part's end starts the stock part.
    kasaYazan_.finish();
    // Finished before the box part, this one might not have been started yet, and there would be
    // nothing to wait for.
    stokYazan_.finish();
}

// The order of the columns matters: satirlariListele hides 0, 3, 4 and 5 by position, which leaves
// Aciklama (1) and Tutar (2). A column added or moved here has to be followed there.
ormo::reporting::ReportWindow::QueryParts TRGeneldur::satirlar(const QString& tablo) const {
    QueryParts q;
    q.select = QStringLiteral("SELECT AnaKod, Aciklama, Tutar, Sermaye, Satirno, Sirano");
    q.from = QStringLiteral("FROM ") + Dm->DBK_Ormodb.work(tablo);
    q.orderBy = QStringLiteral("ORDER BY Satirno, Sirano");
    q.key = QStringLiteral("Sirano");
    return q;
}

ormo::reporting::ReportWindow::QueryParts TRGeneldur::buildQuery() {
    QueryParts q =
        parcalar(GenelDurumFaturaListesi(Dm->DBK_Ormodb.dialect(), Tarbas->date(), Tarbit->date()));
    // The customers who bought and paid are counted once the first are shown: the count asks it
    // of every customer, where the first page stops at its first ones.
    q.countAfterFirstRows = true;
    return q;
}

void TRGeneldur::resultShown() {
    // Taking the record out of the member means that a call without a new build behind it finds
    // null: the expense rows stay as they are, and the box and stock parts are not started again.
    std::shared_ptr<Hazirlanan> h = std::exchange(hazirlanan_, nullptr);
    if (h)
        listInto(*DBGider, std::move(h->giderler));
    Bilgiler->setTabVisible(1, resultRowCount() > 0);
    // The expense list's sum shares its field name with the invoice list's quantity.
    auto* giderModeli = static_cast<ormo::ui::GridModel*>(DBGider->model());
    // The caption is changed on a copy of the columns, which setColumns then puts back whole.
    // captionFor cannot do it, as it sees only the field name and answers "Miktar" for both lists.
    std::vector<ormo::ui::GridColumn> sutunlar = giderModeli->columns();
    for (ormo::ui::GridColumn& s : sutunlar)
        if (s.field == QLatin1StringView("ToplamMiktar"))
            s.caption = QStringLiteral("Toplam");
    giderModeli->setColumns(std::move(sutunlar));
    Bilgiler->setTabVisible(2, DBGider->model()->rowCount() > 0);
    satirlariListele();
    Bilgiler->setCurrentIndex(0);
    if (h) {
        // stok_ has to be set first, as kasaHazirla takes the record from there. The call stands
        // last because, without a second connection, it does not return until both parts are
        // written.
        stok_ = std::move(h);
        kasaHazirla();
    }
}

// Called when the build's rows are in, again after the box part and again with the totals, so the
// lines fill up step by step.
void TRGeneldur::satirlariListele() {
    listInto(*Dbaktif, satirlar(QStringLiteral("DGenduraktif")));
    listInto(*DbPasif, satirlar(QStringLiteral("DGendurpasif")));
    // "Açıklama" and "Tutar" show; the code and the order stay behind them.
    for (QTableView* tablo : {Dbaktif, DbPasif})
        for (int c : {0, 3, 4, 5})
            tablo->hideColumn(c);
}

// A field without an entry is returned as it is, so a new column still gets a heading.
QString TRGeneldur::captionFor(const QString& field) const {
    static const QHash<QString, QString> b = {
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama")},
        {QStringLiteral("Crsirano"), QStringLiteral("Cari No")},
        {QStringLiteral("Carikod"), QStringLiteral("Cari Kod")},
        {QStringLiteral("CariUnvan"), QStringLiteral("Ünvan")},
        {QStringLiteral("ToplamMiktar"), QStringLiteral("Miktar")},
        {QStringLiteral("ToplamAra"), QStringLiteral("Ara Toplam")},
        {QStringLiteral("ToplamKdv"), QStringLiteral("Kdv Toplamı")},
        {QStringLiteral("ToplamIskonto"), QStringLiteral("İskonto")},
        {QStringLiteral("ToplamTutar"), QStringLiteral("Tutar")},
        {QStringLiteral("ToplamTahsilat"), QStringLiteral("Tahsilat")},
        {QStringLiteral("Gidsirano"), QStringLiteral("Gider No")},
        {QStringLiteral("GiderKod"), QStringLiteral("Gider Kod")},
    };
    return b.value(field, field);
}

// The totals come from sonuc_, which stokListele fills, so the wait has to come before they are
// read; otherwise an early print would carry the result offThreadBuild emptied.
void TRGeneldur::setVariables(ormo::report::Report& Rapor) {
    stokBekle();
    Rapor.setVariable(QStringLiteral("Bastarih"), Tarbas->date());
    Rapor.setVariable(QStringLiteral("Bittarih"), Tarbit->date());
    Rapor.setVariable(QStringLiteral("AktifToplam"), sonuc_.AktifToplam);
    Rapor.setVariable(QStringLiteral("PasifToplam"), sonuc_.PasifToplam);
    Rapor.setVariable(QStringLiteral("PerSonelMaasToplami"), sonuc_.PersonelMaasToplami);
}

// The lines and expenses are taken from the grids, not from the tables, so they too are complete
// only after the wait.
void TRGeneldur::prepareReport(ormo::report::Report& Rapor) {
    stokBekle();
    Rapor.setDataSet(QStringLiteral("frFaturalar"), result());
    Rapor.setDataSet(QStringLiteral("frGiderler"), giderler());
    Rapor.setDataSet(QStringLiteral("frDBAktifler"), aktifler());
    Rapor.setDataSet(QStringLiteral("frDBPasifler"), pasifler());
}

// Does nothing when no line is current. A side other than 1 counts as the liabilities.
void TRGeneldur::AyrintilariGoster(int Taraf) {
    QTableView* g = Taraf == 1 ? Dbaktif : DbPasif;
    const auto* m = qobject_cast<const ormo::ui::GridModel*>(g->model());
    if (!m || !g->currentIndex().isValid())
        return;
    // The fields are set before exec because the detail window picks its list from them when it is
    // shown.
    TRGendurumayr ayrinti(this);
    ayrinti.Taraf = Taraf;
    ayrinti.AnaKod = m->value(g->currentIndex().row(), QStringLiteral("AnaKod")).toInt();
    ayrinti.Tarbas = Tarbas->date();
    ayrinti.Tarbit = Tarbit->date();
    ayrinti.exec();
}
