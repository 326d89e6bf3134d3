/*
 * Runs the invoice line and total calculations against real rows of the work table and compares
 * the stored columns and returned totals with amounts worked out by hand. Rows go in through
 * satirEkle, whose returned key is what sutun later reads by. The invoice's rates travel
 * separately in a FaturaToplamlari, which the calculation also fills with its results. The first
 * test recalculates a whole invoice in one call; the second goes step by step through one line,
 * the totals and then the invoice discount, which builds on those totals.
 */
#include "stock/belge_satir_hesap.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/table_def.h"
#include "support/db/test_backends.h"
#include "workdb/work_tables.h"

#include <gtest/gtest.h>
#include <memory>

using ormo::db::RowValues;

namespace {

// A company connection with the temporary database attached and only Dfatsatir in it, as the
// temporary-database build declares it.
class DfatsatirHesap : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        // The attach comes first because the table is created in the attached database and the
        // helpers address it through work().
        c_->attachWork(db_->workLocation());
        ormo::db::Schema tablolar;
        FaturaCalismaTablolariTanimla(tablolar);
        ormo::db::createTable(*c_, *tablolar.find(QStringLiteral("Dfatsatir")), true);
    }

    // Returns the Sirano of the new row, which the test rows leave for the insert to supply.
    int satirEkle(const RowValues& degerler) {
        return ormo::db::insertRow(*c_, c_->work(QStringLiteral("Dfatsatir")), degerler).toInt();
    }

    // The column name is joined into the SQL because an identifier cannot be bound as a parameter;
    // the key is bound. Pass column names as literals.
    double sutun(int Sirano, const QString& Sutun) {
        return c_
            ->scalar(QStringLiteral("SELECT ") + Sutun + QStringLiteral(" FROM ") +
                         c_->work(QStringLiteral("Dfatsatir")) +
                         QStringLiteral(" WHERE Sirano = :Sirano"),
                     {{QStringLiteral("Sirano"), Sirano}})
            .toDouble();
    }

    // Declared before the connection so that it is destroyed after it: the connection closes while
    // its database still exists.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

// Holds rates and no amounts. A line counts towards the VAT slot whose rate equals its Dfkdvoran,
// so an 8 % line appears in Fkdvmik2 and Fkdvmatrah2.
FaturaToplamlari dilimli() {
    FaturaToplamlari b;
    b.Fkdvor1 = 18;
    b.Fkdvor2 = 8;
    b.Fkdvor3 = 1;
    b.Fsoniskor1 = 10;
    return b;
}

} // namespace

TEST_P(DfatsatirHesap, RecomputesEveryLineAndReturnsTheTotals) {
    // Stale results on the rows must be replaced, not added to.
    const int koli = satirEkle({{"Dfsatirno", 1},
                                {"Dfstsirano", 7},
                                {"Dfmiktar", 2},
                                {"Dffiyat", 50},
                                {"Dfiskoran", 10},
                                {"Dfiskor1", 10},
                                {"Dfbirim", QStringLiteral("KOLİ")},
                                {"Dfbirim2", QStringLiteral("KOLİ")},
                                {"Dfbir2mik", 12},
                                {"Dfkdvoran", 18},
                                {"Dftutar", 999}});
    // ÖTV is 10 % of 200 = 20 and enters the VAT base: 8 % of 220 = 17.60, which gives 237.60.
    const int otvli = satirEkle({{"Dfsatirno", 2},
                                 {"Dfstsirano", 8},
                                 {"Dfmiktar", 1},
                                 {"Dffiyat", 200},
                                 {"Dfotvvar", 2},
                                 {"Dfotvoran", 10},
                                 {"Dfkdvoran", 8},
                                 {"Dfotvtut", 55}});
    // With neither quantity nor price the line must come out as 0, so the old 5 has to be
    // overwritten.
    const int bos = satirEkle({{"Dfsatirno", 3}, {"Dftutar", 5}});

    FaturaToplamlari b = dilimli();
    FaturaSatirlariniHesapla(*c_, b, {});

    const struct {
        int sirano;
        const char* sutun;
        double deger;
    } satirlar[] = {
        {koli, "Dfaratutar", 100}, {koli, "Dfisktutar", 10},     {koli, "Dfisktutar1", 10},
        {koli, "Dfasilmik", 24},   {koli, "Dfkdvtutar", 16.20},  {koli, "Dftutar", 106.20},
        {otvli, "Dfotvtut", 20},   {otvli, "Dfkdvtutar", 17.60}, {otvli, "Dftutar", 237.60},
        {bos, "Dftutar", 0},
    };
    for (const auto& s : satirlar)
        EXPECT_NEAR(sutun(s.sirano, QString::fromLatin1(s.sutun)), s.deger, 1e-9) << s.sutun;

    // Net 290, 10 % at invoice level: 81 at 18 % and 180 + ÖTV 20 at 8 %.
    EXPECT_NEAR(b.Faratoplam, 300, 1e-9);
    EXPECT_NEAR(b.Fsonisktop, 29, 1e-9);
    EXPECT_NEAR(b.Fkdvmik1, 14.58, 1e-9);
    EXPECT_NEAR(b.Fkdvmatrah1, 81, 1e-9);
    EXPECT_NEAR(b.Fkdvmik2, 16, 1e-9);
    EXPECT_NEAR(b.Fkdvmatrah2, 200, 1e-9);
    EXPECT_NEAR(b.Fkdvtop, 30.58, 1e-9);
    // The discounted net 261, plus ÖTV 20, plus VAT 30.58.
    EXPECT_NEAR(b.Ftutar, 311.58, 1e-9);
}

TEST_P(DfatsatirHesap, OneLineIsRecalculatedByItsKeyAndTheTotalsReadIt) {
    const int birinci =
        satirEkle({{"Dfsatirno", 1}, {"Dfmiktar", 1}, {"Dffiyat", 200}, {"Dfkdvoran", 18}});
    const int ikinci = satirEkle({{"Dfsatirno", 2},
                                  {"Dfmiktar", 1},
                                  {"Dffiyat", 100},
                                  {"Dfaratutar", 100},
                                  {"Dftutar", 100}});
    c_->exec(QStringLiteral("UPDATE ") + c_->work(QStringLiteral("Dfatsatir")) +
                 QStringLiteral(" SET Dfisktutar = 15 WHERE Sirano = :Sirano"),
             {{QStringLiteral("Sirano"), birinci}});

    // The named column tells which value was edited: from the amount 15 on 200 the rate is derived
    // backwards as 7.5 %, and the line becomes 185 × 1.18 = 218.30.
    EXPECT_TRUE(SatirHesapla(*c_, birinci, QStringLiteral("Dfisktutar"), {}));
    EXPECT_NEAR(sutun(birinci, QStringLiteral("Dfiskoran")), 7.5, 1e-9);
    EXPECT_NEAR(sutun(birinci, QStringLiteral("Dftutar")), 218.30, 1e-9);
    EXPECT_NEAR(sutun(ikinci, QStringLiteral("Dfkdvtutar")), 0, 1e-9);
    // A key that no row has is reported by false.
    EXPECT_FALSE(SatirHesapla(*c_, ikinci + 100, QString(), {}));

    FaturaToplamlari b = dilimli();
    ToplamHesapla(*c_, b, {});
    EXPECT_NEAR(b.Faratoplam, 300, 1e-9);
    EXPECT_NEAR(b.Fsatisktop, 15, 1e-9);
    // Needs the totals just read: 10 % of 300 − 15 is 28.5.
    SonIskontoHesapla(*c_, b, {});
    EXPECT_NEAR(b.Fsonisktop, 28.5, 1e-9);
    // 185 less 10 % at 18 %; the untouched second line carries no VAT rate.
    EXPECT_NEAR(b.Fkdvtop, 29.97, 1e-9);
    EXPECT_NEAR(b.Ftutar, 286.47, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Backends, DfatsatirHesap, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });
