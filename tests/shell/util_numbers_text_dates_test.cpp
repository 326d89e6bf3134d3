/*
 * Pins down the rounding, text, SQL literal and date helpers, mostly through tables of input and
 * expected output, with no database or real waiting involved. The helpers take what they need as
 * arguments, including today's date and, for the wait, the clock and the sleep function, so
 * results do not depend on when the tests run. The exception is the date literal, whose form
 * follows a process-wide database kind that the test sets before each call and resets afterwards.
 */
#include "shell/core/process_values.h"
#include "shell/util/conversion_error.h"
#include "shell/util/numbers_text_dates.h"
#include "shell/util/saniye_bekle.h"

#include <QList>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Yuvarla, RoundsHalfAwayFromZeroOnTheDecimalValueShown) {
    struct Case {
        int decimals;
        double value;
        double expected;
    };
    const Case cases[] = {
        {2, 1.005, 1.01},
        {2, 2.675, 2.68},
        {2, -3.456, -3.46},
        {2, 1.015, 1.02},
        {2, -1.005, -1.01},
        {0, 0.5, 1},
        {0, -0.5, -1},
        {0, 2.5, 3},
        {0, 2.4999, 2},
        {0, -2.7, -3},
        {0, -2.2, -2},
        {2, 0.1 + 0.2, 0.3},
        {2, 99.995, 100},
        {2, 0.285, 0.29},
        {5, 1.234565, 1.23457},
        {11, 0.123456789015, 0.12345678902},
        {2, 1234567.125, 1234567.13},
        {2, 12.3, 12.3},
        {2, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Yuvarla(c.decimals, c.value), c.expected)
            << "Yuvarla(" << c.decimals << ", " << c.value << ")";
    // Beyond 15 significant digits there is nothing left to round.
    EXPECT_EQ(Yuvarla(2, 12345678901234.5), 12345678901234.5);
    // A value that rounds to nothing is plain zero, never "-0".
    EXPECT_FALSE(std::signbit(Yuvarla(2, -0.004)));
}

// Halves move away from zero on both sides, so 2.5 gives 3 and -2.5 gives -3, while 2.4999 stays
// at 2 because its first decimal is 4.
TEST(Yuvarla, WholeNumbersByTheFirstDecimal) {
    const std::pair<double, double> cases[] = {{2.5, 3},   {2.4999, 2}, {-2.7, -3}, {-2.2, -2},
                                               {-2.5, -3}, {0.49, 0},   {7, 7}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(TamsayiYuvarla(value), expected) << value;
}

TEST(CharacterRoutines, FindCountAndCutByOneCharacter) {
    EXPECT_EQ(KarakterSay(QStringLiteral("120.01."), QStringLiteral(".")), 2);
    // The search text must be a single character. A longer one counts as not found, even though
    // "bc" occurs twice here.
    EXPECT_EQ(KarakterSay(QStringLiteral("abcbc"), QStringLiteral("bc")), 0);
    // The last argument picks the occurrence to cut at: the second dot leaves "120.01", the first
    // would leave "120".
    EXPECT_EQ(KarakterOncesiAl(QStringLiteral("120.01."), QStringLiteral("."), 2),
              QStringLiteral("120.01"));
    EXPECT_EQ(KarakterOncesiAl(QStringLiteral("120.01.001"), QStringLiteral("."), 1),
              QStringLiteral("120"));
    // Without the requested occurrence the result is empty, not the whole text.
    EXPECT_EQ(KarakterOncesiAl(QStringLiteral("120"), QStringLiteral("."), 1), QString());
    // Positions count from 1, which leaves 0 free to mean not found: the second dash of "a-b-c" is
    // at 4, and a third does not exist.
    EXPECT_EQ(KarakterYeri(QStringLiteral("a-b-c"), QStringLiteral("-"), 2), 4);
    EXPECT_EQ(KarakterYeri(QStringLiteral("a-b-c"), QStringLiteral("-"), 3), 0);
    EXPECT_EQ(KarakterYeri(QStringLiteral("abc"), QStringLiteral("bc"), 1), 0);
    EXPECT_EQ(KarakterYeri(QStringLiteral("abc"), QString(), 1), 0);
}

TEST(TextFill, PadsWithTheWholeFillAndRepeatsToAnExactWidth) {
    // Side 1 pads in front and side 2 behind. The width is a minimum, so a text already longer
    // than 5 is not cut.
    EXPECT_EQ(Doldur(QStringLiteral("12"), 5, 1, QStringLiteral("0")), QStringLiteral("00012"));
    EXPECT_EQ(Doldur(QStringLiteral("123456"), 5, 1, QStringLiteral("0")),
              QStringLiteral("123456"));
    // The fill is added whole, so the result may overshoot: "ab" needs three more characters, one
    // "xy" reaches only 4, and the second makes 6. TekrarliMetin instead cuts its last repeat to
    // hit the width exactly.
    EXPECT_EQ(Doldur(QStringLiteral("ab"), 5, 2, QStringLiteral("xy")), QStringLiteral("abxyxy"));
    // An unknown side or an empty fill leaves the text as it is; an empty fill could never reach
    // the width.
    EXPECT_EQ(Doldur(QStringLiteral("ab"), 5, 3, QStringLiteral("x")), QStringLiteral("ab"));
    EXPECT_EQ(Doldur(QStringLiteral("ab"), 5, 1, QString()), QStringLiteral("ab"));
    EXPECT_EQ(TekrarliMetin(5, QStringLiteral("ab")), QStringLiteral("ababa"));
    EXPECT_EQ(TekrarliMetin(3, QStringLiteral("-")), QStringLiteral("---"));
    EXPECT_EQ(RakamlariAl(QStringLiteral("T: 0(212) 555-12 34")), QStringLiteral("02125551234"));
}

TEST(LetterConversion, TurkishAndOldDosLettersBecomePlainLetters) {
    EXPECT_EQ(TurkceHarfCevir(QStringLiteral("Çağrı Şık")), QStringLiteral("Cagri Sik"));
    EXPECT_EQ(TurkceHarfCevir(QStringLiteral("ÇĞİÖŞÜçğıöşü")), QStringLiteral("CGIOSUcgiosu"));
    // Code page 857 letters as they read in code page 1254: ç ğ ı ö ş become capitals.
    EXPECT_EQ(TurkceHarfCevir(QString::fromUtf16(u"\u2021\u00A7\u008D\u201D\u0178")),
              QStringLiteral("CGIOS"));
    // File names get an underscore for the space and keep the dot, so the extension survives.
    EXPECT_EQ(DosyaAdiCevir(QStringLiteral("Ürün Resmi.jpg")), QStringLiteral("Urun_Resmi.jpg"));
    EXPECT_EQ(XmlMetinCevir(QStringLiteral("A&B/C")), QStringLiteral("A B C"));
}

TEST(SqlLiterals, NumbersGetThePointAndDatesTheFormOfTheDatabaseKind) {
    // Despite its name this holds whatever ormo::decimalSeparator() returns, so the checks below
    // work whether or not that is a comma.
    const QString comma(ormo::decimalSeparator());
    EXPECT_EQ(SayiSqlYap(comma, QStringLiteral("."), 12.5), QStringLiteral("12.5"));
    // Seven integer digits show that neither a thousands separator nor an exponent may appear in
    // the literal.
    EXPECT_EQ(SayiSqlYap(comma, QStringLiteral("."), -1234567.891), QStringLiteral("-1234567.891"));
    EXPECT_EQ(SayiSqlYap(comma, QStringLiteral("."), 3), QStringLiteral("3"));
    EXPECT_EQ(SayiSqlYap(comma, QStringLiteral("."), 0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(SayiSqlYap(QStringLiteral("."), QStringLiteral(","), 12.5), QStringLiteral("12,5"));

    struct Case {
        int kind;
        QDate date;
        QString expected;
    };
    // 5 March becomes 03/05 for kind 2, which shows month before day and the zero padding; 29
    // February alone could not reveal a swap so plainly. Kinds 3 and 4 put the year first.
    const Case cases[] = {
        {1, QDate(2024, 2, 29), QStringLiteral("#02/29/2024#")},
        {2, QDate(2024, 3, 5), QStringLiteral("#03/05/2024#")},
        {3, QDate(2024, 2, 29), QStringLiteral("\"2024-02-29\"")},
        {4, QDate(2024, 2, 29), QStringLiteral("Convert (DateTime, '2024-02-29 00:00:00', 102)")},
        {4, QDate(2024, 3, 5), QStringLiteral("Convert (DateTime, '2024-03-05 00:00:00', 102)")},
    };
    for (const Case& c : cases) {
        // TarihSqlYap takes only the date and reads the kind from this global, so it must be set
        // before the call.
        VeritabTipi = c.kind;
        EXPECT_EQ(TarihSqlYap(c.date), c.expected) << c.kind;
    }
    // The loop leaves the kind at 4, which later tests in the same process would otherwise
    // inherit.
    SurecDegerleriniSifirla();
}

TEST(Dates, MonthAndYearEndsAndDayNames) {
    // Selector 1 asks for the first day and 2 for the last. The two February cases separate a leap
    // year, ending on the 29th, from an ordinary one.
    EXPECT_EQ(AyBasiSonu(2, QDate(2024, 2, 10)), QDate(2024, 2, 29));
    EXPECT_EQ(AyBasiSonu(2, QDate(2023, 2, 10)), QDate(2023, 2, 28));
    EXPECT_EQ(AyBasiSonu(1, QDate(2024, 12, 31)), QDate(2024, 12, 1));
    EXPECT_EQ(AyBasiSonu(2, QDate(2024, 4, 1)), QDate(2024, 4, 30));
    EXPECT_EQ(YilBasiSonu(QStringLiteral("2026"), 1), QDate(2026, 1, 1));
    EXPECT_EQ(YilBasiSonu(QStringLiteral("2026"), 2), QDate(2026, 12, 31));
    // The year arrives as text, and one that is not a number throws rather than falling back to
    // some default year.
    EXPECT_THROW(YilBasiSonu(QStringLiteral("20x6"), 1), ormo::ConversionError);
    EXPECT_EQ(GunAdi(QDate(2026, 12, 14)), QStringLiteral("Pazartesi"));
    EXPECT_EQ(GunAdi(QDate(2026, 12, 13)), QStringLiteral("Pazar"));
    EXPECT_EQ(GunAdi(QDate(2026, 12, 19)), QStringLiteral("Cumartesi"));
    EXPECT_EQ(GunAdi(QDate(2026, 12, 16)), QStringLiteral("Çarşamba"));
}

TEST(TarihTamamla, CompletesTypedDatesWithASlidingCenturyWindow) {
    const QDate today(2026, 12, 14);
    // With today in 2026, two-digit years up to 36 fall in the 2000s and 37 onwards in the 1900s.
    // Of three-digit years, 950 gives 1950 and 150 gives 2150, but 250 gives the current year.
    // "5.3" loses its month while "05.3" keeps it, so the day needs both digits before a month can
    // follow.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("5"), QStringLiteral("05.12.2026")},
        {QStringLiteral("05.3"), QStringLiteral("05.03.2026")},
        {QStringLiteral("5.3"), QStringLiteral("05.12.2026")},
        {QStringLiteral("1503"), QStringLiteral("15.03.2026")},
        {QStringLiteral("15.03.09"), QStringLiteral("15.03.2009")},
        {QStringLiteral("15.03.24"), QStringLiteral("15.03.2024")},
        {QStringLiteral("15.03.36"), QStringLiteral("15.03.2036")},
        {QStringLiteral("15.03.37"), QStringLiteral("15.03.1937")},
        {QStringLiteral("15.03.99"), QStringLiteral("15.03.1999")},
        {QStringLiteral("07.05.5"), QStringLiteral("07.05.2005")},
        {QStringLiteral("15.03.950"), QStringLiteral("15.03.1950")},
        {QStringLiteral("15.03.150"), QStringLiteral("15.03.2150")},
        {QStringLiteral("15.03.250"), QStringLiteral("15.03.2026")},
        {QStringLiteral("15.03. 87"), QStringLiteral("15.03.1987")},
        {QStringLiteral("45.13.2026"), QStringLiteral("14.12.2026")},
        {QStringLiteral("0"), QStringLiteral("14.12.2026")},
        {QString(), QStringLiteral("14.12.2026")},
        {QStringLiteral("00.00.2026"), QStringLiteral("00.00.2026")},
        {QStringLiteral("31.02"), QStringLiteral("31.02.2026")},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(TarihTamamla(typed, today), expected) << typed.toStdString();
    // The window moves with the year: in 2031 "41" is still ahead, "42" is behind.
    EXPECT_EQ(TarihTamamla(QStringLiteral("01.01.41"), QDate(2031, 6, 1)),
              QStringLiteral("01.01.2041"));
    EXPECT_EQ(TarihTamamla(QStringLiteral("01.01.42"), QDate(2031, 6, 1)),
              QStringLiteral("01.01.1942"));
}

// The wait ends at the clock's whole second, Saniye seconds after the second of the call,
// across a minute's end too; nothing to wait for does not sleep.
TEST(SaniyeBekle, WaitsToTheWholeSecondAndNotAtAllForNothing) {
    struct Case {
        int saniye;
        QTime saat;
        // Milliseconds handed to each sleep call, in order; an empty list means that sleep was not
        // called.
        QList<int> uyunan;
    };
    // From 10:15:30.300 a wait of 2 ends at 10:15:32.000, hence 1700 ms, not 2000. From
    // 10:15:59.999 it ends at 10:16:01.000, hence 1001 ms. The 23:59:59 case ends at midnight,
    // where the time of day starts again at zero, and must still give 1000 ms.
    const Case cases[] = {
        {2, QTime(10, 15, 30, 300), {1700}}, {2, QTime(10, 15, 59, 999), {1001}},
        {1, QTime(23, 59, 59, 0), {1000}},   {0, QTime(10, 0, 0, 500), {}},
        {-3, QTime(10, 0, 0, 500), {}},
    };
    for (const Case& c : cases) {
        QList<int> uyunan;
        // The clock stands still and the sleep only records, so the whole wait has to be worked
        // out up front and slept in one call; polling until the clock reached the target would
        // never finish here.
        SaniyeBekle(
            c.saniye, [&c] { return c.saat; }, [&uyunan](int ms) { uyunan << ms; });
        EXPECT_EQ(uyunan, c.uyunan) << c.saniye << ' ' << c.saat.toString().toStdString();
    }
}

} // namespace
