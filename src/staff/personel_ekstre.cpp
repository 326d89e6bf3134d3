/*
 * Builds an employee's statement from the Perhar rows: the totals, the listing and, for a long
 * statement, the day on which a part ends. Totals and carried-over balance come from one summing
 * query, so both agree on direction and rounding. The upper date bound is the day after the last
 * one, exclusive, so a movement with a time of day on the last day still counts. The listing stays
 * open on the caller's query; the other reads close it when done.
 */
#include "staff/personel_ekstre.h"

#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"

#include <algorithm>
#include <tuple>
#include <utility>

using ormo::db::Query;

namespace {

// The sums of both directions of the employee (Phislem 1, then 2), from Bas (null: the first)
// to the day before SonrakiGun, in one pass over the employee's rows.
std::pair<double, double> toplamlar(Query& q, int Persirano, const QDate& Bas,
                                    const QDate& SonrakiGun) {
    q.close();
    q.setSql(QStringLiteral("SELECT SUM(CASE WHEN Phislem = 1 THEN PhMiktar ELSE 0 END) AS "
                            "Alacak, SUM(CASE WHEN Phislem = 2 THEN PhMiktar ELSE 0 END) AS Borc "
                            "FROM Perhar WHERE Persirano = :Persirano AND PhTarih < :SonrakiGun") +
             (Bas.isValid() ? QStringLiteral(" AND PhTarih >= :Bas") : QString()));
    q.bind(QStringLiteral("Persirano"), Persirano)
        .bindDate(QStringLiteral("SonrakiGun"), SonrakiGun);
    // The bound is in the text only for a valid Bas, so the bind has to follow the same test.
    if (Bas.isValid())
        q.bindDate(QStringLiteral("Bas"), Bas);
    q.open();
    // The pair starts at 0 and 0, which is what remains if no row comes back.
    std::pair<double, double> t;
    if (!q.eof())
        t = {Yuvarla(2, q.asDouble(QStringLiteral("Alacak"))),
             Yuvarla(2, q.asDouble(QStringLiteral("Borc")))};
    q.close();
    return t;
}

} // namespace

PersonelEkstreToplami PersonelEkstreToplamlari(Query& Sorgu, const PersonelEkstreIstegi& Istek) {
    const QDate bas = Istek.Devir ? QDate() : Istek.Bastar;
    // Bittar 31 March gives 1 April, so a movement of 31 March 17:30 is inside.
    const QDate sonraki = Istek.Bittar.addDays(1);
    PersonelEkstreToplami t;
    std::tie(t.Alacak, t.Borc) = toplamlar(Sorgu, Istek.Persirano, bas, sonraki);
    // The sign is the reverse of the carried balance in PersonelEkstreAc: Alacak 1500 and Borc 400
    // give -1100 here and 1100 there.
    t.Bakiye = Yuvarla(2, t.Borc - t.Alacak);
    return t;
}

void PersonelEkstreAc(Query& Sorgu, const PersonelEkstreIstegi& Istek) {
    double devir = 0;
    if (Istek.Devir) {
        // Bastar is the exclusive end here, so a movement on that day is listed in the range and
        // not counted in the carried balance as well.
        const auto [alacak, borc] = toplamlar(Sorgu, Istek.Persirano, {}, Istek.Bastar);
        devir = Yuvarla(2, alacak - borc);
    }
    // The range comes first, so that its columns give the union its column types.
    QString sql = QStringLiteral(
        "SELECT h.Perharkod AS Perharkod, h.PhFisno AS Phfisno, p.Perkod AS Perkod, p.Perissoy AS "
        "Perissoy, h.PhTarih AS PhTarih, h.Phsaat AS PhSaat, t.Tipprompt AS Tipprompt, t.Kisaadi "
        "AS Kisaadi, h.Phaciklama AS PhAciklama, h.Phozelkod AS Ozelkod, CASE WHEN h.Phislem = 2 "
        "THEN h.PhMiktar ELSE 0 END AS Cikan, CASE WHEN h.Phislem = 1 THEN h.PhMiktar ELSE 0 END "
        "AS Giren FROM (Perhar h INNER JOIN Personel p ON p.Persirano = h.Persirano) LEFT JOIN "
        "Phartip t ON t.Perhartip = h.PhTur WHERE h.Persirano = :Persirano AND h.Phislem IN (1, "
        "2) AND h.PhTarih >= :Bas AND h.PhTarih < :SonrakiGun");
    // The rounding above lets a balance that cancels out compare equal to 0, and then no row is
    // added. A union matches columns by position, so this list must keep the order of the one
    // above.
    if (devir != 0)
        sql += QStringLiteral(" UNION ALL SELECT 0, 'Devir', :Perkod, :Perissoy, :Devirtarih, "
                              "'..', 'Devir', 'Devir', :Devirack, '', :DevirCikan, :DevirGiren");
    sql += QStringLiteral(" ORDER BY PhTarih, Perharkod");
    Sorgu.close();
    Sorgu.setSql(sql);
    Sorgu.bind(QStringLiteral("Persirano"), Istek.Persirano)
        .bindDate(QStringLiteral("Bas"), Istek.Bastar)
        .bindDate(QStringLiteral("SonrakiGun"), Istek.Bittar.addDays(1));
    if (devir != 0) {
        // The day before sorts the carried row ahead of the range. A balance of 300 fills
        // DevirGiren, one of -300 fills DevirCikan with 300, and the other column is 0.
        const QDate gun = Istek.Bastar.addDays(-1);
        Sorgu.bind(QStringLiteral("Perkod"), Istek.Perkod)
            .bind(QStringLiteral("Perissoy"), Istek.Perissoy)
            .bindDate(QStringLiteral("Devirtarih"), gun)
            .bind(QStringLiteral("Devirack"),
                  QString(ormo::shortDateText(gun) + QStringLiteral(" Tarihinden Devir Toplamı")))
            .bind(QStringLiteral("DevirCikan"), devir > 0 ? 0.0 : 0 - devir)
            .bind(QStringLiteral("DevirGiren"), devir > 0 ? devir : 0.0);
    }
    Sorgu.open();
}

// Skips Satir - 1 movements in date order and takes the day of the next: Satir 500 gives OFFSET
// 499, the day of the 500th. Since that day is taken whole, a part can hold more than Satir
// movements, and the next part has to start on the day after.
QDate PersonelEkstreParcaSonu(Query& Sorgu, int Persirano, const QDate& Bas, const QDate& Bittar,
                              int Satir) {
    // Read from the index over the employee and the date alone.
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("SELECT PhTarih FROM Perhar WHERE Persirano = :Persirano AND "
                                "PhTarih >= :Bas AND PhTarih < :SonrakiGun ORDER BY PhTarih LIMIT "
                                "1 OFFSET %1")
                     .arg(std::max(0, Satir - 1)));
    Sorgu.bind(QStringLiteral("Persirano"), Persirano)
        .bindDate(QStringLiteral("Bas"), Bas)
        .bindDate(QStringLiteral("SonrakiGun"), Bittar.addDays(1));
    Sorgu.open();
    // With fewer than Satir movements left, the part runs to Bittar.
    const QDate son = Sorgu.eof() ? Bittar : Sorgu.asDate(QStringLiteral("PhTarih"));
    Sorgu.close();
    return std::min(son, Bittar);
}
