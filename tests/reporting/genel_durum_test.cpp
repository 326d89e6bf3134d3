#include "genel_durum_fixture.h"
#include "platform/db/query.h"
#include "reporting/genel_durum.h"

#include <array>
#include <tuple>

namespace {

class GenelDurum : public GenelDurumTest {
protected:
    // One company with something behind every line.
    void sirket() {
        ekle(S("Dovizler"),
             {{S("Sirano"), 5}, {S("Dovkod"), S("USD")}, {S("Dovacik"), S("Dolar")}});
        ekle(S("Dovizler"), {{S("Sirano"), 6}, {S("Dovkod"), S("EUR")}, {S("Dovacik"), S("Avro")}});
        ekle(S("Dovkur"), {{S("Dovsira"), 5}, {S("Tarih"), kBit}, {S("Kur1"), 30.0}});
        int no = 0;
        const std::pair<int, int> kasalar[] = {{1, 0}, {2, 5}, {3, 6}};
        for (const auto& [kasa, doviz] : kasalar)
            ekle(S("Kasa"),
                 {{S("Sirano"), kasa}, {S("Kasakod"), S("K%1").arg(kasa)}, {S("Dovsira"), doviz}});
        const auto satir1 = std::to_array<std::tuple<int, QDate, double, double>>(
            {{1, kBas.addDays(9), 1000.0, 0.0},
             {1, kBit.addDays(2), 0.0, 200.0},
             {2, kBas, 100.0, 0.0},
             {3, kBas, 50.0, 0.0}});
        for (const auto& [kasa, gun, giren, cikan] : satir1)
            ekle(S("Kasahar"), {{S("Sirano"), ++no},
                                {S("Kasasira"), kasa},
                                {S("Tarih"), gun},
                                {S("Giren"), giren},
                                {S("Cikan"), cikan}});
        const auto satir2 = std::to_array<std::tuple<int, double, double>>(
            {{1, 500.0, 200.0}, {2, 100.0, 400.0}, {3, 50.0, 50.0}});
        for (const auto& [kod, borc, alacak] : satir2)
            ekle(S("Carikart"), {{S("Crsirano"), kod},
                                 {S("Carikod"), S("C%1").arg(kod)},
                                 {S("Unvan"), S("Cari %1").arg(kod)},
                                 {S("Borc"), borc},
                                 {S("Alacak"), alacak}});
        // Purchases: one counted, one cancelled. Sales: two invoices of three lines for C1,
        // collected twice, and a cancelled one.
        const auto fatura = [&](int sira, int tur, double ara, double kdv, const char* iptal) {
            ekle(S("Fatura"), {{S("Sirano"), sira},
                               {S("Crsirano"), 1},
                               {S("Ftur"), tur},
                               {S("Fcalistipi"), tur},
                               {S("Ftarih"), kBas.addDays(sira)},
                               {S("Fbelgeno"), S("F%1").arg(sira)},
                               {S("Faratoplam"), ara},
                               {S("Fkdvtop"), kdv},
                               {S("Ffatgisktop"), 0.0},
                               {S("Fotvtop"), 0.0},
                               {S("Ftutar"), ara + kdv},
                               {S("Iptal"), S(iptal)}});
        };
        fatura(1, 1, 1000, 0, "");
        fatura(2, 1, 500, 0, "x");
        fatura(3, 2, 500, 90, "");
        fatura(4, 2, 1000, 180, "");
        fatura(5, 2, 999, 0, "x");
        for (int f : {3, 4, 5})
            for (int m = 1; m <= 3; ++m)
                ekle(S("Fatsatir"), {{S("FsSirano"), f * 10 + m},
                                     {S("Ffatsirano"), f},
                                     {S("FsMiktar"), double(m)}});
        const auto satir3 = std::to_array<std::tuple<int, int, double>>(
            {{1, 1, 100.0}, {1, 1, 50.0}, {2, 2, 30.0}});
        for (const auto& [tur, islem, miktar] : satir3)
            ekle(S("Carihar"), {{S("Cariharkod"), ++no},
                                {S("Crsirano"), 1},
                                {S("Tur"), tur},
                                {S("Islem"), islem},
                                {S("Tarih"), kBas.addDays(3)},
                                {S("Miktar"), miktar}});
        ekle(S("Bankalar"), {{S("Sirano"), 1},
                             {S("Dovcins"), 0},
                             {S("Yatan"), 800.0},
                             {S("Cekilen"), 300.0},
                             {S("Kkartbak"), 40.0}});
        ekle(S("Bankalar"), {{S("Sirano"), 2},
                             {S("Dovcins"), 5},
                             {S("Yatan"), 10.0},
                             {S("Cekilen"), 0.0},
                             {S("Kkartbak"), 0.0}});
        const auto satir4 = std::to_array<std::tuple<int, int, double>>(
            {{1, 0, 250.0}, {4, 1, 120.0}, {2, 0, 70.0}});
        for (const auto& [tur, calisma, miktar] : satir4)
            ekle(S("Bankahar"), {{S("Sirano"), ++no},
                                 {S("Hesap"), 1},
                                 {S("Tur"), tur},
                                 {S("Calismatip"), calisma},
                                 {S("Tarih"), kBas},
                                 {S("Miktar"), miktar}});
        ekle(S("Personel"), {{S("Persirano"), 1},
                             {S("Perkod"), S("P1")},
                             {S("Perissoy"), S("Ayşe")},
                             {S("Peraldigi"), 100.0},
                             {S("Perverdigi"), 30.0}});
        ekle(S("Personel"), {{S("Persirano"), 2},
                             {S("Perkod"), S("P2")},
                             {S("Perissoy"), S("Ali")},
                             {S("Peraldigi"), 0.0},
                             {S("Perverdigi"), 50.0}});
        const auto satir5 = std::to_array<std::pair<int, double>>({{2, 60.0}, {1, 500.0}});
        for (const auto& [tur, miktar] : satir5)
            ekle(S("Perhar"), {{S("Perharkod"), ++no},
                               {S("Persirano"), 1},
                               {S("Phtur"), tur},
                               {S("Phtarih"), kBas},
                               {S("Phmiktar"), miktar}});
        // Cheques: in the portfolio, at the bank, given, and endorsed before the period.
        const auto satir6 =
            std::to_array<std::tuple<int, int, double, QDate>>({{2, 0, 1000.0, kBas},
                                                                {4, 3, 200.0, kBas},
                                                                {1, 0, 300.0, kBas},
                                                                {2, 2, 400.0, kBas.addDays(-1)}});
        for (const auto& [tur, durum, tutar, gun] : satir6)
            ekle(S("Cek"), {{S("Csirano"), ++no},
                            {S("Ccrsirano"), 1},
                            {S("Ctur"), tur},
                            {S("Cdurum"), durum},
                            {S("Ctutar"), tutar},
                            {S("Calvertar"), gun},
                            {S("Cvade"), gun.addDays(30)}});
        ekle(S("Senet"), {{S("Ssirano"), ++no},
                          {S("Scrsirano"), 1},
                          {S("Stur"), 2},
                          {S("Sdurum"), 0},
                          {S("Stutar"), 150.0},
                          {S("Salvertar"), kBas}});
        ekle(S("Gidertur"), {{S("Sirano"), 1}, {S("Gidkod"), S("G1")}, {S("Aciklama"), S("Kira")}});
        const auto satir7 = std::to_array<std::pair<int, double>>({{1, 75.0}, {9, 25.0}});
        for (const auto& [tur, miktar] : satir7)
            ekle(S("Genelgid"), {{S("Sirano"), ++no},
                                 {S("Gidsirano"), tur},
                                 {S("Tarih"), kBas},
                                 {S("Miktar"), miktar}});
        // Stock: S1 carries 6 in, makes 4 and sells 4; S2 takes 2 and gives 5.
        ekle(S("Stokkart"), {{S("Stsirano"), 1},
                             {S("Stokkod"), S("S1")},
                             {S("Stokadi"), S("Bir")},
                             {S("Alinan"), 10.0},
                             {S("Satilan"), 4.0},
                             {S("Fiyat1"), 5.0},
                             {S("Fiyat4"), 8.0},
                             {S("Uruntipi"), 1}});
        ekle(S("Stokkart"), {{S("Stsirano"), 2},
                             {S("Stokkod"), S("S2")},
                             {S("Stokadi"), S("İki")},
                             {S("Alinan"), 2.0},
                             {S("Satilan"), 5.0},
                             {S("Fiyat1"), 10.0},
                             {S("Fiyat4"), 10.0},
                             {S("Uruntipi"), 2}});
        const auto satir8 = std::to_array<std::tuple<int, int, int, int, QDate, double, double>>(
            {{1, 1, 1, 70, kBas.addDays(4), 4.0, 0.0},
             {2, 1, 1, 13, kBas.addDays(-20), 6.0, 4.5},
             {3, 1, 1, 18, kBas, 0.0, 9.0},
             {4, 1, 2, 14, kBas.addDays(9), 4.0, 7.0},
             {5, 2, 1, 13, kBas, 2.0, 3.0},
             {6, 2, 2, 14, kBas, 5.0, 7.0}});
        for (const auto& [kod, kart, islem, tur, gun, miktar, fiyat] : satir8)
            ekle(S("Stokhar"), {{S("Stharkod"), kod},
                                {S("Stsirano"), kart},
                                {S("Stislem"), islem},
                                {S("Sttur"), tur},
                                {S("Sttarih"), gun},
                                {S("Stasilmik"), miktar},
                                {S("Stnetfiy"), fiyat}});
    }
};

TEST_P(GenelDurum, EveryLineOfBothSidesWithItsTotals) {
    sirket();
    const GenelDurumSonucu s = GenelDurumHazirla(db(), {.Tarbas = kBas, .Tarbit = kBit});
    EXPECT_EQ(
        satirlar(S("DGenduraktif")),
        (QStringList{S("1|Kasadaki Para (YTL)|1000|1"), S("1|Kasadaki Para (100 Dolar)|3000|1"),
                     S("1|Kasadaki Para (50 Avro)|0|1"), S("2|Toplam Alacak|300|1"),
                     S("3|Alış Faturaları (1.000)|0|0"), S("5|Bankadaki Para (YTL)|500|1"),
                     S("22|Bankaya Yatan (250)|0|1"), S("6|Kredi Kartı Bloke|40|1"),
                     S("7|Bankadaki Para (10 Dolar)|300|1"), S("21|Gelen Havale (120)|0|1"),
                     S("20|Personelden Alacak|20|1"), S("8|Tahsil Edilecek Çekler|1000|1"),
                     S("9|Bankada Tahsildeki Çekler|200|1"), S("10|Tahsil Edilecek Senetler|150|1"),
                     S("14|Tahsilat Toplamı (150)|0|0"), S("15|Alınan Çek Toplamı (1.200)|0|0"),
                     S("17|Üretim Miktarı (4)|0|0")}))
        << "the card prices value the stock at 0: no line";
    EXPECT_EQ(satirlar(S("DGendurpasif")),
              (QStringList{S("1|Toplam Borç|300|1"), S("3|Ödenecek Çekler|300|1"),
                           S("5|Satış Faturaları (1.770)|0|0"), S("6|Gider Toplamı (100)|0|0"),
                           S("7|Personele Ödenen (60)|0|0"), S("8|Ödeme Toplamı (30)|0|0"),
                           S("9|Verilen Çek Toplamı (300)|0|0"), S("12|Bankadan Çekilen (70)|0|1"),
                           S("11|Stok Devir:6,Giren:6,Cikan:9,Mevcut:3|0|0")}))
        << "the cheque endorsed before the period is not the period's";
    EXPECT_DOUBLE_EQ(s.AktifToplam, 6510);
    EXPECT_DOUBLE_EQ(s.PasifToplam, 600);
    EXPECT_EQ(s.LAktiftoplam, S("AKTİF TOPLAMI : 6.510,00"));
    EXPECT_EQ(s.LSermaye, S("SERMAYE : 5.910,00"));
    EXPECT_DOUBLE_EQ(s.PersonelMaasToplami, 500);
}

TEST_P(GenelDurum, StockValueAndSummaryFollowTheirChoices) {
    sirket();
    const auto satir = [&](const char* tablo, int kod) {
        for (const QString& s : satirlar(S(tablo)))
            if (s.startsWith(QString::number(kod) + u'|'))
                return s;
        return QString();
    };
    const struct {
        GenelDurumFiltresi f;
        int kod;
        const char* stok;
        const char* ozet;
    } cases[] = {
        {{.Stokdeger = 1},
         18,
         "18|Satış Fiyatına Göre Stok Değeri |18|1",
         "11|Stok Devir:6,Giren:6,Cikan:9,Mevcut:3|0|0"},
        {{.Stokdeger = 2}, 16, "16|Son Alış Fiyatına Göre Stok Değeri |27|1", nullptr},
        // "Ekleme" drops S2 (at -3) from all four figures; the product type only the summary.
        {{.Mevcut = 1}, 12, "", "11|Stok Devir:6,Giren:4,Cikan:4,Mevcut:6|0|0"},
        {{.Stokdeger = 1, .Uruntipi = 2},
         18,
         "18|Satış Fiyatına Göre Stok Değeri |18|1",
         "11|Stok Devir:0,Giren:2,Cikan:5,Mevcut:-3|0|0"},
    };
    for (const auto& c : cases) {
        GenelDurumFiltresi f = c.f;
        f.Tarbas = kBas;
        f.Tarbit = kBit;
        GenelDurumHazirla(db(), f);
        EXPECT_EQ(satir("DGenduraktif", c.kod), S(c.stok)) << c.kod;
        if (c.ozet) {
            EXPECT_EQ(satir("DGendurpasif", 11), S(c.ozet)) << c.kod;
        }
    }
    // The last purchase price: the highest key that sets a price (not 18), production too.
    ormo::db::Query q(db(), S("SELECT Stokkod, Miktar, SonStFiyat, Tutar FROM ") +
                                db().work(S("OpenRecMaliyetTmp")));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asText(S("Stokkod")), S("S1"));
    EXPECT_DOUBLE_EQ(q.asDouble(S("SonStFiyat")), 4.5);
    q.next();
    EXPECT_TRUE(q.eof()) << "a card without stock on hand is not valued";
    q.close();
    // Written at 0 too, the card prices are not.
    db().exec(S("UPDATE Stokhar SET Stnetfiy = 0"));
    GenelDurumHazirla(db(), {.Tarbas = kBas, .Tarbit = kBit, .Stokdeger = 2});
    EXPECT_EQ(satir("DGenduraktif", 16), S("16|Son Alış Fiyatına Göre Stok Değeri |0|1"));
}

TEST_P(GenelDurum, StaffNetOnOneSideAndTheInvoiceListSumsEachKindOnce) {
    sirket();
    db().exec(S("UPDATE Personel SET Perverdigi = 200 WHERE Persirano = 2"));
    GenelDurumHazirla(db(), {.Tarbas = kBas, .Tarbit = kBit});
    EXPECT_FALSE(satirlar(S("DGenduraktif")).join(u'\n').contains(S("Personelden")));
    EXPECT_TRUE(satirlar(S("DGendurpasif")).contains(S("13|Personele Borç|130|1")));

    const GenelDurumListesi l = GenelDurumFaturaListesi(kBas, kBit);
    ormo::db::Query q(db(), l.select + u' ' + l.from + u' ' + l.orderBy);
    for (auto it = l.parameters.begin(); it != l.parameters.end(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asText(S("Carikod")), S("C1"));
    EXPECT_DOUBLE_EQ(q.asDouble(S("ToplamMiktar")), 12);
    EXPECT_DOUBLE_EQ(q.asDouble(S("ToplamAra")), 1500);
    EXPECT_DOUBLE_EQ(q.asDouble(S("ToplamKdv")), 270);
    EXPECT_DOUBLE_EQ(q.asDouble(S("ToplamTutar")), 1770);
    EXPECT_DOUBLE_EQ(q.asDouble(S("ToplamTahsilat")), 150);
    q.next();
    EXPECT_TRUE(q.eof());
    q.close();
    const GenelDurumListesi g = GenelDurumGiderListesi(kBas, kBit);
    ormo::db::Query gq(db(), g.select + u' ' + g.from + u' ' + g.orderBy);
    for (auto it = g.parameters.begin(); it != g.parameters.end(); ++it)
        gq.bind(it.key(), it.value());
    QStringList giderler;
    for (gq.open(); !gq.eof(); gq.next())
        giderler << gq.asText(S("GiderKod")) + u'|' +
                        QString::number(gq.asDouble(S("ToplamMiktar")));
    EXPECT_EQ(giderler, (QStringList{S("G1|75"), S("|25")}));
}

ORMO_COMPANY_BACKENDS(GenelDurum);

} // namespace
