/*
 * Takes one cash payment through the free posting functions on the data module's open company
 * connection: save, closing row, read back, delete. SetUp first puts the globals in place, namely
 * Dm with its connected DBK_Ormodb and new tables, VeritabTipi and Kullanici. The test then
 * follows the movement through its whole life and checks the card total, the cash row and the
 * closing row on the way.
 */
#include "accounts/posting_service.h"
#include "cashbank/kasahar_record.h"
#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/test_backends.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

namespace {

// The routines other areas call, on the open company of the data module; the company's kind
// is 1 on SQLite and 3 on MariaDB.
class PostingOnOpenCompany : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        folder_ = std::make_unique<ProgramFolderFixture>();
        folder_->createGeneralDatabase();
        dm_ = std::make_unique<TDm>();
        Dm = dm_.get();
        company_ = std::make_unique<TestDatabase>(GetParam());
        Dm->DBK_Ormodb.setTarget(company_->target());
        ASSERT_TRUE(Dm->DBK_Ormodb.connect());
        ormo::db::createSchema(Dm->DBK_Ormodb, SirketVeritabaniSemasi());
        VeritabTipi = GetParam() == TestBackend::MariaDb ? 3 : 1;
        Kullanici = QStringLiteral("ORMO");
    }
    void TearDown() override {
        // The data module is released first, while the program folder and the company database it
        // was connected to still exist; company_ goes only with the fixture itself.
        dm_.reset();
        folder_.reset();
    }

    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TestDatabase> company_;
};

TEST_P(PostingOnOpenCompany, SavesReadsAndDeletesAMovementWithItsCashRow) {
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    c.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Borc, Alacak, Dovbakiye) "
                          "VALUES (1, 'C1', 0, 0, 0)"));
    c.exec(QStringLiteral("INSERT INTO Kasa (Kasakod, Dovsira) VALUES ('K1', 0)"));
    EXPECT_EQ(KasaharYeniSiraNo(Dm->QK_Temp), 1);

    CariHareket h;
    CariharTemizle(h);
    h.Crsirano = 1;
    // A payment in cash: the 75 goes to Borc of the card, and a row is written in box 1.
    h.Tur = 2;
    h.Islem = 2;
    h.Miktar = 75;
    h.Kasasira = 1;
    CariHareketKaydet(c, h, 1);
    // Comes after the save, which puts the new key into h; CariKapatmaSatiriSil later finds the
    // closing row by that key.
    CariKapatmaSatiriYaz(c, h, 1, QStringLiteral("Nakit Ödeme (Kasadan Yapılan)"));
    ASSERT_EQ(h.Cariharkod, 1);
    EXPECT_TRUE(CariharVarmi(c, 1));
    // A key taken is used up: the cash row got the one after the first taking.
    EXPECT_EQ(h.Kasaharno, 2);
    EXPECT_EQ(KasaharYeniSiraNo(Dm->QK_Temp), 3);
    // The text is stored cut to 20 characters, which ends it right after "(Kasadan".
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT Tipprompt FROM Heskapat")).toString(),
              QStringLiteral("Nakit Ödeme (Kasadan"));

    CariHareket okunan;
    CariHareketGetir(c, 1, okunan);
    ASSERT_EQ(okunan.Bulundu, 1);
    EXPECT_EQ(okunan.Kasaharno, h.Kasaharno);
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT Borc FROM Carikart")).toDouble(), 75);

    EXPECT_TRUE(CariHareketSil(c, 1, okunan));
    // Deleting the movement takes its cash row along, while the closing row has a call of its own
    // here.
    CariKapatmaSatiriSil(c, 1);
    EXPECT_FALSE(CariharVarmi(c, 1));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM Kasahar")).toInt(), 0);
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM Heskapat")).toInt(), 0);
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT Borc FROM Carikart")).toDouble(), 0);

    CariHareket yok;
    CariHareketGetir(c, 1, yok);
    // Bulundu tells the outcome of a read: 1 for a movement found, -1 for one that is not there.
    EXPECT_EQ(yok.Bulundu, -1);
}

INSTANTIATE_TEST_SUITE_P(Backends, PostingOnOpenCompany, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
