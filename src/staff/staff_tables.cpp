#include "staff/staff_tables.h"

#include "platform/db/table_def.h"

void PersonelTablosuTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Personel"))
        .integer(QStringLiteral("Persirano"))
        .text(QStringLiteral("Perkod"), 15)
        .text(QStringLiteral("Perissoy"), 30)
        .text(QStringLiteral("Muhkodu"), 20)
        .text(QStringLiteral("Muhgider"), 20)
        .index(QStringLiteral("Persirano"), {QStringLiteral("Persirano")}, true)
        .index(QStringLiteral("Perkod"), {QStringLiteral("Perkod")});
    schema.table(QStringLiteral("Perhar"))
        .integer(QStringLiteral("Perharkod"))
        .integer(QStringLiteral("Persirano"))
        .integer(QStringLiteral("Kasasira"))
        .integer(QStringLiteral("PhTur"))
        .real(QStringLiteral("PhMiktar"))
        .text(QStringLiteral("PhFisno"), 10)
        .date(QStringLiteral("PhTarih"))
        .text(QStringLiteral("Muhasebe"), 1)
        .integer(QStringLiteral("Muhfisno"))
        .index(QStringLiteral("Perharkod"), {QStringLiteral("Perharkod")}, true)
        .index(QStringLiteral("Persirano"),
               {QStringLiteral("Persirano"), QStringLiteral("PhTarih")});
}
