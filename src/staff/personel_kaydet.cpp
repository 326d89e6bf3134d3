/*
 * Fills a cleared card with code and name and saves it as new, so PersonelKartKaydet's refusal of
 * a taken code applies.
 */
#include "staff/personel_kaydet.h"

#include "staff/personel_kart.h"

int PersonelEkle(ormo::db::Connection& Baglanti, const QString& Perkod, const QString& Perissoy) {
    PerKart k;
    PersonelTemizle(k);
    k.Perkod = Perkod;
    k.Perissoy = Perissoy;
    PersonelKartKaydet(Baglanti, k, 1);
    return k.Persirano;
}
