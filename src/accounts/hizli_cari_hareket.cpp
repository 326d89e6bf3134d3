/*
 * Saves a new movement (Mod 1) with its closing row, then recomputes the totals of the card it
 * names, both inside one saveOnCopy.
 */
#include "accounts/hizli_cari_hareket.h"

#include "accounts/cari_bakiye.h"
#include "accounts/carihar_record.h"
#include "accounts/posting_service.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

void HizliCariHareketKaydet(ormo::db::Connection& Baglanti, CariHareket& Kayit,
                            const QString& TipAdi) {
    ormo::db::saveOnCopy(Baglanti, Kayit, [&](CariHareket& k) {
        CariHareketKapatmasiylaKaydet(Baglanti, k, 1, TipAdi);
        ormo::db::Query q(Baglanti);
        CariBakiyeHesapla(q, k.Crsirano);
    });
}
