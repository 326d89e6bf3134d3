/*
 * Keeps the choice of notes to print by exclusion: a row in the work table holds an instalment
 * back, and no row means it is printed. SenetBasimiBaslat clears the table and SenetBasimiSecBirak
 * adds or removes a row. The grid's query and the print query share the join in senetler, so both
 * follow the same choice; the caller binds their parameters.
 */
#include "instalments/senet_basimi.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"

namespace {

const QString kSatirlar = QStringLiteral("DCekbordro");
const QString kBasma = QStringLiteral("Basma");
constexpr int kBasilmaz = 2;

// The customer's instalments with the row that leaves one out, if any.
QString senetler(ormo::db::Connection& Baglanti) {
    // The left join keeps instalments that have no work row, with b's columns null. The text ends
    // inside the WHERE clause, so a caller can append only a further condition or an ORDER BY.
    return QStringLiteral(" FROM Taksits LEFT JOIN ") + Baglanti.work(kSatirlar) +
           QStringLiteral(" b ON b.Borsatsira = Taksits.Sirano WHERE Taksits.Musteri = :Musteri");
}

} // namespace

QString SenetBasilsinMetni() {
    return QStringLiteral("Basılsın");
}

void SenetBasimiBaslat(ormo::db::Connection& Baglanti) {
    Baglanti.exec(Baglanti.dialect().emptyTable(Baglanti.work(kSatirlar), false));
}

void SenetBasimiSecBirak(ormo::db::Connection& Baglanti, const QVariant& Borsatsira) {
    const QString tablo = Baglanti.work(kSatirlar);
    const QVariantMap anahtar{{QStringLiteral("B"), Borsatsira}};
    // The row's presence is the state, so each call flips it: for instalment 42 the first call
    // inserts, the second deletes, the third inserts again.
    if (Baglanti
            .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablo +
                        QStringLiteral(" WHERE Borsatsira = :B"),
                    anahtar)
            .toInt() > 0) {
        Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo +
                          QStringLiteral(" WHERE Borsatsira = :B"),
                      anahtar);
        return;
    }
    Baglanti.exec(QStringLiteral("INSERT INTO ") + tablo +
                      QStringLiteral(" (Borsatsira, Durum, Cekno) VALUES (:B, :Durum, :Basma)"),
                  {{QStringLiteral("B"), Borsatsira},
                   {QStringLiteral("Durum"), kBasilmaz},
                   {QStringLiteral("Basma"), kBasma}});
}

QString SenetBasimiSorgusu(ormo::db::Connection& Baglanti) {
    // An instalment without a work row has a null Cekno and shows the bound :Basilsin text
    // instead; the others show the text stored with their row.
    return QStringLiteral("SELECT Taksits.Sirano AS Borsatsira, Taksits.Takno AS Satirno, "
                          "Taksits.Vade AS Vade, Taksits.Miktar AS Tutar, COALESCE(b.Cekno, "
                          ":Basilsin) AS Cekno") +
           senetler(Baglanti);
}

QString SenetBasimiSirasi() {
    // The key settles the order among notes due on the same day, as in the print query, so the
    // grid and the printed notes run alike.
    return QStringLiteral("Vade, Borsatsira");
}

QString BasilacakSenetlerSorgusu(ormo::db::Connection& Baglanti) {
    // Testing the joined key for null keeps just the instalments without a work row: of 1, 2 and 3
    // with a row for 2, notes 1 and 3 are printed.
    return QStringLiteral("SELECT Taksits.Sirano AS Borsatsira, Taksits.Takno AS Satirno, "
                          "Taksits.Vade AS Vade, Taksits.Miktar AS Tutar") +
           senetler(Baglanti) +
           QStringLiteral(" AND b.Borsatsira IS NULL ORDER BY Taksits.Vade, Taksits.Sirano");
}
