/*
 * Drives the commands that act on invoice lines in the Dfatsatir work table: insert, sort, price
 * changes, merge, delete and the discounted total. A test first puts cards into Stokkart, then
 * builds calculated lines through kartSatiri, runs one command and reads the columns back with
 * sayi, sutun or satirKodlari. Where a command must refuse, the expected message is queued in
 * ScriptedMessages before the call, and the lines are checked to be as they were. One test repeats
 * the discounted total on the delivery note's table, and the last compares the stock status text
 * before and after ledger tables exist.
 */
#include "invoicing/fatura_satir_komutlari.h"

#include "stock/belge_satir_hesap.h"

#include "platform/db/table_def.h"
#include "satir_fixture.h"
#include "stock/belge_satir_tablosu.h"
#include "stock/belge_satir_tanimi.h"
#include "support/scripted_messages.h"

namespace {

// The refusal shared by insert and sort: both answer with it once Drenksatir holds a cell for one
// of the lines.
const QString kRenkli = QStringLiteral("Bu işlemi renkli ürünler için yapamazsınız !..");

class SatirKomutlari : public SatirTest {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        kur({QStringLiteral("Stokkart")});
    }
    // A line of card Stsirano (code and name as on the card) with quantity and price,
    // calculated.
    int kartSatiri(int No, int Stsirano, double Miktar, double Fiyat,
                   const ormo::db::RowValues& Diger = {}) {
        // The code is read from the card, so kart() must have created card Stsirano before;
        // without it the line would get an empty code.
        const QString kod = c().scalar(QStringLiteral("SELECT Stokkod FROM Stokkart WHERE "
                                                      "Stsirano = :S"),
                                       {{QStringLiteral("S"), Stsirano}})
                                .toString();
        ormo::db::RowValues v{{QStringLiteral("Dfstsirano"), Stsirano},
                              {QStringLiteral("Dfstokkod"), kod},
                              {QStringLiteral("Dfstokadi"), QString(kod + QStringLiteral(" adı"))},
                              {QStringLiteral("Dfmiktar"), Miktar},
                              {QStringLiteral("Dffiyat"), Fiyat}};
        // Appended after the defaults, so a column that Diger repeats, such as Dfstokadi in the
        // sort test, stands in the list twice with the caller's value last.
        v.insert(v.end(), Diger.begin(), Diger.end());
        const int s = satir(No, v);
        // Fills the derived amounts. Tests that check Dftutar or Dfaratutar start from a line
        // whose totals already agree with its quantity and price.
        SatirHesapla(c(), s, QString(), {});
        return s;
    }
    // Puts one colour cell of quantity 1 on line Satirno of card Stsirano. It starts with Durum 1,
    // so the 9 that a line delete leaves there can be told apart.
    void renkHucresi(int Stsirano, int Satirno) {
        ekle(c().work(QStringLiteral("Drenksatir")), {{QStringLiteral("Stsirano"), Stsirano},
                                                      {QStringLiteral("Fatsatirno"), Satirno},
                                                      {QStringLiteral("Miktar"), 1},
                                                      {QStringLiteral("Durum"), 1}});
    }
    // An empty value reads as 0 here, so an expected 0 does not tell an unset column from a stored
    // zero.
    double sayi(int Sirano, const char* Sutun) {
        return sutun(Sirano, QString::fromLatin1(Sutun)).toDouble();
    }
};

} // namespace

TEST_P(SatirKomutlari, InsertInFrontOfALineAndRefusalWithColourCells) {
    kart(1, QStringLiteral("A"));
    for (int no : {1, 2, 3})
        kartSatiri(no, 1, no, 1);
    // The result is the key of the new line, not its number; 0 means the insert was refused.
    const int yeni = BulunulanYereSatirEkle(c(), 2);
    ASSERT_NE(yeni, 0);
    EXPECT_EQ(sutun(yeni, QStringLiteral("Dfsatirno")).toInt(), 2);
    EXPECT_EQ(satirKodlari(), (QStringList{"1:A", "2:", "3:A", "4:A"}));
    // The moved lines keep what they held.
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT Dfmiktar FROM ") +
                         c().work(QStringLiteral("Dfatsatir")) +
                         QStringLiteral(" WHERE Dfsatirno = 4"))
                  .toDouble(),
              3);

    renkHucresi(1, 1);
    ScriptedMessages m;
    m.expect(kRenkli);
    // Refused before anything moves: the count stays at the three first lines plus the one
    // inserted above.
    EXPECT_EQ(BulunulanYereSatirEkle(c(), 1), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Dfatsatir")), 4);
}

TEST_P(SatirKomutlari, SortDropsBlankLinesAndRefusesWithColourCells) {
    // Codes and names run in opposite orders (A2 is Zeytin, Z1 is Armut), so a sort by the wrong
    // column cannot pass.
    kart(1, QStringLiteral("Z1"), {{"Stokadi", QStringLiteral("Armut")}});
    kart(2, QStringLiteral("A2"), {{"Stokadi", QStringLiteral("Zeytin")}});
    kartSatiri(1, 1, 1, 1, {{QStringLiteral("Dfstokadi"), QStringLiteral("Armut")}});
    // A line without a code. The sort drops it, which is why four lines become three.
    satir(2);
    const int zeytin =
        kartSatiri(3, 2, 1, 1, {{QStringLiteral("Dfstokadi"), QStringLiteral("Zeytin")}});
    satir(4, {{QStringLiteral("Dfstokkod"), QStringLiteral("YOK")}}); // typed, no card

    ASSERT_TRUE(SatirlariSirala(c(), SatirSiralamasi::StokKodu));
    EXPECT_EQ(satirKodlari(), (QStringList{"1:A2", "2:YOK", "3:Z1"}));
    EXPECT_EQ(sutun(zeytin, QStringLiteral("Dfsatirno")).toInt(), 1); // keys are kept
    ASSERT_TRUE(SatirlariSirala(c(), SatirSiralamasi::StokAdi));
    // The typed line YOK has no name, and an empty name sorts ahead of Armut and Zeytin.
    EXPECT_EQ(satirKodlari(), (QStringList{"1:YOK", "2:Z1", "3:A2"}));

    renkHucresi(1, 2);
    ScriptedMessages m;
    m.expect(kRenkli);
    EXPECT_FALSE(SatirlariSirala(c(), SatirSiralamasi::StokKodu));
    // The refused sort by code must leave the order by name from the previous step in place.
    EXPECT_EQ(satirKodlari(), (QStringList{"1:YOK", "2:Z1", "3:A2"}));
}

TEST_P(SatirKomutlari, PriceCommands) {
    kart(1, QStringLiteral("A"), {{"Fiyat3", 7.5}});
    const int a = kartSatiri(1, 1, 2, 100);
    const int bos = satir(2, {{QStringLiteral("Dffiyat"), 100}}); // no card: untouched
    // The rate is a share of the new price: 100 / (1 - 0.20) = 125, not 120. The line's total
    // follows, 2 x 125 = 250.
    ASSERT_TRUE(TumFiyatlariArtir(c(), 20, {}));
    EXPECT_DOUBLE_EQ(sayi(a, "Dffiyat"), 125);
    EXPECT_DOUBLE_EQ(sayi(a, "Dftutar"), 250);
    EXPECT_DOUBLE_EQ(sayi(bos, "Dffiyat"), 100);
    {
        ScriptedMessages m;
        // At 100 the divisor 1 - 100/100 would be zero, so the command refuses and leaves the
        // price at 125.
        m.expect(QStringLiteral("Artış oranı 100'den küçük olmalıdır !.."));
        EXPECT_FALSE(TumFiyatlariArtir(c(), 100, {}));
        EXPECT_DOUBLE_EQ(sayi(a, "Dffiyat"), 125);
    }
    // The 3 picks the card's Fiyat3, so the price becomes 7.5 and the subtotal 2 x 7.5 = 15.
    TumFiyatlariDegistir(c(), 3, {});
    EXPECT_DOUBLE_EQ(sayi(a, "Dffiyat"), 7.5);
    EXPECT_DOUBLE_EQ(sayi(a, "Dfaratutar"), 15);
}

TEST_P(SatirKomutlari, MergeDeleteAndDiscountedTotal) {
    kart(1, QStringLiteral("A"));
    const int a = kartSatiri(1, 1, 2, 10);
    kartSatiri(2, 1, 3, 10);
    const int baskaFiyat = kartSatiri(3, 1, 1, 11);
    const int baskaBirim =
        kartSatiri(4, 1, 1, 10, {{QStringLiteral("Dfbirim"), QStringLiteral("KOLİ")}});
    ASSERT_TRUE(AyniOlanlariTopla(c(), {}));
    EXPECT_EQ(satirSayisi(QStringLiteral("Dfatsatir")), 3);
    EXPECT_DOUBLE_EQ(sayi(a, "Dfmiktar"), 5);
    EXPECT_DOUBLE_EQ(sayi(a, "Dfaratutar"), 50);
    EXPECT_DOUBLE_EQ(sayi(baskaFiyat, "Dfmiktar"), 1);
    EXPECT_DOUBLE_EQ(sayi(baskaBirim, "Dfmiktar"), 1);

    renkHucresi(1, 3);
    SatirSil(c(), baskaFiyat);
    EXPECT_EQ(satirSayisi(QStringLiteral("Dfatsatir")), 2);
    EXPECT_EQ(satirSayisi(QStringLiteral("Drenksatir"), QStringLiteral("Durum = 9")), 1);

    // 2 x 59 at 18 %: a total of 59 asked leaves a net of 50.
    const int k = kartSatiri(5, 1, 2, 59, {{QStringLiteral("Dfkdvoran"), 18}});
    IskontoluTutarSorusu soru;
    ASSERT_TRUE(IskontoluTutarSor(c(), k, soru));
    // Before any discount the offered total is also the upper limit: 2 x 59 = 118, and 118 x 1.18
    // = 139.24 with VAT.
    EXPECT_NEAR(soru.Tutar, 139.24, 1e-9);
    EXPECT_NEAR(soru.UstSinir, 139.24, 1e-9);
    const double girilen = 59;
    IskontoluTutarUygula(c(), k, &girilen, {});
    // The discount is taken from the net amount: 118 - 59 / 1.18 = 118 - 50 = 68.
    EXPECT_NEAR(sayi(k, "Dfisktutar"), 68, 1e-9);
    EXPECT_NEAR(sayi(k, "Dftutar"), 59, 1e-9);

    ScriptedMessages m;
    m.expect(QStringLiteral("Önce Bir Stok Seçiniz !."));
    EXPECT_FALSE(IskontoluTutarSor(c(), satir(6), soru));
}

TEST_P(SatirKomutlari, ADiscountedTotalOnADeliveryNoteLine) {
    // The same 2 x 59 at 18 % on a line of the note's own table, under its own column names.
    const BelgeSatirTanimi& irs = DirssatirTanimi();
    const int k = BosSatirEkle(c(), 1, irs);
    // The values are named by the invoice's Df columns even here; passing irs puts them in the
    // note's own columns, which are read back below as Diisktutar and Ditutar.
    GirisSatiriGuncelle(c(), k,
                        {{QStringLiteral("Dfstsirano"), 5},
                         {QStringLiteral("Dfmiktar"), 2},
                         {QStringLiteral("Dffiyat"), 59},
                         {QStringLiteral("Dfkdvoran"), 18}},
                        irs);
    ASSERT_TRUE(SatirHesapla(c(), k, QString(), {}, irs));
    IskontoluTutarSorusu soru;
    ASSERT_TRUE(IskontoluTutarSor(c(), k, soru, irs));
    EXPECT_NEAR(soru.Tutar, 139.24, 1e-9);
    const double girilen = 59;
    IskontoluTutarUygula(c(), k, &girilen, {}, irs);
    // Reads from the table named by irs, because sayi is used for the invoice's lines.
    const auto deger = [&](const char* sutun) {
        return c()
            .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Sirano = :S")
                        .arg(QString::fromLatin1(sutun), c().work(irs.Tablo)),
                    {{QStringLiteral("S"), k}})
            .toDouble();
    };
    EXPECT_NEAR(deger("Diisktutar"), 68, 1e-9);
    EXPECT_NEAR(deger("Ditutar"), 59, 1e-9);
    // The invoice lines are untouched.
    EXPECT_EQ(satirSayisi(QStringLiteral("Dfatsatir")), 0);
}

TEST_P(SatirKomutlari, StockStatusWithTheLedgerQuantity) {
    kart(1, QStringLiteral("A"),
         {{"Stokadi", QStringLiteral("Elma")},
          {"Alinan", 12.5},
          {"Satilan", 2},
          {"Muhalkod", QStringLiteral("153")},
          {"Muhsatkod", QStringLiteral("600")}});
    // The card's quantity in the text is bought less sold, 12.5 - 2 = 10.5.
    const int s = kartSatiri(1, 1, 1, 1);
    const QString basi = QStringLiteral("Stok Kart Durumu\r\rStok Kod        : A\rStok Açıklama: "
                                        "Elma\rMiktar          : 10.5\rMiktar (Veltra) : ");
    // Hesplan and Fissat are not created yet at this point; the ledger quantity is then 0 and the
    // text is still complete.
    EXPECT_EQ(StokDurumuMetni(c(), s), basi + QStringLiteral("0"));

    ormo::db::TableDef hesplan;
    hesplan.name = QStringLiteral("Hesplan");
    hesplan.integer(QStringLiteral("Sirano")).text(QStringLiteral("Hesapkod"), 20);
    ormo::db::TableDef fissat;
    fissat.name = QStringLiteral("Fissat");
    fissat.integer(QStringLiteral("Hessirano"))
        .real(QStringLiteral("Mikborc"))
        .real(QStringLiteral("Mikalac"));
    ormo::db::createTable(c(), hesplan);
    ormo::db::createTable(c(), fissat);
    ekle(QStringLiteral("Hesplan"), {{"Sirano", 1}, {"Hesapkod", QStringLiteral("153")}});
    ekle(QStringLiteral("Hesplan"), {{"Sirano", 2}, {"Hesapkod", QStringLiteral("600")}});
    ekle(QStringLiteral("Fissat"), {{"Hessirano", 1}, {"Mikborc", 10}, {"Mikalac", 0}});
    ekle(QStringLiteral("Fissat"), {{"Hessirano", 1}, {"Mikborc", 0}, {"Mikalac", 0.5}});
    ekle(QStringLiteral("Fissat"), {{"Hessirano", 2}, {"Mikborc", 3}, {"Mikalac", 0}});
    // Debit less credit on purchase account 153 is 10 - 0.5 = 9.5; the 3 on sales account 600 are
    // taken off, which leaves 6.5.
    EXPECT_EQ(StokDurumuMetni(c(), s), basi + QStringLiteral("6.5"));
}

SATIR_BACKENDS(SatirKomutlari);
