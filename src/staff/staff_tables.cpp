#include "staff/staff_tables.h"

#include "platform/db/table_def.h"

void PersonelTablosuTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Personel"))
        .integer(QStringLiteral("Persirano"))
        .text(QStringLiteral("Perkod"), 15)
        .text(QStringLiteral("Perissoy"), 30)
        .index(QStringLiteral("Persirano"), {QStringLiteral("Persirano")}, true)
        .index(QStringLiteral("Perkod"), {QStringLiteral("Perkod")});
}
