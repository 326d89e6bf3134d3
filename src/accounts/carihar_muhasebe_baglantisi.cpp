/*
 * Clears a movement's ledger mark through the shared clearPosted, using the mark definition that
 * posting also uses.
 */
#include "accounts/carihar_muhasebe_baglantisi.h"

#include "accounts/carihar_record.h"
#include "platform/db/connection.h"
#include "platform/db/posted_mark.h"

void CariharMuhasebeBaglantisiKes(ormo::db::Connection& Baglanti, int Cariharkod, int Muhfisno) {
    ormo::db::clearPosted(Baglanti, CariharMuhasebeIsareti(), Cariharkod, Muhfisno);
}
