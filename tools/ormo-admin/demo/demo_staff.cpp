/*
 * Completes the staff cards that already exist, then writes last month's salaries and a few cash
 * movements for advances. Staff are matched to the ucretler table by their place in k.Personel, so
 * the order of that list decides who gets which job and wage. The cash box in k must be set, since
 * salaries and movements both refer to it.
 */
#include "demo/demo_keys.h"
#include "platform/db/connection.h"
#include "shell/core/process_values.h"
#include "shell/definitions/kucuk_tanimlar.h"
#include "shell/util/counters_keys_barcodes.h"
#include "staff/personel_hareket.h"
#include "staff/personel_kart.h"
#include "staff/toplu_maas.h"

#include <QTime>

namespace ormo::admin {

void DemoPersonelYaz(db::Connection& c, const DemoAnahtarlari& k) {
    // The branch list starts with its own first entry, as the definitions window would add it.
    const KucukTanimTablosu* subeler = KucukTanimTablosuBul(QStringLiteral("Persube"));
    // The defaults go in only when the table is empty, so existing branches are not doubled; the
    // lowest key is then taken in either case.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Persube")).toInt() == 0)
        OnDegerleriEkle(c, *subeler);
    const int sube = c.scalar(QStringLiteral("SELECT MIN(Sirano) FROM Persube")).toInt();
    const struct {
        const char* gorev;
        double net;
        int avans;
        double yol;
    } ucretler[] = {{"Eksper", 42000, 50, 1500},   {"Eksper", 40000, 50, 1500},
                    {"Eksper", 38000, 50, 1500},   {"Sekreter", 28000, 30, 1000},
                    {"Muhasebe", 35000, 40, 1000}, {"Büro Görevlisi", 26000, 30, 800}};
    // The shorter of the two lists sets the end, so staff beyond the table keep their cards
    // unchanged.
    for (size_t i = 0; i < k.Personel.size() && i < std::size(ucretler); ++i) {
        PerKart kart;
        // The stored card is loaded first and saved back with mode 2, so fields not set here go
        // back as they were read.
        PersonelKartGetir(c, k.Personel[i], kart);
        kart.Pergorev = QString::fromUtf8(ucretler[i].gorev);
        kart.Permaas = ucretler[i].net;
        kart.Perbrut = ucretler[i].net * 1.4;
        kart.Avansyuzde = ucretler[i].avans;
        kart.Yolucreti = ucretler[i].yol;
        kart.Persube = sube;
        // Each place in the list adds a year of service: the first started one year ago, the sixth
        // six years ago.
        kart.Perbastar = QDateTime(k.Bugun.addYears(-1 - static_cast<int>(i)), QTime(0, 0));
        // The secretary works the shop's till 1.
        if (i == 3)
            kart.Otomasno = QStringLiteral("1");
        PersonelKartKaydet(c, kart, 2);
    }
    // Last month's salaries, as the bulk entry writes them, two with an advance paid at once.
    std::vector<TopluMaasSatiri> maaslar;
    for (size_t i = 0; i < k.Personel.size() && i < std::size(ucretler); ++i) {
        TopluMaasSatiri m;
        m.Sirano = k.Personel[i];
        m.Maas = ucretler[i].net;
        m.Avans = i == 1 || i == 2 ? 2000 : 0;
        // The row is worked out after both the wage and the advance are set, since it takes them
        // from m.
        TopluMaasSatirHesapla(m, HesapSekli::Aylik);
        maaslar.push_back(m);
    }
    // One day before the first of this month is the last day of the month before, whatever its
    // length; in January it gives 31 December of the previous year.
    TopluMaasYaz(c, maaslar, QDate(k.Bugun.year(), k.Bugun.month(), 1).addDays(-1), k.Kasasira,
                 HesapSekli::Aylik);
    // Advances paid from the box and one sum handed back, each with its cash movement.
    const struct {
        size_t kisi;
        int tur;
        int gunOnce;
        double tutar;
        const char* fisno;
    } hareketler[] = {{0, 2, 40, 5000, "PH0001"},
                      {3, 2, 25, 3000, "PH0002"},
                      {4, 2, 10, 4500, "PH0003"},
                      {3, 3, 5, 1000, "PH0004"}};
    PersonelHareketServisi s(c);
    for (const auto& h : hareketler) {
        if (h.kisi >= k.Personel.size())
            continue;
        PerHareket p;
        PerharTemizle(p);
        p.Kayittip = 1;
        p.Perhartip = h.tur;
        // The type must be set before this call, and Calistipi is copied to Phislem after it.
        s.PerharTipYukle(p);
        p.Phtur = h.tur;
        p.Phislem = p.Calistipi;
        p.Persirano = k.Personel[h.kisi];
        p.Phfisno = QString::fromLatin1(h.fisno);
        p.Phtarih = QDateTime(k.Bugun.addDays(-h.gunOnce), QTime(0, 0));
        p.Phsaat = QStringLiteral("10:00");
        p.Phmiktar = h.tutar;
        p.Phaciklama = h.tur == 2 ? QStringLiteral("Maaş avansı") : QStringLiteral("Avans iadesi");
        p.Kasasira = k.Kasasira;
        p.Kasakod = k.Kasakod;
        p.Keyvalue = KeyvalueUret();
        p.Acan = Kullanici;
        p.Actarih = k.Bugun;
        p.Acsaat = p.Phsaat;
        s.PersonelHareketKaydet(p);
    }
}

} // namespace ormo::admin
