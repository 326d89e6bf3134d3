/*
 * Looks up a help topic by its code; the query passed in loses its former statement and rows.
 */
#include "shell/messages/ormo_mesaj.h"

#include "platform/db/query.h"

namespace {
const QString kYardimSql = QStringLiteral("Select Hatamesaj.* From Hatamesaj Where Hatakodu=:Hata");
} // namespace

QString YardimKonusu(ormo::db::Query& Sorgu, int YardimKodu) {
    Sorgu.setSql(kYardimSql);
    Sorgu.bind(QStringLiteral("Hata"), YardimKodu);
    Sorgu.open();
    const QString konu = Sorgu.eof() ? QString() : Sorgu.asText(QStringLiteral("Forumturkce"));
    Sorgu.close();
    return konu;
}
