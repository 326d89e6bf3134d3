/*
 * Adds two table declarations to the caller's schema and runs no SQL; Versiyon keeps the same
 * columns as the general database's table of that name.
 */
#include "shell/schema/company_entry_tables.h"

#include "platform/db/table_def.h"

void SirketGirisTablolariTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Versiyon"))
        .integer(QStringLiteral("Versiyonno"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 10)
        .text(QStringLiteral("Aciklama"), 40);
    schema.table(QStringLiteral("Users"))
        .text(QStringLiteral("Userkod"), 8)
        .index(QStringLiteral("Userkod"), {QStringLiteral("Userkod")});
}
