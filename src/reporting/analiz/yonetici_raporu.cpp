/*
 * Computes the manager's charts from grouped selects over one calendar year. The select helpers
 * bind the year's limits and return maps from month to sum; the chart functions turn these into
 * two series with titles and, for two of the charts, a totals line. Where rounding happens
 * matters: invoice and contract sums stay exact until the chart is put together, while account
 * movements arrive already rounded by month.
 */
#include "reporting/analiz/yonetici_raporu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "shell/util/numbers_text_dates.h"

#include <QDate>

namespace {

// The month sums of a grouped select over the year (its month as Ay, its figure as Toplam),
// unrounded.
std::map<int, double> aylikToplamlar(ormo::db::Connection& c, const QString& sql, int Yil) {
    // The select must contain :Bas and :Son. The end is the first day of the next year and is
    // compared with <, so all of 31 December is included.
    ormo::db::Query q(c, sql);
    q.bindDate(QStringLiteral("Bas"), QDate(Yil, 1, 1));
    q.bindDate(QStringLiteral("Son"), QDate(Yil + 1, 1, 1));
    std::map<int, double> out;
    for (q.open(); !q.eof(); q.next())
        out[q.asInt(QStringLiteral("Ay"))] += q.asDouble(QStringLiteral("Toplam"));
    return out;
}

// Rounds each finished month sum, not the single entries. Months stay absent if they were absent.
std::map<int, double> yuvarlanmis(const std::map<int, double>& aylar) {
    std::map<int, double> out;
    for (const auto& [ay, t] : aylar)
        out[ay] = Yuvarla(0, t);
    return out;
}

double toplam(const std::map<int, double>& aylar) {
    double t = 0;
    for (const auto& a : aylar)
        t += a.second;
    return t;
}

QString tutar(double t) {
    return ormo::numeric::groupedNumber(t, 0);
}

// The invoices of the types, not cancelled (a missing mark is none).
std::map<int, double> faturalar(ormo::db::Connection& c, int Yil, const QString& turler) {
    // The type list is pasted into the text because one bound parameter cannot stand for a whole
    // IN list; the callers pass fixed literals. Both placeholders are filled in a single arg call,
    // so nothing in the month expression is taken for %2.
    const QString ay = c.dialect().monthOfDate(QStringLiteral("Ftarih"));
    return aylikToplamlar(
        c,
        QStringLiteral("SELECT %1 AS Ay, SUM(Faratoplam - Ffatgisktop) AS Toplam FROM Fatura "
                       "WHERE Ftur IN (%2) AND Ftarih >= :Bas AND Ftarih < :Son AND "
                       "COALESCE(Iptal, '') <> 'x' GROUP BY %1")
            .arg(ay, turler),
        Yil);
}

// The current-account movements of the types, per month, rounded.
std::map<int, double> hareketler(ormo::db::Connection& c, int Yil, const QString& turler) {
    const QString ay = c.dialect().monthOfDate(QStringLiteral("Tarih"));
    return yuvarlanmis(aylikToplamlar(
        c,
        QStringLiteral("SELECT %1 AS Ay, SUM(Miktar) AS Toplam FROM Carihar WHERE Tur IN (%2) "
                       "AND Tarih >= :Bas AND Tarih < :Son GROUP BY %1")
            .arg(ay, turler),
        Yil));
}

// The frame shared by the collection and payment charts; they differ in the title and in the
// movement types of each series.
YoneticiGrafigi odemeTahsilat(ormo::db::Connection& c, int Yil, const char* baslik,
                              const QString& nakit, const QString& cekSenet) {
    YoneticiGrafigi g;
    g.Baslik = {QString::fromUtf8(baslik)};
    g.EksenBasligi = QStringLiteral("Toplam (YTL)");
    g.Seri1Adi = QStringLiteral("Nakit-Havale");
    g.Seri2Adi = QStringLiteral("Çek-Senet");
    g.Seri1 = hareketler(c, Yil, nakit);
    g.Seri2 = hareketler(c, Yil, cekSenet);
    return g;
}

} // namespace

YoneticiGrafigi AlisSatisGrafigi(ormo::db::Connection& c, int Yil) {
    YoneticiGrafigi g;
    g.Baslik = {QStringLiteral("Aylara Göre Ürün Alış-Satış Tutarları"),
                QStringLiteral("(İskonto Dahil, Kdv Hariç, İade Faturaları Hariç)")};
    g.EksenBasligi = QStringLiteral("Tutar (YTL)");
    g.Seri1Adi = QStringLiteral("Alınan");
    g.Seri2Adi = QStringLiteral("Satılan");
    // Kept unrounded because both the bars and the year's total are derived from them. Two months
    // of 10.4 give bars of 10 and 10 but a total of 21, from 20.8.
    const std::map<int, double> alis = faturalar(c, Yil, QStringLiteral("1, 5"));
    const std::map<int, double> satis = faturalar(c, Yil, QStringLiteral("2, 6, 11"));
    const QString ay = c.dialect().monthOfDate(QStringLiteral("Tarih"));
    const std::map<int, double> sozlesme = aylikToplamlar(
        c,
        QStringLiteral("SELECT %1 AS Ay, SUM(Toplam - Isktop) AS Toplam FROM Sozlesme WHERE "
                       "Tarih >= :Bas AND Tarih < :Son GROUP BY %1")
            .arg(ay),
        Yil);
    g.Seri1 = yuvarlanmis(alis);
    g.Seri2 = yuvarlanmis(satis);
    // A month with contracts but no sales invoice is created at 0 by the map and then added to.
    // Sales of 100.4 and contracts of 50.4 show as 100 + 50 = 150, although the exact sum would
    // round to 151.
    for (const auto& [a, t] : yuvarlanmis(sozlesme))
        g.Seri2[a] += t;
    const double alisToplami = Yuvarla(0, toplam(alis));
    // Sales and contracts are rounded apart here too, but over the whole year, so this total may
    // differ from the sum of the bars.
    const double satisToplami = Yuvarla(0, toplam(satis)) + Yuvarla(0, toplam(sozlesme));
    g.Baslik << QStringLiteral("Alış Toplamı : ") + tutar(alisToplami) +
                    QStringLiteral("  -   Satış Toplamı : ") + tutar(satisToplami);
    return g;
}

YoneticiGrafigi TahsilatGrafigi(ormo::db::Connection& c, int Yil) {
    return odemeTahsilat(c, Yil, "Aylara Göre Tahsilat Değişimi", QStringLiteral("1, 48"),
                         QStringLiteral("17, 20"));
}

YoneticiGrafigi OdemeGrafigi(ormo::db::Connection& c, int Yil) {
    return odemeTahsilat(c, Yil, "Aylara Göre Ödeme Değişimi", QStringLiteral("2, 47"),
                         QStringLiteral("18, 21, 29, 42"));
}

YoneticiGrafigi TahsilatOdemeGrafigi(ormo::db::Connection& c, int Yil) {
    YoneticiGrafigi g;
    g.Baslik = {QStringLiteral("Aylara Göre Tahsilat-Ödeme Raporu")};
    g.EksenBasligi = QStringLiteral("Toplam (YTL)");
    // The series title as the dashboard has always shown it.
    g.Seri1Adi = QStringLiteral("Tahilat");
    g.Seri2Adi = QStringLiteral("Ödeme");
    // Each list holds the types of the matching single chart, cash and cheque alike, plus further
    // ones, so a bar here can exceed the two bars there together. The lists are separate literals:
    // a type added to one chart does not reach the other.
    g.Seri1 = hareketler(c, Yil, QStringLiteral("1, 11, 17, 20, 31, 40, 44, 48, 85"));
    g.Seri2 = hareketler(c, Yil, QStringLiteral("2, 12, 18, 21, 28, 29, 30, 42, 43, 47, 72"));
    // Adds figures that hareketler has already rounded, so the line agrees with the bars: two
    // months of 10.4 give 20.
    g.Baslik << QStringLiteral("Tahsilat Toplamı : ") + tutar(toplam(g.Seri1)) +
                    QStringLiteral("  - Ödeme Toplam : ") + tutar(toplam(g.Seri2));
    return g;
}
