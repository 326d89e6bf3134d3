/*
 * Checks the language of report texts and the layout files that carry them. Templates are parsed
 * first and then rendered against Names, a context with fixed answers, so the expected strings
 * depend on no database. Number and date patterns are also tried directly through formatValue, and
 * layouts go through parseLayout and writeLayout in both directions. Refused input has to surface
 * as a ReportError, and for layouts its exact message is compared.
 */
#include "platform/report/layout_io.h"
#include "platform/report_data/expression.h"
#include "platform/report_data/format.h"
#include "platform/report_data/report_error.h"
#include "report_test_data.h"

#include <gtest/gtest.h>

using namespace ormo::report;

namespace {

// Stands in for the report's data with constant answers. The data set name matters only for No;
// the other names resolve under any data set or none.
class Names : public EvalContext {
public:
    QVariant resolve(const QString& dataSet, const QString& name) override {
        if (name == QLatin1String("Tutar"))
            return 1234.5;
        if (name == QLatin1String("Adi"))
            return QStringLiteral("Işık");
        // Needs both parts, so [frDbFatura.No] renders only if the parser splits the name at the
        // dot.
        if (dataSet == QLatin1String("frDbFatura") && name == QLatin1String("No"))
            return 17;
        if (name == QLatin1String("Tarih"))
            return QDate(2024, 2, 29);
        // Throwing makes a misread name fail the test instead of printing as an empty value.
        throw ReportError(QStringLiteral("yok: ") + name);
    }
    // The node is ignored and 99 returned, so [SUM(Tutar)] printing 99,00 shows that aggregates
    // are asked of the context, not worked out from the single value of Tutar.
    QVariant aggregate(const ExprNode&) override { return 99.0; }
};

QString eval(const QString& template_, const QString& format = {}) {
    Names n;
    return TextTemplate::parse(template_).render(n, format);
}

} // namespace

TEST(ReportLanguage, ExpressionsComputeAndJoin) {
    const struct {
        const char* text;
        const char* format;
        const char* expected;
    } cases[] = {
        {"[Tutar * 2]", "#,##0.00", "2.469,00"},
        {"[(Tutar - 234.5) / 4]", "", "250"},
        {"[Tutar / 0]", "", "0"}, // a share of nothing prints as zero
        {"[-Tutar]", "#,##0.00", "-1.234,50"},
        {"Sayın [Adi]", "", "Sayın Işık"},
        {"[Adi + ' ' + 'Bey']", "", "Işık Bey"},
        {"[Adi & 2]", "", "Işık2"},
        {"[IIF(Tutar > 1000, 'Büyük', 'Küçük')]", "", "Büyük"},
        {"[IIF(Adi = 'IŞIK', 1, 0)]", "", "1"}, // texts compare without regard to case
        {"[UPPER(Adi)]", "", "IŞIK"},
        {"[LOWER('İSTANBUL')]", "", "istanbul"},
        {"[ROUND(2.675, 2)]", "", "2,68"},
        {"[FORMAT(Tutar, '#,##0.00 TL')]", "", "1.234,50 TL"},
        {"[frDbFatura.No]", "000000", "000017"},
        {"[Tarih]", "", "29.02.2024"},
        {"[Tarih + 1]", "dd mmmm yyyy", "01 Mart 2024"},
        {"[SUM(Tutar)]", "#,##0.00", "99,00"},
        {"[[kopya]", "", "[kopya]"},
        {"['a]b']", "", "a]b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eval(QString::fromUtf8(c.text), QString::fromUtf8(c.format)),
                  QString::fromUtf8(c.expected))
            << c.text;
}

// Only parse is called, so a wrong argument count, an unknown function or an aggregate inside
// another is refused before any data is read.
TEST(ReportLanguage, BadExpressionsAreRefused) {
    for (const char* text : {"[Tutar +]", "[SUM(SUM(Tutar))]", "[FOO(1)]", "[Tutar", "['a]",
                             "[IIF(1, 2)]", "[Tutar $ 2]", "[system('x')]"})
        EXPECT_THROW(TextTemplate::parse(QString::fromUtf8(text)), ReportError) << text;
}

TEST(ReportLanguage, NumbersAndDatesInTurkishForm) {
    // Pattern sections run positive, negative, zero. An empty zero section prints nothing, but an
    // empty negative one falls back to the first with a minus. The section is chosen after
    // rounding, so -0.004 at two decimals counts as zero. With a date pattern a plain number is a
    // serial day whose fraction is the time: 45352.5 is noon on 1 March 2024. Minutes are nn,
    // because mm is the month.
    const struct {
        QVariant value;
        const char* format;
        const char* expected;
    } cases[] = {
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {1.005, "0.00", "1,01"}, // rounded on the value as shown
        {-3.456, "#,##0.00", "-3,46"},
        {-0.001, "#,##0.00", "0,00"},
        {0.0, "#,##0.00;-#,##0.00;", ""},
        {-0.004, "#,##0.00;-#,##0.00;", ""}, // a negative shown as zero takes the zero section
        {-2.5, "#,##0.00;-#,##0.00;", "-2,50"},
        {-3.0, "#,##0.00;;", "-3,00"}, // no negative section: the positive one with a minus
        {0.0, "#,##0.00;;'yok'", "yok"},
        {-5.0, "#,##0.00;(#,##0.00)", "(5,00)"},
        {12.5, "0.###", "12,5"},
        {1250.0, "#,##0.", "1.250"},
        {999.995, "#,##0.00", "1.000,00"},
        {42.0, "", "42"},
        {0.1 + 0.2, "", "0,3"},
        {45352.0, "dd.mm.yyyy", "01.03.2024"}, // a stored serial date
        {0.0, "dd.mm.yyyy", ""},               // no date
        {45352.5, "dd.mm.yyyy hh:nn", "01.03.2024 12:00"},
        {QDate(2024, 12, 5), "", "05.12.2024"},
        {QDate(2024, 12, 5), "d mmm yy, dddd", "5 Ara 24, Perşembe"},
        {QDate(2024, 12, 5), "dd.mm.yyyy hh:nn", "05.12.2024 00:00"},
        {QDate(2024, 12, 5), "mmmm 'hh' yyyy", "Aralık hh 2024"}, // quoted: no hour
        {QStringLiteral("1500.5"), "#,##0.00", "1.500,50"},
        {QStringLiteral("ABC"), "#,##0.00", "ABC"},
        {QVariant(), "#,##0.00", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.format << " " << c.value.toString().toStdString();
}

TEST(ReportLayoutFile, WritingAndReadingGiveTheSameLayout) {
    const Layout original = parseLayout(groupedLayoutText());
    const QString written = writeLayout(original);
    EXPECT_EQ(parseLayout(written), original);
    // A second write must give the same text, so saving an unchanged layout again does not alter
    // its file.
    EXPECT_EQ(writeLayout(parseLayout(written)), written);
    // Guards the round trip itself: a parser that dropped bands could still give two equal
    // layouts.
    EXPECT_EQ(original.bands.size(), 7u);
    EXPECT_TRUE(
        written.contains(QStringLiteral("band kind=group-header height=7 group=\"Carikod\"")));
}

TEST(ReportLayoutFile, MistakesAreRefusedWithTheirLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"frf\n", "Rapor tasarımı okunamadı (satır 1): bu bir rapor tasarım dosyası değil"},
        {"ormo-report 2\n", "Rapor tasarımı okunamadı (satır 1): desteklenmeyen sürüm 2"},
        {"ormo-report 1\ntext x=0 y=0 w=1 h=1 text=\"a\"\n",
         "Rapor tasarımı okunamadı (satır 2): öğe bir bandın altında olmalı"},
        {"ormo-report 1\nband kind=detail height=5\ntext x=0 y=0 w=1 h=1 colour=#fff\n",
         "Rapor tasarımı okunamadı (satır 3): bilinmeyen anahtar \"colour\""},
        {"ormo-report 1\nband kind=detail height=abc\n",
         "Rapor tasarımı okunamadı (satır 2): \"height\" sayı olmalı"},
        {"ormo-report 1\nband kind=detail\nimage x=0 y=0 w=1 h=1 file=\"../../etc/logo.png\"\n",
         "Rapor tasarımı okunamadı (satır 3): resim dosyası klasör adı içeremez"},
        {"ormo-report 1\nscript run=\"x\"\n",
         "Rapor tasarımı okunamadı (satır 2): bilinmeyen satır \"script\""},
        {"ormo-report 1\nband kind=group-footer height=5\n",
         "Rapor tasarımı okunamadı (satır 2): grup bandının grup ifadesi yok"},
    };
    for (const auto& c : cases) {
        // EXPECT_THROW would not give access to the message, hence the try block. ADD_FAILURE is
        // reached only when the text was accepted, and it lets the remaining cases run.
        try {
            parseLayout(QString::fromUtf8(c.text));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ReportError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
}
