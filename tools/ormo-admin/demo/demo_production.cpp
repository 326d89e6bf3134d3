#include "cashbank/gelir_gider_turleri.h"
#include "demo/demo_keys.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/core/process_values.h"
#include "stock/stokkart_record.h"
#include "warehouse/recete_servisi.h"
#include "warehouse/uretim_emri.h"
#include "warehouse/uretim_satirlari.h"

#include <stdexcept>

namespace ormo::admin {

namespace {

int kart(db::Connection& c, const char* Kod) {
    return c
        .scalar(QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Stokkod = :Kod"),
                {{QStringLiteral("Kod"), QString::fromLatin1(Kod)}})
        .toInt();
}

} // namespace

// A field kit the office puts together from a helmet and two vests, with the labour it takes:
// its card, the expense type of the labour and the recipe.
void DemoUretimYaz(db::Connection& c, DemoAnahtarlari& k) {
    StokKartBilgi s;
    StokkartTemizle(s);
    s.Stokkod = QStringLiteral("SET-001");
    s.Stokadi = QStringLiteral("Saha Ekipman Seti");
    s.Birim = QStringLiteral("ADET");
    s.Fiyat4 = 650;
    s.Kdvorani = QStringLiteral("20");
    s.Actarih = k.Bugun.addMonths(-6);
    s.Muhalkod = s.Muhaliade = QStringLiteral("153");
    s.Muhsatkod = QStringLiteral("600");
    s.Muhsatiade = QStringLiteral("610");
    db::Query ekle(c, StokkartEkleSql());
    StokkartYaz(ekle, s, 1);

    TurKaydi iscilik;
    iscilik.Kod = QStringLiteral("ISCILIK");
    iscilik.Aciklama = QStringLiteral("İşçilik");
    iscilik.Kdvorani = 0;
    iscilik.Hesapkod = QStringLiteral("770");
    if (!TurKaydet(c, GiderTurleri(), 1, iscilik).isEmpty())
        throw std::runtime_error("demo expense type refused");

    UretbasKaydi r;
    UretbasTemizle(r);
    r.Kod = QStringLiteral("SET-01");
    r.Aciklama = QStringLiteral("Saha Ekipman Seti");
    r.Tarih = k.Bugun.addMonths(-1);
    r.Kayitmodu = 1;
    // Inputs are raw material, the kit a finished product; the labour goes as an expense.
    const std::vector<ReceteCalismaSatiri> satirlar = {
        {0, 1, kart(c, "MLZ-012"), {}, 1, 1, 0, 1},
        {0, 2, kart(c, "MLZ-013"), {}, 2, 1, 0, 1},
        {0, 3, s.Stsirano, {}, 1, 2, 1, 1},
        {0, 4, iscilik.Sirano, {}, 25, 3, 3, 1},
    };
    ReceteServisi(c).ReceteKaydet(r, satirlar, {});
}

// Five kits put together in the main depot last week, their inputs at the prices they were
// bought at.
void DemoUretimEmriYaz(db::Connection& c, const DemoAnahtarlari& k) {
    UrfbasKaydi e;
    UrfbasTemizle(e);
    e.Fisno = QStringLiteral("UE-1");
    e.Recete = c.scalar(QStringLiteral("SELECT Sirano FROM Uretbas WHERE Kod = 'SET-01'")).toInt();
    e.Tarih = e.Bastar = QDateTime(k.Bugun.addDays(-7), QTime(0, 0));
    e.Bittar = QDateTime(k.Bugun.addDays(-6), QTime(0, 0));
    e.Saat = QStringLiteral("09:00");
    e.Miktar = 5;
    e.Durum = 2;
    e.Girdepo = e.Cikdepo =
        c.scalar(QStringLiteral("SELECT Sirano FROM Depolar WHERE Depokod = 'MRK'")).toInt();
    e.Aciklama = QStringLiteral("Saha ekibi için setler");
    e.Acan = Kullanici;
    e.Actarih = e.Tarih.date();
    e.Acsaat = e.Saat;
    e.Kayitmodu = 1;
    std::vector<UrfsatKaydi> satirlar = ReceteUretimSatirlari(c, e.Recete, e.Miktar);
    UretimEmriServisi(c).Kaydet(e, satirlar);
}

} // namespace ormo::admin
