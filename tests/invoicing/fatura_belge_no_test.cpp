/*
 * Checks how invoice numbers are proposed and how the counter kept for a prefix moves on.
 * FaturaBelgeNoVer is tested against the numbers in Fatura, while FaturaOnekliNoVer and
 * FaturaOnekSayaciIlerlet are tested against the counter rows in Fatbelno. The fixture creates
 * just these two tables, and the table-driven tests empty the one they use before each case, so
 * that a case sees only its own rows.
 */
#include "invoicing/fatura_belge_no.h"
#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/test_backends.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class FaturaBelgeNo : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        for (const char* ad : {"Fatura", "Fatbelno"})
            ormo::db::createTable(*c_, *sema.find(QString::fromLatin1(ad)));
    }

    // Sirano rises with each call and is not reset when a test empties the table, so a higher key
    // means a later save. The cases that depend on the newest number rely on this.
    void fatura(int Ftur, const QString& Fbelgeno) {
        c_->exec(QStringLiteral("INSERT INTO Fatura (Sirano, Ftur, Fbelgeno) VALUES (:S, :T, :B)"),
                 {{QStringLiteral("S"), ++sirano_},
                  {QStringLiteral("T"), Ftur},
                  {QStringLiteral("B"), Fbelgeno}});
    }

    // Only the invoice counter and the digit width vary; the other two counters are fixed at 1.
    void onek(const QString& Kodbas, int Fatsirano, int Hanesayisi) {
        c_->exec(QStringLiteral("INSERT INTO Fatbelno (Kodbas, Fatsirano, Sipsirano, Irssirano, "
                                "Hanesayisi) VALUES (:K, :F, 1, 1, :H)"),
                 {{QStringLiteral("K"), Kodbas},
                  {QStringLiteral("F"), Fatsirano},
                  {QStringLiteral("H"), Hanesayisi}});
    }

    int sayac(const QString& Kodbas) {
        return c_
            ->scalar(QStringLiteral("SELECT Fatsirano FROM Fatbelno WHERE Kodbas = :K"),
                     {{QStringLiteral("K"), Kodbas}})
            .toInt();
    }

    // Must outlive the connection below; members are destroyed in reverse order of declaration.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
    int sirano_ = 0;
};

INSTANTIATE_TEST_SUITE_P(Backends, FaturaBelgeNo, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

// One case: the invoices already saved, the text typed and the number expected. The order of
// faturalar matters because the last entry is the newest invoice.
struct OneriDurumu {
    const char* ad;
    std::vector<std::pair<int, const char*>> faturalar; // type, number, in saving order
    const char* yazilan;
    const char* beklenen; // for type 2
};

// Proposals for type 2 from what is typed and the numbers already saved.
TEST_P(FaturaBelgeNo, ProposesTheNextNumberOfTheType) {
    // The usual path takes the highest number behind the prefix, adds one and pads with zeros:
    // 0099 gives 0100. Comparison is numeric, so X-10 beats X-7 although it sorts lower as text.
    // When something behind the prefix is not a number, the newest invoice number as a whole is
    // tried instead: 0042 gives 0043, without the typed A, and A12B gives nothing.
    const std::vector<OneriDurumu> durumlar = {
        {"no invoice, nothing typed", {}, "", "1"},
        {"no invoice, a prefix typed", {}, "FT", "FT1"},
        {"last number A0099", {{2, "A0099"}}, "", "A0100"},
        {"highest numeric part, width of the newest",
         {{2, "A0001"}, {2, "A0099"}, {2, "A0005"}},
         "",
         "A0100"},
        {"other types do not count", {{1, "A0500"}, {2, "A0099"}, {1, "B7"}}, "", "A0100"},
        {"numbers of another prefix do not count", {{2, "FT0009"}, {2, "B77"}}, "FT", "FT0010"},
        {"prefix compared without case", {{2, "a0099"}}, "A", "A0100"},
        {"prefix up to the last non-digit", {{2, "X-7"}, {2, "X-10"}}, "", "X-11"},
        {"digits only: the whole number is the prefix, the newest number plus one",
         {{2, "000123"}},
         "",
         "000124"},
        {"a letter where the number stands, the newest number not an integer",
         {{2, "A0099"}, {2, "A12B"}},
         "A",
         ""},
        {"a letter where the number stands, the newest number an integer",
         {{2, "A12B"}, {2, "0042"}},
         "A",
         "0043"},
    };
    for (const OneriDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        c_->exec(QStringLiteral("DELETE FROM Fatura"));
        for (const auto& [tur, no] : d.faturalar)
            fatura(tur, QString::fromUtf8(no));
        ScriptedMessages m;
        EXPECT_EQ(FaturaBelgeNoVer(*c_, QString::fromUtf8(d.yazilan), 2),
                  QString::fromUtf8(d.beklenen));
    }
}

// Counter 7 at width 5 gives FT00007. The flag leaves the number unchanged and decides only
// whether the prefix is reported as taken.
TEST_P(FaturaBelgeNo, ProposesFromThePrefixCounter) {
    onek(QStringLiteral("FT"), 7, 5);
    {
        const OnekliBelgeNo o = FaturaOnekliNoVer(*c_, QStringLiteral("FT"), true);
        EXPECT_EQ(o.BelgeNo, QStringLiteral("FT00007"));
        EXPECT_TRUE(o.OnekAlindi);
        EXPECT_EQ(o.Onek, QStringLiteral("FT"));
    }
    {
        const OnekliBelgeNo o = FaturaOnekliNoVer(*c_, QStringLiteral("FT"), false);
        EXPECT_EQ(o.BelgeNo, QStringLiteral("FT00007"));
        EXPECT_FALSE(o.OnekAlindi);
    }
    {
        // No counter for the prefix: the bare prefix, silently.
        const OnekliBelgeNo o = FaturaOnekliNoVer(*c_, QStringLiteral("ZZ"), true);
        EXPECT_EQ(o.BelgeNo, QStringLiteral("ZZ"));
        EXPECT_FALSE(o.OnekAlindi);
    }
    ScriptedMessages m;
    m.expect(QStringLiteral("Belge numarasının başına bir önek girmelisiniz."));
    const OnekliBelgeNo o = FaturaOnekliNoVer(*c_, QString(), true);
    EXPECT_TRUE(o.BelgeNo.isEmpty());
    EXPECT_FALSE(o.OnekAlindi);
    // Stops the test here if no message was shown, since the next line indexes the first one.
    ASSERT_EQ(m.shown().size(), 1u);
    EXPECT_EQ(m.shown()[0].helpCode, 0);
}

// The counter becomes the saved number plus one, but never moves back: from 7, a saved 12 gives 13
// and a saved 5 leaves 7. A number equal to the counter uses it up, so 7 gives 8. Text without a
// number behind the prefix, such as FTABC, changes nothing.
TEST_P(FaturaBelgeNo, AdvancesTheCounterPastASavedNumber) {
    struct Durum {
        const char* onek;
        int sayac;
        const char* belge;
        int beklenen;
    } const durumlar[] = {
        {"FT", 7, "FT00005", 7}, {"FT", 7, "FT00012", 13}, {"FT", 7, "FT00007", 8},
        {"FT", 7, "FTABC", 7},   {"A", 42, "A00042", 43},  {"A", 50, "A00042", 50},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.belge);
        c_->exec(QStringLiteral("DELETE FROM Fatbelno"));
        const QString o = QString::fromLatin1(d.onek);
        onek(o, d.sayac, 5);
        // A second prefix shows that the update is limited to the row of the given prefix.
        onek(QStringLiteral("ZZ"), 3, 5);
        FaturaOnekSayaciIlerlet(*c_, o, QString::fromLatin1(d.belge));
        EXPECT_EQ(sayac(o), d.beklenen);
        EXPECT_EQ(sayac(QStringLiteral("ZZ")), 3);
    }
}

} // namespace
