#include "cashbank/gider_tablolari.h"

#include "cashbank/giderbas_record.h"
#include "platform/db/table_def.h"

void GiderTablolariTanimla(ormo::db::Schema& schema) {
    GiderbasSutunlariTanimla(schema)
        .integer(QStringLiteral("Muhfisno"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Crsirano"), {QStringLiteral("Crsirano")})
        .index(QStringLiteral("Keyvalue"), {QStringLiteral("Keyvalue")})
        .index(QStringLiteral("Fisno"), {QStringLiteral("Fisno")})
        .index(QStringLiteral("Tarih"), {QStringLiteral("Tarih")})
        .index(QStringLiteral("Crharno"), {QStringLiteral("Crharno")})
        .index(QStringLiteral("Kaynak"), {QStringLiteral("Kaynak"), QStringLiteral("Kaynaksira")});
}
