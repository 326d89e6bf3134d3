/*
 * Computes the amounts of document lines and turns them into invoice totals held in one header
 * structure. SatirHesapla comes first, because ToplamHesapla adds up the rounded results the lines
 * already carry. SonIskontoHesapla reads the gross and line discount totals left in the header, so
 * after a line change ToplamHesapla has to run before it. It then runs ToplamHesapla again, since
 * the VAT bases depend on the new discount. GenelToplamHesapla closes the path with the
 * withholding, the grand total and its currency amounts.
 */
#include "stock/belge_hesap.h"

#include "shell/util/numbers_text_dates.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

double R2(double x) {
    return Yuvarla(2, x);
}

// Amounts that round to 0.00, such as 0.004, count as zero, which keeps them from being used as
// divisors.
bool sifir(double Tutar) {
    return R2(Tutar) == 0.0;
}

// Pointers into the line let loops treat the numbered fields as levels 1 to 5; they are valid
// while the line exists.
std::array<double*, 5> iskontoOranlari(FaturaSatiri& s) {
    return {&s.Dfiskor1, &s.Dfiskor2, &s.Dfiskor3, &s.Dfiskor4, &s.Dfiskor5};
}

std::array<double*, 5> iskontoTutarlari(FaturaSatiri& s) {
    return {&s.Dfisktutar1, &s.Dfisktutar2, &s.Dfisktutar3, &s.Dfisktutar4, &s.Dfisktutar5};
}

std::array<double*, 5> sonIskontoOranlari(FaturaToplamlari& f) {
    return {&f.Fsoniskor1, &f.Fsoniskor2, &f.Fsoniskor3, &f.Fsoniskor4, &f.Fsoniskor5};
}

std::array<double, 5> sonIskontoTutarlari(const FaturaToplamlari& f) {
    return {f.Fsonisktop1, f.Fsonisktop2, f.Fsonisktop3, f.Fsonisktop4, f.Fsonisktop5};
}

std::array<double*, 5> sonIskontoTutarAlanlari(FaturaToplamlari& f) {
    return {&f.Fsonisktop1, &f.Fsonisktop2, &f.Fsonisktop3, &f.Fsonisktop4, &f.Fsonisktop5};
}

std::array<double, 5> kdvDilimOranlari(const FaturaToplamlari& f) {
    return {f.Fkdvor1, f.Fkdvor2, f.Fkdvor3, f.Fkdvor4, f.Fkdvor5};
}

std::array<double*, 5> kdvDilimTutarlari(FaturaToplamlari& f) {
    return {&f.Fkdvmik1, &f.Fkdvmik2, &f.Fkdvmik3, &f.Fkdvmik4, &f.Fkdvmik5};
}

std::array<double*, 5> kdvDilimMatrahlari(FaturaToplamlari& f) {
    return {&f.Fkdvmatrah1, &f.Fkdvmatrah2, &f.Fkdvmatrah3, &f.Fkdvmatrah4, &f.Fkdvmatrah5};
}

// Rates are read into their slot as whole numbers. Only the first slot of a rate takes it: the
// slots hold distinct rates, and the unused ones are all 0, so a VAT-free group would otherwise
// enter its base once per unused slot.
int kdvDilimi(const FaturaToplamlari& f, double Oran) {
    // A line rate is cut to its whole part before the comparison: 8.5 finds the slot holding 8.
    // With slots 20, 10, 0, 0, 0 the rate 0 gives index 2; a rate in no slot gives -1.
    const std::array<double, 5> oranlar = kdvDilimOranlari(f);
    for (int i = 0; i < 5; ++i)
        if (oranlar[i] == std::trunc(Oran))
            return i;
    return -1;
}

// Both sums stay unrounded until the group is written to its slot.
struct KdvGrubu {
    double Kdv = 0;    // VAT of the group
    double Matrah = 0; // its base
};

} // namespace

double IskontoOraniSinirla(double Oran) {
    return Oran > 100 ? 100 : Oran;
}

// For 100 with rates 10, 10, 0, 0, 0 the levels give 10 and 9, leaving 81. A level of 100 leaves
// nothing for those after it.
std::array<double, 5> IskontoZinciri(double Tutar, const std::array<double, 5>& Oranlar) {
    std::array<double, 5> k{};
    double kalan = Tutar;
    for (int i = 0; i < 5; ++i) {
        k[i] = kalan / 100 * IskontoOraniSinirla(Oranlar[i]);
        kalan -= k[i];
    }
    return k;
}

void SatirHesapla(FaturaSatiri& s, const QString& Alan, const FaturaHesapAyarlari& Ayarlar) {
    if (!Ayarlar.FiyatGirilir)
        s.Dffiyat = 0;
    s.Dfaratutar = R2(s.Dfmiktar * s.Dffiyat);

    // Either the rate or the amount leads. On a gross amount of 200, a typed discount of 50 gives
    // a rate of 25; a typed 250 would give 125, so the rate becomes 100 and the amount 200.
    if (Alan.compare(QLatin1String("Dfisktutar"), Qt::CaseInsensitive) != 0) {
        s.Dfiskoran = IskontoOraniSinirla(s.Dfiskoran);
        s.Dfisktutar = R2(s.Dfiskoran * s.Dfaratutar / 100);
    } else if (s.Dfaratutar != 0) {
        s.Dfiskoran = s.Dfisktutar / s.Dfaratutar * 100;
        if (s.Dfiskoran > 100) {
            s.Dfiskoran = 100;
            s.Dfisktutar = s.Dfaratutar;
        }
    } else {
        // Nothing to discount: an amount kept here would make the net amount negative.
        s.Dfisktutar = 0;
    }

    // The five levels are worked out from the gross amount and stored beside the line discount.
    // The net amount below uses Dfisktutar, not their sum.
    std::array<double, 5> oranlar{};
    const std::array<double*, 5> oranAlanlari = iskontoOranlari(s);
    for (int i = 0; i < 5; ++i) {
        *oranAlanlari[i] = IskontoOraniSinirla(*oranAlanlari[i]);
        oranlar[i] = *oranAlanlari[i];
    }
    const std::array<double, 5> k = IskontoZinciri(s.Dfaratutar, oranlar);
    const std::array<double*, 5> tutarAlanlari = iskontoTutarlari(s);
    for (int i = 0; i < 5; ++i)
        *tutarAlanlari[i] = k[i];

    // Free goods count only in unit 1; unit 3 is tested last, so it wins over a like-named unit 2.
    s.Dfasilmik = s.Dfmiktar + s.Dfmalfazlasi;
    // Without this test an empty unit would match an empty unit 2 or 3 name. Three boxes of 12
    // give a base quantity of 36.
    if (!s.Dfbirim.isEmpty()) {
        if (s.Dfbirim == s.Dfbirim2)
            s.Dfasilmik = s.Dfmiktar * s.Dfbir2mik;
        if (s.Dfbirim == s.Dfbirim3)
            s.Dfasilmik = s.Dfmiktar * s.Dfbir3mik;
    }

    switch (Ayarlar.OtvVar ? s.Dfotvvar : 0) {
    case 0:
        s.Dfotvtut = 0;
        break;
    case 1:
        s.Dfotvtut = R2(s.Dfmiktar * s.Dfagirlik * Ayarlar.OtvKgFiyati);
        break;
    case 2:
        s.Dfotvtut = R2((s.Dfaratutar - s.Dfisktutar) * s.Dfotvoran / 100);
        break;
    default:
        break;
    }

    // With 3 × 1.3333 the exact base is 3.9999, the rounded one 4.00. The VAT base includes the
    // ÖTV: gross 100, discount 10, ÖTV 5 and a rate of 20 give 19 VAT and a line total of 114.
    const double matrah = Ayarlar.Tekkrs == 1 ? s.Dfmiktar * s.Dffiyat : s.Dfaratutar;
    s.Dfkdvtutar = R2((matrah - s.Dfisktutar + s.Dfotvtut) * (s.Dfkdvoran / 100));
    s.Dftutar = R2(s.Dfaratutar - s.Dfisktutar + s.Dfkdvtutar + s.Dfotvtut);
}

void ToplamHesapla(const std::vector<FaturaSatiri>& Satirlar, FaturaToplamlari& f,
                   const FaturaHesapAyarlari& Ayarlar) {
    double topmik = 0, aratop = 0, kdvtop = 0, otvtop = 0, isktop = 0;
    for (const FaturaSatiri& s : Satirlar) {
        topmik += s.Dfmiktar;
        aratop += s.Dfaratutar;
        kdvtop += s.Dfkdvtutar;
        otvtop += s.Dfotvtut;
        isktop += s.Dfisktutar;
    }
    f.FTopMiktar = topmik;
    f.Faratoplam = aratop;
    f.Fotvtop = otvtop;
    f.Fsatisktop = isktop;
    f.Ffatgisktop = f.Fsatisktop + f.Fsonisktop;
    // Provisional: both branches below replace this sum of line VAT with one taken from the rate
    // groups.
    f.Fkdvtop = kdvtop;
    f.Fsatisktop1 = f.Fsatisktop2 = f.Fsatisktop3 = f.Fsatisktop4 = f.Fsatisktop5 = 0;
    f.Fmalfaztop = f.FHacimtop = f.FBrutagtop = f.FNetagtop = 0;
    f.FTopMiktar2 = f.FTopMiktar3 = 0;

    // Cleared first, so a rate that has left the lines keeps no amount in its slot.
    const std::array<double*, 5> mik = kdvDilimTutarlari(f);
    const std::array<double*, 5> matrah = kdvDilimMatrahlari(f);
    for (int i = 0; i < 5; ++i)
        *mik[i] = *matrah[i] = 0;

    // The invoice-level discount lowers the net amounts of the lines; the ÖTV enters in full.
    const double s = f.Fsoniskor;
    std::map<double, KdvGrubu> gruplar;
    for (const FaturaSatiri& satir : Satirlar) {
        // A blank or fully discounted line opens no group, so it cannot turn a single-rate invoice
        // into a mixed one. A net of 200 with an invoice discount of 10 % and ÖTV of 5 adds 185 to
        // the base.
        const double net = satir.Dfaratutar - satir.Dfisktutar;
        if (sifir(net))
            continue;
        KdvGrubu& g = gruplar[satir.Dfkdvoran];
        g.Matrah += net * (100 - s) / 100 + satir.Dfotvtut;
    }
    for (auto& [oran, g] : gruplar)
        g.Kdv = g.Matrah * (oran / 100);

    if (gruplar.size() <= 1 && Ayarlar.Tekkrs == 1) {
        const double oran = gruplar.empty() ? 0 : gruplar.begin()->first;
        const int dilim = gruplar.empty() ? -1 : kdvDilimi(f, oran);
        if (dilim >= 0) {
            *mik[dilim] = R2(gruplar.begin()->second.Kdv);
            *matrah[dilim] = R2(gruplar.begin()->second.Matrah);
        }
        f.Fkdvtop = f.Fkdvmik1 + f.Fkdvmik2 + f.Fkdvmik3 + f.Fkdvmik4 + f.Fkdvmik5;
        // Exact pennies: the VAT of a single rate is never below the rate on the net total.
        // The raised amount stays in the rate's own slot; a rate in no slot takes the first.
        const double x = R2(oran * (f.Faratoplam - f.Ffatgisktop) / 100);
        if (R2(f.Fkdvtop) < x) {
            *mik[dilim >= 0 ? dilim : 0] = x;
            f.Fkdvtop = x;
        }
    } else {
        // Rounding per group before adding makes the total agree with the slot amounts. A rate
        // without a slot still counts in the total.
        f.Fkdvtop = 0;
        for (const auto& [oran, g] : gruplar) {
            f.Fkdvtop += R2(g.Kdv);
            const int dilim = kdvDilimi(f, oran);
            if (dilim >= 0) {
                *mik[dilim] = R2(g.Kdv);
                *matrah[dilim] = R2(g.Matrah);
            }
        }
    }

    // The average VAT rate of the invoice: 100 at 20 % and 100 at 10 % give 30 / 200, so 15.
    const double bolen = f.Faratoplam - f.Ffatgisktop + f.Fotvtop;
    f.Fkdvoran = sifir(bolen) ? 0 : f.Fkdvtop / bolen * 100;

    // The edits are copied before the call because GenelToplamHesapla reads the record fields, not
    // the edits.
    f.Ftevkifor = f.ETevkifator;
    f.Fktevfpayda = f.ETevkifpayda;
    f.Versongid = f.EVersongid;
    GenelToplamHesapla(f);
}

void GenelToplamHesapla(FaturaToplamlari& f) {
    if (!sifir(f.Faratoplam)) {
        f.Fsatiskor = f.Fsatisktop / f.Faratoplam * 100;
        f.Ffatgiskor = (f.Fsatisktop + f.Fsonisktop) / f.Faratoplam * 100;
        f.Ffatgisktop = f.Fsatisktop + f.Fsonisktop;
        f.Fmalfazor = sifir(f.Fmalfaztop) ? 0 : f.Fmalfaztop / f.Faratoplam * 100;
        f.Ftevkiftut = 0;
        // With a ratio of 1 / 3 and VAT of 20.00 the withholding is 6.67; a zero denominator means
        // none.
        if (f.Ftevkifor != 0 && f.Fktevfpayda != 0) {
            // A withholding is a share of the VAT: a ratio above 1 withholds the whole VAT.
            const double pay = std::min(f.Ftevkifor / f.Fktevfpayda, 1.0);
            f.Ftevkiftut = R2(pay * f.Fkdvtop);
        }
        f.Ftutar =
            R2(f.Faratoplam - f.Ffatgisktop + f.Fotvtop + f.Fkdvtop + f.Versongid - f.Ftevkiftut);
    } else {
        f.Faratoplam = f.Fsatiskor = f.Fsatisktop = f.Ffatgiskor = f.Ffatgisktop = 0;
        f.Fotvoran = f.Fotvtop = f.Fkdvoran = f.Fkdvtop = 0;
        f.Ftevkifor = f.Ftevkiftut = f.Ftutar = f.Fmalfazor = f.Fmalfaztop = 0;
    }
    // The second currency follows the total too, so its amount is never left from an old total.
    f.EDoviz = DovizKarsiligi(f.Ftutar, f.EKur);
    f.EDoviz2 = DovizKarsiligi(f.Ftutar, f.EKur2);
}

void SonIskontoHesapla(const std::vector<FaturaSatiri>& Satirlar, FaturaToplamlari& f,
                       const FaturaHesapAyarlari& Ayarlar) {
    const double n = f.Faratoplam - f.Fsatisktop;
    std::array<double, 5> oranlar{};
    const std::array<double*, 5> oranAlanlari = sonIskontoOranlari(f);
    for (int i = 0; i < 5; ++i) {
        *oranAlanlari[i] = IskontoOraniSinirla(*oranAlanlari[i]);
        oranlar[i] = *oranAlanlari[i];
    }
    const std::array<double, 5> k = IskontoZinciri(n, oranlar);
    const std::array<double*, 5> tutarAlanlari = sonIskontoTutarAlanlari(f);
    f.Fsonisktop = 0;
    for (int i = 0; i < 5; ++i) {
        *tutarAlanlari[i] = k[i];
        f.Fsonisktop += k[i];
    }
    // The chain as one rate: 10 % and 10 % on 1000 take 190, so 19. ToplamHesapla applies this
    // rate to the line nets, so it must be set before that call.
    f.Fsoniskor = sifir(n) ? 0 : f.Fsonisktop / n * 100;
    ToplamHesapla(Satirlar, f, Ayarlar);
    GenelToplamHesapla(f);
}

double IskontoTutarindanOran(FaturaToplamlari& f, int Seviye,
                             const std::array<double, 5>& Tutarlar) {
    // With a net of 1000, 100 at level 1 and 90 typed at level 2, the rate is 90 / 900, so 10. A
    // level outside 1 to 5 throws from at() before a rate is stored.
    const int i = Seviye - 1;
    double taban = f.Faratoplam - f.Fsatisktop;
    for (int j = 0; j < i; ++j)
        taban -= Tutarlar.at(j);
    const double oran = sifir(taban) ? 0 : IskontoOraniSinirla(Tutarlar.at(i) / taban * 100);
    *sonIskontoOranlari(f).at(i) = oran;
    return oran;
}

double SonIskontoKalani(const FaturaToplamlari& f, int Seviye) {
    const std::array<double, 5> k = sonIskontoTutarlari(f);
    if (sifir(k.at(Seviye - 1)))
        return 0;
    // Works from the stored amounts of the last chain, not from what the edits show.
    double kalan = f.Faratoplam - f.Fsatisktop;
    for (int j = 0; j < Seviye; ++j)
        kalan -= k[j];
    return kalan;
}

double DovizKarsiligi(double Tutar, double Kur) {
    return Kur != 0 ? Tutar / Kur : 0;
}
