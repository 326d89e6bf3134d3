/*
 * Selects just the key of one row with the dialect's for-update clause appended; an empty result
 * means the row no longer exists.
 */
#include "cheques/belge_alanlari.h"

#include "platform/db/dialect.h"

bool BelgeSatiriKilitle(ormo::db::Connection& c, const QString& Tablo, const QString& Anahtar,
                        int Sirano) {
    ormo::db::Query q(c, QStringLiteral("SELECT %2 FROM %1 WHERE %2 = :%2").arg(Tablo, Anahtar) +
                             c.dialect().forUpdate());
    q.bind(Anahtar, Sirano);
    q.open();
    const bool var = !q.eof();
    q.close();
    return var;
}
