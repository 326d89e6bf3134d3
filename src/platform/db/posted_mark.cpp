/*
 * Sets and clears the ledger posting mark of document rows, each time with one UPDATE whose table
 * and column names come from a PostedMark and whose values are bound. Whether a row is still free
 * is tested in the UPDATE's own WHERE, so nothing can slip in between a test and the write, and
 * the number of rows changed tells the caller the outcome.
 */
#include "platform/db/posted_mark.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace ormo::db {

bool markPosted(Connection& connection, const PostedMark& mark, int key, int voucher) {
    // The IS NULL test is needed beside the comparison: NULL <> 'M' is not true in SQL, so a row
    // whose mark was never filled would be passed over.
    Query q(connection, QStringLiteral("UPDATE %1 SET %2 = 'M', %3 = :Fis WHERE %4 = :Kod AND (%2 "
                                       "IS NULL OR %2 <> 'M')")
                            .arg(mark.table, mark.markColumn, mark.voucherColumn, mark.keyColumn));
    q.bind(QStringLiteral("Fis"), voucher);
    q.bind(QStringLiteral("Kod"), key);
    q.execSql();
    return q.rowsAffected() > 0;
}

int markPostedAll(Connection& connection, const PostedMark& mark, const QString& keys,
                  const QVariantMap& params, int voucher, const QString& also) {
    Query q(connection,
            QStringLiteral("UPDATE %1 SET %2 = 'M', %3 = :Fis WHERE %4 IN (%5) AND "
                           "(%2 IS NULL OR %2 <> 'M')")
                    .arg(mark.table, mark.markColumn, mark.voucherColumn, mark.keyColumn, keys) +
                (also.isEmpty() ? QString() : QStringLiteral(" AND ") + also));
    for (auto it = params.begin(); it != params.end(); ++it)
        q.bind(it.key(), it.value());
    // Bound after params, so voucher wins should params hold a Fis too; the keys statement cannot
    // use that name for a value of its own.
    q.bind(QStringLiteral("Fis"), voucher);
    q.execSql();
    return q.rowsAffected();
}

void clearPosted(Connection& connection, const PostedMark& mark, int key, int voucher) {
    QString sql = QStringLiteral("UPDATE %1 SET %2 = '', %3 = 0 WHERE %4 = :Kod")
                      .arg(mark.table, mark.markColumn, mark.voucherColumn, mark.keyColumn);
    QVariantMap p{{QStringLiteral("Kod"), key}};
    // Cleared rows hold voucher 0 themselves, so with 0 the OR would match all of them.
    if (voucher != 0) {
        sql += QStringLiteral(" OR %1 = :Fis").arg(mark.voucherColumn);
        p.insert(QStringLiteral("Fis"), voucher);
    }
    connection.exec(sql, p);
}

} // namespace ormo::db
