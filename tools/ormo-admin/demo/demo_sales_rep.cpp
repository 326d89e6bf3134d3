/*
 * Creates a sales representative and plays one working round: goods loaded, goods sold the next
 * day, and the day's account closed. Each step feeds the next, as the saved card gives the key for
 * the load and the sale, and the sale gives the invoice key from which the return total is read.
 */
#include "demo/demo_keys.h"
#include "platform/db/connection.h"
#include "staff/personel_kart.h"
#include "staff/plasiyer/plasiyer_servisi.h"

namespace ormo::admin {

void DemoPlasiyerYaz(db::Connection& c, const DemoAnahtarlari& k) {
    const int arac =
        c.scalar(QStringLiteral("SELECT Sirano FROM Depolar WHERE Depokod = 'PLS'")).toInt();
    // One customer, the last in the list, stands in every account field below, so the list must
    // not be empty.
    const int hesap = k.Musteriler.back();
    PerKart p;
    PersonelTemizle(p);
    p.Perkod = QStringLiteral("PLS01");
    p.Perissoy = QStringLiteral("Kemal Arslan");
    p.Pergorev = QStringLiteral("Plasiyer");
    p.Plasiyer = p.Percalbol = 1;
    p.Perdepo = arac;
    p.Periadedepo = 1;
    p.Persatcr = p.Periadecr = p.Peracikcr = p.Percekcr = hesap;
    PersonelKartKaydet(c, p, 1);

    const QDate gun = k.Bugun.addDays(-1);
    const auto fiyat = [&](int Stsirano) {
        return c
            .scalar(QStringLiteral("SELECT Fiyat4 FROM Stokkart WHERE Stsirano = :S"),
                    {{QStringLiteral("S"), Stsirano}})
            .toDouble();
    };
    const int bir = k.Mallar.at(0), iki = k.Mallar.at(1);
    PlasiyerYuklemeKaydet(c, p.Persirano, gun.addDays(-1),
                          {{bir, {}, fiyat(bir), 10, 0}, {iki, {}, fiyat(iki), 5, 0}});
    // The sale stays within the load of the day before: 6 against 10 for the first goods, 3
    // against 5 for the second.
    const PlasiyerFaturalari f =
        PlasiyerSatisKaydet(c, {p.Persirano, gun, hesap, hesap, 0},
                            {{bir, {}, fiyat(bir), 6, 0}, {iki, {}, fiyat(iki), 3, 1}});
    PlasiyerHesap h;
    PlashesapTemizle(h);
    h.Persirano = p.Persirano;
    h.Tarih = gun;
    // The totals are read back from the database, so this has to follow the sale.
    h.Satistop = PlasiyerGunlukSatis(c, p.Persirano, gun);
    h.Iadetoplam = c.scalar(QStringLiteral("SELECT Ftutar FROM Fatura WHERE Sirano = :S"),
                            {{QStringLiteral("S"), f.Iade}})
                       .toDouble();
    h.Crsirano = h.Nakitcari = h.Iadecari = h.Degkagcr = hesap;
    h.Kasasira = k.Kasasira;
    h.Not1 = QStringLiteral("Günlük plasiyer hesabı");
    PlashesapServisi(c).PlashesapYaz(h, 1, p.Perissoy);
}

} // namespace ormo::admin
