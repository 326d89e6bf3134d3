/*
 * Checks the reading and saving of the parameter records against the database. Reading creates a
 * settings row that is missing and replaces some stored values; saving writes the record back,
 * forces certain fields to fixed values and must take effect as a whole or not at all. A further
 * step passes the record on to the process-wide settings, and a separate function stores the
 * printer name. The tests read a record, change a few values, save it and then query the tables
 * directly.
 */
#include "platform/db/db_error.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/schema/database_catalogue.h"
#include "shell/settings/parametreler.h"
#include "support/company_fixture.h"

#include <gtest/gtest.h>

namespace {

class ParameterSettings : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it is
        // tested here before tables are created on a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Params", "Params2", "Paracente", "Msiranum"});
    }
    void TearDown() override {
        // Put back by hand because a test may have passed its record on to these globals.
        ProgramAyarlari = ayarlar_;
        EkranRenkleri = renkler_;
        DovizliCalisma = dovizli_;
        CompanyTest::TearDown();
    }
    // Reads straight from the table, past the record, so a check sees what was really stored. NULL
    // and empty text stay distinguishable in the result.
    QVariant params(const char* field) {
        return scalar(QStringLiteral("SELECT ") + QString::fromLatin1(field) +
                      QStringLiteral(" FROM Params"));
    }
    QVariant params2(const char* field) {
        return scalar(QStringLiteral("SELECT ") + QString::fromLatin1(field) +
                      QStringLiteral(" FROM Params2"));
    }

    // The initialisers run when the fixture object is built, before SetUp, so they hold the state
    // from before the test.
    TProgramAyarlari ayarlar_ = ProgramAyarlari;
    TEkranRenkleri renkler_ = EkranRenkleri;
    bool dovizli_ = DovizliCalisma;
};

TEST_P(ParameterSettings, EachMissingRowIsCreatedWithItsStartingValues) {
    db().exec(QStringLiteral("DELETE FROM Params"));
    db().exec(QStringLiteral("DELETE FROM Paracente"));
    // This row is kept and given 75 in place of its starting 20, so overwriting it would be
    // noticed.
    db().exec(QStringLiteral("UPDATE Params2 SET Degtapuharci = 75"));
    // The read itself creates the missing rows; nothing is saved in this test.
    const TParametreler d = ParametreleriOku(db());
    for (const char* t : {"Params", "Params2", "Paracente"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)).toInt(),
                  1)
            << t;
    EXPECT_EQ(params("Posfiyat").toInt(), 3);
    EXPECT_EQ(params("Taksayisi").toInt(), 4);
    EXPECT_EQ(params("Acik1").toString(), QStringLiteral(" Nolu Fat. İle"));
    EXPECT_TRUE(params("Barkod2sira").isNull());              // not named by the creation row
    EXPECT_DOUBLE_EQ(params2("Degtapuharci").toDouble(), 75); // the row that was there stays
    EXPECT_DOUBLE_EQ(d.Params2.value(QStringLiteral("Degkdvoran")).toDouble(), 20);
    EXPECT_EQ(d.Paracente.value(QStringLiteral("Pesmussira")).toInt(), 0);
}

TEST_P(ParameterSettings, ASaveWritesWhatWasReadWithTheFixedValuesOfThisProduct) {
    // Several of these values are ones a save must change, such as Dovcalisma 0 and Renkbeden 1;
    // others, such as Lottakip and Yemekadet, must come through untouched.
    db().exec(QStringLiteral(
        "UPDATE Params SET Ilkmiktar = 0, HesplBakGos = NULL, Dovcalisma = 0, Renkbeden = 1, "
        "Carikodoto = 1, Lottakip = 1, Fiy7adi = 'Özel', Stokliste = 1, Depo = 1, Depokon = 1, "
        "Medkurumsifre = 'gizli', Yemekadet = 3"));
    // The read already repairs two fields in the record: HesplBakGos goes from NULL to 1 and
    // Ilkmiktar from 0 to 1.
    TParametreler d = ParametreleriOku(db());
    EXPECT_EQ(d.Params.value(QStringLiteral("HesplBakGos")).toInt(), 1); // shown "Görülmesin"
    EXPECT_DOUBLE_EQ(d.Params.value(QStringLiteral("Ilkmiktar")).toDouble(), 1);
    d.Params.insert(QStringLiteral("Depo"), 0); // "Yok" ...
    d.Params.insert(QStringLiteral("Carirefkaydet"), 9);
    d.Params.insert(QStringLiteral("Gcalsaat"), 7.9);
    d.Params.insert(QStringLiteral("Barkodbasi"), QStringLiteral(""));
    d.Params2.insert(QStringLiteral("Degkdvoran"), 20);
    ParametreleriKaydet(db(), d);

    EXPECT_EQ(params("Depokon").toInt(), 0); // ... stores "Depo Olmadan Kayıt" as "Yap"
    // The 9 put into the record is out of range and is stored as 5.
    EXPECT_EQ(params("Carirefkaydet").toInt(), 5);
    EXPECT_EQ(params("Gcalsaat").toInt(), 7); // cut, not rounded
    EXPECT_DOUBLE_EQ(params("Ilkmiktar").toDouble(), 1);
    EXPECT_EQ(params("HesplBakGos").toInt(), 1);
    // Fixed values win over what was read: Dovcalisma goes from 0 to 1, and Renkbeden and
    // Carikodoto from 1 to 0.
    EXPECT_EQ(params("Dovcalisma").toInt(), 1);
    EXPECT_EQ(params("Renkbeden").toInt(), 0);
    EXPECT_EQ(params("Carikodoto").toInt(), 0);
    // Hidden controls keep their fields.
    EXPECT_EQ(params("Lottakip").toInt(), 1);
    EXPECT_EQ(params("Stokliste").toInt(), 1);
    EXPECT_EQ(params("Fiy7adi").toString(), QStringLiteral("Özel"));
    EXPECT_EQ(params("Medkurumsifre").toString(), QStringLiteral("gizli"));
    EXPECT_EQ(params("Yemekadet").toInt(), 3);
    EXPECT_FALSE(params("Barkodbasi").isNull()); // empty text is stored as typed
    EXPECT_DOUBLE_EQ(params2("Degkdvoran").toDouble(), 20);
    // Was never changed in the record, so the save must write back the creation value.
    EXPECT_EQ(params2("Irssatlimit").toInt(), 99);

    GenelAyarlariGuncelle(d);
    EXPECT_FALSE(ProgramAyarlari.Depo);
    // The record was read with Dovcalisma 0, which would mean true; the flag follows the fixed
    // value 1 instead.
    EXPECT_FALSE(DovizliCalisma);
    EXPECT_EQ(EkranRenkleri.Tahekrrenk, DugmeYuzuRengi); // none stored
}

TEST_P(ParameterSettings, ASaveFailingInItsFourthStatementLeavesEverySettingAsItWas) {
    // Read while the column still exists, so that the save is the step that fails.
    TParametreler d = ParametreleriOku(db());
    // The statement of the meal-service fields fails on a column that is gone.
    db().exec(QStringLiteral("ALTER TABLE Params DROP COLUMN Tabproje"));
    // Each new value differs from the stored one and they cover all three tables, so a part of the
    // save left behind would show in the checks below.
    d.Params.insert(QStringLiteral("Depo"), 1);
    d.Params.insert(QStringLiteral("Cariharsgun"), 30);
    d.Paracente.insert(QStringLiteral("Eyakucret"), 12.5);
    d.Params2.insert(QStringLiteral("Degtapuharci"), 99);
    EXPECT_THROW(ParametreleriKaydet(db(), d), ormo::db::DbError);
    // Statements that ran before the failing one must be undone as well, and each field is back at
    // its creation value.
    EXPECT_EQ(params("Depo").toInt(), 0);
    EXPECT_TRUE(params("Cariharsgun").isNull());
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Eyakucret FROM Paracente")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(params2("Degtapuharci").toDouble(), 20);
}

TEST_P(ParameterSettings, TheReceiptPrinterGoesToTheFirstPrinterRow) {
    ormo::db::Connection& genel = Dm->DBK_Zodozezel;
    // Starts with an empty table: the first call has to insert a row, under the code DEFAULT, and
    // the second has to update that row instead of adding another.
    genel.exec(QStringLiteral("DELETE FROM Printers"));
    YaziciKaydet(genel, QStringLiteral("Ofis Yazıcısı"));
    EXPECT_EQ(genel.scalar(QStringLiteral("SELECT Yazicikod FROM Printers")).toString(),
              QStringLiteral("DEFAULT"));
    YaziciKaydet(genel, QStringLiteral("Fiş Yazıcısı"));
    EXPECT_EQ(genel.scalar(QStringLiteral("SELECT COUNT(*) FROM Printers")).toInt(), 1);
    EXPECT_EQ(genel.scalar(QStringLiteral("SELECT Yazasiladi FROM Printers")).toString(),
              QStringLiteral("Fiş Yazıcısı"));
}

ORMO_COMPANY_BACKENDS(ParameterSettings);

} // namespace
