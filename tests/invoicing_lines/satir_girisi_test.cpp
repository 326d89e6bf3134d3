/*
 * Checks how FaturaSatirGirisi fills and recalculates invoice lines, directly on the work table
 * and without a window. The tests store cards, write the typed values into a line, call a method
 * with the line's key and the settings in o_, and read the columns back. The order matters:
 * SatirAlanDegisti gets only the key and the column name, so the new value must already be in the
 * table.
 */
#include "stock/belge_satir_girisi.h"

#include "invoicing/fatura_satir_komutlari.h"

#include "satir_fixture.h"
#include "shell/core/process_values.h"
#include "shell/util/conversion_error.h"
#include "stock/belge_satir_tablosu.h"
#include "support/scripted_messages.h"

#include <QDate>

namespace {

// Used both as the invoice date and as the date of the exchange rate row, so that the day's rate
// is found.
const QDate kTarih(2024, 3, 15);

class SatirGirisi : public SatirTest {
protected:
    void SetUp() override {
        // Comes before kur, which opens a database on this backend.
        ORMO_REQUIRE_BACKEND(GetParam());
        kur({QStringLiteral("Stokkart"), QStringLiteral("Stekbar"), QStringLiteral("Serino"),
             QStringLiteral("Stfiyat"), QStringLiteral("Renkbeden"), QStringLiteral("Kdvorans"),
             QStringLiteral("Dovkur"), QStringLiteral("Kantar")});
        // Cards carry the group "01" and the rate 18 is found through it. A card without a group
        // gives a line without VAT.
        ekle(QStringLiteral("Kdvorans"),
             {{QStringLiteral("Kdvgrubu"), QStringLiteral("01")}, {"Kdvorani", 18}});
        giris_ = std::make_unique<FaturaSatirGirisi>(c(), c());
        // The defaults are a sale (2) and a first quantity of 1 for a found card. Tests change o_
        // freely, as googletest builds a new fixture for each test.
        o_.Fcalistipi = 2;
        o_.TipKodu = 2;
        o_.Tarih = kTarih;
        o_.Ayarlar.Ilkmiktar = 1;
    }
    // DovizliCalisma is global and outlives the fixture; without the reset, currency work switched
    // on by PriceRules could reach later tests.
    void TearDown() override { DovizliCalisma = false; }

    // The code typed into the code column of the line, as the grid posts it, and its follow-up.
    SatirAlanSonucu yaz(int Sirano, const QString& Kod) {
        // Stored first, because the call below is told which column changed but not its new value.
        GirisSatiriGuncelle(c(), Sirano, {{QStringLiteral("Dfstokkod"), Kod}});
        return giris_->SatirAlanDegisti(Sirano, QStringLiteral("Dfstokkod"), o_);
    }
    int kartNo(int Sirano) { return sutun(Sirano, QStringLiteral("Dfstsirano")).toInt(); }
    double sayi(int Sirano, const char* Sutun) {
        return sutun(Sirano, QString::fromLatin1(Sutun)).toDouble();
    }

    std::unique_ptr<FaturaSatirGirisi> giris_;
    FaturaSatirOrtami o_;
};

} // namespace

TEST_P(SatirGirisi, FindsTheCardByEveryKindOfCode) {
    kart(1, QStringLiteral("A100"), {{"Barkod", QStringLiteral("8690001")}, {"Fiyat4", 50}});
    // A card without a barcode before the one named by an extra barcode, which has none either.
    kart(2, QStringLiteral("B600"));
    kart(3, QStringLiteral("E300"));
    ekle(QStringLiteral("Stekbar"), {{"Stsirano", 3}, {"Barkod", QStringLiteral("EK300")}});
    kart(4, QStringLiteral("S400"));
    ekle(QStringLiteral("Serino"), {{"Stsirano", 4}, {"Seri1", QStringLiteral("SN-1")}});
    // RB-1 belongs to one colour and size of the card, so entering it must also write one row to
    // Drenksatir.
    kart(5, QStringLiteral("R500"), {{"Renk", 1}, {"Beden", 1}});
    ekle(QStringLiteral("Renkbeden"), {{"Stsirano", 5},
                                       {"Renksirano", 3},
                                       {"Bedensirano", 4},
                                       {"Barkod", QStringLiteral("RB-1")}});
    kart(6, QStringLiteral("T700"), {{"Barkod", QStringLiteral("2123456")}});
    kart(7, QStringLiteral("T800"), {{"Barkod", QStringLiteral("2212345")}});
    ekle(QStringLiteral("Kantar"), {{"Baskodu", QStringLiteral("21")},
                                    {"Urunkodlen", 7},
                                    {"Mikkodlen", 5},
                                    {"Mikbolen", 1000}});
    // A layout without a divisor: no quantity part rather than a division by zero.
    ekle(QStringLiteral("Kantar"),
         {{"Baskodu", QStringLiteral("22")}, {"Urunkodlen", 7}, {"Mikkodlen", 5}, {"Mikbolen", 0}});

    // In 2123456012507 the first seven characters name the card, the next five, 01250, divided by
    // 1000 give 1.25, and the last one is not used. 221234500500 finds its card the same way, but
    // its layout has divisor 0, so the quantity is the usual first one, 1.
    const struct {
        const char* kod;
        int kart;
        double miktar;
        int hucre; // colour/size cells of the line
    } durumlar[] = {
        {"A100", 1, 1, 0},         {"8690001", 1, 1, 0}, {"2123456012507", 6, 1.25, 0},
        {"221234500500", 7, 1, 0}, {"EK300", 3, 1, 0},   {"SN-1", 4, 1, 0},
        {"RB-1", 5, 1, 1},         {"YOK", 0, 0, 0},
    };
    int no = 0;
    for (const auto& d : durumlar) {
        // A new line for each code, so nothing is left over from the case before.
        const int s = satir(++no);
        const bool bulundu = giris_->StokKoduIleDoldur(s, QString::fromLatin1(d.kod), o_);
        EXPECT_EQ(bulundu, d.kart != 0) << d.kod;
        EXPECT_EQ(kartNo(s), d.kart) << d.kod;
        EXPECT_DOUBLE_EQ(sayi(s, "Dfmiktar"), d.miktar) << d.kod;
        // Colour/size rows hang on the line number, not on the line's key.
        EXPECT_EQ(satirSayisi(QStringLiteral("Drenksatir"),
                              QStringLiteral("Fatsatirno = ") + QString::number(no)),
                  d.hucre)
            << d.kod;
    }
    // Line key 1 is the first line made in the new table, the one filled by A100.
    EXPECT_DOUBLE_EQ(sayi(1, "Dffiyat"), 50);
    EXPECT_DOUBLE_EQ(sayi(1, "Dftutar"), 50); // recalculated: no VAT group on the card
}

TEST_P(SatirGirisi, ScaleLabelWithLettersInItsQuantityStopsTheEntry) {
    ekle(QStringLiteral("Kantar"), {{"Baskodu", QStringLiteral("21")},
                                    {"Urunkodlen", 7},
                                    {"Mikkodlen", 5},
                                    {"Mikbolen", 1000}});
    // The five quantity characters are 0A250. No card is stored in this test, so the error does
    // not depend on finding one.
    const int s = satir(1);
    EXPECT_THROW(giris_->StokKoduIleDoldur(s, QStringLiteral("21234560A250"), o_),
                 ormo::ConversionError);
}

TEST_P(SatirGirisi, PriceRules) {
    // Both cards share these prices, and only card 2 gets special ones; a difference between them
    // can therefore come only from Stfiyat.
    const ormo::db::RowValues fiyatlar{{"Kdvorani", QStringLiteral("01")},
                                       {"Fiyat1", 118},
                                       {"Kdvdahil1", 1},
                                       {"Fiyat2", 30},
                                       {"Fiyat3", 10},
                                       {"Fiy3tur", QStringLiteral("USD")},
                                       {"Fiyat4", 50}};
    kart(1, QStringLiteral("P1"), fiyatlar);
    kart(2, QStringLiteral("P2"), fiyatlar);
    // Special prices of card 2 for account 7 on sales: the row stored last counts.
    ekle(QStringLiteral("Stfiyat"),
         {{"Sirano", 1}, {"Stsirano", 2}, {"Crsirano", 7}, {"Fiytur", 2}, {"Fiyat", 40}});
    ekle(QStringLiteral("Stfiyat"),
         {{"Sirano", 2}, {"Stsirano", 2}, {"Crsirano", 7}, {"Fiytur", 2}, {"Fiyat", 45}});
    ekle(QStringLiteral("Dovkur"), {{"Tarih", kTarih},
                                    {"Dovsira", 1},
                                    {"Dovcins", QStringLiteral("USD")},
                                    {"Kur1", 29},
                                    {"Kur2", 30}});
    // Calistipi 1 starts from Fiyat1 and 2 from Fiyat4. Secim counts from 0, so 1 means Fiyat2 and
    // 2 means Fiyat3, and -1 means no choice. The tax-inclusive 118 gives 118 / 1.18 = 100. The 10
    // USD become 300 at Kur2, 320 at the invoice's own 32, and 290 at Kur1 on the purchase, where
    // no rate is kept on the line.
    const struct {
        const char* ad;
        int kart, calistipi, secim, crsirano;
        bool dovizli;
        QString dovcins;
        double kur;
        double fiyat, dovkur;
    } durumlar[] = {
        {"VAT-inclusive 118 at 18 on a purchase", 1, 1, -1, 0, false, {}, 0, 100, 0},
        {"price 4 on a sale", 1, 2, -1, 0, false, {}, 0, 50, 0},
        {"the chosen price 2", 1, 2, 1, 0, false, {}, 0, 30, 0},
        {"special price of the account", 2, 2, -1, 7, false, {}, 0, 45, 0},
        {"no special price for another account", 2, 2, -1, 8, false, {}, 0, 50, 0},
        {"currency at the day's selling rate", 1, 2, 2, 0, true, {}, 0, 300, 30},
        {"currency at the invoice's own rate", 1, 2, 2, 0, true, QStringLiteral("USD"), 32, 320,
         32},
        {"currency converted without currency work", 1, 1, 2, 0, false, {}, 0, 290, 0},
    };
    int no = 0;
    for (const auto& d : durumlar) {
        // o_ and the global are shared by the cases, so each field that varies is set again on
        // every turn.
        o_.Fcalistipi = d.calistipi;
        o_.FiyatSecimi = d.secim;
        o_.Crsirano = d.crsirano;
        o_.Dovcins = d.dovcins;
        o_.Kur = d.kur;
        DovizliCalisma = d.dovizli;
        const int s = satir(++no);
        giris_->StokBilgisiSatiraYaz(s, d.kart, 1, o_);
        EXPECT_NEAR(sayi(s, "Dffiyat"), d.fiyat, 1e-9) << d.ad;
        // Dforgfiyat keeps the card's price next to the working one; BirimDegisti calculates from
        // it later.
        EXPECT_NEAR(sayi(s, "Dforgfiyat"), d.fiyat, 1e-9) << d.ad;
        EXPECT_NEAR(sayi(s, "Dfdovkur"), d.dovkur, 1e-9) << d.ad;
        EXPECT_EQ(sutun(s, QStringLiteral("Dfkdvoran")).toInt(), 18) << d.ad;
    }
}

TEST_P(SatirGirisi, TypingThroughAnotherCardsCodeEndsWithTheTypedCard) {
    kart(1, QStringLiteral("AB1"), {{"Fiyat4", 10}});
    kart(2, QStringLiteral("AB12"), {{"Fiyat4", 20}});
    const int s = satir(1);
    // The grid posts the code as it grows: A and AB match no card, AB1 matches card 1 although the
    // user may be on the way to AB12.
    for (const char* kod : {"A", "AB", "AB1"})
        yaz(s, QString::fromLatin1(kod));
    EXPECT_EQ(kartNo(s), 1);
    EXPECT_DOUBLE_EQ(sayi(s, "Dffiyat"), 10);

    yaz(s, QStringLiteral("AB12"));
    EXPECT_EQ(kartNo(s), 2);
    EXPECT_DOUBLE_EQ(sayi(s, "Dffiyat"), 20);
    EXPECT_DOUBLE_EQ(sayi(s, "Dftutar"), 20);

    // A code of no card leaves no card of another code on the line, so the save check sees it.
    yaz(s, QStringLiteral("AB123"));
    EXPECT_EQ(kartNo(s), 0);
    // The price goes with the card, while the typed code and the quantity stay on the line.
    EXPECT_DOUBLE_EQ(sayi(s, "Dffiyat"), 0);
    EXPECT_EQ(sutun(s, QStringLiteral("Dfstokkod")).toString(), QStringLiteral("AB123"));
    EXPECT_DOUBLE_EQ(sayi(s, "Dfmiktar"), 1);

    // A price typed on the line stays while its card does.
    yaz(s, QStringLiteral("AB12"));
    GirisSatiriGuncelle(c(), s, {{QStringLiteral("Dffiyat"), 17}});
    // The code still resolves to the card already on the line, so the card's price 20 is not
    // written over the typed 17.
    yaz(s, QStringLiteral("AB12"));
    EXPECT_DOUBLE_EQ(sayi(s, "Dffiyat"), 17);
}

TEST_P(SatirGirisi, NegativeStockWarnsOncePerLineAndDuplicatesWarn) {
    kart(1, QStringLiteral("N1"), {{"Fiyat4", 5}});
    o_.Ayarlar.Fatnegstuayar = 1;
    o_.Ayarlar.Fataynistuayar = 1;
    const QString negatif = QStringLiteral("N1 Kodlu Stok Kartın Miktarı Negatif Oluyor !..");
    const QString ayni =
        QStringLiteral("Dikkat !.. Bu Ürünü Bu Fatura İçinde Önceden Girmişsiniz !..");
    ScriptedMessages m;
    // The messages are expected in this order. The count of 3 at the end makes sure that nothing
    // beyond them was shown.
    m.expect(negatif).expect(negatif).expect(ayni);

    const int birinci = satir(1);
    EXPECT_TRUE(yaz(birinci, QStringLiteral("N1")).Bip);
    GirisSatiriGuncelle(c(), birinci, {{QStringLiteral("Dfmiktar"), 3}});
    giris_->SatirAlanDegisti(birinci, QStringLiteral("Dfmiktar"), o_);
    // The same code entered again on the same line no longer beeps.
    EXPECT_FALSE(yaz(birinci, QStringLiteral("N1")).Bip);
    // The follow-up of Dfmiktar brings Dfasilmik to the same 3, as the line is in the card's first
    // unit.
    EXPECT_DOUBLE_EQ(sayi(birinci, "Dfasilmik"), 3);

    const int ikinci = satir(2);
    yaz(ikinci, QStringLiteral("N1"));
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(m.shown().size(), 3u);
}

TEST_P(SatirGirisi, ColumnFollowUps) {
    kart(1, QStringLiteral("K1"), {{"Birim2", QStringLiteral("KOLİ")}, {"Birim2kar", 12}});
    o_.Ayarlar.Fatekalan = 1;
    o_.Ayarlar.Fatekbolen = 1000;
    o_.Ayarlar.Ekalanyuvhane = 2;
    o_.FireOrani = 10;
    // Each case writes its inputs and reports one column as changed: 100 x 200 x 50 / 1000 = 1000;
    // 50 less 10 % waste = 45; 20 / 4 = 5; 23.6 / 1.18 / 4 = 5; and 2 at a rate of 30 = 60. An
    // amount typed on the line thus changes the quantity and leaves the price.
    const struct {
        const char* alan;
        ormo::db::RowValues girdi;
        const char* sonucAlan;
        double sonuc;
    } durumlar[] = {
        {"Dfalan1", {{"Dfalan1", 100}, {"Dfalan2", 200}, {"Dfalan3", 50}}, "Dfmiktar", 1000},
        {"Dfbrutmiktar", {{"Dfbrutmiktar", 50}}, "Dfmiktar", 45},
        {"Dfaratutar", {{"Dffiyat", 4}, {"Dfaratutar", 20}}, "Dfmiktar", 5},
        {"Dftutar", {{"Dffiyat", 4}, {"Dfkdvoran", 18}, {"Dftutar", 23.6}}, "Dfmiktar", 5},
        {"Dfdovfiy", {{"Dfdovkur", 30}, {"Dfdovfiy", 2}}, "Dffiyat", 60},
    };
    int no = 0;
    for (const auto& d : durumlar) {
        const int s = satir(++no);
        GirisSatiriGuncelle(c(), s, d.girdi);
        giris_->SatirAlanDegisti(s, QString::fromLatin1(d.alan), o_);
        EXPECT_NEAR(sayi(s, d.sonucAlan), d.sonuc, 1e-9) << d.alan;
    }
    // Without a divisor the dimensions leave the quantity.
    o_.Ayarlar.Fatekbolen = 0;
    // The dimensions would give 2 x 3 x 4 = 24, so a quantity that is still 7 shows that they were
    // not used.
    const int s = satir(++no, {{"Dfmiktar", 7}, {"Dfalan1", 2}, {"Dfalan2", 3}, {"Dfalan3", 4}});
    giris_->SatirAlanDegisti(s, QStringLiteral("Dfalan2"), o_);
    EXPECT_DOUBLE_EQ(sayi(s, "Dfmiktar"), 7);

    // The unit pick list: unit 2 takes the price of one unit 1 times its factor.
    const int b = satir(++no);
    giris_->StokBilgisiSatiraYaz(b, 1, 2, o_);
    // The card has no price, so the price of one first unit is put on the line by hand: 3 x 12 =
    // 36 for a KOLİ, and the 2 KOLİ count as 24 in Dfasilmik.
    GirisSatiriGuncelle(c(), b, {{QStringLiteral("Dforgfiyat"), 3}});
    giris_->BirimDegisti(b, QStringLiteral("KOLİ"), o_);
    EXPECT_DOUBLE_EQ(sayi(b, "Dffiyat"), 36);
    EXPECT_DOUBLE_EQ(sayi(b, "Dfasilmik"), 24);
}

// A unit chosen on the line prices it anew from the card's price (Dforgfiyat) times the unit's
// factor: a raise of every price before it is not carried over.
TEST_P(SatirGirisi, AUnitChangePricesFromTheCardPriceAlsoAfterARaise) {
    kart(1, QStringLiteral("K1"),
         {{"Birim", QStringLiteral("ADET")},
          {"Birim2", QStringLiteral("KOLİ")},
          {"Birim2kar", 12},
          {"Fiyat4", 100}});
    const int s = satir(1);
    yaz(s, QStringLiteral("K1"));
    ASSERT_DOUBLE_EQ(sayi(s, "Dforgfiyat"), 100);
    // A raise of 20 % divides by 0.80, so 100 becomes 125, and Dforgfiyat stays 100.
    ASSERT_TRUE(TumFiyatlariArtir(c(), 20, {}));
    EXPECT_DOUBLE_EQ(sayi(s, "Dffiyat"), 125);
    giris_->BirimDegisti(s, QStringLiteral("KOLİ"), o_);
    // 100 x 12 = 1200; starting from the raised price would give 1500. Going back to ADET likewise
    // gives 100 and not 125.
    EXPECT_DOUBLE_EQ(sayi(s, "Dffiyat"), 1200);
    giris_->BirimDegisti(s, QStringLiteral("ADET"), o_);
    EXPECT_DOUBLE_EQ(sayi(s, "Dffiyat"), 100);
}

// The name typed on a line without a stock code is the line's own text: what was typed on the
// line stays. On a line with a code the name column resolves the code, as before.
TEST_P(SatirGirisi, ANameTypedOnALineWithoutACodeKeepsWhatWasTyped) {
    const int s = satir(1, {{QStringLiteral("Dfmiktar"), 3},
                            {QStringLiteral("Dffiyat"), 5},
                            {QStringLiteral("Dfkdvoran"), 18}});
    GirisSatiriGuncelle(c(), s, {{QStringLiteral("Dfstokadi"), QStringLiteral("Montaj işçiliği")}});
    // The line has no code to look up, so this must not empty it the way an unknown code takes
    // card and price away.
    giris_->SatirAlanDegisti(s, QStringLiteral("Dfstokadi"), o_);
    EXPECT_EQ(sutun(s, QStringLiteral("Dfstokadi")).toString(), QStringLiteral("Montaj işçiliği"));
    EXPECT_DOUBLE_EQ(sayi(s, "Dfmiktar"), 3);
    EXPECT_DOUBLE_EQ(sayi(s, "Dffiyat"), 5);
    EXPECT_DOUBLE_EQ(sayi(s, "Dfkdvoran"), 18);

    kart(1, QStringLiteral("A1"), {{"Fiyat4", 10}});
    GirisSatiriGuncelle(c(), s, {{QStringLiteral("Dfstokkod"), QStringLiteral("A1")}});
    // Only the name column is reported as changed, yet the code now on the line is resolved to
    // card 1.
    giris_->SatirAlanDegisti(s, QStringLiteral("Dfstokadi"), o_);
    EXPECT_EQ(kartNo(s), 1);
    // The quantity typed earlier wins over the first quantity of 1 from the settings.
    EXPECT_DOUBLE_EQ(sayi(s, "Dfmiktar"), 3);
}

// Runs the tests above once for each backend that testBackends() returns, with the backend's name
// in the test name.
SATIR_BACKENDS(SatirGirisi);
