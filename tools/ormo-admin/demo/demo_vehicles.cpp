/*
 * Sets up a sample vehicle with its fuel and odometer entries, and a customer route. The vehicle
 * is saved first, then the diesel is created as a stock item with one purchase, because the
 * vehicle entries refer to both by key. The type of an entry decides whether it also carries stock
 * fields. The route does not depend on the vehicle and takes its customers from the keys passed
 * in.
 */
#include "demo/demo_keys.h"
#include "platform/db/query.h"
#include "staff/arac_servisi.h"
#include "staff/guzergah_servisi.h"
#include "stock/stock_movement_service.h"
#include "stock/stokkart_record.h"

#include <QTime>

namespace ormo::admin {

namespace {

// The diesel the company keeps for its vehicle, bought in before the vehicle took any.
int motorin(db::Connection& c, const DemoAnahtarlari& k) {
    StokKartBilgi s;
    StokkartTemizle(s);
    s.Stokkod = QStringLiteral("MOTORIN");
    s.Stokadi = QStringLiteral("Motorin");
    s.Birim = QStringLiteral("LT");
    s.Fiyat1 = 38;
    s.Fiyat4 = 42;
    s.Kdvorani = QStringLiteral("20");
    s.Actarih = k.Bugun.addMonths(-2);
    s.Muhalkod = s.Muhaliade = QStringLiteral("153");
    s.Muhsatkod = QStringLiteral("600");
    s.Muhsatiade = QStringLiteral("610");
    // The card is written before the purchase is built, because the movement and the caller both
    // need its Stsirano, which is not assigned by hand here.
    db::Query ekle(c, StokkartEkleSql());
    StokkartYaz(ekle, s, 1);
    StokHarBilgi g;
    StokharTemizle(g);
    g.Kayittipi = g.Stislem = g.Calistipi = g.Sttur = g.Sthartip = 1;
    g.Stsirano = s.Stsirano;
    g.Stdepono = 1;
    g.Stadet = g.Stasilmik = 1000;
    g.Stfiyat = g.Stnetfiy = 38;
    g.Stfisno = QStringLiteral("MTR-001");
    // One month back is earlier than the first fill at 20 days, and the 1000 litres cover the 60
    // and 55 taken later.
    g.Sttarih = k.Bugun.addMonths(-1);
    g.Staciklama = QStringLiteral("Motorin alımı");
    StokHareketServisi(c).StokHareketKaydet(g, 1, false);
    return s.Stsirano;
}

} // namespace

void DemoAraclariYaz(db::Connection& c, const DemoAnahtarlari& k) {
    AracServisi s(c);
    AracKart a;
    AraclarTemizle(a);
    a.Kayittip = 1;
    a.Aracplaka = QStringLiteral("34AB123");
    a.Sahibi = QStringLiteral("Şirket Aracı");
    a.Sofor = QStringLiteral("Mehmet Yılmaz");
    a.Marka = QStringLiteral("Ford");
    a.Model = QStringLiteral("Transit");
    a.Tonaj = 2;
    // Agrees with the second fill below: 55 litres over the 650 km from 45800 to 46450 is about
    // 0.085.
    a.Kmdeyakit = 0.085;
    a.Baskm = a.Sonkm = 45000;
    a.Aciklama = QStringLiteral("Ekspertiz saha aracı");
    s.AracKaydet(a);

    const int yakit = motorin(c, k);
    // Two fills from the company's stock and a reading of the odometer.
    const struct {
        int tur;
        int gunOnce;
        double litre;
        double km;
        const char* fisno;
    } hareketler[] = {{kAracYakitTuru, 20, 60, 45800, "AY0001"},
                      {kAracYakitTuru, 6, 55, 46450, "AY0002"},
                      {kAracKmTuru, 1, 0, 46900, "AK0001"}};
    for (const auto& h : hareketler) {
        AracHareket m;
        AracharTemizle(m);
        m.Kayittip = 1;
        m.Tur = h.tur;
        // Tur has to be set before this call, which loads the settings of that type into the
        // entry.
        s.AracharTipYukle(m);
        m.Aracsira = a.Sirano;
        m.Plaka = a.Aracplaka;
        m.Tarih = k.Bugun.addDays(-h.gunOnce);
        m.Saat = QStringLiteral("08:30");
        m.Fisno = QString::fromLatin1(h.fisno);
        m.Km = h.km;
        m.Tesalan = a.Sofor.left(20);
        // Stharno is not set by hand, so the type settles it. Where it is nonzero the entry gets
        // the diesel and an amount, for example 60 litres at 42 make 2520.
        if (m.Stharno != 0) {
            m.Stsirano = yakit;
            m.Stokkod = QStringLiteral("MOTORIN");
            m.Miktar = h.litre;
            m.Fiyat = 42;
            m.Tutar = h.litre * 42;
        }
        s.AracharKaydet(m);
    }

    // The morning round to the first three customers.
    GuzergahKart g;
    GuzerbasTemizle(g);
    g.Kayittip = 1;
    g.Kod = QStringLiteral("GZ-01");
    g.Baslangic = QStringLiteral("Merkez Ofis");
    g.Bitis = QStringLiteral("Organize Sanayi");
    g.Aciklama = QStringLiteral("Sabah müşteri turu");
    GuzergahKaydet(c, g);
    // Saving the route comes first because the customers are attached by its Sirano. With fewer
    // than three customers the loop stops at the end of the list, and with none the route stays
    // empty.
    for (size_t i = 0; i < 3 && i < k.Musteriler.size(); ++i)
        GuzergahaCariEkle(c, g.Sirano, k.Musteriler[i]);
}

} // namespace ormo::admin
