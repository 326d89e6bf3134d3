/*
 * Sets and clears the ledger mark on rows of Fatura by passing each request, with one shared
 * description of the table and its key, to the posted-mark helpers of the database layer.
 */
#include "invoicing/fatura_muhasebe_isareti.h"

#include "platform/db/connection.h"
#include "platform/db/posted_mark.h"
#include "platform/db/query.h"

namespace {

const ormo::db::PostedMark& isaret() {
    static const ormo::db::PostedMark m{QStringLiteral("Fatura"), QStringLiteral("Sirano")};
    return m;
}

} // namespace

bool FaturaMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, int Sirano, int Muhfisno) {
    return ormo::db::markPosted(Baglanti, isaret(), Sirano, Muhfisno);
}

int FaturalarMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, const QString& Sirananlar,
                                const QVariantMap& p, int Muhfisno) {
    // COALESCE turns a NULL Iptal into '', so a row without a value passes the test.
    return ormo::db::markPostedAll(Baglanti, isaret(), Sirananlar, p, Muhfisno,
                                   QStringLiteral("COALESCE(Iptal, '') <> 'x'"));
}

void FaturaMuhasebeIsaretiKaldir(ormo::db::Connection& Baglanti, int Sirano, int Muhfisno) {
    ormo::db::clearPosted(Baglanti, isaret(), Sirano, Muhfisno);
}
