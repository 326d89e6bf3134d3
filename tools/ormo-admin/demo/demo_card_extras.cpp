#include "demo/demo_keys.h"
#include "platform/db/query.h"
#include "shell/settings/ayar_yaz.h"
#include "stock/kart_ek_servisleri.h"
#include "stock/stok_kart_kaydet.h"

namespace ormo::admin {

namespace {

void ozelFiyat(db::Connection& c, int Stsirano, int Crsirano, int Fiytur, double Fiyat,
               const QDate& Tarih, const QString& Aciklama) {
    StfiyatBilgi f;
    StfiyatTemizle(f);
    f.Stsirano = Stsirano;
    f.Crsirano = Crsirano;
    f.Fiytur = Fiytur;
    f.Fiyat = Fiyat;
    f.Bastar = Tarih;
    f.Bittar = Tarih;
    f.Aciklama = Aciklama;
    StfiyatKaydet(c, f, 1);
}

} // namespace

void DemoKartEkleriniYaz(db::Connection& c, const DemoAnahtarlari& k) {
    const QDate tarih = k.Bugun.addMonths(-2);
    // The first bank's appraisals at an agreed fee; the first supplier's paper at its own price.
    ozelFiyat(c, k.AciklamaKarti, k.Musteriler.front(), 2, 2250, tarih,
              QStringLiteral("Yıllık protokol fiyatı"));
    ozelFiyat(c, k.Mallar.front(), k.Tedarikciler.front(), 1, 90, tarih,
              QStringLiteral("Toplu alım fiyatı"));
    // The paper also comes in boxes under the wholesaler's barcode.
    StekbarEkle(c, k.Mallar.front(), QStringLiteral("8699900001006"));
    // The toner's sale price was raised once.
    db::Query q(c);
    FiyatDegisimKaydet(q, k.Mallar.at(1), 4, QString(), 1900, 1750);

    ParametreleriYaz(c, QStringLiteral("Params"),
                     {{QStringLiteral("Stekal1"), QStringLiteral("Menşei")},
                      {QStringLiteral("Stekal2"), QStringLiteral("Garanti Süresi")},
                      {QStringLiteral("Stekal3"), QStringLiteral("Raf Yeri")}});
    StekalanBilgi ek;
    StekalanTemizle(ek);
    ek.Stsirano = k.Mallar.at(2);
    ek.Alan[0] = QStringLiteral("Almanya");
    ek.Alan[1] = QStringLiteral("2 Yıl");
    ek.Alan[2] = QStringLiteral("A-3");
    StekalanKaydet(c, ek, 1);
}

} // namespace ormo::admin
