/*
 * Lists account movements in a grid and prints them with a running balance. hareketKaynagi turns
 * the filters into one FROM and WHERE text with its values, which the list, the totals and the
 * detail queries of the print share, so they cover the same selection. buildQuery also works out
 * the balance before the period and leaves it in devir_, which setVariables reads later; the query
 * therefore has to be built before the variables are set. prepareReport adds the detail rows and a
 * row hook that carries the balance from row to row.
 */
#include "accounts/windows/trayrchar.h"

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"
#include "shell/util/numbers_text_dates.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <utility>

namespace {

// The grid's columns, in their order; the others are printed only.
const char* const kGrid[] = {"Cariharkod", "Crsirano", "Carikod",    "Unvan",      "Yetkili",
                             "Carifisno",  "Tarih",    "Saat",       "Valor",      "Orijin",
                             "Giren",      "Cikan",    "Islem",      "Tur",        "Kisaadi",
                             "Tipprompt",  "Kasakod",  "Karsievrno", "Karsievrak", "Aciklama"};

// A movement's columns, its side in its own columns.
const QString kHareket = QStringLiteral(
    "SELECT Carihar.Cariharkod, Carihar.Crsirano, Carikart.Carikod, Carikart.Unvan, "
    "Carikart.Yetkili, Carihar.Carifisno, Carihar.Tarih, Carihar.Saat, Carihar.Valor, "
    "Chartip.Orijin, CASE WHEN Carihar.Islem = 1 THEN Carihar.Miktar ELSE 0 END AS Giren, CASE "
    "WHEN Carihar.Islem = 2 THEN Carihar.Miktar ELSE 0 END AS Cikan, Carihar.Islem, Carihar.Tur, "
    "Chartip.Kisaadi, Chartip.Tipprompt, Carihar.Kasakod, Carihar.Karsievrno, "
    "Carihar.Karsievrak, Carihar.Aciklama, Carihar.Ozelkod, Carihar.Digerhesap, Carihar.Iskodu, "
    "Carihar.Muhasebe, CASE WHEN Carihar.Islem = 1 THEN Carihar.Dovtutar ELSE 0 END AS "
    "GirDovmik, CASE WHEN Carihar.Islem = 2 THEN Carihar.Dovtutar ELSE 0 END AS Cikdovmik, "
    "Carihar.Dovkur");

// The opening row in the same columns, its values bound; its key an expression, which the
// list orders by as it does the movements' keys.
const QString kAcilis = QStringLiteral(
    "SELECT 0 * Carikart.Crsirano - 1 AS Cariharkod, Carikart.Crsirano, Carikart.Carikod, "
    "Carikart.Unvan, "
    "Carikart.Yetkili, 'Devir' AS Carifisno, :DevTarih AS Tarih, '..' AS Saat, :DevTarih AS "
    "Valor, '' AS Orijin, :DevGiren AS Giren, :DevCikan AS Cikan, :DevIslem AS Islem, 1 AS Tur, "
    "'Devir' AS Kisaadi, 'Devir' AS Tipprompt, '0' AS Kasakod, 0 AS Karsievrno, '0' AS "
    "Karsievrak, :DevAciklama AS Aciklama, '' AS Ozelkod, '0' AS Digerhesap, 0 AS Iskodu, '' AS "
    "Muhasebe, 0 AS GirDovmik, 0 AS Cikdovmik, 0 AS Dovkur FROM Carikart WHERE "
    "Carikart.Crsirano = :DevCari UNION ALL ");

} // namespace

TRAyrchar::TRAyrchar(QWidget* parent)
    : CariRaporPenceresi(*CariRaporAyarlari(QStringLiteral("TRAyrchar")), parent) {
    setObjectName(QStringLiteral("RAyrchar"));
    // Both columns hold dates as serial numbers, the form in which buildQuery binds them for the
    // opening row.
    dateColumns_ << QStringLiteral("Tarih") << QStringLiteral("Valor");
    QWidget* sayfa = filterForm()->parentWidget();
    QFormLayout* form = filterForm();
    Filtre = std::make_unique<CariFiltreBlogu>(sayfa, form, CariFiltreBlogu::Hareket);
    // Tarbas, Tarbit and EFisOzkod have no value before this call, so nothing above it may use
    // them.
    HareketTarihiVeOzelKodu(sayfa, form, Tarbas, Tarbit, EFisOzkod, 5);
    // buildQuery looks up its own order by the position of the chosen button. An ordering added or
    // moved here needs the same change in the array sira there, or a list with an opening row is
    // sorted wrongly or read past the array's end.
    setOrderings({{QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikart.Carikod")},
                  {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Carikart.Unvan")},
                  {QStringLiteral("Tarih"), QStringLiteral("ORDER BY Carihar.Tarih")},
                  {QStringLiteral("Sıra Numarası (Giriş Sırası)"),
                   QStringLiteral("ORDER BY Carihar.Cariharkod")}});
    finishFilters();
    resize(900, 700);
}

void TRAyrchar::firstShown() {
    Filtre->GruplariAc(Dm->DBK_Ormodb);
    Filtre->EKodbas->setFocus();
}

void TRAyrchar::clearFilters() {
    Filtre->Temizle();
    EFisOzkod->clear();
    // An empty date means no bound. Without a valid start, buildQuery also leaves out the opening
    // row.
    Tarbas->setDate({});
    Tarbit->setDate({});
    // Goes back to the first ordering, by account code.
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
}

void TRAyrchar::pickFor(QWidget* field) {
    Filtre->Sec(field, this);
}

// Collects the conditions in k and their values in p under matching names, then joins the
// conditions with AND. The text is of use only together with p: a caller has to bind those values
// before it opens its query.
QString TRAyrchar::hareketKaynagi(QVariantMap& p, const QString& Siralama,
                                  QueryParts* Sinirlar) const {
    // Islem 1 is the incoming side and 2 the outgoing one, as in the columns Giren and Cikan. As
    // this condition is there whatever the filters hold, the WHERE is never empty.
    QStringList k{QStringLiteral("Carihar.Islem IN (1, 2)")};
    TarihAraligi(k, p, HareketTarihiSartta(Siralama), Tarbas, Tarbit, QStringLiteral("Tar"));
    // sinir is a function that reads further values from the database. A caller that passes
    // Sinirlar gets it handed over to run later; for the others it runs at once, because they bind
    // p straight after this call.
    if (auto sinir = DonemSiniri(k, Siralama, Tarbas, Tarbit); sinir && Sinirlar)
        Sinirlar->readValues = std::move(sinir);
    else if (sinir)
        sinir(Dm->DBK_Ormodb, p);
    Filtre->Kosullar(k, p);
    // The movement's special code, as the movement totals filter it.
    if (!EFisOzkod->text().isEmpty()) {
        // The code is bound as a value and not written into the text, so quotes in it do no harm
        // to the statement.
        k << QStringLiteral("Carihar.Ozelkod = :Fisozkod");
        p.insert(QStringLiteral("Fisozkod"), EFisOzkod->text());
    }
    // The inner join leaves out movements without an account card. The left join keeps a movement
    // whose type is not in Chartip, with the type's columns null. Which column leads to the card
    // depends on the order chosen.
    return QStringLiteral("FROM (Carihar INNER JOIN Carikart ON Carikart.Crsirano = ") +
           HareketinHesabi(Siralama) +
           QStringLiteral(") LEFT JOIN Chartip ON Chartip.Carhartip = Carihar.Tur WHERE ") +
           k.join(QStringLiteral(" AND "));
}

int TRAyrchar::acilisHesabi() const {
    const QString kod = Filtre->EKodbas->text();
    // A range from 120 to 120 names one account and goes on to the lookup; 120 to 130, or an empty
    // start, gives 0 and so no opening row.
    if (kod.isEmpty() || kod != Filtre->EKodbit->text())
        return 0;
    return Dm->DBK_Ormodb
        .scalar(QStringLiteral("SELECT Crsirano FROM Carikart WHERE Carikod = :Kod"),
                {{QStringLiteral("Kod"), kod}})
        .toInt();
}

// Builds the list's query in one of two shapes: the movements alone, or the opening row joined to
// them by UNION ALL when the balance before the period is not 0.
ormo::reporting::ReportWindow::QueryParts TRAyrchar::buildQuery() {
    QueryParts q;
    q.key = QStringLiteral("Cariharkod");
    q.select = kHareket;
    q.from = hareketKaynagi(q.parameters, chosenOrder(), &q);
    // Reset on each run, or the opening balance of an earlier selection would get into this one's
    // print.
    devir_ = 0;
    const int hesap = acilisHesabi();
    if (hesap != 0 && Tarbas->date().isValid()) {
        // Incoming amounts count as plus and outgoing ones as minus, over the movements before the
        // start date. With 1,500 in and 400 out, devir_ is 1,100. The other filters, such as the
        // special code, play no part in this sum.
        devir_ = Dm->DBK_Ormodb
                     .scalar(QStringLiteral("SELECT SUM(CASE WHEN Islem = 1 THEN Miktar WHEN "
                                            "Islem = 2 THEN -Miktar ELSE 0 END) FROM Carihar "
                                            "WHERE Crsirano = :K AND Tarih < :Bas"),
                             {{QStringLiteral("K"), hesap},
                              {QStringLiteral("Bas"), ormo::db::toSerial(Tarbas->date())}})
                     .toDouble();
    }
    if (devir_ == 0) {
        // A row of the period for the grid's fields over the date's index, the same values
        // bound. With the opening row the list reads its first row first, at once.
        q.anyRowSource = TarihDizinindenKaynak(q.from, chosenOrder());
    } else {
        // The opening row first: among equal rows the earlier select leads.
        const QDate gun = Tarbas->date().addDays(-1);
        // kAcilis ends in UNION ALL, so it has to stand first, and both selects must keep the same
        // columns in the same order. A column added to kHareket needs its counterpart in kAcilis.
        q.select = kAcilis + kHareket;
        q.parameters.insert(QStringLiteral("DevCari"), hesap);
        // The opening row is dated one day before the start, so in date order it comes before the
        // movements of the period.
        q.parameters.insert(QStringLiteral("DevTarih"), ormo::db::toSerial(gun));
        // The balance goes to one side, without a sign. For -250, DevGiren is 0, DevCikan is 250
        // and DevIslem is 2; for 250 it is the other way round, with DevIslem 1.
        q.parameters.insert(QStringLiteral("DevGiren"), devir_ > 0 ? devir_ : 0.0);
        q.parameters.insert(QStringLiteral("DevCikan"), devir_ < 0 ? -devir_ : 0.0);
        q.parameters.insert(QStringLiteral("DevIslem"), devir_ > 0 ? 1 : 2);
        q.parameters.insert(
            QStringLiteral("DevAciklama"),
            QString(ormo::shortDateText(gun) + QStringLiteral(" Tarihinden Devir Toplamı")));
        // One account: its code and title are those of every row, its movements in entry order.
        static const char* const sira[] = {"Cariharkod", "Cariharkod", "Tarih", "Cariharkod"};
        // The orderings of the constructor name columns with their table, which an ORDER BY over a
        // UNION cannot use; it has to name result columns. The position of the checked button
        // picks the replacement, and with none checked the key is used. The opening row's key is 0
        // * Crsirano - 1 = -1, which puts it ahead of positive keys.
        const auto dugmeler = RSiralama->findChildren<QRadioButton*>();
        int secili = 0;
        for (int i = 0; i < dugmeler.size(); ++i)
            if (dugmeler[i]->isChecked())
                secili = i;
        q.orderBy = QStringLiteral("ORDER BY ") + QLatin1String(sira[secili]);
    }
    return q;
}

// Hides the columns that serve the print alone, such as Ozelkod and Dovkur. The base class goes
// first, and position i in resultColumns is taken as column i of the grid.
void TRAyrchar::resultShown() {
    CariRaporPenceresi::resultShown();
    const QStringList sutunlar = resultColumns();
    for (int i = 0; i < sutunlar.size(); ++i) {
        bool gosterilir = false;
        for (const char* g : kGrid)
            gosterilir =
                gosterilir || sutunlar[i].compare(QLatin1String(g), Qt::CaseInsensitive) == 0;
        RxRapor->setColumnHidden(i, !gosterilir);
    }
}

// Sets the values that hold for the whole report, before its rows are walked.
void TRAyrchar::setVariables(ormo::report::Report& Rapor) {
    // These four are starting values; the row hook of prepareReport overwrites them at each row.
    Rapor.setVariable(QStringLiteral("Fatmiktop"), 0.0);
    Rapor.setVariable(QStringLiteral("SatirToplam"), 0.0);
    Rapor.setVariable(QStringLiteral("Bakiye"), 0.0);
    Rapor.setVariable(QStringLiteral("BakiyeFlag"), QStringLiteral("A"));
    // Taken from devir_ as the last buildQuery left it, split into two sides like the opening row.
    Rapor.setVariable(QStringLiteral("DevGir"), devir_ > 0 ? devir_ : 0.0);
    Rapor.setVariable(QStringLiteral("DevCik"), devir_ < 0 ? -devir_ : 0.0);
    QVariantMap p;
    // hareketKaynagi fills p while this query is being constructed, so the loop that binds p has
    // to come after it. The sums cover the movements of the selection without the opening balance,
    // which the report gets in DevGir and DevCik.
    ormo::db::Query t(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT SUM(CASE WHEN Carihar.Islem = 1 THEN Carihar.Miktar "
                                     "ELSE 0 END) AS G, SUM(CASE WHEN Carihar.Islem = 2 THEN "
                                     "Carihar.Miktar ELSE 0 END) AS C ") +
                          hareketKaynagi(p));
    for (auto it = p.begin(); it != p.end(); ++it)
        t.bind(it.key(), it.value());
    t.open();
    Rapor.setVariable(QStringLiteral("Girentoplam"), t.asDouble(QStringLiteral("G")));
    Rapor.setVariable(QStringLiteral("Cikantoplam"), t.asDouble(QStringLiteral("C")));
    // Both stay 0 when the start code is empty or no card has it.
    double borc = 0, alacak = 0;
    if (!Filtre->EKodbas->text().isEmpty()) {
        ormo::db::Query k(Dm->DBK_Ormodb, QStringLiteral("SELECT Borc, Alacak FROM Carikart WHERE "
                                                         "Carikod = :Kod"));
        k.bind(QStringLiteral("Kod"), Filtre->EKodbas->text());
        k.open();
        if (!k.eof()) {
            borc = k.asDouble(QStringLiteral("Borc"));
            alacak = k.asDouble(QStringLiteral("Alacak"));
        }
    }
    Rapor.setVariable(QStringLiteral("Sonborc"), borc);
    Rapor.setVariable(QStringLiteral("Sonalacak"), alacak);
}

namespace {

// Runs one detail query and returns its rows as a data set; Tarihler names the columns that hold
// dates. The values are bound and the reading mode is set before the query is opened.
ormo::report::DataSet oku(const QString& Sql, const QVariantMap& Deger,
                          const QStringList& Tarihler = {}) {
    ormo::db::Query q(Dm->DBK_Ormodb, Sql);
    for (auto it = Deger.begin(); it != Deger.end(); ++it)
        q.bind(it.key(), it.value());
    q.setReadWhole(true);
    q.open();
    return ormo::report::DataSet::fromQuery(q, Tarihler);
}

} // namespace

// Puts the same movement selection as a subquery into three queries, each with all the values of
// p. The two detail sets keep Fcrhar and Bordrono among their columns, which tie a detail row to
// its movement.
void TRAyrchar::prepareReport(ormo::report::Report& Rapor) {
    QVariantMap p;
    const QString kaynak = hareketKaynagi(p);
    // The lines of the invoices the movements of the selection posted, under their movement.
    Rapor.setDataSet(
        QStringLiteral("frFatAyrinti"),
        oku(QStringLiteral("SELECT Fatsatir.*, Fatura.Fcrhar, Fatura.Fbelgeno, Fatura.Ftarih, "
                           "Stokkart.Stokkod, Stokkart.Stokadi, Stokkart.Barkod, Stokkart.Birim "
                           "FROM (Fatsatir INNER JOIN Fatura ON Fatsatir.Ffatsirano = "
                           "Fatura.Sirano) LEFT JOIN Stokkart ON Fatsatir.FsStsirano = "
                           "Stokkart.Stsirano WHERE Fatura.Fcrhar IN (SELECT Carihar.Cariharkod ") +
                kaynak + QStringLiteral(") ORDER BY Fatsatir.Ffatsirano, Fatsatir.FsSatirno"),
            p, {QStringLiteral("Ftarih")}));
    // The cheques of the bordereaux the movements name, under their movement.
    Rapor.setDataSet(
        QStringLiteral("frDbCekset"),
        oku(QStringLiteral("SELECT Cek.*, Borbas.Bordrono, Cekdurtip.Kisaadi, Cekdurtip.Tipprompt "
                           "FROM (Cek INNER JOIN Borbas ON Cek.Cbordrono = Borbas.Sirano) INNER "
                           "JOIN Cekdurtip ON (Cek.Cdurum = Cekdurtip.Cekdurtip) AND (Cek.Ctur = "
                           "Cekdurtip.Cektip) WHERE Borbas.Bordrono IN (SELECT "
                           "Carihar.Karsievrak ") +
                kaynak + QStringLiteral(") ORDER BY Cek.Csirano"),
            p, {QStringLiteral("Cvade")}));
    // Each invoice's line quantity, in one grouped read.
    QHash<int, double> miktar;
    {
        ormo::db::Query q(Dm->DBK_Ormodb,
                          QStringLiteral("SELECT Fatsatir.Ffatsirano, SUM(Fatsatir.FsMiktar) AS "
                                         "Miktop FROM Fatsatir WHERE Fatsatir.Ffatsirano IN "
                                         "(SELECT Carihar.Karsievrno ") +
                              kaynak + QStringLiteral(") GROUP BY Fatsatir.Ffatsirano"));
        for (auto it = p.begin(); it != p.end(); ++it)
            q.bind(it.key(), it.value());
        // An invoice without lines gets no entry here; the hook then falls back to 0.
        for (q.open(); !q.eof(); q.next())
            miktar.insert(q.asInt(QStringLiteral("Ffatsirano")),
                          q.asDouble(QStringLiteral("Miktop")));
    }
    // One running balance over the whole report, its side and the row's invoice quantity.
    Rapor.setRowHook(QStringLiteral("frDbRapor"), [miktar](const ormo::report::DataSet& d,
                                                           int satir, QVariantMap& v) {
        // For rows with 100 in and then 130 out, the total goes from 100 to -30. The first row
        // gives Bakiye 100 with flag A, the second Bakiye 30 with flag B. A total of exactly 0
        // gets flag B.
        const double fark = d.value(satir, QStringLiteral("Giren")).toDouble() -
                            d.value(satir, QStringLiteral("Cikan")).toDouble();
        // Row 0 ignores the stored total, so going through the rows again starts from nothing and
        // not from the last balance. An opening row has its amount in Giren or Cikan, so it enters
        // the balance like a movement.
        const double toplam =
            (satir == 0 ? 0 : v.value(QStringLiteral("SatirToplam")).toDouble()) + fark;
        v.insert(QStringLiteral("SatirToplam"), toplam);
        v.insert(QStringLiteral("BakiyeFlag"),
                 toplam > 0 ? QStringLiteral("A") : QStringLiteral("B"));
        v.insert(QStringLiteral("Bakiye"), toplam > 0 ? toplam : 0 - toplam);
        // The hook has its own copy of miktar, because the local one is gone once prepareReport
        // returns.
        v.insert(QStringLiteral("Fatmiktop"),
                 miktar.value(d.value(satir, QStringLiteral("Karsievrno")).toInt(), 0.0));
    });
}
