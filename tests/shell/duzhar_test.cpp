/*
 * Stores change-log records in the Duzhar table on a real database and reads them back, once for
 * each backend from testBackends(). Both tests take the same path: a fresh TestDatabase, its
 * schema, a DuzharKayit, the statement from DuzharEkleSql filled and run by DuzharYaz, then a
 * SELECT. The first gives the columns differing values so that a swapped binding shows; the second
 * stores a cleared record. The schema has to exist before the insert is prepared, and no state
 * passes from one test to the other.
 */
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/data/duzhar.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

namespace {

class Duzhar : public ::testing::TestWithParam<TestBackend> {};

// Builds a schema holding just this table, so the table definition and the insert are tested
// without the rest of the company database. Creation (Ongir...) and last change (Onduz...) get
// different dates, times and users, which makes a mix-up between the two groups visible.
TEST_P(Duzhar, WritesEveryColumnWithCreationAndLastChangeApart) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    ormo::db::Schema schema;
    DuzharTablosuTanimla(schema);
    ormo::db::createSchema(*c, schema);

    DuzharKayit k;
    k.Tip = 1;
    k.Islem = 1;
    k.Modul = QStringLiteral("CariHareket");
    k.Tarih = QDate(2026, 12, 16);
    k.Saat = QStringLiteral("10:45:12");
    k.Kullanici = QStringLiteral("ORMO");
    k.Harsirano = 42;
    k.Ongirtarih = QDate(2026, 1, 2);
    k.Ongirsaat = QStringLiteral("08:00");
    k.Ongirkul = QStringLiteral("ACAN");
    k.Onduztarih = QDate(2026, 6, 7);
    k.Onduzsaat = QStringLiteral("09:30");
    k.Onduzkul = QStringLiteral("DEGIS");
    k.Orkultutar = 100.5;
    k.Orkulmiktar = 2;
    k.Sontutar = 150.25;
    k.Sonmiktar = 3;
    k.Oncari = 11;
    k.Onstok = 12;
    k.Soncari = 13;
    k.Sonstok = 14;
    k.Oldkasa = 15;
    k.Sonkasa = 16;
    ormo::db::Query insert(*c, DuzharEkleSql());
    DuzharYaz(insert, k);

    ormo::db::Query q(*c, QStringLiteral("SELECT * FROM Duzhar"));
    q.open();
    ASSERT_FALSE(q.eof());
    // The 23 fields filled above and Durum make 24. A column added to the table fails here until
    // the test covers it too.
    EXPECT_EQ(q.fieldCount(), 24);
    EXPECT_EQ(q.asInt(QStringLiteral("Tip")), 1);
    EXPECT_EQ(q.asInt(QStringLiteral("Islem")), 1);
    EXPECT_EQ(q.asText(QStringLiteral("Modul")), QStringLiteral("CariHareket"));
    EXPECT_EQ(q.asDate(QStringLiteral("Tarih")), QDate(2026, 12, 16));
    // The record held 10:45:12; the stored time keeps hours and minutes and loses the seconds.
    EXPECT_EQ(q.asText(QStringLiteral("Saat")), QStringLiteral("10:45"));
    EXPECT_EQ(q.asText(QStringLiteral("Kullanici")), QStringLiteral("ORMO"));
    EXPECT_EQ(q.asInt(QStringLiteral("Harsirano")), 42);
    EXPECT_EQ(q.asDate(QStringLiteral("Ongirtarih")), QDate(2026, 1, 2));
    EXPECT_EQ(q.asText(QStringLiteral("Ongirsaat")), QStringLiteral("08:00"));
    EXPECT_EQ(q.asText(QStringLiteral("Ongirkul")), QStringLiteral("ACAN"));
    EXPECT_EQ(q.asDate(QStringLiteral("Onduztarih")), QDate(2026, 6, 7));
    EXPECT_EQ(q.asText(QStringLiteral("Onduzsaat")), QStringLiteral("09:30"));
    EXPECT_EQ(q.asText(QStringLiteral("Onduzkul")), QStringLiteral("DEGIS"));
    EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Orkultutar")), 100.5);
    EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Orkulmiktar")), 2);
    EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Sontutar")), 150.25);
    EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Sonmiktar")), 3);
    const char* keys[] = {"Oncari", "Onstok", "Soncari", "Sonstok", "Oldkasa", "Sonkasa"};
    // The keys stand in the order of the values given above, Oncari 11 up to Sonkasa 16, so the
    // index yields the expected number. Changing their order breaks the check.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(q.asInt(QString::fromLatin1(keys[i])), 11 + i) << keys[i];
    // Durum was not assigned above: 1 is what a record gets when the caller leaves it alone.
    EXPECT_EQ(q.asInt(QStringLiteral("Durum")), 1);
}

TEST_P(Duzhar, ARecordNeverChangedLeavesTheLastChangeEmpty) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    // Uses the whole company schema this time, so the insert must also fit the table as the
    // catalogue defines it.
    ormo::db::createSchema(*c, SirketVeritabaniSemasi());
    DuzharKayit k;
    // A value that DuzharTemizle has to remove; without it the check for 0 would prove nothing
    // about the clearing.
    k.Tip = 99;
    DuzharTemizle(k);
    EXPECT_EQ(k.Tip, 0);
    EXPECT_EQ(k.Durum, 1);
    ormo::db::Query insert(*c, DuzharEkleSql());
    DuzharYaz(insert, k);
    ormo::db::Query q(*c, QStringLiteral("SELECT Onduztarih, Onduzsaat, Onduzkul FROM Duzhar"));
    q.open();
    // A missing date reads as serial 0. QString treats null and empty as equal, so the two text
    // checks below accept either in the columns.
    EXPECT_EQ(q.asSerial(QStringLiteral("Onduztarih")), 0);
    EXPECT_EQ(q.asText(QStringLiteral("Onduzsaat")), QString());
    EXPECT_EQ(q.asText(QStringLiteral("Onduzkul")), QString());
}

INSTANTIATE_TEST_SUITE_P(Backends, Duzhar, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
