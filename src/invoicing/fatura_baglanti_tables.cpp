/*
 * Adds the tables Stokrenk and Fatirsno to the given schema, each numbered by its own counter and
 * indexed by the document it belongs to.
 */
#include "invoicing/fatura_baglanti_tables.h"

#include "platform/db/table_def.h"

// Fisno names a document only together with Fistipi: invoice 12 and delivery note 12 can both have
// rows in Stokrenk. A search therefore needs both columns, which the index Fis holds.
void FaturaBaglantiTablolariTanimla(ormo::db::Schema& schema) {
    // One row per document line, colour and size; Fistipi 1 invoice, 3 delivery note.
    schema.table(QStringLiteral("Stokrenk"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Fisno"))
        .date(QStringLiteral("Tarih"))
        .integer(QStringLiteral("Stsirano"))
        .integer(QStringLiteral("Renkno"))
        .integer(QStringLiteral("Bedenno"))
        .integer(QStringLiteral("Satirno"))
        .integer(QStringLiteral("Depono"))
        .integer(QStringLiteral("Fistipi"))
        .text(QStringLiteral("Fisadi"), 20)
        .integer(QStringLiteral("Stoketki"))
        .text(QStringLiteral("Keyvalue"), 20)
        .integer(QStringLiteral("Crsirano"))
        .text(QStringLiteral("Belgeno"), 20)
        .real(QStringLiteral("Giren"))
        .real(QStringLiteral("Cikan"))
        .integer(QStringLiteral("Karsiharno"))
        .index(QStringLiteral("Fis"), {QStringLiteral("Fisno"), QStringLiteral("Fistipi")})
        .index(QStringLiteral("Stsirano"), {QStringLiteral("Stsirano")});

    // Irsaliyeno is a memo and has no length set here, unlike the texts above.
    schema.table(QStringLiteral("Fatirsno"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Faturano"))
        .memo(QStringLiteral("Irsaliyeno"))
        .index(QStringLiteral("Faturano"), {QStringLiteral("Faturano")});
}
