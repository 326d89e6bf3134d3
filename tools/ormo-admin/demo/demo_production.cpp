#include "cashbank/gelir_gider_turleri.h"
#include "demo/demo_keys.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "stock/stokkart_record.h"
#include "warehouse/recete_servisi.h"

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

} // namespace ormo::admin
