#include "invoicing/fatura_etiketleri.h"

#include "platform/db/connection.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

QList<double> EtiketMiktarlari(double Miktar, double Maks) {
    QList<double> out;
    if (Maks <= 0)
        return out; // the split would never end; the window refuses such a weight
    double kalan = Miktar;
    do {
        const double v = Maks >= kalan ? kalan : Maks;
        out << v;
        kalan -= v;
    } while (kalan >= 1);
    return out;
}

void FaturaEtiketHazirla(ormo::db::Connection& c, ormo::db::Query& Satirlar, double Maks) {
    // The last labels go before the transaction: one that deletes from the table, even no row,
    // keeps the server from loading it in bulk.
    const QString tablo = c.work(QStringLiteral("Dfatsatir"));
    ormo::db::emptyForFill(c, tablo);
    ormo::db::Transaction t(c);
    ormo::db::Query ekle(c, QStringLiteral("INSERT INTO %1 (Dfstsirano, Dfstokkod, Dfstokadi, "
                                           "Dfaciklama, Dfmiktar) VALUES (:Stsirano, :Stokkod, "
                                           ":Stokadi, :Unvan, :Miktar)")
                                .arg(tablo));
    for (; !Satirlar.eof(); Satirlar.next()) {
        const QList<double> etiketler =
            EtiketMiktarlari(Satirlar.asDouble(QStringLiteral("Fsmiktar")), Maks);
        for (double v : etiketler) {
            ekle.bind(QStringLiteral("Stsirano"), Satirlar.asInt(QStringLiteral("Fsstsirano")))
                .bind(QStringLiteral("Stokkod"), Satirlar.asText(QStringLiteral("Stokkod"), 20))
                .bind(QStringLiteral("Stokadi"), Satirlar.asText(QStringLiteral("Stokadi"), 40))
                .bind(QStringLiteral("Unvan"), Satirlar.asText(QStringLiteral("Unvan"), 50))
                .bind(QStringLiteral("Miktar"), v);
            ekle.execSql();
        }
    }
    t.commit();
}
