/*
 * Binds the shared document total arithmetic to the order header's fields. The public functions
 * pass their work to one calculator object, which holds only the field mapping and the rounding
 * choice, so the header passed in carries all results.
 */
#include "orders/siparis_hesap.h"

#include "orders/siparis_record.h"
#include "stock/belge_toplam.h"

namespace {

using K = SiparisKaydi;

// The order rounds its VAT and grand total.
const BelgeToplamHesabi<K>& hesap() {
    // Fields are matched by position, so a swapped pair would put totals into the wrong columns.
    // The object is built at the first call and then reused.
    static const BelgeToplamHesabi<K> h(
        {&K::Smiktartop,
         &K::Saratoplam,
         &K::Ssatisktop,
         &K::Ssatiskor,
         {&K::Ssoniskor1, &K::Ssoniskor2, &K::Ssoniskor3, &K::Ssoniskor4, &K::Ssoniskor5},
         {&K::Ssonisktop1, &K::Ssonisktop2, &K::Ssonisktop3, &K::Ssonisktop4, &K::Ssonisktop5},
         &K::Ssoniskor,
         &K::Ssonisktop,
         &K::Ssipgisktop,
         &K::Ssipgiskor,
         &K::Otvtoplam,
         &K::Skdvoran,
         &K::Skdvtop,
         &K::Stutar},
        {true});
    return h;
}

} // namespace

FaturaHesapAyarlari SiparisSatirKurallari() {
    FaturaHesapAyarlari k;
    // The other settings keep their defaults.
    k.OtvVar = false;
    return k;
}

void SipToplamHesapla(const std::vector<FaturaSatiri>& Satirlar, SiparisKaydi& B) {
    hesap().Toplam(Satirlar, B, true);
}

void SipGenelIskontoHesapla(SiparisKaydi& B) {
    hesap().GenelIskonto(B);
}

double SipGenelIskontoOranBul(SiparisKaydi& B, int Seviye, const std::array<double, 5>& Tutarlar) {
    return hesap().OranBul(B, Seviye, Tutarlar);
}

double SipGenelIskontoKalani(const SiparisKaydi& B, int Seviye) {
    return hesap().Kalan(B, Seviye);
}
