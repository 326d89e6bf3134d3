/*
 * Opens the standard chart of accounts and, in a separate call, writes expense and income types, a
 * week of exchange rates, a bank card and four bank movements. The order in that second call
 * matters: the types come first because their keys go into k.Giderler and k.Gelirler, and the bank
 * card comes before the movements because each of them carries its key. The customers and the cash
 * box must already be in k.
 */
#include "cashbank/banka_kart.h"
#include "cashbank/bankalar_record.h"
#include "cashbank/gelir_gider_turleri.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "demo/demo_keys.h"
#include "ledger/standart_hesap_plani.h"
#include "platform/db/connection.h"
#include "shell/util/doviz_kurlari.h"

#include <stdexcept>

namespace ormo::admin {

namespace {

// Saves each code and name pair as a new type, with one VAT rate and one account for the whole
// list. Keys are appended in list order, so front() later means the first pair. TurKaydet answers
// with a text, and a text that is not empty counts as a refusal and stops the run.
void turler(db::Connection& c, const TurTablosu& tur,
            std::initializer_list<std::pair<const char*, const char*>> adlar, int kdv,
            const char* hesap, std::vector<int>& anahtarlar) {
    for (const auto& [kod, ad] : adlar) {
        TurKaydi t;
        t.Kod = QString::fromUtf8(kod);
        t.Aciklama = QString::fromUtf8(ad);
        t.Kdvorani = kdv;
        t.Hesapkod = QString::fromLatin1(hesap);
        if (!TurKaydet(c, tur, 1, t).isEmpty())
            throw std::runtime_error("demo type refused");
        // The key is read after the save, since nothing here sets it before.
        anahtarlar.push_back(t.Sirano);
    }
}

// The rates of the last week for the two currencies the office deals in.
void kurlar(db::Connection& c, const QDate& bugun) {
    const struct {
        int Dovsira;
        const char* Kod;
        double Alis;
    } dovizler[] = {{1, "USD", 34.8512}, {2, "EUR", 36.4127}};
    for (const auto& d : dovizler)
        for (int gun = 6; gun >= 0; --gun) {
            DovizKuru k;
            k.Tarih = bugun.addDays(-gun);
            k.Dovsira = d.Dovsira;
            k.Dovcins = QString::fromLatin1(d.Kod);
            // Each day back takes 0.15 percent off today's rate: the dollar six days ago is
            // 34.8512 * 0.991, about 34.5375, and the second rate is 0.4 percent above that.
            const double alis = d.Alis * (1 - gun * 0.0015);
            k.Kur[0] = alis;
            k.Kur[1] = alis * 1.004;
            DovizKuruEkle(c, k);
        }
}

int banka(db::Connection& c) {
    BankaKarti b;
    BankalarTemizle(b);
    b.Bankakod = QStringLiteral("AKBANK");
    b.Bankaadi = QStringLiteral("Akbank T.A.Ş. Levent Şubesi");
    b.Sube = QStringLiteral("Levent");
    b.Hesapno = QStringLiteral("0123-4567890");
    b.Ibanno = QStringLiteral("TR120004600123888000456789");
    b.Sehir = QStringLiteral("İstanbul");
    b.Ulke = QStringLiteral("Türkiye");
    b.Muhkodu = QStringLiteral("102");
    if (!BankaKartKaydet(c, b, 1))
        throw std::runtime_error("demo bank card refused");
    return b.Sirano;
}

} // namespace

void DemoHesapPlaniYaz(db::Connection& Sirket, db::Connection& Genel) {
    StandartHesapPlaniAc(Sirket, Genel);
}

void DemoBankaVeTurleriYaz(db::Connection& c, DemoAnahtarlari& k) {
    turler(c, GiderTurleri(),
           {{"KIRA", "Kira Gideri"}, {"ELEKTRIK", "Elektrik"}, {"KIRTASIYE", "Kırtasiye"}}, 20,
           "770", k.Giderler);
    turler(c, GelirTurleri(), {{"FAIZ", "Mevduat Faizi"}, {"KIRA", "Kira Geliri"}}, 0, "642",
           k.Gelirler);
    kurlar(c, k.Bugun);
    const int hesap = banka(c);
    BankaHareketServisi s(c);
    // Fills what the movements share, then sets the other side that belongs to Tur; the remaining
    // keys stay as BankaharTemizle left them.
    const auto hareket = [&](int Tur, int gun, double Miktar, const char* Fisno,
                             const char* Aciklama) {
        BankaHareket h;
        BankaharTemizle(h);
        h.Kayitmodu = 1;
        h.Tur = Tur;
        h.Hesap = hesap;
        h.Tarih = k.Bugun.addDays(-gun);
        h.Saat = QStringLiteral("11:00");
        h.Miktar = Miktar;
        h.Fisno = QString::fromLatin1(Fisno);
        h.Aciklama = QString::fromUtf8(Aciklama);
        if (Tur == 1) {
            h.Kasasira = k.Kasasira;
            h.Kasakod = k.Kasakod;
        }
        if (Tur == 4)
            h.Crsirano = k.Musteriler.front();
        if (Tur == 9)
            h.Gidsirano = k.Giderler.front();
        // The first income type is FAIZ, which matches the interest movement below.
        if (Tur == 17)
            h.Gelsirano = k.Gelirler.front();
        s.BankaharGirisKaydet(h);
    };
    hareket(1, 40, 25000, "BF-1", "Kasadan bankaya");
    hareket(4, 30, 18000, "BF-2", "Ekspertiz bedeli havalesi");
    hareket(9, 20, 12000, "BF-3", "Büro kirası");
    hareket(17, 10, 350, "BF-4", "Mevduat faizi");
}

} // namespace ormo::admin
