/*
 * Reuses the caller's query object to store the logo path in the settings row.
 */
#include "shell/settings/logo_yolu.h"

#include "platform/db/query.h"

void LogoYoluYaz(ormo::db::Query& Sorgu, const QString& Yol) {
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("Update Params Set Logoresim=:Logoresim"));
    Sorgu.bind(QStringLiteral("Logoresim"), Yol);
    Sorgu.execSql();
}
