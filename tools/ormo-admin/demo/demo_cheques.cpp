#include "cashbank/banka_kart.h"
#include "cashbank/bankalar_record.h"
#include "cheques/cek_durum.h"
#include "cheques/cek_servisi.h"
#include "cheques/senet_durum.h"
#include "cheques/senet_servisi.h"
#include "demo/demo_keys.h"

namespace ormo::admin {

namespace {

CekKaydi cek(int Ctur, int Crsirano, double Tutar, const QDate& Tarih, int Vadegun,
             const QString& Cekno, const QString& Banka) {
    CekKaydi k;
    CekTemizle(k);
    k.Ctur = Ctur;
    k.Ccrsirano = Crsirano;
    k.Ctutar = Tutar;
    k.Calvertar = Tarih;
    k.Cvade = Tarih.addDays(Vadegun);
    k.Calversaat = QStringLiteral("10:00");
    k.Ccekno = Cekno;
    k.CBanka = Banka;
    k.Csube = QStringLiteral("Merkez");
    k.Acan = QStringLiteral("ORMO");
    k.Actarih = Tarih;
    k.Acsaat = k.Calversaat;
    return k;
}

// Promissory notes: received ones waiting, collected in cash and at the bank for collection,
// and the office's own, one paid from the cash box and one to pay; the received one waiting fell
// due days ago, the one at the bank and the one to pay fall due today, so that the reminder at
// login lists them.
void senetleriYaz(db::Connection& c, const DemoAnahtarlari& k, int Banka) {
    const struct {
        int Stur, Cari;
        double Tutar;
        const char* No;
        int Durum, Vadegun;
    } senetler[] = {
        {2, k.Musteriler[0], 4000, "SN001", 0, -5},  {2, k.Musteriler[1], 2750, "SN002", 1, 30},
        {2, k.Musteriler[2], 5200, "SN003", 3, 0},   {1, k.Tedarikciler[0], 3300, "VS001", 1, 30},
        {1, k.Tedarikciler[1], 1800, "VS002", 0, 0},
    };
    for (const auto& d : senetler) {
        SenetKaydi s;
        SenetTemizle(s);
        s.Stur = d.Stur;
        s.Scrsirano = d.Cari;
        s.Stutar = d.Tutar;
        s.Spulmiktari = d.Tutar * 7.5 / 1000;
        s.Salvertar = k.Bugun.addDays(-45);
        s.Svade = k.Bugun.addDays(d.Vadegun);
        s.Salversaat = QStringLiteral("11:00");
        s.Ssenetno = QString::fromLatin1(d.No);
        s.Skefil1 = QStringLiteral("Ahmet Yılmaz");
        s.Acan = QStringLiteral("ORMO");
        s.Actarih = s.Salvertar;
        s.Acsaat = s.Salversaat;
        SenetServisi(c).SenetKaydet(1, s);
        if (d.Durum == 0)
            continue;
        DurumIstegi i;
        i.Belgesira = s.Ssirano;
        i.Yeni = d.Durum;
        i.Tarih = k.Bugun.addDays(-10);
        i.Kasa = k.Kasasira;
        i.Hesap = Banka;
        SenetDurumDegistir(c, i);
    }
}

} // namespace

void DemoCekleriYaz(db::Connection& c, const DemoAnahtarlari& k) {
    BankaKarti banka;
    BankalarTemizle(banka);
    banka.Bankakod = QStringLiteral("GAR");
    banka.Bankaadi = QStringLiteral("Garanti Bankası");
    banka.Sube = QStringLiteral("Kadıköy");
    banka.Hesapno = QStringLiteral("6299001");
    banka.Muhkodu = QStringLiteral("102");
    BankaKartKaydet(c, banka, 1);

    CekServisi s(c);
    // Customers pay with cheques still in the portfolio.
    for (int i = 0; i < 3; ++i) {
        CekKaydi alinan = cek(2, k.Musteriler[static_cast<size_t>(i)], 5000.0 + 2500 * i,
                              k.Bugun.addDays(-60 + i * 15), 45 + i * 15,
                              QStringLiteral("AC%1").arg(1001 + i), QStringLiteral("İş Bankası"));
        alinan.Cbelgeno = QStringLiteral("A%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        s.CekKaydet(1, alinan);
    }
    // The office pays two suppliers with its own cheques on the bank account.
    for (int i = 0; i < 2; ++i) {
        CekKaydi verilen = cek(1, k.Tedarikciler[static_cast<size_t>(i)], 3000.0 + 1000 * i,
                               k.Bugun.addDays(-40 + i * 10), 30,
                               QStringLiteral("VC%1").arg(501 + i), banka.Bankakod);
        verilen.Cbnsirano = banka.Sirano;
        verilen.Chesapno = banka.Hesapno;
        s.CekKaydet(1, verilen);
    }
    // Cheques carried over from the year before: one endorsed to a supplier, one at the bank.
    CekKaydi ciro = cek(4, k.Musteriler[3], 4200, k.Bugun.addDays(-90), 60, QStringLiteral("DV01"),
                        QStringLiteral("Akbank"));
    s.CekKaydet(1, ciro);
    s.CekDevirIslemi(ciro.Csirano, 1, k.Tedarikciler[2]);
    CekKaydi tahsil = cek(4, k.Musteriler[4], 6100, k.Bugun.addDays(-80), 40,
                          QStringLiteral("DV02"), QStringLiteral("Yapı Kredi"));
    s.CekKaydet(1, tahsil);
    s.CekDevirIslemi(tahsil.Csirano, 3, banka.Sirano);

    // Cheques moved on from the portfolio: collected in cash, endorsed to a supplier, at the
    // bank for collection, collected into the bank account, and one of the office's paid.
    const struct {
        int Ctur, Cari;
        double Tutar;
        const char* No;
        std::vector<int> Durumlar;
    } hareketli[] = {
        {2, k.Musteriler[0], 1750, "AC1004", {1}},  {2, k.Musteriler[1], 2250, "AC1005", {2}},
        {2, k.Musteriler[2], 3400, "AC1006", {3}},  {2, k.Musteriler[3], 2800, "AC1007", {3, 4}},
        {1, k.Tedarikciler[1], 1900, "VC503", {1}},
    };
    for (const auto& h : hareketli) {
        CekKaydi c2 =
            cek(h.Ctur, h.Cari, h.Tutar, k.Bugun.addDays(-50), 20, QString::fromLatin1(h.No),
                h.Ctur == 1 ? banka.Bankakod : QStringLiteral("Halkbank"));
        if (h.Ctur == 1) {
            c2.Cbnsirano = banka.Sirano;
            c2.Chesapno = banka.Hesapno;
        }
        s.CekKaydet(1, c2);
        int durum = 0;
        for (const int yeni : h.Durumlar) {
            DurumIstegi i;
            i.Belgesira = c2.Csirano;
            i.Gorulen = durum;
            i.Yeni = yeni;
            i.Tarih = k.Bugun.addDays(-30 + 10 * durum);
            i.Kasa = k.Kasasira;
            i.Hesap = yeni == 2 ? k.Tedarikciler[0] : banka.Sirano;
            durum = CekDurumDegistir(c, i).Durum;
        }
    }
    senetleriYaz(c, k, banka.Sirano);
}

} // namespace ormo::admin
