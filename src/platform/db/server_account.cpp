/*
 * Builds the GRANT statements for a given account as text, without running them, and separately
 * asks a live connection whether its own account holds the FILE privilege.
 */
#include "platform/db/server_account.h"

#include "platform/db/connection.h"

namespace ormo::db {

namespace {
const QString kRights = QStringLiteral("SELECT, INSERT, UPDATE, DELETE, CREATE, ALTER, INDEX, "
                                       "DROP, CREATE TEMPORARY TABLES, LOCK TABLES");

// A name pattern for GRANT: "_" and "%" stand for themselves, "%" at the end for any rest.
QString pattern(const QString& prefix) {
    QString escaped = prefix;
    // The backslash goes first, or those added for the other two signs would be doubled; ormo_w
    // ends as ormo\_w%.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'_', QStringLiteral("\\_"));
    escaped.replace(u'%', QStringLiteral("\\%"));
    return escaped + u'%';
}
} // namespace

QStringList accountGrants(const QString& database, const QString& workPrefix,
                          const QString& account) {
    const Dialect maria(Backend::MariaDb);
    return {QStringLiteral("GRANT ") + kRights + QStringLiteral(" ON ") + maria.quote(database) +
                QStringLiteral(".* TO ") + account + u';',
            QStringLiteral("GRANT ") + kRights + QStringLiteral(" ON ") +
                maria.quote(pattern(workPrefix)) + QStringLiteral(".* TO ") + account + u';'};
}

bool accountReachesServerFiles(Connection& connection) {
    // A database kept in a file has no server account, so nothing is asked.
    if (connection.target().livesInFile())
        return false;
    // USER_PRIVILEGES names the account as 'user'@'host'; CURRENT_USER() as user@host.
    const QString current = connection.scalar(QStringLiteral("SELECT CURRENT_USER()")).toString();
    // The last @ parts user from host, since a user name may hold one itself: a@b@% becomes
    // 'a@b'@'%'.
    const qsizetype at = current.lastIndexOf(u'@');
    const QString grantee =
        u'\'' + current.left(at) + QStringLiteral("'@'") + current.mid(at + 1) + u'\'';
    // The view has one row for each privilege held, so a value comes back only with FILE.
    return connection
        .scalar(QStringLiteral("SELECT PRIVILEGE_TYPE FROM information_schema.USER_PRIVILEGES "
                               "WHERE GRANTEE = :Hesap AND PRIVILEGE_TYPE = 'FILE'"),
                {{QStringLiteral("Hesap"), grantee}})
        .isValid();
}

} // namespace ormo::db
