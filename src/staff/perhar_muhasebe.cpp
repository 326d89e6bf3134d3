/*
 * Ties the shared posted-mark functions to the Perhar table and its key Perharkod, so that a staff
 * movement can be marked as posted on a voucher or have the mark cleared.
 */
#include "staff/perhar_muhasebe.h"

#include "platform/db/connection.h"
#include "platform/db/posted_mark.h"
#include "platform/db/query.h"

namespace {

const ormo::db::PostedMark& isaret() {
    static const ormo::db::PostedMark m{QStringLiteral("Perhar"), QStringLiteral("Perharkod")};
    return m;
}

} // namespace

bool PerharMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, int Perharkod, int Muhfisno) {
    return ormo::db::markPosted(Baglanti, isaret(), Perharkod, Muhfisno);
}

void PerharMuhasebeIsaretiKaldir(ormo::db::Connection& Baglanti, int Perharkod) {
    ormo::db::clearPosted(Baglanti, isaret(), Perharkod);
}
