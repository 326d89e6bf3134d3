#include "demo/demo_keys.h"
#include "instalments/sozlesme_kayitlari.h"
#include "instalments/sozlesme_servisi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace ormo::admin {

void DemoTaksitliSatislariYaz(db::Connection& c, const DemoAnahtarlari& k) {
    const struct {
        const char* Kod;
        const char* Ad;
        const char* Soyad;
        const char* Telefon;
        const char* Sehir;
        const char* Kefil1;
        const char* Kefil2;
    } musteriler[] = {
        {"M0001", "Ayşe", "Kaya", "0532 111 22 33", "İzmir", "Mehmet Kaya", "Fatma Yıldız"},
        {"M0002", "Hasan", "Demir", "0533 222 33 44", "Manisa", "", ""},
        {"M0003", "Zeynep", "Çelik", "0544 333 44 55", "İzmir", "", ""},
    };
    db::Query ekle(c, MusteriEkleSql());
    std::vector<MusteriKaydi> kayitlar;
    for (const auto& m : musteriler) {
        MusteriKaydi r;
        r.Kod = QString::fromUtf8(m.Kod);
        r.Ad = QString::fromUtf8(m.Ad);
        r.Soyad = QString::fromUtf8(m.Soyad);
        r.Unvan = r.Ad + u' ' + r.Soyad;
        r.Telefon1 = QString::fromUtf8(m.Telefon);
        r.Sehir = QString::fromUtf8(m.Sehir);
        r.Adres1 = QStringLiteral("Cumhuriyet Cad. No: 12");
        r.Kefil1 = QString::fromUtf8(m.Kefil1);
        r.Kefil2 = QString::fromUtf8(m.Kefil2);
        if (!r.Kefil1.isEmpty()) {
            r.Kefil1tel = QStringLiteral("0535 444 55 66");
            r.Kefil2tel = QStringLiteral("0536 555 66 77");
        }
        MusteriEkle(ekle, r);
        kayitlar.push_back(r);
    }
    // A cash sale to the second customer; the first buys 1,200 with 200 down in 4 from last
    // month on, so that one instalment is due already.
    SozlesmeServisi s(c);
    const struct {
        size_t Kim;
        int Tur;
        double Tutar;
        double Pesinat;
        int Taksit;
        int GunOnce;
        const char* Aciklama;
    } satislar[] = {{1, PesinSatis, 4500, 4500, 0, 12, "Buzdolabı"},
                    {0, TaksitliSatis, 1200, 200, 4, 40, "Çamaşır Makinesi"}};
    for (const auto& p : satislar) {
        SozlesmeKaydi r;
        SozlesmeTemizle(r);
        const MusteriKaydi& m = kayitlar[p.Kim];
        r.Musteri = m.Sirano;
        r.MusteriAdi = m.Ad + u' ' + m.Soyad;
        r.Tur = p.Tur;
        r.Mod = 1;
        r.Tarih = r.Pestarih = k.Bugun.addDays(-p.GunOnce);
        r.Takbastar = TaksitVadesi(r.Tarih, 2);
        r.Saat = QStringLiteral("11:00");
        r.Aciklama = QString::fromUtf8(p.Aciklama);
        r.Toplam = r.Tutar = p.Tutar;
        r.Pesmiktar = p.Pesinat;
        r.Taksitsay = p.Taksit;
        r.Kasasira = k.Kasasira;
        s.SozlesmeKaydet(r);
    }
}

} // namespace ormo::admin
