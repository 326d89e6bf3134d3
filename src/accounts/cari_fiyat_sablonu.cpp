/*
 * Keeps a work copy of one account's special prices, so that edits can be compared with what was
 * found. CariFiyatYukle fills the table, CariFiyatSatiriYaz changes single rows and
 * CariFiyatDegisenler reads the differences, in that order; nothing here writes the prices back to
 * Stfiyat.
 */
#include "accounts/cari_fiyat_sablonu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

namespace {

const QString kTablo = QStringLiteral("DCrfiyat");

} // namespace

void CariFiyatYukle(ormo::db::Connection& Baglanti, int Crsirano) {
    const QString tablo = Baglanti.work(kTablo);
    ormo::db::runSave(Baglanti, [&] {
        Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo);
        // Both price columns start equal, so a fresh load has no changed rows. Without a price row
        // MAX gives null, the join finds nothing and COALESCE yields 0.
        Baglanti.exec(
            QStringLiteral("INSERT INTO ") + tablo +
                QStringLiteral(
                    " (Sirano, StSirano, Stokkod, Stokadi, Eskifiyat, Fiyat) SELECT s.Stsirano, "
                    "s.Stsirano, s.Stokkod, SUBSTR(s.Stokadi, 1, 40), COALESCE(f.Fiyat, 0), "
                    "COALESCE(f.Fiyat, 0) FROM Stokkart s LEFT JOIN Stfiyat f ON f.Sirano = "
                    "(SELECT MAX(g.Sirano) FROM Stfiyat g WHERE g.Crsirano = :Crsirano AND "
                    "g.Stsirano = s.Stsirano)"),
            {{QStringLiteral("Crsirano"), Crsirano}});
    });
}

void CariFiyatSatiriYaz(ormo::db::Connection& Baglanti, int StSirano, double Fiyat) {
    Baglanti.exec(QStringLiteral("UPDATE ") + Baglanti.work(kTablo) +
                      QStringLiteral(" SET Fiyat = :Fiyat WHERE Sirano = :Sirano"),
                  {{QStringLiteral("Fiyat"), Fiyat}, {QStringLiteral("Sirano"), StSirano}});
}

std::vector<std::pair<int, double>> CariFiyatDegisenler(ormo::db::Connection& Baglanti) {
    std::vector<std::pair<int, double>> d;
    // Eskifiyat keeps its loaded value, so a price typed from 10 to 12 and back to 10 is not
    // listed.
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT StSirano, Fiyat FROM ") +
                                    Baglanti.work(kTablo) +
                                    QStringLiteral(" WHERE Eskifiyat <> Fiyat ORDER BY StSirano"));
    for (q.open(); !q.eof(); q.next())
        d.emplace_back(q.asInt(QStringLiteral("StSirano")), q.asDouble(QStringLiteral("Fiyat")));
    return d;
}
