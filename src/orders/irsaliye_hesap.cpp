/*
 * Binds the shared document-total arithmetic to the header fields of a delivery note. A single
 * table of member pointers says which header field takes which part, and the functions forward to
 * that one calculator, so results pass between them only through the record they are given.
 */
#include "orders/irsaliye_hesap.h"

#include "orders/irsaliye_record.h"
#include "stock/belge_toplam.h"

namespace {

using K = IrsaliyeKaydi;

// The note's totals keep their amounts as computed.
const BelgeToplamHesabi<K>& hesap() {
    // Built on first use and then shared. The member pointers are matched by position, so
    // reordering them would silently write one total into another's field.
    static const BelgeToplamHesabi<K> h(
        {&K::Itopmiktar,
         &K::Iaratoplam,
         &K::Isatisktop,
         &K::Isatiskor,
         {&K::Isoniskor1, &K::Isoniskor2, &K::Isoniskor3, &K::Isoniskor4, &K::Isoniskor5},
         {&K::Isonisktop1, &K::Isonisktop2, &K::Isonisktop3, &K::Isonisktop4, &K::Isonisktop5},
         &K::Isoniskor,
         &K::Isonisktop,
         &K::Iirsgisktop,
         &K::Iirsgiskor,
         nullptr,
         &K::Ikdvoran,
         &K::Ikdvtop,
         &K::Itutar},
        {false});
    return h;
}

} // namespace

// Starts from the shared defaults and changes two settings.
FaturaHesapAyarlari IrsaliyeSatirKurallari(bool FiyatHakki) {
    FaturaHesapAyarlari k;
    k.OtvVar = false;
    k.FiyatGirilir = FiyatHakki;
    return k;
}

void IrsToplamHesapla(const std::vector<FaturaSatiri>& Satirlar, IrsaliyeKaydi& B) {
    hesap().Toplam(Satirlar, B, false);
}

void IrsGenelIskontoHesapla(IrsaliyeKaydi& B) {
    hesap().GenelIskonto(B);
}

void IrsGenelToplamHesapla(IrsaliyeKaydi& B) {
    hesap().GenelToplam(B);
}

double IrsGenelIskontoOranBul(IrsaliyeKaydi& B, int Seviye, const std::array<double, 5>& Tutarlar) {
    return hesap().OranBul(B, Seviye, Tutarlar);
}

double IrsGenelIskontoKalani(const IrsaliyeKaydi& B, int Seviye) {
    return hesap().Kalan(B, Seviye);
}
