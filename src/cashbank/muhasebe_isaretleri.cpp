/*
 * Sets and clears the marks that tie bank movements, expenses and income to a ledger voucher. Bank
 * movements go through the platform's posted mark, while expenses and income keep the voucher
 * number in a column of their own. For these the test for an earlier posting sits in the UPDATE
 * itself, and the count of changed rows gives the answer.
 */
#include "cashbank/muhasebe_isaretleri.h"

#include "platform/db/connection.h"
#include "platform/db/posted_mark.h"
#include "platform/db/query.h"

namespace {

// Test and mark are one statement, so no other posting can slip in between. With the column at 0,
// voucher 41 changes one row and gives true; voucher 42 then finds 41 there, changes none and
// gives false.
bool isaretle(ormo::db::Connection& c, const QString& Sql, int Sirano, int Muhfisno) {
    ormo::db::Query q(c, Sql);
    q.bind(QStringLiteral("Fis"), Muhfisno);
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.execSql();
    return q.rowsAffected() > 0;
}

// A key column holds the voucher: empty or 0 is not posted.
QString anahtarIsareti(const char* Tablo, const char* Kolon) {
    const QString k = QLatin1String(Kolon);
    // The brackets matter: AND binds tighter than OR, so without them every row holding 0 would be
    // marked, whatever its key. The names Fis and Sirano must match those bound in isaretle.
    return QStringLiteral("UPDATE ") + QLatin1String(Tablo) + QStringLiteral(" SET ") + k +
           QStringLiteral(" = :Fis WHERE Sirano = :Sirano AND (") + k +
           QStringLiteral(" IS NULL OR ") + k + QStringLiteral(" = 0)");
}

const ormo::db::PostedMark& bankaharIsareti() {
    static const ormo::db::PostedMark m{QStringLiteral("Bankahar"), QStringLiteral("Sirano")};
    return m;
}

} // namespace

bool BankaharMuhasebeIsaretiKoy(ormo::db::Connection& c, int Sirano, int Muhfisno) {
    return ormo::db::markPosted(c, bankaharIsareti(), Sirano, Muhfisno);
}

int BankaharlarMuhasebeIsaretiKoy(ormo::db::Connection& c, const QString& Siralar,
                                  const QVariantMap& p, int Muhfisno) {
    return ormo::db::markPostedAll(c, bankaharIsareti(), Siralar, p, Muhfisno);
}

void BankaharMuhasebeIsaretiKaldir(ormo::db::Connection& c, int Sirano, int Muhfisno) {
    ormo::db::clearPosted(c, bankaharIsareti(), Sirano, Muhfisno);
}

bool GiderMuhasebeIsaretiKoy(ormo::db::Connection& c, int Tip, int Sirano, int Muhfisno) {
    // Tip 9 still goes to Genelgid and 10 is the first to go to Giderbas. The removal below must
    // split at the same point, or it would clear another document's mark.
    return isaretle(c,
                    Tip > 9 ? anahtarIsareti("Giderbas", "Muhfisno")
                            : anahtarIsareti("Genelgid", "Yevmiyeno"),
                    Sirano, Muhfisno);
}

void GiderMuhasebeIsaretiKaldir(ormo::db::Connection& c, int Tip, int Sirano) {
    // Clears by key alone, whichever voucher the row holds, and reports nothing back.
    c.exec(Tip > 9 ? QStringLiteral("UPDATE Giderbas SET Muhfisno = 0 WHERE Sirano = :Sirano")
                   : QStringLiteral("UPDATE Genelgid SET Yevmiyeno = 0 WHERE Sirano = :Sirano"),
           {{QStringLiteral("Sirano"), Sirano}});
}

bool GelirMuhasebeIsaretiKoy(ormo::db::Connection& c, int Sirano, int Muhfisno) {
    return isaretle(c, anahtarIsareti("Genelgel", "Yevmiyeno"), Sirano, Muhfisno);
}

void GelirMuhasebeIsaretiKaldir(ormo::db::Connection& c, int Sirano) {
    c.exec(QStringLiteral("UPDATE Genelgel SET Yevmiyeno = 0 WHERE Sirano = :Sirano"),
           {{QStringLiteral("Sirano"), Sirano}});
}
