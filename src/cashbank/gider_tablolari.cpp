#include "cashbank/gider_tablolari.h"

#include "platform/db/table_def.h"

void GiderTablolariTanimla(ormo::db::Schema& schema) {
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
