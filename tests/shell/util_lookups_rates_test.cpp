/*
 * Exercises the rate, code and name lookups against real tables, then the filling of the report
 * variables. The database tests share a fixture that builds a schema and hands one reusable query
 * to every lookup, so rows are inserted first and each lookup runs its own SQL through that query.
 * Each of these tests ends by checking the query, or checks it right after the successful lookups,
 * because it has to come back closed. The report test needs no database; it works on process-wide
 * values and clears up after itself.
 */
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/report_data/report_variables.h"
#include "shell/core/process_values.h"
#include "shell/util/conversion_error.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/util_tables.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

using ormo::db::Connection;
using ormo::db::Query;
using ormo::db::TableDef;

namespace {

// GoogleTest builds a new fixture object for each test and backend, so rows inserted by one test
// are not carried along in these members to the next.
class Lookups : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        ormo::db::Schema schema;
        // The shared tables, Dovkur among them, have to come from this call, since the tables
        // added below it are only the three that the code and name lookups read.
        OrtakRutinTablolariTanimla(schema);
        schema.table(QStringLiteral("Stokkart"))
            .integer(QStringLiteral("Stsirano"))
            .text(QStringLiteral("Stokkod"), 20)
            .text(QStringLiteral("Stokadi"), 50);
        schema.table(QStringLiteral("Carikart"))
            .integer(QStringLiteral("Crsirano"))
            .text(QStringLiteral("Carikod"), 20)
            .text(QStringLiteral("Unvan"), 50);
        schema.table(QStringLiteral("Hesplan"))
            .integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Hesapkod"), 20);
        ormo::db::createSchema(*c_, schema);
        q_ = std::make_unique<Query>(*c_);
    }

    // A call that leaves out the third rate stores 0 in Kur3, not NULL.
    void rate(const QDate& day, int currency, const QString& code, double buy, double sell,
              double third = 0) {
        c_->exec(QStringLiteral("INSERT INTO Dovkur (Tarih, Dovsira, Dovcins, Kur1, Kur2, Kur3) "
                                "VALUES (:T, :S, :C, :K1, :K2, :K3)"),
                 {{QStringLiteral("T"), day},
                  {QStringLiteral("S"), currency},
                  {QStringLiteral("C"), code},
                  {QStringLiteral("K1"), buy},
                  {QStringLiteral("K2"), sell},
                  {QStringLiteral("K3"), third}});
    }

    // Members are destroyed in reverse order: the query goes before the connection it was built
    // on, and the connection before its database. Keep this order when adding fields.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
    std::unique_ptr<Query> q_;
};

TEST_P(Lookups, RateOfTheDayElseTheRateStoredLast) {
    rate(QDate(2024, 3, 5), 1, QStringLiteral("USD"), 30.1, 30.4, 30.2);
    rate(QDate(2024, 3, 10), 1, QStringLiteral("USD"), 32.1, 32.4);
    rate(QDate(2024, 3, 1), 1, QStringLiteral("USD"), 29.1, 29.4); // stored last, dated earlier
    // Stored after all the USD rows on purpose: the fallback for currency 1 must still find 29.1,
    // so "last" has to mean last within the currency, not within the table.
    rate(QDate(2024, 3, 5), 2, QStringLiteral("EUR"), 33.1, 33.4);

    struct Case {
        QString currency;
        int kind;
        QDate day;
        double expected;
    };
    // Kind 1 reads Kur1 and kind 2 Kur2. For 7 March currency 1 has no row, and the answer is 29.1
    // from the row inserted last, not 30.1 from the nearest earlier day or 32.1 from the newest
    // date. Kind 3 gives 0 although that day's Kur3 is 30.2, and an unknown currency gives 0 too.
    const Case cases[] = {
        {QStringLiteral("1"), 1, QDate(2024, 3, 5), 30.1},
        {QStringLiteral("1"), 2, QDate(2024, 3, 5), 30.4},
        {QStringLiteral("1"), 1, QDate(2024, 3, 10), 32.1},
        {QStringLiteral("1"), 1, QDate(2024, 3, 7), 29.1},
        {QStringLiteral("1"), 2, QDate(2024, 2, 1), 29.4},
        {QStringLiteral("2"), 2, QDate(2024, 3, 7), 33.4},
        {QStringLiteral("1"), 3, QDate(2024, 3, 5), 0},
        {QStringLiteral("7"), 1, QDate(2024, 3, 5), 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DovizKuruGetir(*q_, c.currency, c.kind, c.day), c.expected)
            << c.currency.toStdString() << " " << c.kind << " " << c.day.toString().toStdString();
    EXPECT_FALSE(q_->isOpen());
    // The currency is the number kept in Dovsira, passed as text. A code such as USD belongs to
    // Dovcins, cannot be converted to a number, and throws instead of returning 0.
    EXPECT_THROW(DovizKuruGetir(*q_, QStringLiteral("USD"), 1, QDate(2024, 3, 5)),
                 ormo::ConversionError);
}

TEST_P(Lookups, AmountInCurrencyTakesOnlyThatDay) {
    rate(QDate(2024, 3, 5), 1, QStringLiteral("USD"), 30, 31, 30.5);
    rate(QDate(2024, 3, 5), 1, QStringLiteral("USD"), 99, 99, 99); // a second row: not read
    struct Case {
        QString code;
        int kind;
        QDate day;
        double expected;
    };
    // The amount is 10 times the rate, so kind 1 gives 10 x 30 = 300; reading the second row would
    // give 990. Unlike DovizKuruGetir, kind 3 is valid here (10 x 30.5 = 305), and 6 March gives 0
    // because no other day's rate is borrowed.
    const Case cases[] = {
        {QStringLiteral("USD"), 1, QDate(2024, 3, 5), 300},
        {QStringLiteral("USD"), 2, QDate(2024, 3, 5), 310},
        {QStringLiteral("USD"), 3, QDate(2024, 3, 5), 305},
        {QStringLiteral("USD"), 4, QDate(2024, 3, 5), 0},
        {QStringLiteral("USD"), 6, QDate(2024, 3, 5), 0},
        {QStringLiteral("USD"), 1, QDate(2024, 3, 6), 0},
        {QString(), 1, QDate(2024, 3, 5), 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DovizliTutar(*q_, c.code, c.kind, c.day, 10), c.expected)
            << c.code.toStdString() << " " << c.kind;
    EXPECT_FALSE(q_->isOpen());
}

TEST_P(Lookups, CodesAndNamesByKey) {
    c_->exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi) VALUES "
                            "(3, 'ST-1', 'Çelik Vida')"));
    c_->exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan) VALUES "
                            "(5, 'C-1', 'Işık Ticaret')"));
    c_->exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod) VALUES (8, '120.01')"));

    // Filled beforehand so that a lookup which leaves its output arguments untouched cannot pass.
    QString code = QStringLiteral("eski"), name = QStringLiteral("eski");
    StokKodAdiGetir(*q_, 3, code, name);
    EXPECT_EQ(code, QStringLiteral("ST-1"));
    EXPECT_EQ(name, QStringLiteral("Çelik Vida"));
    // A missing key must empty both outputs; otherwise the values of the previous hit would
    // survive in them.
    StokKodAdiGetir(*q_, 4, code, name);
    EXPECT_TRUE(code.isEmpty() && name.isEmpty());

    CariKodAdiGetir(*q_, 5, code, name);
    EXPECT_EQ(code, QStringLiteral("C-1"));
    EXPECT_EQ(name, QStringLiteral("Işık Ticaret"));
    CariKodAdiGetir(*q_, 6, code, name);
    EXPECT_TRUE(code.isEmpty() && name.isEmpty());

    EXPECT_EQ(HesapKodGetir(*q_, 8), QStringLiteral("120.01"));
    EXPECT_EQ(HesapKodGetir(*q_, 9), QString());

    EXPECT_TRUE(HesapKodVarmi(*q_, QStringLiteral("120.01")));
    EXPECT_FALSE(HesapKodVarmi(*q_, QStringLiteral("120.02")));
    // No row has an empty code in either table, yet the two checks differ: an empty account code
    // counts as present, while an empty Carikod does not.
    EXPECT_TRUE(HesapKodVarmi(*q_, QString()));
    EXPECT_TRUE(CariKodVarmi(*q_, QStringLiteral("C-1")));
    EXPECT_FALSE(CariKodVarmi(*q_, QStringLiteral("C-2")));
    EXPECT_FALSE(CariKodVarmi(*q_, QString()));
    // A code is a bound value, never SQL.
    EXPECT_FALSE(CariKodVarmi(*q_, QStringLiteral("x' OR '1'='1")));
    EXPECT_FALSE(q_->isOpen());
}

// The generator's result becomes part of the test name, so it has to be unique per backend and use
// only characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Backends, Lookups, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

TEST(RaporDegiskenAta, ReplacesTheReportVariablesWithCompanyAndUser) {
    // An entry set beforehand shows that the map is replaced as a whole: if RaporDegiskenAta
    // merely added to it, Bastar would remain and the comparison below would fail.
    ormo::report::globalVariables().insert(QStringLiteral("Bastar"), QDate(2024, 1, 1));
    SirketAdi = QStringLiteral("Örnek Değerleme A.Ş.");
    Kullanici = QStringLiteral("ORMO");
    RaporDegiskenAta();
    const QVariantMap expected = {
        {QStringLiteral("SirketAdi"), QStringLiteral("Örnek Değerleme A.Ş.")},
        {QStringLiteral("Kullanici"), QStringLiteral("ORMO")}};
    EXPECT_EQ(ormo::report::globalVariables(), expected);
    // EXPECT_EQ carries on after a mismatch, so this cleanup runs either way and the process-wide
    // values do not leak into later tests.
    SurecDegerleriniSifirla();
    ormo::report::globalVariables().clear();
}

} // namespace
