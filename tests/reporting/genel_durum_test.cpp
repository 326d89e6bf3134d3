/*
 * Checks the general status against the company built by the fixture: its lines and totals, the
 * stock choices, the numbering when it is made in parts, and the invoice and expense lists. Each
 * test fills the company first, runs the statement and then reads the work tables, which hold the
 * result of the latest run. Lines are compared as "code|text|amount|counted", so a changed wording
 * fails a test just as a changed figure does.
 */
#include "genel_durum_fixture.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "reporting/genel_durum.h"

#include <array>
#include <tuple>

namespace {

using GenelDurum = GenelDurumTest;

// The lines are compared in the order of Satirno, which is not the order of their codes: 22 stands
// between 5 and 6. Lines marked 0 at the end carry their figure in the text only and have the
// amount 0.
TEST_P(GenelDurum, EveryLineOfBothSidesWithItsTotals) {
    genelDurumSirketi();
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
    // The assets are 1000 + 3000 + 300 + 500 + 40 + 300 + 20 + 1000 + 200 + 150 = 6510, the
    // liabilities 300 + 300. The capital is the difference, 5910.
    EXPECT_DOUBLE_EQ(s.AktifToplam, 6510);
    EXPECT_DOUBLE_EQ(s.PasifToplam, 600);
    EXPECT_EQ(s.LAktiftoplam, S("AKTİF TOPLAMI : 6.510,00"));
    EXPECT_EQ(s.LSermaye, S("SERMAYE : 5.910,00"));
    EXPECT_DOUBLE_EQ(s.PersonelMaasToplami, 500);
}

TEST_P(GenelDurum, RowsThatNoLineTakesLeaveEveryLineAsItWas) {
    // Several lines are summed from one reading of their table: rows of the other kinds, of
    // other states and outside the period pass through it and must count in none of them.
    genelDurumSirketi();
    const GenelDurumFiltresi f{.Tarbas = kBas, .Tarbit = kBit};
    const GenelDurumSonucu once = GenelDurumHazirla(db(), f);
    // Both sides must be copied before the second run, which writes the same work tables again.
    const QStringList aktif = satirlar(S("DGenduraktif"));
    const QStringList pasif = satirlar(S("DGendurpasif"));
    int no = 900;
    const QDate onceki = kBas.addDays(-1), sonraki = kBit.addDays(1);
    // Each row misses its line by one thing, the date, the type or Calismatip: type 4 counts with
    // 1 inside the period, so it is tried with 0 inside and with 1 outside. Each amount is 7000,
    // more than the whole asset total, so a row let through cannot go unnoticed.
    const auto banka = std::to_array<std::tuple<int, int, QDate>>(
        {{1, 0, onceki}, {2, 0, sonraki}, {4, 0, kBas}, {4, 1, onceki}, {3, 1, kBas}});
    for (const auto& [tur, calisma, gun] : banka)
        ekle(S("Bankahar"), {{S("Sirano"), ++no},
                             {S("Hesap"), 1},
                             {S("Tur"), tur},
                             {S("Calismatip"), calisma},
                             {S("Tarih"), gun},
                             {S("Miktar"), 7000.0}});
    const auto fatura =
        std::to_array<std::tuple<int, QDate>>({{1, onceki}, {2, sonraki}, {3, kBas}, {4, kBas}});
    for (const auto& [tur, gun] : fatura)
        ekle(S("Fatura"), {{S("Sirano"), ++no},
                           {S("Crsirano"), 3},
                           {S("Ftur"), tur},
                           {S("Fcalistipi"), tur},
                           {S("Ftarih"), gun},
                           {S("Fbelgeno"), S("F%1").arg(no)},
                           {S("Ftutar"), 7000.0}});
    // Cheques and bonds of the other states, and cheques of every kind outside the period.
    const auto cek = std::to_array<std::tuple<int, int, QDate>>(
        {{1, 3, onceki}, {3, 2, sonraki}, {2, 1, onceki}, {4, 2, sonraki}});
    for (const auto& [tur, durum, gun] : cek)
        ekle(S("Cek"), {{S("Csirano"), ++no},
                        {S("Ccrsirano"), 3},
                        {S("Ctur"), tur},
                        {S("Cdurum"), durum},
                        {S("Ctutar"), 7000.0},
                        {S("Calvertar"), gun},
                        {S("Cvade"), gun.addDays(30)}});
    for (const auto& [tur, durum] : std::to_array<std::pair<int, int>>({{1, 3}, {2, 1}, {5, 0}}))
        ekle(S("Senet"), {{S("Ssirano"), ++no},
                          {S("Scrsirano"), 3},
                          {S("Stur"), tur},
                          {S("Sdurum"), durum},
                          {S("Stutar"), 7000.0},
                          {S("Salvertar"), kBas}});
    const GenelDurumSonucu sonra = GenelDurumHazirla(db(), f);
    // Equal lines also show that a second run replaces the first one's rows instead of adding to
    // them.
    EXPECT_EQ(satirlar(S("DGenduraktif")), aktif);
    EXPECT_EQ(satirlar(S("DGendurpasif")), pasif);
    EXPECT_DOUBLE_EQ(sonra.AktifToplam, once.AktifToplam);
    EXPECT_DOUBLE_EQ(sonra.PasifToplam, once.PasifToplam);
}

TEST_P(GenelDurum, StockValueAndSummaryFollowTheirChoices) {
    genelDurumSirketi();
    // The bar after the number keeps code 1 from matching 18. A code without a line gives an empty
    // text, which is how a case with "" asks for the line to be absent.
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
    // The values follow from 6 of S1 and -3 of S2: 6 x 8 - 3 x 10 = 18 by sales price, and 6 x 4.5
    // = 27 by last purchase, where S2 is not valued at all. The last case still expects 18
    // although its summary covers S2 alone. A null summary means that it is not compared.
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

TEST_P(GenelDurum, TheBoxLinesFillThePlaceTheFirstPartKeptAndTheLinesAfterThemMove) {
    genelDurumSirketi();
    // "Satirno|code" of the assets as they stand between the parts.
    const auto numaralar = [&] {
        // satirlar cannot be used between the parts, because it insists on numbers from 1 and
        // place 1 is still empty then.
        ormo::db::Query q(db(), S("SELECT Satirno, AnaKod FROM ") + db().work(S("DGenduraktif")) +
                                    S(" ORDER BY Satirno, Sirano"));
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << QString::number(q.asInt(S("Satirno"))) + u'|' +
                       QString::number(q.asInt(S("AnaKod")));
        return out;
    };
    // The cases share one company and each deletes more movements, so they have to run from the
    // most boxes to the fewest. Boxes are numbered from 1, so "0" keeps none.
    const struct {
        const char* kasalar; // the boxes whose movements stay
        int satir;           // box lines written
    } cases[] = {{"1, 2, 3", 3}, {"1", 1}, {"0", 0}};
    for (const auto& c : cases) {
        db().exec(S("DELETE FROM Kasahar WHERE Kasasira NOT IN (%1)").arg(S(c.kasalar)));
        const GenelDurumFiltresi f{.Tarbas = kBas, .Tarbit = kBit};
        const GenelDurumYerleri ilk = GenelDurumSatirlariHazirla(db(), f);
        EXPECT_EQ(ilk.kasa, 1) << c.satir;
        EXPECT_EQ(numaralar().value(0), S("2|2")) << "the first line's place waits for the boxes";
        const GenelDurumYerleri sonra = GenelDurumKasaHazirla(db(), f, ilk);
        // One place was already kept, so the later lines move by the number of boxes less one:
        // down 2 for three boxes, not at all for one, and up 1 for none, which closes the gap. The
        // liabilities have no box lines and stay put.
        EXPECT_EQ(sonra.stokDegeri, ilk.stokDegeri + c.satir - 1) << c.satir;
        EXPECT_EQ(sonra.aktifSon, ilk.aktifSon + c.satir - 1) << c.satir;
        EXPECT_EQ(sonra.pasifSon, ilk.pasifSon);
        const QStringList n = numaralar();
        for (int i = 0; i < c.satir; ++i)
            EXPECT_EQ(n.value(i), QString::number(i + 1) + S("|1")) << c.satir;
        EXPECT_EQ(n.value(c.satir), QString::number(c.satir + 1) + S("|2")) << c.satir;
        GenelDurumStokHazirla(db(), f, sonra);
        const QStringList aktifler = satirlar(S("DGenduraktif")); // numbered on without a gap
        // The full statement has 17 asset lines with three boxes, hence 14 besides them.
        EXPECT_EQ(aktifler.size(), 14 + c.satir) << c.satir;
        EXPECT_EQ(aktifler.value(c.satir), S("2|Toplam Alacak|300|1")) << c.satir;
        EXPECT_EQ(aktifler.value(aktifler.size() - 1), S("17|Üretim Miktarı (4)|0|0"));
    }
}

TEST_P(GenelDurum, StaffNetOnOneSideAndTheInvoiceListSumsEachKindOnce) {
    genelDurumSirketi();
    // The second person's balance becomes -200, and with the 70 of the first the net is -130. It
    // must change sides as a whole, not show 70 and 200 separately.
    db().exec(S("UPDATE Personel SET Perverdigi = 200 WHERE Persirano = 2"));
    GenelDurumHazirla(db(), {.Tarbas = kBas, .Tarbit = kBit});
    EXPECT_FALSE(satirlar(S("DGenduraktif")).join(u'\n').contains(S("Personelden")));
    EXPECT_TRUE(satirlar(S("DGendurpasif")).contains(S("13|Personele Borç|130|1")));

    const GenelDurumListesi l = GenelDurumFaturaListesi(db().dialect(), kBas, kBit);
    // The list comes as pieces of SQL with its parameters apart, so the caller joins them and has
    // to bind each one before opening.
    ormo::db::Query q(db(), l.select + u' ' + l.from + u' ' + l.orderBy);
    for (auto it = l.parameters.begin(); it != l.parameters.end(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asText(S("Carikod")), S("C1"));
    // C1 has two valid sales with six lines and two collections. Joined row by row these would
    // multiply each other; summed once they give 12 pieces, 500 + 1000 before tax, 90 + 180 tax
    // and 100 + 50 collected.
    EXPECT_DOUBLE_EQ(q.asDouble(S("ToplamMiktar")), 12);
    EXPECT_DOUBLE_EQ(q.asDouble(S("ToplamAra")), 1500);
    EXPECT_DOUBLE_EQ(q.asDouble(S("ToplamKdv")), 270);
    EXPECT_DOUBLE_EQ(q.asDouble(S("ToplamTutar")), 1770);
    EXPECT_DOUBLE_EQ(q.asDouble(S("ToplamTahsilat")), 150);
    q.next();
    EXPECT_TRUE(q.eof());
    q.close();
    const GenelDurumListesi g = GenelDurumGiderListesi(db().dialect(), kBas, kBit);
    ormo::db::Query gq(db(), g.select + u' ' + g.from + u' ' + g.orderBy);
    for (auto it = g.parameters.begin(); it != g.parameters.end(); ++it)
        gq.bind(it.key(), it.value());
    QStringList giderler;
    for (gq.open(); !gq.eof(); gq.next())
        giderler << gq.asText(S("GiderKod")) + u'|' +
                        QString::number(gq.asDouble(S("ToplamMiktar")));
    // The expense type without a card keeps its own row with an empty code, so the list still adds
    // up to the 100 of the statement.
    EXPECT_EQ(giderler, (QStringList{S("G1|75"), S("|25")}));
}

ORMO_COMPANY_BACKENDS(GenelDurum);

} // namespace
