/*
 * Declares the tables Urfbas and Urfsat, with their columns and one index each, in the schema it
 * is given.
 */
#include "warehouse/production_tables.h"

#include "platform/db/table_def.h"

// Urfsat's index leads with Urembasno, so it serves a search by that number, with or without Tip,
// but not by Tip alone.
void UretimTablolariTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Urfbas"))
        .integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Aciklama"), 50)
        .integer(QStringLiteral("Muhfissira"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true);
    // Tip 1 an input, 2 an output.
    schema.table(QStringLiteral("Urfsat"))
        .integer(QStringLiteral("Urembasno"))
        .integer(QStringLiteral("Tip"))
        .integer(QStringLiteral("Stsirano"))
        .real(QStringLiteral("Miktar"))
        .real(QStringLiteral("Fiyat"))
        .index(QStringLiteral("Urembasno"), {QStringLiteral("Urembasno"), QStringLiteral("Tip")});
}
