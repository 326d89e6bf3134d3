#include "orders/irsaliye_hesap.h"

#include "orders/irsaliye_record.h"

namespace {

std::array<double*, 5> oranlar(IrsaliyeKaydi& b) {
    return {&b.Isoniskor1, &b.Isoniskor2, &b.Isoniskor3, &b.Isoniskor4, &b.Isoniskor5};
}

std::array<double*, 5> tutarlar(IrsaliyeKaydi& b) {
    return {&b.Isonisktop1, &b.Isonisktop2, &b.Isonisktop3, &b.Isonisktop4, &b.Isonisktop5};
}

double taban(const IrsaliyeKaydi& b) {
    return b.Iaratoplam - b.Isatisktop;
}

} // namespace

FaturaHesapAyarlari IrsaliyeSatirKurallari(bool FiyatHakki) {
    FaturaHesapAyarlari k;
    k.OtvVar = false;
    k.FiyatGirilir = FiyatHakki;
    return k;
}

void IrsToplamHesapla(const std::vector<FaturaSatiri>& Satirlar, IrsaliyeKaydi& B) {
    double miktar = 0, ara = 0, kdv = 0, isk = 0;
    for (const FaturaSatiri& s : Satirlar) {
        miktar += s.Dfmiktar;
        ara += s.Dfaratutar;
        kdv += s.Dfkdvtutar;
        isk += s.Dfisktutar;
    }
    B.Itopmiktar = miktar;
    B.Iaratoplam = ara;
    B.Isatisktop = isk;
    B.Ikdvtop = kdv;
    const double matrah = ara - isk;
    B.Ikdvoran = matrah != 0 ? kdv / matrah * 100 : 0;
    IrsGenelToplamHesapla(B);
}

void IrsGenelIskontoHesapla(IrsaliyeKaydi& B) {
    const double b = taban(B);
    double kalan = b, toplam = 0;
    const std::array<double*, 5> r = oranlar(B);
    const std::array<double*, 5> a = tutarlar(B);
    for (int i = 0; i < 5; ++i) {
        *a[i] = kalan * *r[i] / 100;
        kalan -= *a[i];
        toplam += *a[i];
    }
    B.Isonisktop = toplam;
    B.Isoniskor = b != 0 ? toplam / b * 100 : 0;
    IrsGenelToplamHesapla(B);
}

void IrsGenelToplamHesapla(IrsaliyeKaydi& B) {
    if (B.Iaratoplam == 0) {
        B.Isatiskor = B.Isatisktop = B.Iirsgiskor = B.Iirsgisktop = 0;
        B.Ikdvoran = B.Ikdvtop = B.Itutar = 0;
        return;
    }
    B.Isatiskor = B.Isatisktop / B.Iaratoplam * 100;
    B.Iirsgiskor = (B.Isatisktop + B.Isonisktop) / B.Iaratoplam * 100;
    B.Iirsgisktop = B.Isatisktop + B.Isonisktop;
    B.Ikdvtop = (B.Iaratoplam - B.Iirsgisktop) * B.Ikdvoran / 100;
    B.Itutar = B.Iaratoplam - B.Iirsgisktop + B.Ikdvtop;
}

double IrsGenelIskontoOranBul(IrsaliyeKaydi& B, int Seviye, const std::array<double, 5>& Tutarlar) {
    if (Seviye < 1 || Seviye > 5)
        return 0;
    double kalan = taban(B);
    for (int i = 0; i < Seviye - 1; ++i)
        kalan -= Tutarlar[static_cast<size_t>(i)];
    const double oran = kalan != 0 ? Tutarlar[static_cast<size_t>(Seviye - 1)] / kalan * 100 : 0;
    *oranlar(B)[static_cast<size_t>(Seviye - 1)] = oran;
    return oran;
}

double IrsGenelIskontoKalani(const IrsaliyeKaydi& B, int Seviye) {
    if (Seviye < 1 || Seviye > 5)
        return 0;
    IrsaliyeKaydi b = B;
    const std::array<double*, 5> a = tutarlar(b);
    if (*a[static_cast<size_t>(Seviye - 1)] == 0)
        return 0;
    double kalan = taban(B);
    for (int i = 0; i < Seviye; ++i)
        kalan -= *a[static_cast<size_t>(i)];
    return kalan;
}
