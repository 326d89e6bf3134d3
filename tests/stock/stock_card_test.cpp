/*
 * Checks how stock cards are saved, copied, deleted, recalculated and given prices and pictures,
 * by running the stock functions against real database tables. A test usually seeds rows through
 * the fixture's helpers or plain SQL, calls the function under test, then reads single columns
 * back with kart() and tarih() or counts rows with satirSayisi(). The tables start empty for a
 * test, so card keys run 1, 2, 3 in the order of saving, and several SQL texts and expectations
 * rely on those literal keys. Adding or reordering a kaydet() call therefore shifts the rows that
 * later statements mean.
 */
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "stock/renk_beden.h"
#include "stock/stock_error.h"
#include "stock/stok_kart_kaydet.h"
#include "stock/stok_resim_bakimi.h"
#include "stock/stok_secim.h"
#include "stock/stok_yeniden_hesap.h"
#include "stock/stokkart_record.h"
#include "stock/variant_tables.h"
#include "stock_fixture.h"
#include "support/db/failing_write.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// The stock tables with the price log, the order and contract rows the recomputation reads, as
// their areas will hold them, and the warehouse area's transfer lines.
class StockCardTest : public StockTest {
protected:
    // Builds on the base fixture's connection and adds the further tables in one transaction,
    // committed after the last of them has been created.
    void SetUp() override {
        StockTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be asked for here before c() is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ormo::db::Schema s;
        FiyatdegTablosuTanimla(s);
        RenkBedenTablolariTanimla(s);
        s.table(QStringLiteral("Siparis"))
            .integer(QStringLiteral("Sirano"))
            .integer(QStringLiteral("Scalistipi"));
        s.table(QStringLiteral("Sipsatir"))
            .integer(QStringLiteral("Ssipsirano"))
            .integer(QStringLiteral("SsStsirano"))
            .real(QStringLiteral("Ssasilmik"))
            .real(QStringLiteral("SsTesmik"));
        s.table(QStringLiteral("Sozlesme"))
            .integer(QStringLiteral("Sirano"))
            .integer(QStringLiteral("Stokdusmus"));
        s.table(QStringLiteral("Sozsatir"))
            .integer(QStringLiteral("Sozno"))
            .integer(QStringLiteral("Stsirano"))
            .real(QStringLiteral("Miktar"));
        ormo::db::Transaction t(c());
        for (const ormo::db::TableDef& tablo : s.tables())
            ormo::db::createTable(c(), tablo);
        // This definition comes from the company catalogue instead of being written out here. The
        // result of find() is dereferenced at once, so the catalogue must hold a table of this
        // name.
        ormo::db::createTable(c(), *SirketVeritabaniSemasi().find(QStringLiteral("Depohar")));
        t.commit();
    }

    // Prepares a card in memory without saving it. The code doubles as the name, and
    // StokkartTemizle runs first so that the assigned values stand on top of the cleared record.
    StokKartBilgi yeniKart(const QString& kod, const QString& barkod = {}) {
        StokKartBilgi k;
        StokkartTemizle(k);
        k.Stokkod = kod;
        k.Stokadi = kod;
        k.Barkod = barkod;
        return k;
    }
    // Saves a new card (mode 1) and returns the key that StokKartKaydet wrote back into the
    // record. A refused save throws out of here and fails the calling test.
    int kaydet(const QString& kod, const QString& barkod = {}) {
        StokKartBilgi k = yeniKart(kod, barkod);
        StokKartKaydet(c(), k, 1);
        return k.Stsirano;
    }
    // The refusal's text, empty when the save went through.
    QString reddi(StokKartBilgi& k, int Mod, const QList<FiyatDegisimi>& d = {}) {
        // StokKayitHatasi alone is turned into text. Another kind of exception, such as a database
        // error, passes through and fails the test instead of looking like a refusal.
        try {
            StokKartKaydet(c(), k, Mod, d);
        } catch (const StokKayitHatasi& h) {
            return h.message();
        }
        return {};
    }
    // Adds one movement. Stislem 1 is counted as a purchase and 2 as a sale. Stadet is the
    // quantity in the unit used and Stasilmik the same quantity in the base unit, for example 10
    // and 120 for a unit of twelve.
    void hareketEkle(int Stharkod, int Stsirano, int Stislem, double Stadet, double Stasilmik,
                     double Stfiyat, int Stdepono = 0, double Stnetfiy = 0) {
        ormo::db::Query q(
            c(), QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Stadet, "
                                "Stasilmik, Stfiyat, Stnetfiy, Stdepono, Sttarih) VALUES (:H, "
                                ":S, :I, :A, :B, :F, :N, :D, :T)"));
        // The movement key doubles as the day in March 2026, so it must be unique and lie between
        // 1 and 31. A higher key thus also means a later movement.
        q.bind(QStringLiteral("H"), Stharkod)
            .bind(QStringLiteral("S"), Stsirano)
            .bind(QStringLiteral("I"), Stislem)
            .bind(QStringLiteral("A"), Stadet)
            .bind(QStringLiteral("B"), Stasilmik)
            .bind(QStringLiteral("F"), Stfiyat)
            .bind(QStringLiteral("N"), Stnetfiy)
            .bind(QStringLiteral("D"), Stdepono)
            .bindDate(QStringLiteral("T"), QDate(2026, 3, Stharkod));
        q.execSql();
    }
    // Reads one date column of a card. A column name cannot be a bound parameter, so it is joined
    // into the SQL text and must be a plain column name; the key is bound.
    QDate tarih(const QString& sutun, int Stsirano) {
        ormo::db::Query q(c(), QStringLiteral("SELECT ") + sutun +
                                   QStringLiteral(" FROM Stokkart WHERE Stsirano = :K"));
        q.bind(QStringLiteral("K"), Stsirano);
        q.open();
        return q.asDate(sutun);
    }
};

TEST_P(StockCardTest, ANewCardTakesTheNextKeyItsStateAndItsCreationStamp) {
    // With no card in the table the numbering starts at 1, which leaves 0 free to mean that no
    // card was found.
    EXPECT_EQ(StokSiraNoAl(c()), 1);
    StokKartBilgi k = yeniKart(QStringLiteral("A1"));
    k.Acan = QStringLiteral("ORMO");
    k.Actarih = QDate(2026, 3, 1);
    StokKartKaydet(c(), k, 1);
    // The save writes the new key back into the caller's record, and kaydet() depends on that.
    EXPECT_EQ(k.Stsirano, 1);
    EXPECT_EQ(kart(QStringLiteral("Durum"), 1), 1);
    EXPECT_EQ(tarih(QStringLiteral("Actarih"), 1), QDate(2026, 3, 1));
    EXPECT_EQ(StokSiraNoAl(c()), 2);
    EXPECT_EQ(kaydet(QStringLiteral("A2")), 2);
}

TEST_P(StockCardTest, CodesAndBarcodesMayNotRepeatWhateverTheirTurkishCase) {
    kaydet(QStringLiteral("ışık-1"), QStringLiteral("869a"));
    const int ikinci = kaydet(QStringLiteral("B1"), QStringLiteral("869B"));
    struct Durum {
        int Mod;
        const char* Kod;
        const char* Barkod;
        const char* Mesaj;
    };
    // Mode 1 tries a new card, mode 2 edits the second card. The two modes word the code refusal
    // differently but share the barcode text. Order matters: the third row really saves C1, so the
    // barcode refusal for C1 has to be tried before it, while that code is still free.
    const Durum durumlar[] = {
        {1, "IŞIK-1", "", "Bu Kodda Bir Stok Kayıt Mevcuttur !.."},
        {1, "C1", "869A", "Bu Barkodda Bir Stok Kayıt Mevcuttur !.."},
        {1, "C1", "", ""},
        {2, "IŞIK-1", "869B", "Bu Kodlu Bir Stok Kayıt Mevcuttur !.."},
        {2, "B1", "869A", "Bu Barkodda Bir Stok Kayıt Mevcuttur !.."},
        {2, "b1", "869b", ""}, // its own code and barcode
    };
    for (const Durum& d : durumlar) {
        StokKartBilgi k;
        if (d.Mod == 1) {
            k = yeniKart(QString::fromUtf8(d.Kod), QString::fromUtf8(d.Barkod));
        } else {
            // Loading the card afresh gives the edit its own key and drops whatever an earlier
            // refused row had put into the record.
            StokKartGetir(c(), ikinci, k);
            k.Stokkod = QString::fromUtf8(d.Kod);
            k.Barkod = QString::fromUtf8(d.Barkod);
        }
        EXPECT_EQ(reddi(k, d.Mod), QString::fromUtf8(d.Mesaj)) << d.Kod << " " << d.Barkod;
    }
    // Two cards from the start plus C1 make three; the refused rows added nothing.
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokkart")), 3);
}

TEST_P(StockCardTest, AnEditLogsEachChangedListPriceWithTheSave) {
    const int s = kaydet(QStringLiteral("A1"));
    // Set behind the save's back, so the card has an old price to change and a running total that
    // the edit must leave alone.
    c().exec(QStringLiteral("UPDATE Stokkart SET Fiyat1 = 10, Alinan = 7"));
    StokKartBilgi k;
    StokKartGetir(c(), s, k);
    k.Fiyat1 = 12;
    k.Fiyat5 = 5;
    k.Alinan = 0; // a dialog opened earlier never puts back the running totals
    // An entry holds the price number, its name, the new price and then the old one. The second
    // entry has no name, and the save has to supply the standard one for number 5.
    EXPECT_EQ(reddi(k, 2, {{1, QStringLiteral("Alış-1"), 12, 10}, {5, QString(), 5, 0}}),
              QString());
    EXPECT_EQ(kart(QStringLiteral("Fiyat1"), s), 12);
    // The record carried 0, yet the stored 7 stays, while Fiyat1 from the same record was written.
    EXPECT_EQ(kart(QStringLiteral("Alinan"), s), 7);
    EXPECT_EQ(kart(QStringLiteral("Durum"), s), 1);
    ormo::db::Query q(c(), QStringLiteral("SELECT Fiyatno, Eskifiyat, Yenifiyat, Fiyatadi, "
                                          "Kullanici FROM Fiyatdeg ORDER BY Fiyatno"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Fiyatno")), 1);
    EXPECT_EQ(q.asDouble(QStringLiteral("Eskifiyat")), 10);
    EXPECT_EQ(q.asDouble(QStringLiteral("Yenifiyat")), 12);
    EXPECT_EQ(q.asText(QStringLiteral("Fiyatadi")), QStringLiteral("Alış-1"));
    EXPECT_EQ(q.asText(QStringLiteral("Kullanici")), QStringLiteral("ORMO"));
    q.next();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Fiyatno")), 5);
    EXPECT_EQ(q.asText(QStringLiteral("Fiyatadi")), QStringLiteral("Satış Fiyatı-2"));
    q.next();
    EXPECT_TRUE(q.eof());
    // A refused edit logs nothing.
    kaydet(QStringLiteral("A2"));
    // The code now belongs to the second card, so the edit is refused. The log must stay at the
    // two rows of the first edit, which shows that prices are not logged ahead of a refusal.
    k.Stokkod = QStringLiteral("A2");
    EXPECT_FALSE(reddi(k, 2, {{2, QString(), 1, 0}}).isEmpty());
    EXPECT_EQ(satirSayisi(QStringLiteral("Fiyatdeg")), 2);
}

TEST_P(StockCardTest, ACopyStartsEveryRunningFieldAtZero) {
    const int s = kaydet(QStringLiteral("A1"));
    // The columns get values other than zero so that a zero on the copy proves a reset. Fiyat4 is
    // the counterexample: a list price belongs to what a copy keeps.
    c().exec(QStringLiteral(
        "UPDATE Stokkart SET Alinan = 5, Satilan = 2, Alinansip = 1, Verilensip = 1, "
        "Topaltut = 50, Topsattut = 30, Sonalfiy = 10, Sonsatfiy = 15, Endusalf = 9, "
        "Enyuksatf = 16, Acilismik = 4, Acilishar = 3, Fiyat4 = 20, Depo2 = 5"));
    StokKartBilgi k;
    StokKartGetir(c(), s, k);
    StokKartKopyaHazirla(k);
    // The copy still carries the source's code, and saving it unchanged would be refused as a
    // duplicate.
    k.Stokkod = QStringLiteral("A1-K");
    StokKartKaydet(c(), k, 1);
    // The checks below read card 2 by its literal key, so the test stops here if the copy got
    // another one.
    ASSERT_EQ(k.Stsirano, 2);
    for (const char* alan :
         {"Alinan", "Satilan", "Alinansip", "Verilensip", "Topaltut", "Topsattut", "Sonalfiy",
          "Sonsatfiy", "Endusalf", "Enyuksatf", "Acilismik", "Acilishar", "Depo2"})
        EXPECT_EQ(kart(QString::fromLatin1(alan), 2), 0) << alan;
    EXPECT_EQ(kart(QStringLiteral("Fiyat4"), 2), 20);
}

TEST_P(StockCardTest, ACopyTakesTheColourSizeVariantsWithItsOwnSaveOrNothingAtAll) {
    const int kaynak = kaydet(QStringLiteral("A1"));
    const int baska = kaydet(QStringLiteral("B1"));
    // Three variants go to the source and one to another card, which must not be picked up by the
    // copy. Inside this loop kart is the card key and hides the fixture's kart() method.
    for (const auto& [kart, renk, indeks, beden] :
         {std::tuple{kaynak, 1, 11, 1}, {kaynak, 1, 12, 2}, {kaynak, 2, 0, 0}, {baska, 3, 0, 0}})
        c().exec(QStringLiteral("INSERT INTO Renkbeden (Stsirano, Renksirano, Bedenindeks, "
                                "Bedensirano, Giren, Cikan, Acilismik, Acilisfis, Barkod, Durum) "
                                "VALUES (:S, :R, :I, :B, 5, 2, 3, 7, :Barkod, 2)"),
                 {{QStringLiteral("S"), kart},
                  {QStringLiteral("R"), renk},
                  {QStringLiteral("I"), indeks},
                  {QStringLiteral("B"), beden},
                  {QStringLiteral("Barkod"), QStringLiteral("RB%1%2").arg(renk).arg(beden)}});
    // Turns a card's variants into one text per row, fields joined by spaces. The fixed ordering
    // by Renksirano and Bedensirano lets two lists be compared directly. An empty field leaves two
    // spaces side by side.
    const auto varyantlar = [this](int kart) {
        ormo::db::Query q(c(), QStringLiteral("SELECT Renksirano, Bedenindeks, Bedensirano, Giren, "
                                              "Cikan, Acilismik, Acilisfis, Barkod, Durum FROM "
                                              "Renkbeden WHERE Stsirano = :S ORDER BY Renksirano, "
                                              "Bedensirano"));
        q.bind(QStringLiteral("S"), kart);
        QStringList out;
        for (q.open(); !q.eof(); q.next()) {
            QStringList alanlar;
            for (int i = 0; i < q.fieldCount(); ++i)
                alanlar << q.value(i).toString();
            out << alanlar.join(u' ');
        }
        return out;
    };
    // Taken before the copy, so the later comparisons can show that neither a successful nor a
    // failed copy alters the source.
    const QStringList kaynaktakiler = varyantlar(kaynak);
    ASSERT_TRUE(RenkTanimiVar(c(), kaynak));

    StokKartBilgi k;
    StokKartGetir(c(), kaynak, k);
    StokKartKopyaHazirla(k);
    k.Stokkod = QStringLiteral("A1-K");
    // The last argument names the card whose variants are to be copied. The record alone does not
    // bring them along, as the save without a source further down shows.
    StokKartKaydet(c(), k, 1, {}, kaynak);
    ASSERT_EQ(k.Stsirano, 3);
    // In "1 11 1 0 0 0 0  1" the first three fields are taken over, the four quantity and opening
    // fields are zero, the barcode is empty (hence the double space) and Durum is 1 instead of the
    // source's 2.
    EXPECT_EQ(varyantlar(3),
              (QStringList{QStringLiteral("1 11 1 0 0 0 0  1"), QStringLiteral("1 12 2 0 0 0 0  1"),
                           QStringLiteral("2 0 0 0 0 0 0  1")}));
    EXPECT_EQ(varyantlar(kaynak), kaynaktakiler);
    // Four variants before the copy and three new ones.
    EXPECT_EQ(satirSayisi(QStringLiteral("Renkbeden")), 7);

    // Without a source, or when writing the variants fails after the card went in: no card of
    // the copy and no variant of it is left.
    k = {};
    StokKartGetir(c(), kaynak, k);
    StokKartKopyaHazirla(k);
    k.Stokkod = QStringLiteral("A1-L");
    // A separate record, because the save writes its new key into the one it is given, and k is
    // still needed for the next attempt.
    StokKartBilgi renksiz = k;
    StokKartKaydet(c(), renksiz, 1);
    EXPECT_FALSE(RenkTanimiVar(c(), renksiz.Stsirano));
    // Inserts into Renkbeden fail from here until the object goes out of scope at the end of the
    // test, so saves that should succeed have to come before it.
    const FailingWrite hata(c(), QStringLiteral("Renkbeden"), QStringLiteral("INSERT"));
    k.Stokkod = QStringLiteral("A1-M");
    EXPECT_ANY_THROW(StokKartKaydet(c(), k, 1, {}, kaynak));
    // The card row is written before its variants, so a count of zero shows that the failed insert
    // took the card back with it.
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokkart"), QStringLiteral("Stokkod = 'A1-M'")), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Renkbeden")), 7);
    EXPECT_EQ(varyantlar(kaynak), kaynaktakiler);
}

TEST_P(StockCardTest, ACardWithMovementsOrOrdersIsNotDeleted) {
    const int hareketli = kaydet(QStringLiteral("A1"));
    const int siparisli = kaydet(QStringLiteral("A2"));
    const int bos = kaydet(QStringLiteral("A3"));
    hareketEkle(1, hareketli, 1, 1, 1, 1);
    // An order line with 1 ordered and 0 delivered, so a quantity is still open on the second
    // card.
    c().exec(QStringLiteral("INSERT INTO Sipsatir (Ssipsirano, SsStsirano, Ssasilmik, SsTesmik) "
                            "VALUES (1, :S, 1, 0)"),
             {{QStringLiteral("S"), siparisli}});
    EXPECT_EQ(StokKartSilmeEngeli(c(), hareketli),
              QStringLiteral("Hareketi Olan Kartı Silemezsiniz !.."));
    EXPECT_EQ(StokKartSilmeEngeli(c(), siparisli),
              QStringLiteral("Siparişi Olan Kartı Silemezsiniz !.."));
    // The delete refuses by itself too; it does not rely on the caller having asked
    // StokKartSilmeEngeli first.
    EXPECT_THROW(StokKartiSil(c(), hareketli), StokKayitHatasi);
    EXPECT_TRUE(StokKartSilmeEngeli(c(), bos).isEmpty());
    StokKartiSil(c(), bos);
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokkart")), 2);
    // The deleted card had key 3, and the delete leaves one row in Duzhar that carries this key in
    // Onstok.
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar"), QStringLiteral("Onstok = 3")), 1);
}

TEST_P(StockCardTest, BarcodesAreFoundOnTheCardAndAmongTheExtraBarcodes) {
    const int s = kaydet(QStringLiteral("A1"), QStringLiteral("8690001"));
    EXPECT_EQ(BarkodluKartBul(c(), QStringLiteral("8690001")), s);
    // An unknown barcode gives 0 and not an exception. Card keys start at 1, so the result cannot
    // be mistaken for a card.
    EXPECT_EQ(BarkodluKartBul(c(), QStringLiteral("8690002")), 0);
}

TEST_P(StockCardTest, QuantitiesComeBackFromMovementsOrdersAndContracts) {
    const int s = kaydet(QStringLiteral("A1"));
    const int bos = kaydet(QStringLiteral("A2"));
    // Wrong totals on both cards: the recalculation has to replace them, not add to them.
    c().exec(QStringLiteral("UPDATE Stokkart SET Alinan = 99, Satilan = 99, Alinansip = 9, "
                            "Verilensip = 9"));
    hareketEkle(1, s, 1, 10, 120, 2); // ten of a unit of twelve
    hareketEkle(2, s, 2, 3, 3, 4);
    // Order 1 has Scalistipi 2 and feeds Alinansip, order 2 has Scalistipi 1 and feeds Verilensip.
    // The open quantity of a line is Ssasilmik less SsTesmik.
    c().exec(QStringLiteral("INSERT INTO Siparis (Sirano, Scalistipi) VALUES (1, 2), (2, 1)"));
    c().exec(QStringLiteral("INSERT INTO Sipsatir (Ssipsirano, SsStsirano, Ssasilmik, SsTesmik) "
                            "VALUES (1, 1, 5, 5), (1, 1, 5, 2), (2, 1, 4, 1)"));
    // Contract 1 has Stokdusmus 1 and its 2 pieces are counted; contract 2 has 0 and its 7 pieces
    // stay out.
    c().exec(QStringLiteral("INSERT INTO Sozlesme (Sirano, Stokdusmus) VALUES (1, 1), (2, 0)"));
    c().exec(QStringLiteral("INSERT INTO Sozsatir (Sozno, Stsirano, Miktar) VALUES (1, 1, 2), "
                            "(2, 1, 7)"));
    StokMiktarHesapla(c(), s);
    StokMiktarHesapla(c(), bos);
    // The base quantity 120 is summed, not the 10 units entered.
    EXPECT_EQ(kart(QStringLiteral("Alinan"), s), 120);
    EXPECT_EQ(kart(QStringLiteral("Satilan"), s), 3);
    // The order lines leave 5 - 5 = 0 and 5 - 2 = 3 open, and contract 1 adds 2.
    EXPECT_EQ(kart(QStringLiteral("Alinansip"), s), 3 + 2);
    // From the single line of order 2: 4 - 1.
    EXPECT_EQ(kart(QStringLiteral("Verilensip"), s), 3);
    // A card without movements, orders or contracts must fall to zero instead of keeping the old
    // 99 and 9.
    for (const char* alan : {"Alinan", "Satilan", "Alinansip", "Verilensip"})
        EXPECT_EQ(kart(QString::fromLatin1(alan), bos), 0) << alan;
}

TEST_P(StockCardTest, TheListsQuantityCheckTouchesOnlyTheListedCardsAndAgreesWithOneCards) {
    const int grupta = kaydet(QStringLiteral("A1"));
    const int disinda = kaydet(QStringLiteral("A2"));
    const int tek = kaydet(QStringLiteral("A3"));
    // Cards 1 and 3 join group 5 and card 2 does not. All three start from the wrong total 99, so
    // an untouched card can be recognised later.
    c().exec(QStringLiteral("UPDATE Stokkart SET Stokgrup = 5, Alinan = 99 WHERE Stsirano <> 2"));
    c().exec(QStringLiteral("UPDATE Stokkart SET Alinan = 99 WHERE Stsirano = 2"));
    for (int s : {grupta, disinda, tek}) {
        // Cards 1 to 3 get movement keys 1 to 6, which are unique and also valid days for
        // hareketEkle.
        hareketEkle(s * 2 - 1, s, 1, 4, 4, 1);
        hareketEkle(s * 2, s, 2, 1, 1, 1);
    }
    c().exec(QStringLiteral("INSERT INTO Siparis (Sirano, Scalistipi) VALUES (1, 2)"));
    c().exec(QStringLiteral("INSERT INTO Sipsatir (Ssipsirano, SsStsirano, Ssasilmik, SsTesmik) "
                            "VALUES (1, 1, 5, 2), (1, 3, 5, 2)"));
    StokFiltre f;
    StokFiltreTemizle(f);
    f.Stokgrup = 5;
    f.Kodbit = QStringLiteral("A1");
    TumStokMiktarlariniHesapla(c(), StokListeKosulu(f, true, -1, -1), StokHesapKaynaklariOku(c()));
    // The third card goes through the single-card function, so the loop below holds both ways of
    // calculating to the same numbers: 4 in, 1 out and 5 - 2 = 3 on order.
    StokMiktarHesapla(c(), tek);
    EXPECT_EQ(kart(QStringLiteral("Alinan"), disinda), 99);
    for (int s : {grupta, tek}) {
        EXPECT_EQ(kart(QStringLiteral("Alinan"), s), 4);
        EXPECT_EQ(kart(QStringLiteral("Satilan"), s), 1);
        EXPECT_EQ(kart(QStringLiteral("Alinansip"), s), 3);
    }
}

TEST_P(StockCardTest, WarehouseQuantitiesComeBackFromMovementsAndTransfers) {
    const int s = kaydet(QStringLiteral("A1"));
    hareketEkle(1, s, 1, 10, 10, 1, 3);
    hareketEkle(2, s, 2, 1, 1, 1, 3);
    hareketEkle(3, s, 1, 6, 6, 1, 15); // the last warehouse
    // Here Depo1 is the warehouse that gives and Depo2 the one that receives: 4 pieces go from 3
    // to 1, and 2 pieces from 15 to 1. In Stokkart the same names hold the quantities of
    // warehouses 1 and 2.
    c().exec(QStringLiteral("INSERT INTO Depohar (Stsirano, AsilMik, Depo1, Depo2) VALUES "
                            "(1, 4, 3, 1), (1, 2, 15, 1)"));
    // The starting value 7 matches none of the expected results, so a column that was not
    // recalculated shows up.
    c().exec(QStringLiteral("UPDATE Stokkart SET Depo1 = 7, Depo3 = 7, Depo15 = 7"));
    // 0 and 16 lie just outside the warehouses 1 to 15. Calls with them must pass without an
    // exception and leave the checked columns right.
    for (int n : {0, 1, 3, 15, 16})
        DepoMiktarHesapla(c(), n, s);
    // 10 in, 1 out and 4 transferred away.
    EXPECT_EQ(kart(QStringLiteral("Depo3"), s), 5);
    // Warehouse 1 has no movements of its own, so its 6 come from the transfers alone, 4 + 2.
    EXPECT_EQ(kart(QStringLiteral("Depo1"), s), 6);
    // 6 in and 2 transferred away.
    EXPECT_EQ(kart(QStringLiteral("Depo15"), s), 4);
}

TEST_P(StockCardTest, PriceAnalysisTakesTheLatestMovementAndTheBaseQuantity) {
    const int s = kaydet(QStringLiteral("A1"));
    // The latest sale, on day 5, is entered between the others, so taking the row inserted last
    // would give 9 instead of 6.
    hareketEkle(3, s, 2, 1, 1, 8);
    hareketEkle(5, s, 2, 2, 2, 6); // the latest sale, cheaper than the first
    hareketEkle(4, s, 2, 1, 1, 9);
    StokFiyatAnaliziHesapla(c(), s);
    // Without a purchase the lowest purchase price is 0, not some starting value left over from a
    // search for the minimum.
    EXPECT_EQ(kart(QStringLiteral("Endusalf"), s), 0);
    EXPECT_EQ(kart(QStringLiteral("Topaltut"), s), 0);
    EXPECT_EQ(kart(QStringLiteral("Sonaltar"), s), 0); // the zero date, 30.12.1899
    EXPECT_EQ(kart(QStringLiteral("Sonsatfiy"), s), 6);
    EXPECT_EQ(kart(QStringLiteral("Endussatf"), s), 6);
    EXPECT_EQ(kart(QStringLiteral("Enyuksatf"), s), 9);
    // Quantity times price for each sale: 1 x 8, 2 x 6 and 1 x 9.
    EXPECT_EQ(kart(QStringLiteral("Topsattut"), s), 8 + 12 + 9);
    EXPECT_EQ(tarih(QStringLiteral("Sonsattar"), s), QDate(2026, 3, 5));

    hareketEkle(6, s, 1, 10, 120, 2);
    StokFiyatAnaliziHesapla(c(), s);
    // The price applies to the base unit: 120 x 2 = 240, where the entered quantity would give 10
    // x 2 = 20.
    EXPECT_EQ(kart(QStringLiteral("Topaltut"), s), 240);
    EXPECT_EQ(kart(QStringLiteral("Sonalfiy"), s), 2);
}

TEST_P(StockCardTest, TheLastPurchasePriceGoesIntoTheFirstPriceOnlyWhenThereIsOne) {
    const int s = kaydet(QStringLiteral("A1"));
    c().exec(QStringLiteral("UPDATE Stokkart SET Fiyat1 = 3"));
    SonAlisFiyatiniKartaYaz(c(), 1, s);
    // With no purchase the price on the card stays at 3 and is not overwritten with zero.
    EXPECT_EQ(kart(QStringLiteral("Fiyat1"), s), 3);
    // The later purchase is entered first, so the expected prices 12 and 10 can come from the
    // movement of 2 March but not from the row inserted last.
    hareketEkle(2, s, 1, 1, 1, 12, 0, 10);
    hareketEkle(1, s, 1, 1, 1, 14, 0, 11);
    SonAlisFiyatiniKartaYaz(c(), 1, s);
    EXPECT_EQ(kart(QStringLiteral("Fiyat1"), s), 12);
    // Argument 1 takes Stfiyat of the last purchase, argument 2 its Stnetfiy, here 10.
    SonAlisFiyatiniKartaYaz(c(), 2, s);
    EXPECT_EQ(kart(QStringLiteral("Fiyat1"), s), 10);
}

TEST_P(StockCardTest, PicturesAreRenamedOnlyInsideThePictureFolderAndNeverOverAnother) {
    // The renaming works on real files, so the test gets a folder of its own, which Qt removes
    // when the object is destroyed.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir d(tmp.path());
    ormo::db::Schema s;
    s.table(QStringLiteral("Params")).text(QStringLiteral("ResimDizin"), 200);
    s.table(QStringLiteral("Stokresim"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Stoksira"))
        .text(QStringLiteral("Dosya"), 200);
    for (const ormo::db::TableDef& t : s.tables())
        ormo::db::createTable(c(), t);
    c().exec(QStringLiteral("INSERT INTO Params (ResimDizin) VALUES ('')"));
    // An empty picture folder is refused outright, before a file could be looked for in some other
    // place.
    EXPECT_THROW(WebResimleriniDuzelt(c()), StokKayitHatasi);
    c().exec(QStringLiteral("UPDATE Params SET ResimDizin = :D"),
             {{QStringLiteral("D"), d.path()}});
    // Creates an empty file in the folder; QFile closes it on leaving. ASSERT_TRUE needs a
    // function returning void, and on failure it ends this lambda but not the test.
    const auto dosya = [&](const QString& ad) {
        QFile f(d.filePath(ad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    dosya(QStringLiteral("Çiçek Resmi.jpg"));
    dosya(QStringLiteral("Ağaç.jpg"));
    dosya(QStringLiteral("Agac.jpg")); // the new name is taken
    struct Satir {
        int Sirano;
        QString Dosya;
    };
    // The first two paths point to other folders, so their pictures can be found by file name
    // alone. The first becomes Cicek_Resmi.jpg, the second would become Agac.jpg, which exists
    // already, and the third has a plain name from the start.
    const Satir satirlar[] = {{1, QStringLiteral("C:\\eski\\Çiçek Resmi.jpg")},
                              {2, QStringLiteral("/yok/Ağaç.jpg")},
                              {3, d.filePath(QStringLiteral("Agac.jpg"))}};
    for (const Satir& r : satirlar)
        c().exec(QStringLiteral("INSERT INTO Stokresim (Sirano, Stoksira, Dosya) VALUES (:S, 1, "
                                ":D)"),
                 {{QStringLiteral("S"), r.Sirano}, {QStringLiteral("D"), r.Dosya}});
    // The result counts the renamed pictures, here the first one alone.
    EXPECT_EQ(WebResimleriniDuzelt(c()), 1);
    EXPECT_TRUE(QFile::exists(d.filePath(QStringLiteral("Cicek_Resmi.jpg"))));
    EXPECT_TRUE(QFile::exists(d.filePath(QStringLiteral("Ağaç.jpg"))));
    // The row follows its file and now holds the full path inside the picture folder. Where the
    // rename did not happen, the old path stays as it was.
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT Dosya FROM Stokresim WHERE Sirano = 1")).toString(),
              d.filePath(QStringLiteral("Cicek_Resmi.jpg")));
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT Dosya FROM Stokresim WHERE Sirano = 2")).toString(),
              QStringLiteral("/yok/Ağaç.jpg"));

    // The picture rows point to card 1, which does not exist yet; counting must cope with that.
    StokResimSayilariniHesapla(c());
    // Saving a card does not count its pictures, so the new card 1 shows 0 until the next run.
    EXPECT_EQ(kart(QStringLiteral("Resimsayisi"), kaydet(QStringLiteral("A1"))), 0);
    StokResimSayilariniHesapla(c());
    // Rows in Stokresim are counted whatever their path says, including the one that was not
    // renamed.
    EXPECT_EQ(kart(QStringLiteral("Resimsayisi"), 1), 3);
}

// TEST_P merely registers the test bodies; without an instantiation for this fixture none of them
// would run.
STOCK_BACKENDS(StockCardTest);

} // namespace
