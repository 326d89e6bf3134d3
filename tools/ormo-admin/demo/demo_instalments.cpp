#include "demo/demo_keys.h"
#include "instalments/sozlesme_kayitlari.h"
#include "instalments/sozlesme_servisi.h"
#include "instalments/stoklu_satis.h"
#include "instalments/tahsilat_servisi.h"
#include "instalments/taksit_kurallari.h"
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
    // A sale to a customer on the day, its instalments from the month after on.
    const auto sozlesme = [&](const MusteriKaydi& m, int Tur, const QDate& Tarih,
                              const char* Aciklama) {
        SozlesmeKaydi r;
        SozlesmeTemizle(r);
        r.Musteri = m.Sirano;
        r.MusteriAdi = m.Ad + u' ' + m.Soyad;
        r.Tur = Tur;
        r.Mod = 1;
        r.Tarih = Tarih;
        r.Takbastar = TaksitVadesi(r.Tarih, 2);
        r.Aciklama = QString::fromUtf8(Aciklama);
        r.Kasasira = k.Kasasira;
        return r;
    };
    // 600 in instalments with nothing down.
    const auto pesinatsiz = [&](const MusteriKaydi& m, const QDate& Tarih, const char* Aciklama,
                                int Taksitsay) {
        SozlesmeKaydi r = sozlesme(m, TaksitliSatis, Tarih, Aciklama);
        r.Toplam = r.Tutar = 600;
        r.Taksitsay = Taksitsay;
        s.SozlesmeKaydet(r);
    };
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
        SozlesmeKaydi r = sozlesme(kayitlar[p.Kim], p.Tur, k.Bugun.addDays(-p.GunOnce), p.Aciklama);
        r.Pestarih = r.Tarih;
        r.Saat = QStringLiteral("11:00");
        r.Toplam = r.Tutar = p.Tutar;
        r.Pesmiktar = p.Pesinat;
        r.Taksitsay = p.Taksit;
        s.SozlesmeKaydet(r);
    }
    // The first customer paid two instalments in cash; the second bought a television in two
    // and paid part of the first, the rest left as an instalment of its own.
    pesinatsiz(kayitlar[1], k.Bugun.addDays(-35), "Televizyon", 2);
    TahsilatServisi tahsilat(c);
    const auto tahsilEt = [&](const MusteriKaydi& m, int Kacinci, double Tutar,
                              const QDate& Tarih) {
        db::Query q(c, QStringLiteral("SELECT Sirano, Vade, Miktar FROM Taksits WHERE Musteri = "
                                      ":Musteri AND Tahmik = 0 ORDER BY Musteri, Vade, Sirano"));
        q.bind(QStringLiteral("Musteri"), m.Sirano);
        q.open();
        for (int i = 0; i < Kacinci && !q.eof(); ++i)
            q.next();
        if (q.eof())
            return;
        TahsilatBilgisi b;
        b.Musteri = m.Sirano;
        b.MusteriAdi = m.Ad + u' ' + m.Soyad;
        b.Tahtarih = Tarih;
        b.Kasasira = k.Kasasira;
        b.Secilenler = {{q.asInt(QStringLiteral("Sirano")), q.asDate(QStringLiteral("Vade")),
                         q.asDouble(QStringLiteral("Miktar")), Tutar, 0}};
        q.close();
        tahsilat.TahsilatKaydet(b);
    };
    tahsilEt(kayitlar[0], 0, 250, k.Bugun.addDays(-10));
    tahsilEt(kayitlar[0], 0, 250, k.Bugun.addDays(-2));
    tahsilEt(kayitlar[1], 0, 100, k.Bugun.addDays(-1));
    // Over the year before, the third customer bought something every month, 600 in three
    // with nothing down, and is behind with them.
    for (int ay = 11; ay >= 2; --ay)
        pesinatsiz(kayitlar[2], k.Bugun.addMonths(-ay).addDays(-6), "Küçük Ev Aleti", 3);
    // The third customer bought two goods in instalments, 250 down and the rest in 3.
    if (k.Mallar.size() < 2)
        return;
    const MusteriKaydi& m = kayitlar[2];
    SozlesmeKaydi r = sozlesme(m, TaksitliStokluSatis, k.Bugun.addDays(-5), "Mağazadan Satış");
    r.Pestarih = r.Tarih;
    r.Saat = QStringLiteral("15:30");
    r.Depono = 1;
    SozlesmeIcerigi icerik;
    std::vector<FaturaSatiri> tutarlar;
    const struct {
        int Kart;
        double Miktar, Fiyat;
    } satirlar[] = {{k.Mallar[0], 2, 1000}, {k.Mallar[1], 1, 500}};
    int no = 0;
    for (const auto& l : satirlar) {
        SozsatirKaydi y;
        y.Satirno = ++no;
        y.Stsirano = l.Kart;
        y.Miktar = l.Miktar;
        y.Fiyat = l.Fiyat;
        y.Aratutar = l.Miktar * l.Fiyat;
        y.Kdvoran = 18;
        y.Kdvtutar = y.Aratutar * 18 / 100;
        y.Tutar = y.Aratutar + y.Kdvtutar;
        y.Durum = 1;
        icerik.Satirlar.push_back(y);
        FaturaSatiri f;
        f.Dfaratutar = y.Aratutar;
        f.Dfkdvoran = y.Kdvoran;
        tutarlar.push_back(f);
    }
    StokluSatisToplami t;
    StokluSatisToplamHesapla(tutarlar, t);
    r.Toplam = t.Toplam;
    r.Kdvor = t.Kdvor;
    r.Kdvtop = t.Kdvtop;
    r.Tutar = t.Tutar;
    r.Pesmiktar = 250;
    r.Taksitsay = 3;
    // The invoice data the customer status window prints the sale's invoice with.
    r.FUnvan = r.MusteriAdi;
    r.FAdres1 = m.Adres1;
    r.FSehir = m.Sehir;
    r.FBelgeno = QStringLiteral("TS-000001");
    r.FTarih = QDateTime(r.Tarih, QTime(0, 0));
    r.FAciklama = r.Aciklama;
    icerik.Plan = TaksitPlaniHazirla(r.Tutar, r.Pesmiktar, r.Taksitsay, r.Takbastar);
    s.SozlesmeKaydet(r, icerik);
}

} // namespace ormo::admin
