/*
 * Rebuilds the user's work table inside one transaction: the old rows go first, then one query
 * walks the cards while a second statement, prepared once, inserts a numbered row for each. The
 * total is summed in the same pass, so it equals the sum of the Tutar values inserted.
 */
#include "warehouse/depo_irsaliyesi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

double DepoIrsaliyesiDoldur(ormo::db::Connection& Baglanti, int Depono) {
    ormo::db::Connection& c = Baglanti;
    const QString tablo = c.work(QStringLiteral("Dplasiyer"));
    double toplam = 0;
    ormo::db::Transaction t(c);
    // Runs before the range check, so a Depono such as 0 or 16 still commits an emptied table and
    // returns 0.
    c.exec(QStringLiteral("DELETE FROM ") + tablo);
    if (Depono >= 1 && Depono <= 15) {
        // A column name can't be bound as a parameter, so it is joined into the text; the check
        // above limits it to Depo1 to Depo15.
        const QString depo = QStringLiteral("Depo%1").arg(Depono);
        ormo::db::Query q(c, QStringLiteral("SELECT Stsirano, Stokkod, Stokadi, Birim, Fiyat4, ") +
                                 depo + QStringLiteral(" AS Mevcut FROM Stokkart WHERE ") + depo +
                                 QStringLiteral(" > 0 ORDER BY Stokkod"));
        ormo::db::Query ekle(c, QStringLiteral("INSERT INTO ") + tablo +
                                    QStringLiteral(" (Sirano, Stsirano, Stokkod, Stokadi, Birim, "
                                                   "Fiyat, Mevcut, Tutar) VALUES (:Sirano, "
                                                   ":Stsirano, :Stokkod, :Stokadi, :Birim, "
                                                   ":Fiyat, :Mevcut, :Tutar)"));
        int sira = 0;
        for (q.open(); !q.eof(); q.next()) {
            const double mevcut = q.asDouble(QStringLiteral("Mevcut"));
            const double fiyat = q.asDouble(QStringLiteral("Fiyat4"));
            // A card with 3 in stock at 2.5 adds 7.5.
            toplam += mevcut * fiyat;
            ekle.bind(QStringLiteral("Sirano"), ++sira)
                .bind(QStringLiteral("Stsirano"), q.asInt(QStringLiteral("Stsirano")))
                .bind(QStringLiteral("Stokkod"), q.asText(QStringLiteral("Stokkod"), 20))
                .bind(QStringLiteral("Stokadi"), q.asText(QStringLiteral("Stokadi"), 40))
                .bind(QStringLiteral("Birim"), q.asText(QStringLiteral("Birim"), 10))
                .bind(QStringLiteral("Fiyat"), fiyat)
                .bind(QStringLiteral("Mevcut"), mevcut)
                .bind(QStringLiteral("Tutar"), mevcut * fiyat);
            ekle.execSql();
        }
    }
    t.commit();
    return toplam;
}
