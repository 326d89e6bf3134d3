/*
 * Builds one year's month-by-month table of incoming, outgoing and running balance for a stock
 * card, an account or a bank, and steps through the cards it can be shown for. The stock and
 * account tables sum their movements in SQL by month and direction, the bank table takes its
 * months ready from BankaAylikBakiyeleri; all three then pass through bakiyeler. The card
 * functions share one query shape, filled from the table and column names that AylikKartSirasi
 * returns.
 */
#include "reporting/analiz/aylik_durum.h"

#include "cashbank/banka_bakiye.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QDate>
#include <algorithm>

namespace {

// The aliases let kart() read a row the same way whatever the table. Table and column names cannot
// be bound as parameters, so they are put in as text; callers append their own WHERE and bind the
// values.
QString kartSecimi(const KartSirasi& t) {
    return QStringLiteral("SELECT %1 AS Sirano, %2 AS Sira, %3 AS Kod, %4 AS Ad FROM %5")
        .arg(QLatin1String(t.Anahtar), QLatin1String(t.Sira), QLatin1String(t.Kod),
             QLatin1String(t.Ad), QLatin1String(t.Tablo));
}

AylikKart kart(const ormo::db::Query& q) {
    return {q.asInt(QStringLiteral("Sirano")), q.asText(QStringLiteral("Sira")),
            q.asText(QStringLiteral("Kod")), q.asText(QStringLiteral("Ad"))};
}

// Son is the first day of the next year and is compared with <, so a movement at any hour of 31
// December still counts.
QVariantMap yilAraligi(int Yil) {
    return {{QStringLiteral("Bas"), QDate(Yil, 1, 1)},
            {QStringLiteral("Son"), QDate(Yil + 1, 1, 1)}};
}

// The running balance from 0 before January.
void bakiyeler(AylikDurum& d) {
    // With 100 in and 30 out in January and only 20 out in February, the balances are 70 and 50. A
    // month without movements repeats the balance before it, so this must run after all months are
    // filled.
    double onceki = 0;
    for (AylikSatir& s : d) {
        s.Bakiye = s.Giren + onceki - s.Cikan;
        onceki = s.Bakiye;
    }
}

} // namespace

AylikDurum AylikDurumStok(ormo::db::Connection& c, int Stsirano, int Yil, int Crsirano) {
    const QString ay = c.dialect().monthOfDate(QStringLiteral("Sttarih"));
    QVariantMap p = yilAraligi(Yil);
    p.insert(QStringLiteral("Stsirano"), Stsirano);
    QString kosul;
    // A Crsirano of 0 leaves the condition out and sums the movements of every account.
    if (Crsirano != 0) {
        kosul = QStringLiteral(" AND Crsirano = :Crsirano");
        p.insert(QStringLiteral("Crsirano"), Crsirano);
    }
    // Tutar multiplies before summing: 2 pieces at 10 and 3 at 20 give 80. The grouping yields at
    // most one row per month and Stislem.
    ormo::db::Query q(c, QStringLiteral("SELECT %1 AS Ay, Stislem, SUM(Stadet) AS Miktar, "
                                        "SUM(Stfiyat * Stadet) AS Tutar FROM Stokhar WHERE "
                                        "Stsirano = :Stsirano AND Stislem IN (1, 2) AND Sttarih "
                                        ">= :Bas AND Sttarih < :Son%2 GROUP BY %1, Stislem")
                             .arg(ay, kosul));
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.bind(it.key(), it.value());
    AylikDurum d{};
    for (q.open(); !q.eof(); q.next()) {
        // Months count from 1 and rows from 0, so March lands at index 2. Months with no row keep
        // their zeros.
        AylikSatir& s = d.at(static_cast<size_t>(q.asInt(QStringLiteral("Ay")) - 1));
        const double miktar = q.asDouble(QStringLiteral("Miktar"));
        const double tutar = q.asDouble(QStringLiteral("Tutar"));
        if (q.asInt(QStringLiteral("Stislem")) == 1) {
            s.Giren = miktar;
            s.GirenTutar = tutar;
        } else {
            s.Cikan = miktar;
            s.CikanTutar = tutar;
        }
    }
    bakiyeler(d);
    return d;
}

AylikDurum AylikDurumCari(ormo::db::Connection& c, int Crsirano, int Yil) {
    const QString ay = c.dialect().monthOfDate(QStringLiteral("Tarih"));
    ormo::db::Query q(c, QStringLiteral("SELECT %1 AS Ay, Islem, SUM(Miktar) AS Miktar FROM "
                                        "Carihar WHERE Crsirano = :Crsirano AND Islem IN (1, 2) "
                                        "AND Tarih >= :Bas AND Tarih < :Son GROUP BY %1, Islem")
                             .arg(ay));
    const QVariantMap p = yilAraligi(Yil);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.bind(it.key(), it.value());
    q.bind(QStringLiteral("Crsirano"), Crsirano);
    AylikDurum d{};
    for (q.open(); !q.eof(); q.next()) {
        // One row per month and direction, so assigning is enough and nothing needs adding up.
        AylikSatir& s = d.at(static_cast<size_t>(q.asInt(QStringLiteral("Ay")) - 1));
        (q.asInt(QStringLiteral("Islem")) == 1 ? s.Giren : s.Cikan) =
            q.asDouble(QStringLiteral("Miktar"));
    }
    bakiyeler(d);
    return d;
}

AylikDurum AylikDurumBanka(ormo::db::Connection& c, int Sirano, int Yil,
                           const std::function<void(int)>& Ay) {
    AylikDurum d{};
    ormo::db::Query q(c);
    const std::array<BankaBakiyesi, 12> aylar = BankaAylikBakiyeleri(q, Sirano, Yil);
    // The balances of all twelve months are already read here; Ay, when given, is told 1 to 12 as
    // each is copied.
    for (size_t n = 0; n < aylar.size(); ++n) {
        if (Ay)
            Ay(static_cast<int>(n + 1));
        d.at(n).Giren = aylar.at(n).Giren;
        d.at(n).Cikan = aylar.at(n).Cikan;
    }
    bakiyeler(d);
    return d;
}

const KartSirasi& AylikKartSirasi(int Tur) {
    static const KartSirasi t[] = {{"Stokkart", "Stsirano", "Stokkod", "Stokkod", "Stokadi"},
                                   {"Carikart", "Crsirano", "Carikod", "Carikod", "Unvan"},
                                   // By code and key: names repeat.
                                   {"Bankalar", "Sirano", "Bankakod", "Bankaadi", "Hesapno"}};
    // A Tur out of range takes the nearest entry: 0 gives Stokkart, 7 gives Bankalar.
    return t[std::clamp(Tur, 1, 3) - 1];
}

std::optional<AylikKart> KartOku(ormo::db::Connection& c, const KartSirasi& t, int Sirano) {
    ormo::db::Query q(c, kartSecimi(t) +
                             QStringLiteral(" WHERE %1 = :Sirano").arg(QLatin1String(t.Anahtar)));
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    if (q.eof())
        return std::nullopt;
    return kart(q);
}

// Returns the card itself when there is no neighbour, so stepping past either end stays put. A Yon
// of 0 goes backward like a negative one.
AylikKart KomsuKart(ormo::db::Connection& c, const KartSirasi& t, const AylikKart& Kart, int Yon) {
    const QString sira = QLatin1String(t.Sira), anahtar = QLatin1String(t.Anahtar);
    // The codes from the card's own on, in the direction; among equal codes the key decides.
    const bool ileri = Yon > 0;
    // Going forward from code A with key 5, A with key 7 comes before B with key 1, so cards
    // sharing a code are neither skipped nor repeated. The sort must follow the same direction as
    // the comparisons, or LIMIT 1 would pick the farthest card.
    const QString sql =
        kartSecimi(t) + QStringLiteral(" WHERE %1 %3 :Sira AND (%1 %4 :Sira OR %2 %4 :Sirano) "
                                       "ORDER BY %1 %5, %2 %5 LIMIT 1")
                            .arg(sira, anahtar, ileri ? QStringLiteral(">=") : QStringLiteral("<="),
                                 ileri ? QStringLiteral(">") : QStringLiteral("<"),
                                 ileri ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    ormo::db::Query q(c, sql);
    q.bind(QStringLiteral("Sira"), Kart.Sira);
    q.bind(QStringLiteral("Sirano"), Kart.Sirano);
    q.open();
    return q.eof() ? Kart : kart(q);
}

// The subquery keeps each account to one entry however many movements it has with the stock card;
// the key orders accounts of equal name.
std::vector<std::pair<int, QString>> StokHareketCarileri(ormo::db::Connection& c, int Stsirano) {
    ormo::db::Query q(c, QStringLiteral("SELECT Carikart.Crsirano, Carikart.Unvan FROM Carikart "
                                        "WHERE Carikart.Crsirano IN (SELECT Stokhar.Crsirano FROM "
                                        "Stokhar WHERE Stokhar.Stsirano = :Stsirano) ORDER BY "
                                        "Carikart.Unvan, Carikart.Crsirano"));
    q.bind(QStringLiteral("Stsirano"), Stsirano);
    std::vector<std::pair<int, QString>> out;
    for (q.open(); !q.eof(); q.next())
        out.emplace_back(q.asInt(QStringLiteral("Crsirano")), q.asText(QStringLiteral("Unvan")));
    return out;
}
