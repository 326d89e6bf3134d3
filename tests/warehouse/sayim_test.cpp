// The stock count on both engines: the refill of the sheet, the save with its postings and its
// link value, a failure at each step, and the terminal files (read, then added).

#include "warehouse/sayim.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "support/company_fixture.h"
#include "support/db/failing_write.h"
#include "support/db/fill_watch.h"
#include "support/db/query_plan.h"
#include "workdb/work_tables.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// Exercises the stock count against a small, fixed company whose totals can be worked out by hand.
// SetUp attaches the work location, creates the company and work tables, and fills in five cards
// with movements and transfers. A test then refills the count sheet, enters counts by hand or from
// a terminal file, and saves or imports. The helpers read the results back as joined strings, so
// one comparison covers whole rows. The sheet is shared state in the work table: a refill replaces
// it, a save empties it, and an import adds to what is already there.
class SayimTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from that function. Without
        // this check the lines below would go on with a company that may not have been set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The work location is attached before the sheet's tables are created, because those are
        // work tables reached through db().work().
        db().attachWork(company_->workLocation());
        createTables(SirketVeritabaniSemasi(),
                     {"Stokkart", "Stokhar", "Shartip", "Carikart", "Carihar", "Chartip", "Kasa",
                      "Kasahar", "Params", "Duzhar", "Depolar", "Depofis", "Depohar", "Stekbar",
                      "Sayimbas", "Sayimsat"});
        ormo::db::Schema calisma;
        DepoUretimCalismaTablolariTanimla(calisma);
        createTables(calisma, {"Dsayim", "Dsayimtoplam"}, true);
        db().exec(QStringLiteral("INSERT INTO Params (Stokharsgun, Depokon) VALUES (0, 0)"));
        Kullanici = QStringLiteral("ALI");
        // 1 A the card counted in warehouse 2, 2 B and 3 C of the special code X, 4 a colour
        // card, 5 of group 7.
        kart(1, "A", "8690000000011", 5);
        kart(2, "B", "8690000000028", 7, "X");
        kart(3, "C", "8690000000035", 9, "X");
        kart(4, "R", "8690000000042", 1, "", 0, 3);
        kart(5, "G", "8690000000059", 2, "", 7);
        hareket(1, 1, 10, 2);
        hareket(1, 2, 3, 2);
        hareket(1, 1, 50, 1); // another warehouse
        // Transfers leave Alinan and Satilan alone. Card 1 therefore keeps 60 in and 3 out, 57
        // over every warehouse, while these two slips take 2 out of warehouse 2 and bring 4 into
        // it.
        transfer(1, 2, 1, 2);
        transfer(1, 1, 2, 4);
        hareket(2, 1, 10, 1);
        hareket(3, 1, 4, 1);
        // Card 2 gets a second barcode beside the one on its card, so an imported line for EK-B
        // has to reach the row of B.
        db().exec(QStringLiteral("INSERT INTO Stekbar (Stsirano, Barkod) VALUES (2, 'EK-B')"));
    }

    void kart(int Stsirano, const char* Kod, const char* Barkod, double Fiyat,
              const char* Ozkod = "", int Grup = 0, int Renk = 0) {
        // Alinan and Satilan start at 0 and not at null: hareket adds to them in SQL, and null
        // plus a quantity would stay null.
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, Birim, "
                                 "Fiyat1, Ozkod1, Stokgrup, Renk, Beden, Alinan, Satilan) VALUES "
                                 "(:S, :K, :A, :B, 'ADET', :F, :O, :G, :R, 0, 0, 0)"),
                  {{QStringLiteral("S"), Stsirano},
                   {QStringLiteral("K"), QString::fromLatin1(Kod)},
                   {QStringLiteral("A"), QString(QStringLiteral("Kart ") + QLatin1String(Kod))},
                   {QStringLiteral("B"), QString::fromLatin1(Barkod)},
                   {QStringLiteral("F"), Fiyat},
                   {QStringLiteral("O"), QString::fromLatin1(Ozkod)},
                   {QStringLiteral("G"), Grup},
                   {QStringLiteral("R"), Renk}});
    }
    // Gives each movement of a test its own Stharkod. GoogleTest builds a new fixture object per
    // test, so the numbering starts at 1 again.
    int harNo_ = 1;
    // A movement as the writer leaves it: the card's totals follow.
    void hareket(int Stsirano, int Islem, double Miktar, int Depo) {
        // Sttur is 1 here, which lets the tests pick out the postings of a save by Sttur 17 and
        // 18.
        db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Stdepono, "
                                 "Stadet, Stasilmik, Sttur) VALUES (:H, :S, :I, :D, :M, :M, 1)"),
                  {{QStringLiteral("H"), harNo_++},
                   {QStringLiteral("S"), Stsirano},
                   {QStringLiteral("I"), Islem},
                   {QStringLiteral("D"), Depo},
                   {QStringLiteral("M"), Miktar}});
        // A column name cannot be a bound value, so arg() puts it in both places of %1. Islem 1
        // raises Alinan and any other value raises Satilan.
        db().exec(QStringLiteral("UPDATE Stokkart SET %1 = %1 + :M WHERE Stsirano = :S")
                      .arg(Islem == 1 ? QStringLiteral("Alinan") : QStringLiteral("Satilan")),
                  {{QStringLiteral("S"), Stsirano}, {QStringLiteral("M"), Miktar}});
    }
    int fisNo_ = 1;
    // Moves Miktar from Depo1 to Depo2. The slip has a single line, so one number serves as the
    // slip's key, the line's key and the line's link to its slip.
    void transfer(int Stsirano, int Depo1, int Depo2, double Miktar) {
        const int fis = fisNo_++;
        db().exec(QStringLiteral("INSERT INTO Depofis (Sirano, Fisno, Depo1, Depo2) VALUES (:F, "
                                 ":N, :D1, :D2)"),
                  {{QStringLiteral("F"), fis},
                   {QStringLiteral("N"), QStringLiteral("V%1").arg(fis)},
                   {QStringLiteral("D1"), Depo1},
                   {QStringLiteral("D2"), Depo2}});
        db().exec(QStringLiteral("INSERT INTO Depohar (Sirano, Dfsirano, Stsirano, Miktar, "
                                 "AsilMik, Depo1, Depo2) VALUES (:F, :F, :S, :M, :M, :D1, :D2)"),
                  {{QStringLiteral("F"), fis},
                   {QStringLiteral("S"), Stsirano},
                   {QStringLiteral("M"), Miktar},
                   {QStringLiteral("D1"), Depo1},
                   {QStringLiteral("D2"), Depo2}});
    }
    // The name under which the sheet is reached in SQL. Statements that touch it directly are
    // built with this and not with the bare table name.
    QString sayfa() { return db().work(QStringLiteral("Dsayim")); }
    // The rows `sql` reads, each row's columns joined with " ", numbers without trailing zeros.
    QStringList satirlar(const QString& sql) {
        QStringList s;
        ormo::db::Query q(db(), sql);
        for (q.open(); !q.eof(); q.next()) {
            QStringList r;
            for (int i = 0; i < q.fieldCount(); ++i) {
                // Doubles go through QString::number, so 9.0 reads "9" on either engine. It keeps
                // six significant digits, so larger or finer expected values would come out
                // rounded or in exponent form. A null becomes an empty string between the joining
                // blanks.
                const QVariant v = q.value(i);
                r << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble())
                                                      : v.toString());
            }
            s << r.join(u' ');
        }
        return s;
    }
    // One string per row in the order code, stock, counted, difference, value of the difference.
    // "A 57 14 -43 -215" means 14 counted against 57 at a price of 5.
    QStringList sayimSatirlari() {
        return satirlar(QStringLiteral("SELECT Stokkod, Mevcut, Sayilan, Fark, FarkTutar FROM ") +
                        sayfa() + QStringLiteral(" ORDER BY Stokkod"));
    }
    // A terminal file with no rejected line, read and added to the sheet.
    SayimAktarimi aktar(const QByteArray& icerik, int format) {
        // EXPECT and not ASSERT, since ASSERT may only stand in a function that returns void. With
        // a rejected line the test fails but the lines that were read are still imported.
        const SayimDosyasi d = SayimDosyasiOku(icerik, format);
        EXPECT_TRUE(d.Hatalar.empty());
        return SayimDosyasiAktar(db(), d.Satirlar);
    }
    // Takes the count before the price, the reverse of SayimSatiriYaz: say(1, 12, 6) is 12 pieces
    // of card 1 at a price of 6.
    void say(int Stsirano, double Sayilan, double Fiyat) {
        SayimSatiriYaz(db(), Stsirano, Fiyat, Sayilan);
    }
    // Everything a save may write, to compare before and after.
    QStringList goruntu() {
        // The sheet's rows go in last, after the five card rows and the four counts, so that a
        // test can cut them off the end and compare the rest.
        QStringList g;
        for (const char* sql :
             {"SELECT Stsirano, Fiyat1, Alinan, Satilan, Depo1, Depo2 FROM Stokkart ORDER BY "
              "Stsirano",
              "SELECT COUNT(*) FROM Stokhar", "SELECT COUNT(*) FROM Sayimbas",
              "SELECT COUNT(*) FROM Sayimsat", "SELECT COUNT(*) FROM Duzhar"})
            g << satirlar(QLatin1String(sql));
        g << sayimSatirlari();
        return g;
    }
};

TEST_P(SayimTest, TheRefillTakesEachWarehouseFromItsMovementsAndTransfers) {
    struct Durum {
        const char* ad;
        SayimSuzgeci suzgec;
        QStringList beklenen;
    };
    SayimSuzgeci depo2;
    depo2.Depo = 2;
    SayimSuzgeci ozel;
    ozel.Ozkod[0] = QStringLiteral("X");
    SayimSuzgeci grup;
    grup.Grup = 7;
    SayimSuzgeci hepsi;
    hepsi.Grup = -2; // every card: no group condition
    const Durum durumlar[] = {
        // 10 in, 3 out, 2 moved out, 4 moved in: 9; B and C have nothing in warehouse 2.
        {"warehouse 2", depo2, {"A 9 0 -9 -45", "B 0 0 0 0", "C 0 0 0 0", "G 0 0 0 0"}},
        // Every warehouse: Alinan - Satilan; the colour card R is never on the sheet.
        {"every warehouse", {}, {"A 57 0 -57 -285", "B 10 0 -10 -70", "C 4 0 -4 -36", "G 0 0 0 0"}},
        {"special code", ozel, {"B 10 0 -10 -70", "C 4 0 -4 -36"}},
        {"group", grup, {"G 0 0 0 0"}},
        {"all groups", hepsi, {"A 57 0 -57 -285", "B 10 0 -10 -70", "C 4 0 -4 -36", "G 0 0 0 0"}},
    };
    // The cases run on one sheet with no clearing between them, so each refill must also drop the
    // rows of the one before: "group" leaves one row where "special code" had two.
    for (const Durum& d : durumlar) {
        EXPECT_EQ(SayimDosyasiHazirla(db(), d.suzgec), d.beklenen.size()) << d.ad;
        EXPECT_EQ(sayimSatirlari(), d.beklenen) << d.ad;
        // The warehouse can be read back from the filled sheet. The save depends on that, as
        // SayimKaydet is given no warehouse of its own.
        EXPECT_EQ(SayimDeposu(db()), d.suzgec.Depo) << d.ad;
    }
}

TEST_P(SayimTest, TheRefillReadsAWarehousesMovementsFromTheirIndexAlone) {
    QString sql;
    QVariantMap degerler;
    // Catches the statement that fills the sheet together with its bound values, so that the plan
    // is asked for the very query the refill runs. If several match, the last one stays.
    db().setStatementWatch([&](const QString& s, const QVariantMap& d) {
        // The insert itself, without the engine's settings for the statement before it.
        const qsizetype ekle = s.indexOf(QStringLiteral("INSERT INTO "));
        if (ekle >= 0 && s.contains(QStringLiteral("Dsayim"))) {
            sql = s.mid(ekle);
            degerler = d;
        }
    });
    SayimSuzgeci depo2;
    depo2.Depo = 2;
    SayimDosyasiHazirla(db(), depo2);
    // The watch is taken off before the plan is asked for on the same connection. A statement
    // holding the insert would match again and overwrite sql while it is in use.
    db().setStatementWatch({});
    ASSERT_FALSE(sql.isEmpty());
    const QStringList adimlar = tableSteps(db(), sql, degerler, QStringLiteral("Stokhar"));
    // A single step means that Stokhar is visited once for the whole refill. This has to be an
    // ASSERT because first() below needs an element.
    ASSERT_EQ(adimlar.size(), 1) << adimlar.join(u'\n').toStdString();
    EXPECT_TRUE(readsIndexAlone(adimlar.first(), QStringLiteral("Stokhar_DepoMiktarTarih")))
        << adimlar.first().toStdString();
}

TEST_P(SayimTest, TheSavePostsTheDifferencesIntoTheSheetsWarehouse) {
    SayimSuzgeci s;
    s.Depo = 2;
    // The stock is then set on the sheet by hand, away from the movements, which give card 1 a
    // stock of 9. The posting of 2 expected below shows that differences are measured from the
    // sheet's own Mevcut.
    SayimDosyasiHazirla(db(), s);
    // 12 counted against 10 at a row price of 6, 7 against 10, B counted as it stands.
    db().exec(QStringLiteral("UPDATE ") + sayfa() +
              QStringLiteral(" SET Mevcut = 10 WHERE Stsirano IN (1, 3)"));
    say(1, 12, 6);
    say(2, 0, 7);
    say(3, 7, 9);
    // The moment is passed in, so the stored date and time can be compared exactly. The false
    // leaves the card prices unwritten.
    const SayimSonucu r =
        SayimKaydet(db(), false, QStringLiteral("ALI"), QDateTime(QDate(2026, 3, 9), QTime(10, 5)));
    EXPECT_TRUE(r.Kaydedildi);
    EXPECT_EQ(r.Hareket, 2);
    // A surplus becomes an incoming movement (Stislem 1, Sttur 18) and a shortage an outgoing one
    // (2 and 17). The quantity is positive either way: 7 against 10 posts 3. The price is the
    // row's 6, not the card's 5.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Stsirano, Stislem, Sttur, Stadet, Stasilmik, "
                                      "Stfiyat, Stdepono, Staciklama, Stozelkod FROM Stokhar "
                                      "WHERE Sttur IN (17, 18) ORDER BY Stsirano")),
              (QStringList{"1 1 18 2 2 6 2 SAYIM SAYIM", "3 2 17 3 3 9 2 SAYIM SAYIM"}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Sirano, Saat, Kaydeden FROM Sayimbas")),
              (QStringList{QStringLiteral("%1 10:05:00 ALI").arg(r.Sirano)}));
    {
        // Read through asDate and not with satirlar, so the comparison does not hang on how an
        // engine turns a date into text.
        ormo::db::Query q(db(), QStringLiteral("SELECT Tarih FROM Sayimbas"));
        q.open();
        EXPECT_EQ(q.asDate(QStringLiteral("Tarih")), QDate(2026, 3, 9));
    }
    // Every sheet row is stored under the header's number, also those without a difference. Cards
    // 2 and 5 appear here although they posted nothing.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Stsirano, Mevcut, Sayilan, Fark, Farktutar FROM "
                                      "Sayimsat WHERE Bassirano = %1 ORDER BY Stsirano")
                           .arg(r.Sirano)),
              (QStringList{"1 10 12 2 12", "2 0 0 0 0", "3 10 7 -3 -27", "5 0 0 0 0"}));
    // "Yazma": the card prices stay; the card totals and warehouse 2 took the postings.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Stsirano, Fiyat1, Alinan, Satilan FROM Stokkart "
                                      "WHERE Stsirano IN (1, 3) ORDER BY Stsirano")),
              (QStringList{"1 5 62 3", "3 9 4 3"}));
    // A successful save empties the sheet, so another count begins with a refill.
    EXPECT_TRUE(sayimSatirlari().isEmpty());
    // Saving again at once stores a header alone and posts nothing.
    const SayimSonucu bos =
        SayimKaydet(db(), true, QStringLiteral("ALI"), QDateTime::currentDateTime());
    EXPECT_TRUE(bos.Kaydedildi);
    EXPECT_EQ(bos.Hareket, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Sayimbas")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Sayimsat WHERE Bassirano = :B"),
                     {{QStringLiteral("B"), bos.Sirano}})
                  .toInt(),
              0);
}

TEST_P(SayimTest, YazPricesEverySheetCardAndMiktarAtaPostsNothing) {
    // The default filter covers every warehouse and leaves only the colour card off the sheet.
    SayimDosyasiHazirla(db(), {});
    say(2, 0, 8); // a new price on a card not counted
    // Sets each count to the row's stock. All differences become 0, which is why the save below
    // has nothing to post.
    SayimMiktarAta(db());
    EXPECT_EQ(sayimSatirlari(),
              (QStringList{"A 57 57 0 0", "B 10 10 0 0", "C 4 4 0 0", "G 0 0 0 0"}));
    // The true writes the sheet's prices to the cards, whether or not a row has a difference: card
    // 2 goes from 7 to 8. Card 4 is not on the sheet and keeps its 1.
    const SayimSonucu r =
        SayimKaydet(db(), true, QStringLiteral("ALI"), QDateTime::currentDateTime());
    EXPECT_EQ(r.Hareket, 0);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM Stokhar WHERE Sttur IN (17, 18)")).toInt(), 0);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Stsirano, Fiyat1 FROM Stokkart ORDER BY Stsirano")),
              (QStringList{"1 5", "2 8", "3 9", "4 1", "5 2"}));
    // The save has emptied the sheet, so it is filled again before the counts are reset. Nothing
    // was posted, so A still stands at 57, and a count of 0 gives -57 and, at 5 each, -285.
    SayimDosyasiHazirla(db(), {});
    SayimSifirla(db());
    EXPECT_EQ(sayimSatirlari().front(), QStringLiteral("A 57 0 -57 -285"));
}

TEST_P(SayimTest, ASheetWhoseCountIsStoredIsOnlyEmptied) {
    SayimDosyasiHazirla(db(), {});
    say(1, 60, 5);
    // The rows as they stood before the save: a cut after the company's commit leaves them.
    const QString kopya = QStringLiteral("SELECT Stsirano, Stokkod, Barkod, Stokadi, Fiyat, "
                                         "Mevcut, Sayilan, Tutar, Fark, FarkTutar, Ozelkod, "
                                         "Depono, Keyvalue FROM ");
    // The copy must be taken before the save, which empties the sheet. It carries every listed
    // column, Keyvalue included, so the rows put back afterwards are those that were saved.
    db().exec(QStringLiteral("CREATE TABLE SayimKopya AS ") + kopya + sayfa());
    SayimKaydet(db(), false, QStringLiteral("ALI"), QDateTime::currentDateTime());
    // Rows are matched to columns by position, so this column list has to keep the order of the
    // one in kopya.
    db().exec(QStringLiteral("INSERT INTO ") + sayfa() +
              QStringLiteral(" (Stsirano, Stokkod, Barkod, Stokadi, Fiyat, Mevcut, Sayilan, "
                             "Tutar, Fark, FarkTutar, Ozelkod, Depono, Keyvalue) ") +
              kopya + QStringLiteral("SayimKopya"));
    // Taken after the first save and with the four rows put back. The second save may then change
    // nothing but those rows: no second header, no further movement, no change in the card totals.
    const QStringList once = goruntu();
    const SayimSonucu r =
        SayimKaydet(db(), false, QStringLiteral("ALI"), QDateTime::currentDateTime());
    EXPECT_FALSE(r.Kaydedildi);
    EXPECT_TRUE(sayimSatirlari().isEmpty());
    QStringList sonra = goruntu();
    EXPECT_EQ(sonra, once.mid(0, once.size() - 4)); // only the sheet's rows are gone
    // SetUp does not create this table, so the test removes it itself.
    db().exec(QStringLiteral("DROP TABLE SayimKopya"));
}

TEST_P(SayimTest, AFailureAtAnyStepLeavesNothing) {
    // Each pair names a table and the kind of write that is made to fail there. Together they
    // reach the cards, the header, the stored rows and the movements of one save.
    const std::pair<const char*, const char*> adimlar[] = {
        {"Stokkart", "UPDATE"},
        {"Sayimbas", "INSERT"},
        {"Sayimsat", "INSERT"},
        {"Stokhar", "INSERT"},
    };
    SayimSuzgeci s;
    s.Depo = 2;
    SayimDosyasiHazirla(db(), s);
    say(1, 12, 6);
    say(3, 1, 9);
    const QStringList once = goruntu();
    for (const auto& [tablo, olay] : adimlar) {
        {
            // The inner block limits the fault to this one save. It is gone before the comparison
            // and before the next pair, so each round fails at its own step only.
            FailingWrite hata(db(), QString::fromLatin1(tablo), QString::fromLatin1(olay));
            EXPECT_THROW(
                SayimKaydet(db(), true, QStringLiteral("ALI"), QDateTime::currentDateTime()),
                ormo::db::DbError)
                << tablo;
        }
        // The picture includes the sheet, so a failed save must also keep the counts that were
        // entered.
        EXPECT_EQ(goruntu(), once) << tablo << " " << olay;
    }
    // With no fault the same sheet still saves: 12 against 9 for A and 1 against 0 for C make two
    // postings, while B and G have no difference.
    EXPECT_EQ(SayimKaydet(db(), true, QStringLiteral("ALI"), QDateTime::currentDateTime()).Hareket,
              2);
}

TEST_P(SayimTest, TerminalQuantitiesAddUpPerBarcodeAndStrangersAreListed) {
    SayimDosyasiHazirla(db(), {});
    const SayimDosyasi d = SayimDosyasiOku("8690000000011 0012\n"
                                           "8690000000028 0005\n"
                                           "EK-B          0003\n"
                                           "8690000000042 0001\n"
                                           "\n"
                                           "8690000000011 0002\n",
                                           1);
    ASSERT_TRUE(d.Hatalar.empty());
    const SayimAktarimi a = SayimDosyasiAktar(db(), d.Satirlar);
    // Lines are counted here, not barcodes: the two lines of A count twice and the blank line
    // counts as well, giving 6 read, 4 found and 2 not found.
    EXPECT_EQ(a.Aktarilan, 6);
    EXPECT_EQ(a.Bulunan, 4);
    EXPECT_EQ(a.Bulunamayan, 2);
    // The colour card is on no row; a blank line has no barcode and adds to no barcodeless row.
    EXPECT_EQ(a.Bulunamayanlar, (QStringList{"8690000000042 0001", ""}));
    EXPECT_EQ(sayimSatirlari(),
              (QStringList{"A 57 14 -43 -215", "B 10 8 -2 -14", "C 4 0 -4 -36", "G 0 0 0 0"}));
    // Comma lines: the same barcode twice adds twice; an empty sheet barcode takes nothing.
    db().exec(QStringLiteral("UPDATE ") + sayfa() +
              QStringLiteral(" SET Barkod = '' WHERE Stsirano = 5"));
    const SayimDosyasi v = SayimDosyasiOku("8690000000035,5\r\n8690000000035,5\r\n0007\r\n", 2);
    ASSERT_TRUE(v.Hatalar.empty());
    const SayimAktarimi b = SayimDosyasiAktar(db(), v.Satirlar);
    EXPECT_EQ(b.Bulunamayanlar, QStringList{"0007"});
    // Only C changes in the second import: 5 and 5 make 10, which is 6 over the stock of 4 and
    // worth 54 at a price of 9. G has an empty barcode and stays at 0 despite the line without
    // one.
    EXPECT_EQ(sayimSatirlari().mid(2), (QStringList{"C 4 10 6 54", "G 0 0 0 0"}));
}

TEST_P(SayimTest, TerminalSumsMeetTheSheetAsTheEngineComparesBarcodes) {
    // Added before the refill, as the sheet takes its rows from the cards that exist at that
    // moment. The card has no movement, so its stock is 0.
    kart(6, "D", "8690000000035", 3); // the barcode of C as well
    SayimDosyasiHazirla(db(), {});
    db().exec(QStringLiteral("UPDATE ") + sayfa() +
              QStringLiteral(" SET Barkod = '' WHERE Stsirano = 5"));
    const SayimAktarimi a = aktar("8690000000028,5\n"
                                  "8690000000028,5\n"
                                  "EK-B,3\n"
                                  "ek-b,1\n"
                                  "8690000000035,4\n"
                                  "   ,4\n"
                                  "8690000000011  ,2\n"
                                  "86900000000110000000000001,1\n",
                                  2);
    // Found lines are counted, not the rows they reach. The line for 8690000000035 counts once
    // although it adds to both C and D.
    EXPECT_EQ((std::array{a.Aktarilan, a.Bulunan, a.Bulunamayan}), (std::array{8, 6, 2}));
    // A barcode of blanks is none and adds to no barcodeless row; one longer than any card's
    // meets no row.
    EXPECT_EQ(a.Bulunamayanlar, (QStringList{"   ,4", "86900000000110000000000001,1"}));
    // B: its own barcode twice and its extra barcode in either case; both cards of one barcode
    // take its sum; trailing blanks do not part a barcode from the sheet's.
    EXPECT_EQ(sayimSatirlari(), (QStringList{"A 57 2 -55 -275", "B 10 14 4 28", "C 4 4 0 0",
                                             "D 0 4 4 12", "G 0 0 0 0"}));
    // A second file adds to what the first added. A server loads its sums into their table
    // emptied before the save's transaction (a DELETE inside it keeps the load from going in bulk).
    const FillWatch w = watchFill(db(), db().work(QStringLiteral("Dsayimtoplam")), [&] {
        EXPECT_TRUE(aktar("EK-B,1\n8690000000035,1\n", 2).Bulunamayanlar.isEmpty());
    });
    // Compares two truths: an engine that runs in a server must insert into the sums table, and
    // one that runs in the process must not use it at all.
    EXPECT_EQ(w.inserts > 0, !db().dialect().statementsRunInProcess());
    EXPECT_TRUE(w.emptiedInside.isEmpty()) << w.emptiedInside.join(u'\n').toStdString();
    EXPECT_EQ(sayimSatirlari().mid(1, 3), (QStringList{"B 10 15 5 35", "C 4 5 1 9", "D 0 5 5 15"}));
}

TEST_P(SayimTest, AFileOfManyBarcodesReachesEveryRowOnce) {
    // Cards T000 to T449, each priced at the count the file brings it, and one whose barcode
    // the file names in two cases.
    QByteArray dosya = "YOK-1,1\nab-1,2\n";
    // Price and quantity are both 1 + i % 4, so one query can check all 450 rows. A row missed
    // would hold 0, one reached twice would hold double its price, and a sum landing on a
    // neighbour would not match there.
    for (int i = 0; i < 450; ++i) {
        const QByteArray kod = QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
        kart(100 + i, kod.constData(), kod.constData(), 1 + i % 4);
        dosya += kod + ',' + QByteArray::number(1 + i % 4) + '\n';
        if (i == 225)
            dosya += "AB-1,3\n";
    }
    // Number 99 keeps this card out of the check on Stsirano >= 100, since it takes two lines, 2
    // and 3, and does not match its price of 1.
    kart(99, "AB", "AB-1", 1);
    SayimDosyasiHazirla(db(), {});
    const SayimAktarimi a = aktar(dosya, 2);
    // 450 card lines, two spellings of AB-1 and YOK-1 make 453 lines, of which only YOK-1 finds no
    // row.
    EXPECT_EQ((std::array{a.Aktarilan, a.Bulunan, a.Bulunamayan}), (std::array{453, 452, 1}));
    EXPECT_EQ(a.Bulunamayanlar, QStringList{"YOK-1,1"});
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sayfa() +
                          QStringLiteral(" WHERE Stsirano >= 100 AND Sayilan = Fiyat AND Fark = "
                                         "Sayilan AND FarkTutar = Fiyat * Sayilan"))
                  .toInt(),
              450);
    // Both cases are one barcode: the row takes both sums.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Sayilan, Fark FROM ") + sayfa() +
                       QStringLiteral(" WHERE Stsirano = 99")),
              QStringList{"5 5"});
}

TEST_P(SayimTest, TheFileEnginesImportWalksAndSeeksTheSheetsBarcodeIndex) {
    if (!db().dialect().statementsRunInProcess())
        GTEST_SKIP() << "a server adds the sums through its work table";
    SayimDosyasiHazirla(db(), {});
    // Keeps the statements in the order they ran. The checks below rely on it: the walk over the
    // barcodes comes first and the update second.
    std::vector<std::pair<QString, QVariantMap>> okunan;
    db().setStatementWatch([&](const QString& s, const QVariantMap& d) {
        if (s.contains(QStringLiteral("Dsayim")) &&
            (s.startsWith(QStringLiteral("SELECT Barkod")) ||
             s.startsWith(QStringLiteral("UPDATE"))))
            okunan.emplace_back(s, d);
    });
    aktar("8690000000011,4\n8690000000028,1\n", 2);
    db().setStatementWatch({});
    // Two barcodes are imported but only one UPDATE is expected, so the sums go to the sheet
    // together and not one statement per barcode.
    ASSERT_EQ(okunan.size(), 2u);
    // The walk reads the index alone in its order; each part's rows are sought over it.
    const QueryPlan yuru = explainStatement(db(), okunan[0].first, okunan[0].second);
    // No sort means that the barcodes already come in the order of the index. COVERING in SQLite's
    // plan text means that the table itself is not read.
    EXPECT_FALSE(yuru.sortsTable) << yuru.text.toStdString();
    EXPECT_TRUE(yuru.text.contains(QStringLiteral("COVERING INDEX Dsayim_BarkodSira")))
        << yuru.text.toStdString();
    const QueryPlan ekle = explainStatement(db(), okunan[1].first, okunan[1].second);
    // In SQLite's plan text SEARCH is a seek into the index, where SCAN would be a pass over all
    // of it.
    EXPECT_TRUE(ekle.text.contains(QStringLiteral("SEARCH t USING INDEX Dsayim_BarkodSira")))
        << ekle.text.toStdString();
}

TEST_P(SayimTest, AnImportFailingAtItsLastRowAddsNothing) {
    SayimDosyasiHazirla(db(), {});
    const QStringList once = sayimSatirlari();
    // A's own barcode and B's extra one reach their rows before C's fails.
    const QByteArray dosya = "8690000000011,4\nEK-B,5\n8690000000035,6\n";
    {
        // The condition lets the write fail only when the row of card 3 is updated, so the updates
        // of the other rows are not what stops the import.
        FailingWrite hata(db(), QStringLiteral("Dsayim"), QStringLiteral("UPDATE"),
                          QStringLiteral("OLD.Stsirano = 3"), true);
        EXPECT_THROW(aktar(dosya, 2), ormo::db::DbError);
    }
    EXPECT_EQ(sayimSatirlari(), once);
    // Nothing of the failed import is left to add: the file goes in once.
    EXPECT_TRUE(aktar(dosya, 2).Bulunamayanlar.isEmpty());
    // Each count equals the file's quantity once. Had the failed import left its sums behind, A
    // would show 8 and not 4.
    EXPECT_EQ(sayimSatirlari().mid(0, 3),
              (QStringList{"A 57 4 -53 -265", "B 10 5 -5 -35", "C 4 6 2 18"}));
}

// TEST_P bodies run only for the parameters of an instantiation, so this line is what puts the
// tests above on the engines.
ORMO_COMPANY_BACKENDS(SayimTest);

// The reader alone: what each line gives, and which lines reject the file.
TEST(SayimDosyasi, EachFormatSplitsItsLinesAndRejectsWhatIsNoQuantity) {
    struct Durum {
        const char* ad;
        QByteArray icerik;
        int format;
        QStringList satirlar; // "line:barcode:quantity"
        QStringList hatalar;  // "line:text"
    };
    // A line that is not valid UTF-8 is reported byte by byte as Latin-1, so the bytes FF FE show
    // as U+00FF and U+00FE. A valid line that is refused for a character is reported decoded: C2
    // 85 shows as U+0085. The literal "\xA7" "B,2" is split because a hex escape would otherwise
    // take the B as another digit.
    const Durum durumlar[] = {
        {"fixed, 13 characters, a blank and 0012",
         "8690000000011 0012\n",
         1,
         {"1:8690000000011:12"},
         {}},
        {"fixed, a short barcode loses its trailing blanks",
         "ABC           0007\n",
         1,
         {"1:ABC:7"},
         {}},
        {"fixed, quantity between blanks", "ABC            12 \n", 1, {"1:ABC:12"}, {}},
        {"comma", "ABC,5\nABC,0005\n", 2, {"1:ABC:5", "2:ABC:5"}, {}},
        {"comma, no comma gives no barcode", "1234\n", 2, {"1::0"}, {}},
        {"letters on line 3 name line 3",
         "A,1\nB,2\nC,x1\nD,4\n",
         2,
         {"1:A:1", "2:B:2", "4:D:4"},
         {"3:C,x1"}},
        {"fixed, no quantity at all", "8690000000011\n", 1, {}, {"1:8690000000011"}},
        {"a control character is no text",
         QByteArray("A,1\nB\x01,2\n"),
         2,
         {"1:A:1"},
         {"2:B\x01,2"}},
        {"bytes that are no text",
         QByteArray("A,1\n\xff\xfe,2\n"),
         2,
         {"1:A:1"},
         {"2:\u00ff\u00fe,2"}},
        {"carriage returns and no last newline", "A,1\r\nB,2", 2, {"1:A:1", "2:B:2"}, {}},
        {"a character cut at a line's end is that line's fault, not the next one's",
         QByteArray("A,1\xC3\n\xA7"
                    "B,2\nC,3\n"),
         2,
         {"3:C:3"},
         {"1:A,1\u00c3", "2:\u00a7B,2"}},
        {"a tab is text; DEL, a control beyond ASCII and a replacement sign are not",
         QByteArray("A\t,1\nB\x7f,2\nC\xc2\x85,3\nD\xef\xbf\xbd,4\nE\xc3\xa7,5\n"),
         2,
         {"1:A\t:1", "5:E\u00e7:5"},
         {"2:B\x7f,2", "3:C\u0085,3", "4:D\ufffd,4"}},
        {"blank lines are lines; a last carriage return alone opens none",
         "\nA,1\n\r\n\r",
         2,
         {"1::0", "2:A:1", "3::0"},
         {}},
        {"an empty file has no line", "", 2, {}, {}},
    };
    // A rejected line does not end the reading: later lines still arrive in Satirlar under their
    // own line numbers. A caller therefore has to look at Hatalar before it imports anything.
    for (const Durum& d : durumlar) {
        const SayimDosyasi s = SayimDosyasiOku(d.icerik, d.format);
        QStringList satirlar, hatalar;
        for (const SayimOkunan& o : s.Satirlar)
            satirlar << QStringLiteral("%1:%2:%3").arg(o.Satir).arg(o.Barkod).arg(o.Miktar);
        for (const SayimOkunan& o : s.Hatalar)
            hatalar << QStringLiteral("%1:%2").arg(o.Satir).arg(o.Metin);
        EXPECT_EQ(satirlar, d.satirlar) << d.ad;
        EXPECT_EQ(hatalar, d.hatalar) << d.ad;
    }
    // Filled by hand, since the message is built from the line number and the line's text alone.
    SayimOkunan h;
    h.Satir = 3;
    h.Metin = QStringLiteral("C,x1");
    EXPECT_EQ(SayimDosyasiHataMesaji(h),
              QStringLiteral("3. C,x1 Satırından Miktar Bilgisi Okunurken Hata Oluştu !.."));
}

} // namespace
