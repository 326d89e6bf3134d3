/*
 * Registers the tables for batch stock on the schema it is given: a balance row per batch number
 * and card, and a row per manual movement.
 */
#include "stock/batch_tables.h"

#include "platform/db/table_def.h"

void LotTablolariTanimla(ormo::db::Schema& schema) {
    // Held once because the names serve as columns in both tables and again in the indexes.
    const QString lotno = QStringLiteral("Lotno");
    const QString stsirano = QStringLiteral("Stsirano");
    // A batch number is known by its number and card; the key changes at every recompute.
    schema.table(QStringLiteral("Lotkart"))
        .counter(QStringLiteral("Sirano"))
        .text(lotno, 40)
        .integer(stsirano)
        .date(QStringLiteral("Bastar"))
        .date(QStringLiteral("Bittar"))
        .text(QStringLiteral("Aciklama"), 40)
        .text(QStringLiteral("Acan"), 8)
        .date(QStringLiteral("Actarih"))
        .text(QStringLiteral("Acsaat"), 5)
        .real(QStringLiteral("Mevcut"))
        .index(lotno, {lotno, stsirano})
        .index(stsirano, {stsirano});

    // Movements are indexed by card, not by batch number. Lotno has the same 40 characters as in
    // Lotkart, so a number that fits one table fits the other.
    schema.table(QStringLiteral("Lothar"))
        .counter(QStringLiteral("Sirano"))
        .date(QStringLiteral("Tarih"))
        .text(lotno, 40)
        .integer(stsirano)
        .date(QStringLiteral("Bittarih"))
        .real(QStringLiteral("Miktar"))
        .integer(QStringLiteral("Hartip"))
        .text(QStringLiteral("Tipack"), 10)
        .text(QStringLiteral("Aciklama"), 40)
        .text(QStringLiteral("Acan"), 8)
        .text(QStringLiteral("Acsaat"), 5)
        .date(QStringLiteral("Actarih"))
        .index(stsirano, {stsirano});
}
