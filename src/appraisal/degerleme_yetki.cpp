/*
 * Asks one numbered appraisal right through the shared rights check.
 */
#include "appraisal/degerleme_yetki.h"

#include "shell/rights/yetki_kontrol.h"

bool DegerlemeYetkisi(int Sira, ormo::db::Query& Kullanicilar) {
    return YetkiKontrol(DegerlemeYetkiAlani, Sira, false, Kullanicilar);
}
