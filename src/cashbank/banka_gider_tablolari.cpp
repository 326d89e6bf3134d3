/*
 * Describes to a schema the columns and indexes of the bank movements, their types and the expense
 * headers, one chain of calls for each table. Bankahar.Tur holds a Bhartip number, which is how a
 * movement finds its type.
 */
#include "cashbank/banka_gider_tablolari.h"

#include "platform/db/table_def.h"

void BankaGiderTablolariTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Bankahar"))
        .integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Fisno"), 10)
        .date(QStringLiteral("Tarih"))
        .integer(QStringLiteral("Tur"))
        .integer(QStringLiteral("Crsirano"))
        .integer(QStringLiteral("Crharno"))
        .real(QStringLiteral("Miktar"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Crsirano"), {QStringLiteral("Crsirano")});
    // Calistipi is the direction the balance recount goes by: 1 brings money in, 2 takes it out.
    schema.table(QStringLiteral("Bhartip"))
        .integer(QStringLiteral("Bhartip"))
        .text(QStringLiteral("Tipprompt"), 50)
        .integer(QStringLiteral("Calistipi"))
        .index(QStringLiteral("Bhartip"), {QStringLiteral("Bhartip")}, true);
    // Crsirano and Crharno stand here as in Bankahar, with an index on Crsirano in both tables.
    schema.table(QStringLiteral("Giderbas"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Crsirano"))
        .integer(QStringLiteral("Crharno"))
        .text(QStringLiteral("Fisno"), 10)
        .date(QStringLiteral("Tarih"))
        .real(QStringLiteral("Tutar"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Crsirano"), {QStringLiteral("Crsirano")});
}
