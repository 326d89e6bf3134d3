/*
 * Runs the list's filter and sort builders against a real database and compares the invoice keys
 * that come back. Four invoices are laid out so that each condition separates them differently,
 * and listed() joins the list's select, the condition text and an ORDER BY, binding the
 * condition's values apart from the text. The last test looks at the type ticks of the filter
 * alone and needs no database.
 */
#include "invoicing/fatura_record.h"
#include "invoicing/windows/tffatura_sorgu.h"
#include "list_fixture.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class InvoiceListQuery : public InvoiceListTest {
protected:
    void SetUp() override {
        InvoiceListTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        using ormo::db::toSerial;
        // One date for the stored invoices and the filters, so offsets such as t - 3 mean the same
        // day on both sides.
        const QDate t = today_;
        invoice(1, 1, 1, t.addDays(-30), 50, {{QStringLiteral("Fvade"), toSerial(t)}});
        // Ftarih and Fvade carry a time of day, 0.75 being 18:00 and 0.5 noon, to show that a day
        // used as an upper bound takes in the whole day. The Ftarih given here replaces the one
        // passed as an argument.
        invoice(2, 2, 2, t.addDays(-3), 10,
                {{QStringLiteral("Fbelgeno"), QStringLiteral("100")},
                 {QStringLiteral("Ftarih"), toSerial(t.addDays(-3)) + 0.75},
                 {QStringLiteral("Fvade"), toSerial(t.addDays(10)) + 0.5},
                 {QStringLiteral("Fsatan"), 5},
                 {QStringLiteral("Iptal"), QString()}});
        invoice(3, 2, 2, t, 30,
                {{QStringLiteral("Fvade"), toSerial(t.addDays(30))},
                 {QStringLiteral("Iptal"), QStringLiteral("x")}});
        invoice(
            4, 4, 3, t.addDays(-10), 20,
            {{QStringLiteral("Fbelgeno"), QStringLiteral("A5")}, {QStringLiteral("Fsatan"), 5}});
    }
    QList<int> listed(const FaturaFiltre& f,
                      const QString& order = QStringLiteral("Fatura.Sirano")) {
        // The text holds placeholders and Degerler their values; both must come from the same
        // call.
        const FiltreKosulu k = FaturaFiltreKosulu(f, today_);
        return keys(FaturaListeSecimi(db()) + k.Metin() + QStringLiteral(" ORDER BY ") + order,
                    k.Degerler);
    }
};

// One row of the filter table: set changes a cleared filter, and expected lists the keys in Sirano
// order.
struct FilterCase {
    const char* name;
    std::function<void(FaturaFiltre&, const QDate&)> set;
    QList<int> expected;
};

// Invoice 4 has no Fvade, so neither due date condition lists it. The quote case compares "x' OR
// '1'='1" as text, and the four numbers sort below "x"; run as SQL it would have matched every
// invoice.
TEST_P(InvoiceListQuery, EachConditionIsBoundAndNarrowsTheList) {
    const FilterCase cases[] = {
        {"none", [](FaturaFiltre&, const QDate&) {}, {1, 2, 3, 4}},
        {"last seven days", [](FaturaFiltre& f, const QDate&) { f.Songun = 7; }, {2, 3}},
        {"code from",
         [](FaturaFiltre& f, const QDate&) { f.Kodbas = QStringLiteral("120.002"); },
         {2, 3, 4}},
        {"code to",
         [](FaturaFiltre& f, const QDate&) { f.Kodbit = QStringLiteral("120.002"); },
         {1, 2, 3}},
        {"numbers compare as text",
         [](FaturaFiltre& f, const QDate&) {
             f.Belbas = QStringLiteral("1");
             f.Belbit = QStringLiteral("2");
         },
         {1, 2}}, // "100" lies between "1" and "2", "3" does not
        {"one day, whatever the time",
         [](FaturaFiltre& f, const QDate& t) { f.Fatbas = f.Fatbit = t.addDays(-3); },
         {2}},
        {"due up to a day",
         [](FaturaFiltre& f, const QDate& t) { f.Vadebit = t.addDays(10); },
         {1, 2}},
        {"due from a day",
         [](FaturaFiltre& f, const QDate& t) { f.Vadebas = t.addDays(1); },
         {2, 3}},
        {"sales person", [](FaturaFiltre& f, const QDate&) { f.Satan = 5; }, {2, 4}},
        {"without cancelled", [](FaturaFiltre& f, const QDate&) { f.Iptal = 1; }, {1, 2, 4}},
        {"only cancelled", [](FaturaFiltre& f, const QDate&) { f.Iptal = 2; }, {3}},
        {"type hidden by number in any slot",
         [](FaturaFiltre& f, const QDate&) {
             f.Tipler[7] = 2;
             f.Gosterilen[7] = 0;
             f.Tipler[0] = 4; // shown
         },
         {1, 4}},
        {"quotes are plain text",
         [](FaturaFiltre& f, const QDate&) { f.Belbas = QStringLiteral("x' OR '1'='1"); },
         {}},
    };
    for (const FilterCase& c : cases) {
        FaturaFiltre f;
        // Each case starts from a cleared filter, so no condition carries over from the case
        // before.
        FaturaFiltresiTemizle(f);
        c.set(f, today_);
        EXPECT_EQ(listed(f), c.expected) << c.name;
        // A filter without conditions must report itself empty, and one with a condition must not.
        EXPECT_EQ(FaturaFiltreKosulu(f, today_).Bos(), std::string(c.name) == "none") << c.name;
    }
}

TEST_P(InvoiceListQuery, TheSevenSortsOrderTheRowsAndOnlyListedColumnsSort) {
    FaturaFiltre f;
    FaturaFiltresiTemizle(f);
    // The position in this table is the sort's number, from 1 to 7. UNVAN gives Ada (4), Çam (2,
    // 3), Zeytin (1), and FTUTAR gives 10, 20, 30, 50.
    const std::pair<const char*, QList<int>> sorts[] = {
        {"FTARIH", {1, 4, 2, 3}}, {"FBELGENO", {1, 2, 3, 4}},      {"CARIKOD", {1, 2, 3, 4}},
        {"UNVAN", {4, 2, 3, 1}},  {"FATURA.SIRANO", {1, 2, 3, 4}}, {"YEVMIYENO", {1, 2, 3, 4}},
        {"FTUTAR", {2, 4, 3, 1}},
    };
    int tur = 0;
    for (const auto& [anahtar, sira] : sorts) {
        const FaturaSiralama s = FaturaSiralamaBul(QString::fromLatin1(anahtar));
        // The macro evaluates its arguments once, so tur goes up by one per row and the next line
        // can use it to find the same sort by number.
        EXPECT_EQ(s.Tur, ++tur) << anahtar;
        EXPECT_EQ(FaturaSiralamaTuru(tur).Anahtar, s.Anahtar);
        EXPECT_EQ(listed(f, s.SiraMetni), sira) << anahtar;
    }
    EXPECT_TRUE(FaturaSiralamaBul(QStringLiteral("FTUTAR")).AramaAlani.isEmpty());
    EXPECT_EQ(FaturaSutunAnahtari(QStringLiteral("Sirano")), QStringLiteral("FATURA.SIRANO"));
    EXPECT_EQ(FaturaSutunAnahtari(QStringLiteral("Unvan")), QStringLiteral("UNVAN"));
    EXPECT_TRUE(FaturaSutunAnahtari(QStringLiteral("Faciklama1")).isEmpty());
    // A name that isn't a sortable column gives an empty key, so text like this never becomes an
    // ORDER BY.
    EXPECT_TRUE(FaturaSutunAnahtari(QStringLiteral("Ftutar; DROP TABLE Fatura")).isEmpty());
}

ORMO_COMPANY_BACKENDS(InvoiceListQuery);

TEST(InvoiceTypeTicks, AreStoredByTypeNumberAndHiddenTypesOutlastTheSlots) {
    QList<QPair<int, bool>> secimler;
    for (int tip = 1; tip <= 30; ++tip)
        secimler.append({tip, tip != 3 && tip < 27}); // 3 and 27..30 unticked
    FaturaFiltre f;
    FaturaFiltresiTemizle(f);
    FaturaTipSecimleriniYaz(f, secimler);
    for (int tip : {3, 27, 30})
        EXPECT_TRUE(FaturaTipiGizli(f, tip)) << tip;
    // Type 31 was never in the list of ticks, and a type that isn't stored as hidden counts as
    // shown.
    for (int tip : {1, 2, 26, 31})
        EXPECT_FALSE(FaturaTipiGizli(f, tip)) << tip;
}

} // namespace
