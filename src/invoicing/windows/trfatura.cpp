/*
 * Lists invoices under a shared filter, or sums them by type for each salesperson or each entering
 * user. The report type box decides which: analiz() is asked when the query is built, when the
 * result is shown and when the report gets its variables. All queries take their conditions from
 * kosullar. For the invoice list, resultShown only stores the query for the totals per invoice
 * type; tipToplamlari runs it at the first need and afterwards returns the rows already loaded.
 * The export reads the invoice list through a query of its own.
 */
#include "invoicing/windows/trfatura.h"

#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/data/tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kFaturaListeSecimi = QStringLiteral(
    "SELECT Fatura.*, Fattip.Tipprompt, Fattip.Kisaadi, Carikart.Carikod, Carikart.Unvan, "
    "Carikart.Yetkili, Carikart.Vergi_da, Carikart.Vergi_no, Carikart.Borc, Carikart.Alacak, "
    "Personel.Perkod, Personel.Perissoy");
// The left joins keep an invoice whose account, type or salesperson is not found, with those
// columns null. The type totals in resultShown use inner joins and are stricter.
const QString kFaturaListeKaynagi = QStringLiteral(
    "FROM Fatura LEFT JOIN Carikart ON Fatura.Crsirano = Carikart.Crsirano LEFT JOIN Fattip ON "
    "Fatura.Ftur = Fattip.Fattip LEFT JOIN Personel ON Fatura.Fsatan = Personel.Persirano");

// One table serves the list, the type totals and the analyses. captionFor takes the first match,
// so a field name can have only one caption across all three.
const std::pair<const char*, const char*> kFaturaRaporBasliklari[] = {
    {"Fbelgeno", "Belge No"},
    {"Ftarih", "Tarih"},
    {"Carikod", "Cari Kod"},
    {"Unvan", "Ünvan"},
    {"Faciklama1", "Açıklama"},
    {"Fvade", "Vade"},
    {"Firsno", "İrsaliye No"},
    {"Firstar", "İrsaliye Tarihi"},
    {"Tipprompt", "Fatura Tipi"},
    {"Perissoy", "Personel"},
    {"Ftopmiktar", "Miktar Toplamı"},
    {"Faratoplam", "Ara Toplam"},
    {"Fkdvtop", "Kdv Toplamı"},
    {"Ffatgisktop", "İskonto Toplamı"},
    {"Ftutar", "Tutar"},
    // The type totals.
    {"Fattipi", "Fatura Tipi"},
    {"TopAraTutar", "Ara Tutar Toplamı"},
    {"TopIskonto", "İskonto Toplamı"},
    {"TopKdv", "Kdv Toplamı"},
    {"TopTutar", "Tutar Toplamı"},
    // The analyses.
    {"Perkod", "Kod"},
    {"Perisim", "Personel İsmi"},
    {"Fattip", "Fatura Tipi"},
    {"TopAratoplam", "Ara Toplam"},
    {"TopKdvtoplam", "Kdv Toplamı"},
    {"Acan", "Faturayı Giren"},
};

} // namespace

TRFatura::TRFatura(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Fatura Raporu"),
                         .kind = 14,
                         .placement = QStringLiteral("RFatura")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RFatura"));
    QWidget* sayfa = filterForm()->parentWidget();
    const FiltreSutunlari s = FiltreSutunlariEkle(sayfa, filterForm());
    Filtre = std::make_unique<FaturaRaporFiltresi>(
        sayfa, s.Sol, s.Sag, FaturaRaporFiltresi::Teslim | FaturaRaporFiltresi::Is,
        QStringLiteral(" Vade Aralığı "));
    RDurum = ormo::ui::comboField(
        sayfa, QStringLiteral("RDurum"),
        {QStringLiteral("Hepsi"), QStringLiteral("Kapanmış"), QStringLiteral("Açık")});
    s.Sag->addRow(QStringLiteral(" Durum "), RDurum);
    RRaportip = ormo::ui::comboField(sayfa, QStringLiteral("RRaportip"),
                                     {QStringLiteral("Fatura Raporu"),
                                      QStringLiteral("Fatura Analiz - Satıcıya Göre"),
                                      QStringLiteral("Fatura Analizi - Kullanıcıya Göre")});
    s.Sag->addRow(QStringLiteral(" Rapor Tipi "), RRaportip);
    // Both analyses use kind 78, as they deliver the same fields; only the plain invoice report
    // has kind 14.
    connect(RRaportip, &QComboBox::currentIndexChanged, this,
            [this](int i) { setReportKind(i == 0 ? 14 : 78); });
    setOrderings({{QStringLiteral("Tarih"), QStringLiteral("ORDER BY Fatura.Ftarih")},
                  {QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikart.Carikod")},
                  {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Carikart.Unvan")},
                  {QStringLiteral("Sıra Numarası (Giriş Sırası)"),
                   QStringLiteral("ORDER BY Carikart.Crsirano")},
                  {QStringLiteral("Vade"), QStringLiteral("ORDER BY Fatura.Fvade")},
                  {QStringLiteral("Belge Numarası"), QStringLiteral("ORDER BY Fatura.Fbelgeno")}});
    dateColumns_ << QStringLiteral("Ftarih") << QStringLiteral("Fvade") << QStringLiteral("Firstar")
                 << QStringLiteral("Teslimtarihi") << QStringLiteral("Actarih")
                 << QStringLiteral("Degtarih");
    DBFattip = ormo::ui::named(new QTableView, QStringLiteral("DBFattip"));
    DBFattip->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SFattip = ormo::ui::named(new QWidget, QStringLiteral("SFattip"));
    auto* l = new QVBoxLayout(SFattip);
    l->addWidget(DBFattip);
    Sayfalar->addTab(SFattip, QStringLiteral("Fatura Tipleri"));
    // Opening the page is one of the triggers for the stored totals query. The page is recognised
    // by its widget, so its position among the tabs does not matter.
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int i) {
        if (Sayfalar->widget(i) == SFattip)
            tipToplamlari();
    });
    finishFilters();
    resize(1180, 720);
}

void TRFatura::firstShown() {
    Filtre->Ac();
    Filtre->Cari->EKodbas->setFocus();
}

void TRFatura::clearFilters() {
    // The job, the closed state and the report type keep their choice.
    Filtre->Temizle();
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
}

void TRFatura::pickFor(QWidget* field) {
    Filtre->Sec(field, this);
}

// The first entry of RRaportip is the plain invoice list and each later one an analysis, so the
// order of the entries matters.
bool TRFatura::analiz() const {
    return RRaportip->currentIndex() > 0;
}

// Adds the closed state to the shared filter; index 0 adds no condition. An open invoice may hold
// null or an empty text, and in SQL a comparison with null is never true, so both cases have to be
// named.
void TRFatura::kosullar(QStringList& k, QVariantMap& p) const {
    Filtre->Kosullar(k, p);
    if (RDurum->currentIndex() == 1)
        k << QStringLiteral("Fatura.Kapanmis = 'K'");
    else if (RDurum->currentIndex() == 2)
        k << QStringLiteral("(Fatura.Kapanmis IS NULL OR Fatura.Kapanmis = '')");
}

// Kept apart from buildQuery because BaktarClick also needs the invoice list, whatever report type
// is chosen.
ormo::reporting::ReportWindow::QueryParts TRFatura::faturaListesi() const {
    QueryParts q{.select = kFaturaListeSecimi,
                 .from = kFaturaListeKaynagi,
                 .conditions = {},
                 .parameters = {},
                 .orderBy = {},
                 .key = QStringLiteral("Sirano")};
    kosullar(q.conditions, q.parameters);
    return q;
}

// Without an analysis this is the plain list. An analysis groups by person and invoice type, so a
// salesperson with invoices of two types gets two rows. The key stays empty, since a grouped row
// stands for many invoices and has no Sirano of its own.
ormo::reporting::ReportWindow::QueryParts TRFatura::buildQuery() {
    if (!analiz())
        return faturaListesi();
    QueryParts q;
    kosullar(q.conditions, q.parameters);
    // Per salesperson or per entering user and type. The types without invoices, joined from
    // the type table, would gather in one row without type or person: left out, as a filter
    // on the invoices' columns leaves them out.
    const bool satici = RRaportip->currentIndex() == 1;
    const QString grup = satici ? QStringLiteral("Fatura.Fsatan") : QStringLiteral("Fatura.Acan");
    // Both variants deliver Fsatan and Acan, the one not grouped by as a constant text, so the
    // field names do not depend on the analysis. Perkod, Perissoy and Kisaadi are not in the GROUP
    // BY and therefore need an aggregate; MIN takes one value from the group.
    q.select = QStringLiteral("SELECT ") +
               (satici ? QStringLiteral("Fatura.Fsatan, '' AS Acan")
                       : QStringLiteral("'' AS Fsatan, Fatura.Acan")) +
               QStringLiteral(", MIN(Personel.Perkod) AS Perkod, MIN(Personel.Perissoy) AS "
                              "Perisim, Fatura.Ftur, MIN(Fattip.Kisaadi) AS Fattip, "
                              "SUM(Fatura.Faratoplam) AS TopAratoplam, SUM(Fatura.Fkdvtop) AS "
                              "TopKdvtoplam, SUM(Fatura.Ftutar) AS TopTutar");
    q.from = QStringLiteral(
        "FROM Fattip LEFT JOIN Fatura ON Fatura.Ftur = Fattip.Fattip LEFT JOIN Personel ON "
        "Fatura.Fsatan = Personel.Persirano LEFT JOIN Carikart ON Fatura.Crsirano = "
        "Carikart.Crsirano");
    // The grouping travels in orderBy because it has to follow the conditions in the finished
    // statement. COUNT(Fatura.Sirano) skips nulls: a type without invoices comes out of the left
    // join as one row with a null Sirano, counts 0 and is dropped.
    q.orderBy = QStringLiteral("GROUP BY ") + grup +
                QStringLiteral(", Fatura.Ftur HAVING COUNT(Fatura.Sirano) > 0");
    return q;
}

// No work table is written here; this step matches the tabs to the report type. The analyses have
// no type totals, so their page is hidden.
void TRFatura::fillWorkTable() {
    // The pages of the report type chosen.
    Sayfalar->setTabVisible(Sayfalar->indexOf(SFattip), !analiz());
}

void TRFatura::resultShown() {
    if (analiz()) {
        GridSutunlariniGoster(
            RxRapor, resultColumns(),
            {"Perkod", "Perisim", "Fattip", "TopAratoplam", "TopKdvtoplam", "TopTutar", "Acan"});
        return;
    }
    GridSutunlariniGoster(RxRapor, resultColumns(),
                          {"Fbelgeno", "Ftarih", "Carikod", "Unvan", "Faciklama1", "Fvade",
                           "Firsno", "Firstar", "Tipprompt", "Perissoy", "Ftopmiktar", "Faratoplam",
                           "Fkdvtop", "Ffatgisktop", "Ftutar"});
    // The type totals under the same condition; an invoice without account is not in them.
    // They are summed when their page is shown or the report printed: a read of every invoice
    // of the filter, which the list's first rows do not wait for.
    QueryParts t;
    t.select = QStringLiteral(
        "SELECT Fatura.Ftur, SUM(Fatura.Faratoplam) AS TopAraTutar, SUM(Fatura.Ffatgisktop) AS "
        "TopIskonto, SUM(Fatura.Fkdvtop) AS TopKdv, SUM(Fatura.Ftutar) AS TopTutar, "
        "MIN(Fattip.Tipprompt) AS Fattipi, MIN(Fattip.Kisaadi) AS Fattipkisa, "
        "MIN(Fattip.Calistipi) AS Fatcalistipi");
    t.from = QStringLiteral("FROM Fatura INNER JOIN Fattip ON Fatura.Ftur = Fattip.Fattip INNER "
                            "JOIN Carikart ON Fatura.Crsirano = Carikart.Crsirano");
    kosullar(t.conditions, t.parameters);
    t.orderBy = QStringLiteral("GROUP BY Fatura.Ftur ORDER BY Fatura.Ftur");
    // Replaces a stored query that was never run, so the totals follow the filter of the latest
    // list and not of an earlier one.
    bekleyenTipToplamlari_ = std::move(t);
    // If the totals page is already in front, no tab change will come to trigger the load, and the
    // page would keep the old totals.
    if (Sayfalar->currentWidget() == SFattip)
        tipToplamlari();
}

// Runs the stored query at most once per listing and leaves its rows in DBFattip. Opening the
// page, setVariables and prepareReport all come through here, so whichever is first pays for the
// read and the others get the loaded rows.
ormo::report::DataSet TRFatura::tipToplamlari() {
    if (bekleyenTipToplamlari_) {
        listInto(*DBFattip, *bekleyenTipToplamlari_);
        // Cleared only after the rows are loaded: if listInto throws, the query is still stored
        // and the next call tries again.
        bekleyenTipToplamlari_.reset();
        GridSutunlariniGoster(DBFattip, rowsOf(*DBFattip).columns(),
                              {"Fattipi", "TopAraTutar", "TopIskonto", "TopKdv", "TopTutar"});
    }
    return rowsOf(*DBFattip);
}

QString TRFatura::gridTitle() const {
    return analiz() ? QStringLiteral("Satış Analizi") : QStringLiteral("Faturalar");
}

QString TRFatura::captionFor(const QString& field) const {
    for (const auto& [ad, baslik] : kFaturaRaporBasliklari)
        if (field.compare(QLatin1String(ad), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(baslik);
    return field;
}

// Passes the filter values and two sums to the layout of the invoice list; the analyses get none
// of these variables.
void TRFatura::setVariables(ormo::report::Report& Rapor) {
    if (analiz())
        return;
    Rapor.setVariable(QStringLiteral("BasTarih"), RaporTarihi(Filtre->Tarbas, QString()));
    Rapor.setVariable(QStringLiteral("BitTarih"), RaporTarihi(Filtre->Tarbit, QString()));
    Rapor.setVariable(QStringLiteral("Personel"), Filtre->Personel->Kod->text());
    Rapor.setVariable(QStringLiteral("Bascrkod"), Filtre->Cari->EKodbas->text());
    Rapor.setVariable(QStringLiteral("Bitcrkod"), Filtre->Cari->EKodbit->text());
    Rapor.setVariable(QStringLiteral("Bascrunv"), Filtre->Cari->EAdbas->text());
    Rapor.setVariable(QStringLiteral("Bitcrunv"), Filtre->Cari->EAdbit->text());
    // "Kdvor-1", "Kdvor-2", ... the rates in the order of their groups.
    ormo::db::Query k(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT Kdvorani FROM Kdvorans ORDER BY Kdvgrubu"));
    int n = 0;
    // n is raised before it is used, so numbering starts at 1. Groups with the rates 0, 10 and 20
    // give Kdvor-1 = 0, Kdvor-2 = 10 and Kdvor-3 = 20. The number is the position in the list, not
    // the group's key.
    for (k.open(); !k.eof(); k.next())
        Rapor.setVariable(QStringLiteral("Kdvor-%1").arg(++n), k.asInt(QStringLiteral("Kdvorani")));
    double giren = 0, cikan = 0;
    const ormo::report::DataSet t = tipToplamlari();
    // The working type decides the side, not the invoice type itself, so several invoice types can
    // add to one sum. Two types with Fatcalistipi 1 and totals of 500 and 200, and one with 2 and
    // 900, give GirFatTop 700 and CikFatTop 900.
    for (int i = 0; i < t.rowCount(); ++i) {
        const double tutar = t.value(i, QStringLiteral("TopTutar")).toDouble();
        (t.value(i, QStringLiteral("Fatcalistipi")).toInt() == 1 ? giren : cikan) += tutar;
    }
    Rapor.setVariable(QStringLiteral("GirFatTop"), giren);
    Rapor.setVariable(QStringLiteral("CikFatTop"), cikan);
}

// Calling tipToplamlari again after setVariables costs no second query, as the rows are already in
// DBFattip.
void TRFatura::prepareReport(ormo::report::Report& Rapor) {
    Rapor.setDataSet(QStringLiteral("FrDbRapor"), result());
    Rapor.setDataSet(QStringLiteral("frFattip"), tipToplamlari());
}

void TRFatura::BaktarClick() {
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    // Suggests the report's export name before the dialog opens, so the user can still change it.
    d.EDosyaadi->setText(exportName());
    // Any result but 1, the value of QDialog::Accepted, ends here before the list is queried or a
    // file is written.
    if (d.exec() != 1)
        return;
    // The invoice list in the chosen order, read a slice at a time as it is written.
    SorguyuDisaAktar(d, rowsOf(faturaListesi()));
}
