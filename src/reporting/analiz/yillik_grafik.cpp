/*
 * Builds a year of monthly in and out figures for one card in two work tables and reads them back
 * as sorted lists. The preparation empties both tables, sums the movements of each direction by
 * month into its own table, and then fills in missing months with zeros. The tables are the only
 * link between preparing and reading, so YillikGrafikOku returns what the last preparation on
 * those tables left there.
 */
#include "reporting/analiz/yillik_grafik.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/util/numbers_text_dates.h"

#include <QDate>
#include <algorithm>
#include <set>

namespace {

const QString kGirenler = QStringLiteral("Envtemp");
const QString kCikanlar = QStringLiteral("Envfiyats");

// The months that already have a row in the table, whatever their figure: a month with 0 counts as
// present.
std::set<int> aylar(ormo::db::Connection& c, const QString& tablo) {
    std::set<int> out;
    ormo::db::Query q(c, QStringLiteral("SELECT Stharkod FROM ") + c.work(tablo));
    for (q.open(); !q.eof(); q.next())
        out.insert(q.asInt(QStringLiteral("Stharkod")));
    return out;
}

void ayEkle(ormo::db::Connection& c, const QString& tablo, int Ay, double Miktar) {
    c.exec(QStringLiteral("INSERT INTO ") + c.work(tablo) +
               QStringLiteral(" (Stharkod, Miktar) VALUES (:Ay, :Miktar)"),
           {{QStringLiteral("Ay"), Ay}, {QStringLiteral("Miktar"), Miktar}});
}

// The month sums of one side, each rounded here: the engines round halves apart.
void topla(ormo::db::Connection& c, int Tur, int Sirano, int Yil, int Yon, const QString& tablo) {
    // Any kind other than 1 is read as a stock card.
    const bool cari = Tur == 1;
    const QString tarih = cari ? QStringLiteral("Tarih") : QStringLiteral("Sttarih");
    // The dialect supplies the month expression, and the same text goes into the select list and
    // GROUP BY through %1.
    const QString ay = c.dialect().monthOfDate(tarih);
    const QString sql =
        cari ? QStringLiteral("SELECT %1 AS Ay, SUM(Miktar) AS Toplam FROM Carihar WHERE "
                              "Crsirano = :Sirano AND Islem = :Yon AND Tarih >= :Bas AND Tarih < "
                              ":Son GROUP BY %1")
             : QStringLiteral("SELECT %1 AS Ay, SUM(Stadet) AS Toplam FROM Stokhar WHERE "
                              "Stsirano = :Sirano AND Stislem = :Yon AND Sttarih >= :Bas AND "
                              "Sttarih < :Son GROUP BY %1");
    ormo::db::Query q(c, sql.arg(ay));
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.bind(QStringLiteral("Yon"), Yon);
    // The end is exclusive: for 2024 the range is 1 January 2024 up to but not including 1 January
    // 2025, so a time of day on 31 December still counts.
    q.bindDate(QStringLiteral("Bas"), QDate(Yil, 1, 1));
    q.bindDate(QStringLiteral("Son"), QDate(Yil + 1, 1, 1));
    // The sums are collected first and the query closed, so no select is open while ayEkle
    // inserts.
    std::vector<GrafikAyi> satirlar;
    for (q.open(); !q.eof(); q.next())
        satirlar.push_back(
            {q.asInt(QStringLiteral("Ay")), Yuvarla(0, q.asDouble(QStringLiteral("Toplam")))});
    q.close();
    for (const GrafikAyi& s : satirlar)
        ayEkle(c, tablo, s.Ay, s.Miktar);
}

std::vector<GrafikAyi> oku(ormo::db::Connection& c, const QString& tablo) {
    std::vector<GrafikAyi> out;
    ormo::db::Query q(c, QStringLiteral("SELECT Stharkod, Miktar FROM ") + c.work(tablo));
    for (q.open(); !q.eof(); q.next())
        out.push_back({q.asInt(QStringLiteral("Stharkod")), q.asDouble(QStringLiteral("Miktar"))});
    // Twelve rows at most: put in month order here.
    std::sort(out.begin(), out.end(),
              [](const GrafikAyi& a, const GrafikAyi& b) { return a.Ay < b.Ay; });
    return out;
}

} // namespace

void EksikAylariTamamla(ormo::db::Connection& c, bool SifirAylar) {
    // Both sets are taken before the loop, so the zeros added below do not influence later
    // decisions. With months 1 and 3 in and 3 and 5 out, SifirAylar off adds 5 to the in table and
    // 1 to the out table; on, both get all twelve. A second call adds nothing.
    const std::set<int> giren = aylar(c, kGirenler), cikan = aylar(c, kCikanlar);
    for (int ay = 1; ay <= 12; ++ay) {
        const bool g = giren.count(ay) != 0, k = cikan.count(ay) != 0;
        if (!g && (SifirAylar || k))
            ayEkle(c, kGirenler, ay, 0);
        if (!k && (SifirAylar || g))
            ayEkle(c, kCikanlar, ay, 0);
    }
}

void YillikGrafikHazirla(ormo::db::Connection& c, int Tur, int Sirano, int Yil, bool SifirAylar,
                         const std::function<void(const QString&)>& Durum) {
    const auto durum = [&](const char* metin) {
        if (Durum)
            Durum(QString::fromUtf8(metin));
    };
    // Emptying belongs to the same block as filling, so a repeated run starts over and does not
    // double the months. Completion comes last because it compares the finished tables.
    ormo::db::runSave(c, [&] {
        durum("Dosyalar Temizleniyor...");
        for (const QString& t : {kGirenler, kCikanlar})
            c.exec(QStringLiteral("DELETE FROM ") + c.work(t));
        durum("Girenler Hesaplanıyor...");
        topla(c, Tur, Sirano, Yil, 1, kGirenler);
        durum("Çıkanlar Hesaplanıyor...");
        topla(c, Tur, Sirano, Yil, 2, kCikanlar);
        durum("Eksik Aylar Hazılanıyor...");
        EksikAylariTamamla(c, SifirAylar);
    });
}

YillikGrafik YillikGrafikOku(ormo::db::Connection& c) {
    return {oku(c, kGirenler), oku(c, kCikanlar)};
}
