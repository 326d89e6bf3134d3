/*
 * Declares the table of help topics by message code, indexed on the code that lookups search by.
 */
#include "shell/messages/hatamesaj_table.h"

#include "platform/db/table_def.h"

void HatamesajTablosuTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Hatamesaj"))
        .integer(QStringLiteral("Hatakodu"))
        .text(QStringLiteral("Forumturkce"), 255)
        .index(QStringLiteral("Hatakodu"), {QStringLiteral("Hatakodu")});
}
