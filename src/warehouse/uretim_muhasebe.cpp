/*
 * Claims a work order for a voucher with one conditional UPDATE, so testing for an earlier posting
 * and marking it are a single step and the affected-row count gives the answer.
 */
#include "warehouse/uretim_muhasebe.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

bool UretimEmriMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, int Sirano, int Muhfisno) {
    ormo::db::Query q(Baglanti, QStringLiteral("UPDATE Urfbas SET Muhfissira = :Fis WHERE Sirano "
                                               "= :Sirano AND (Muhfissira IS NULL OR Muhfissira = "
                                               "0)"));
    q.bind(QStringLiteral("Fis"), Muhfisno);
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.execSql();
    return q.rowsAffected() > 0;
}
