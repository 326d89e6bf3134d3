// The transfer writer on both engines: what a save, an edit and a delete store and move between
// the card's warehouse columns, the numbers two transfers may not share, and a failure at every
// step.

#include "warehouse/depofis_kaydet.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stok_yeniden_hesap.h"
#include "stock/stokkart_record.h"
#include "support/db/failing_write.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

using ormo::db::DbError;

namespace {

// Gives each test a database of its own with three cards, S1 to S3, each holding 100 in warehouse
// 1 and nothing moved yet. The quantities the tests expect all count from that 100.
class DepofisKaydetTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        ormo::db::Transaction t(*c_);
        for (const char* ad : {"Stokkart", "Stokhar", "Depofis", "Depohar", "Depoharrenk",
                               "Anahtarsayac", "Ayrilannumara"})
            ormo::db::createTable(*c_, *sema.find(QString::fromLatin1(ad)));
        ormo::db::Query ekle(*c_, StokkartEkleSql());
        for (int i = 1; i <= 3; ++i) {
            StokKartBilgi k;
            StokkartTemizle(k);
            k.Stsirano = i;
            k.Stokkod = QStringLiteral("S") + QString::number(i);
            k.Birim = QStringLiteral("ADET");
            k.Birim2 = QStringLiteral("KOLI");
            // One KOLI is 12 ADET. satir() multiplies by the same 12, so the two must change
            // together.
            k.Birim2kar = 12;
            StokkartYaz(ekle, k, 1);
        }
        // A purchase of 100 of each card into warehouse 1.
        c_->exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Stdepono, "
                                "Stasilmik) VALUES (1, 1, 1, 1, 100), (2, 2, 1, 1, 100), (3, 3, "
                                "1, 1, 100)"));
        // The purchases above go in by plain SQL, so the card column is set by hand to match them.
        // Without this, recomputeAgrees would find 100 from the movements against another stored
        // figure.
        c_->exec(QStringLiteral("UPDATE Stokkart SET Depo1 = 100"));
        t.commit();
        servis_ = std::make_unique<DepofisServisi>(*c_);
    }

    // The key is not set here: Kaydet writes it into the record when it saves a new transfer, and
    // the tests read it back from there.
    static DepofisKaydi baslik(const QString& No, int Depo1 = 1, int Depo2 = 2) {
        DepofisKaydi b;
        DepofisTemizle(b);
        b.Fisno = No;
        b.Depo1 = Depo1;
        b.Depo2 = Depo2;
        return b;
    }
    // Asilmik is the quantity in the base unit: satir(1, 1, 2, true) is 2 KOLI and gives 24, while
    // satir(3, 2, 3) keeps 3. The price is 5 on each line, so the totals follow from the
    // quantities alone.
    static DepoharKaydi satir(int Satirno, int Stsirano, double Miktar, bool Koli = false) {
        DepoharKaydi s;
        DepoharTemizle(s);
        s.Satirno = Satirno;
        s.Stsirano = Stsirano;
        s.Miktar = Miktar;
        s.Birim = Koli ? QStringLiteral("KOLI") : QString();
        s.Asilmik = Koli ? Miktar * 12 : Miktar;
        s.Fiyat = 5;
        return s;
    }
    double sayi(const QString& sql) { return Yuvarla(5, c_->scalar(sql).toDouble()); }
    // The warehouse number becomes part of the column name: depo(1, 2) reads Depo2 of card 1.
    double depo(int Stsirano, int Depono) {
        return sayi(QStringLiteral("SELECT Depo%1 FROM Stokkart WHERE Stsirano = %2")
                        .arg(Depono)
                        .arg(Stsirano));
    }
    int adet(const char* tablo) {
        return c_->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tablo))
            .toInt();
    }
    // Every warehouse column the writer kept equals its recompute from movements and transfers.
    void recomputeAgrees() {
        for (int k = 1; k <= 3; ++k)
            for (int d = 1; d <= 3; ++d) {
                // Read before the recompute, which leaves its own result in the same column for
                // the second read. Note the argument order: depo takes card then warehouse,
                // DepoMiktarHesapla warehouse then card, and as both are ints a swap would still
                // compile.
                const double tutulan = depo(k, d);
                DepoMiktarHesapla(*c_, d, k);
                EXPECT_EQ(depo(k, d), tutulan) << "card " << k << " warehouse " << d;
            }
    }

    // Members are destroyed from the last up, so the service goes before the connection it was
    // built on, and the connection before its database. Keep this order.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
    std::unique_ptr<DepofisServisi> servis_;
};

TEST_P(DepofisKaydetTest, SaveStoresTheLinesAndMovesTheirBaseQuantities) {
    DepofisKaydi b = baslik(QStringLiteral("DF1"));
    // The middle line has no card and no quantity. It is not stored, which is why two lines are
    // counted below and not three.
    std::vector<DepoharKaydi> satirlar{satir(1, 1, 2, true), satir(2, 0, 0), satir(3, 2, 3)};
    servis_->Kaydet(b, satirlar, {{1, 0, 3, 2, 7, 1, 0, 0, 3.6, 0}}, 1);
    ASSERT_GT(b.Sirano, 0);
    EXPECT_EQ(b.Satirsay, 2);
    // The price goes with the quantity as entered, not with the base quantity: 2 x 5 + 3 x 5 = 25,
    // where 24 pieces would have given 135.
    EXPECT_EQ(b.Tutar, 25);
    // Boxes and pieces are added as entered, 2 + 3.
    EXPECT_EQ(b.Miktoplam, 5);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Tutar FROM Depofis")), 25);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satirsay FROM Depofis")), 2);
    EXPECT_EQ(adet("Depohar"), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Asilmik FROM Depohar WHERE Stsirano = 1")), 24);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Birim FROM Depohar WHERE Stsirano = 1")).toString(),
              QStringLiteral("KOLI"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Depohar WHERE Depo1 = 1 AND Depo2 = 2 "
                                  "AND Dfsirano = ") +
                   QString::number(b.Sirano)),
              2);
    // Colour quantities are stored whole.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Depoharrenk")), 3);
    // The stock moves by the base quantity: 2 KOLI take 24 from warehouse 1 and put 24 into
    // warehouse 2.
    EXPECT_EQ(depo(1, 1), 76);
    EXPECT_EQ(depo(1, 2), 24);
    EXPECT_EQ(depo(2, 1), 97);
    EXPECT_EQ(depo(2, 2), 3);
    // The card's purchases and sales stay as they were.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alinan + Satilan FROM Stokkart WHERE Stsirano = 1")), 0);
    recomputeAgrees();
}

TEST_P(DepofisKaydetTest, EditMovesFromTheStoredRowsAndDeleteGivesAllBack) {
    DepofisKaydi b = baslik(QStringLiteral("DF1"));
    std::vector<DepoharKaydi> satirlar{satir(1, 1, 10), satir(2, 2, 4)};
    servis_->Kaydet(b, satirlar, {{1, 0, 2, 2, 7, 1, 0, 0, 4, 0}}, 1);
    const int renk = c_->scalar(QStringLiteral("SELECT Sirano FROM Depoharrenk")).toInt();
    const int ilkSatir = satirlar[0].Sirano;

    // The first line gets card 3 under its key, the second goes with its colour row, a new one
    // comes, and the transfer now goes from 1 to 3.
    DepofisKaydi d = b;
    d.Depo2 = 3;
    // The copied line carries the key the first save gave it, so its row is changed in place. The
    // other line is built anew and gets a row of its own.
    std::vector<DepoharKaydi> yeni{satirlar[0], satir(3, 2, 1)};
    yeni[0].Stsirano = 3;
    yeni[0].Miktar = yeni[0].Asilmik = 6;
    // The colour row still carries the line and card numbers 2 and 2 of the dropped line, and it
    // must not outlive that line.
    servis_->Kaydet(d, yeni, {{9, renk, 2, 2, 7, 1, 0, 0, 4, 4}}, 2);
    EXPECT_EQ(d.Sirano, b.Sirano);
    EXPECT_EQ(yeni[0].Sirano, ilkSatir);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Stsirano FROM Depohar WHERE Sirano = ") +
                   QString::number(ilkSatir)),
              3);
    EXPECT_EQ(adet("Depohar"), 2);
    EXPECT_EQ(adet("Depoharrenk"), 0);
    // The old lines are given back along their stored route, 1 to 2, before the new ones move from
    // 1 to 3. Card 1 returns to 90 + 10 = 100, card 3 goes to 100 - 6 = 94, and card 2 leaves
    // warehouse 2 empty with 1 in warehouse 3.
    EXPECT_EQ(depo(1, 1), 100);
    EXPECT_EQ(depo(1, 2), 0);
    EXPECT_EQ(depo(3, 1), 94);
    EXPECT_EQ(depo(3, 3), 6);
    EXPECT_EQ(depo(2, 2), 0);
    EXPECT_EQ(depo(2, 3), 1);
    recomputeAgrees();

    EXPECT_TRUE(servis_->DepofisSil(b.Sirano));
    // A second delete finds nothing under the key and answers false instead of throwing.
    EXPECT_FALSE(servis_->DepofisSil(b.Sirano));
    for (const char* t : {"Depofis", "Depohar", "Depoharrenk"})
        EXPECT_EQ(adet(t), 0) << t;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(depo(k, 1), 100);
        EXPECT_EQ(depo(k, 2) + depo(k, 3), 0);
    }
    // The number is free again, and an edit of the deleted transfer is refused.
    DepofisKaydi tekrar = baslik(QStringLiteral("DF1"));
    std::vector<DepoharKaydi> bos;
    // DF1 now belongs to this transfer, so the edit below has both a missing row and a taken
    // number. The message expected is the one for the missing row.
    servis_->Kaydet(tekrar, bos, {}, 1);
    try {
        servis_->Kaydet(d, yeni, {}, 2);
        ADD_FAILURE() << "edit of a deleted transfer saved";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), DepofisBulunamadiMesaji());
    }
}

TEST_P(DepofisKaydetTest, ANumberIsOneTransfersAndALineDeleteGivesBack) {
    DepofisKaydi a = baslik(QStringLiteral("DF1"));
    std::vector<DepoharKaydi> satirlar{satir(1, 1, 5)};
    servis_->Kaydet(a, satirlar, {}, 1);
    DepofisKaydi b = baslik(QStringLiteral("DF2"));
    std::vector<DepoharKaydi> bos;
    servis_->Kaydet(b, bos, {}, 1);
    EXPECT_EQ(adet("Depohar"), 1);
    // Mode 1 saves a new transfer as DF1, mode 2 renames the stored DF2 to it. Both must be
    // refused, since the first transfer holds that number.
    for (const auto& [mod, kayit] :
         {std::pair(1, baslik(QStringLiteral("DF1"))), std::pair(2, DepofisKaydi(b))}) {
        // The loop's elements are const, and Kaydet needs a record it can write to.
        DepofisKaydi k = kayit;
        k.Fisno = QStringLiteral("DF1");
        try {
            servis_->Kaydet(k, bos, {}, mod);
            ADD_FAILURE() << "mode " << mod << " saved a taken number";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), DepofisNoMevcutMesaji());
        }
    }
    EXPECT_EQ(adet("Depofis"), 2);
    // Takes the key of the line, not of the transfer, and returns its 5 to warehouse 1.
    EXPECT_TRUE(servis_->DepoharSatirSil(satirlar[0].Sirano));
    EXPECT_EQ(adet("Depohar"), 0);
    EXPECT_EQ(depo(1, 1), 100);
    EXPECT_EQ(depo(1, 2), 0);
}

TEST_P(DepofisKaydetTest, FailureAtAnyStepLeavesNothing) {
    const std::pair<const char*, const char*> adimlar[] = {
        {"Depofis", "INSERT"},     {"Ayrilannumara", "INSERT"}, {"Depohar", "INSERT"},
        {"Depoharrenk", "INSERT"}, {"Stokkart", "UPDATE"},
    };
    for (const auto& [tablo, olay] : adimlar) {
        {
            // The inner block ends this object before the counts below and before the next step
            // sets up its own.
            FailingWrite hata(*c_, QString::fromLatin1(tablo), QString::fromLatin1(olay));
            DepofisKaydi b = baslik(QStringLiteral("DF1"));
            std::vector<DepoharKaydi> satirlar{satir(1, 1, 5), satir(2, 2, 1)};
            // The colour row is needed here: without one nothing would be written to Depoharrenk,
            // and that step would not throw.
            EXPECT_THROW(servis_->Kaydet(b, satirlar, {{1, 0, 2, 2, 7, 1, 0, 0, 1, 0}}, 1), DbError)
                << tablo;
        }
        for (const char* t : {"Depofis", "Depohar", "Depoharrenk", "Ayrilannumara"})
            EXPECT_EQ(adet(t), 0) << t << " after " << tablo;
        EXPECT_EQ(depo(1, 1), 100) << tablo;
    }
    // An edit and a delete that fail midway keep the transfer as it was.
    DepofisKaydi b = baslik(QStringLiteral("DF1"));
    std::vector<DepoharKaydi> satirlar{satir(1, 1, 5), satir(2, 2, 1)};
    servis_->Kaydet(b, satirlar, {}, 1);
    struct Adim {
        const char* tablo;
        const char* olay;
        bool duzeltmeDe; // the edit, which drops the second line, meets it too
    };
    // The edit keeps the header row, so a failing delete on Depofis would not stop it. It would
    // then save, drop the second line and spoil the figures checked at the end.
    for (const Adim& a : {Adim{"Depohar", "DELETE", true}, Adim{"Depofis", "DELETE", false},
                          Adim{"Stokkart", "UPDATE", true}}) {
        FailingWrite hata(*c_, QString::fromLatin1(a.tablo), QString::fromLatin1(a.olay));
        std::vector<DepoharKaydi> bir{satirlar[0]};
        DepofisKaydi d = b;
        if (a.duzeltmeDe) {
            EXPECT_THROW(servis_->Kaydet(d, bir, {}, 2), DbError) << a.tablo;
        }
        EXPECT_THROW(servis_->DepofisSil(b.Sirano), DbError) << a.tablo;
    }
    // After two failed edits and three failed deletes, the state is still that of the first save:
    // two lines, 100 - 5 = 95 left of card 1, and 1 of card 2 in warehouse 2.
    EXPECT_EQ(adet("Depohar"), 2);
    EXPECT_EQ(depo(1, 1), 95);
    EXPECT_EQ(depo(2, 2), 1);
}

// Runs every test above once for each backend listed, with the backend's name ending the test's
// name; gtest needs those names to be unique.
INSTANTIATE_TEST_SUITE_P(Backends, DepofisKaydetTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
