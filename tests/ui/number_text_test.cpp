/*
 * Pins how doubles become text: each test walks a table of values and expected strings, written
 * with a decimal comma, through the grouped, ungrouped and plain conversions.
 */
#include "platform/numeric/number_text.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(NumberText, AmountsShowTheDecimalCommaAndTheThousandsPointWhereTheyHaveOne) {
    struct Case {
        double value;
        int decimals;
        const char* grouped;
        const char* ungrouped;
    };
    // The doubles nearest 1.005 and 2.675 lie just below those decimals, so rounding the stored
    // binary value would give 1,00 and 2,67. 999.995 gains its thousands point only through the
    // carry, so grouping must follow rounding.
    const Case cases[] = {
        {1500.5, 2, "1.500,50", "1500,50"},
        {0, 2, "0,00", "0,00"},
        {-1234567.891, 2, "-1.234.567,89", "-1234567,89"},
        {1.005, 2, "1,01", "1,01"},    // rounded as the program rounds
        {-2.675, 2, "-2,68", "-2,68"}, // half away from zero
        {-0.001, 2, "0,00", "0,00"},   // rounds to zero: no minus sign
        {999.995, 2, "1.000,00", "1000,00"},
        {1234, 0, "1.234", "1234"},
        {12.3456, 4, "12,3456", "12,3456"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ormo::numeric::groupedNumber(c.value, c.decimals), QString::fromLatin1(c.grouped))
            << c.value;
        EXPECT_EQ(ormo::numeric::ungroupedNumber(c.value, c.decimals),
                  QString::fromLatin1(c.ungrouped))
            << c.value;
    }
}

TEST(NumberText, PlainNumbersKeepFifteenDigitsAndNeverAnExponent) {
    struct Case {
        double value;
        const char* plain;
    };
    // 0.1 + 0.2 is stored as 0.30000000000000004, which fifteen digits cut to 0,3. 1e-6 keeps its
    // digits but -1e-9 becomes an unsigned 0, so decimals are limited too.
    const Case cases[] = {
        {1250.5, "1250,5"}, {2000000, "2000000"},       {-12.5, "-12,5"},
        {0.1 + 0.2, "0,3"}, {1e-6, "0,000001"},         {-1e-9, "0"},
        {-0.0, "0"},        {1e15, "1000000000000000"}, {123456789.125, "123456789,125"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ormo::numeric::plainNumber(c.value), QString::fromLatin1(c.plain)) << c.value;
        // Appended after what a buffer holds already, with the point a file asks for.
        QByteArray b("x.");
        // The prefix holds a point itself, so 1250.5 must give x.1250.5 with the earlier bytes
        // untouched.
        ormo::numeric::appendPlainNumber(b, c.value, '.');
        EXPECT_EQ(b, QByteArray("x.") + QByteArray(c.plain).replace(',', '.')) << c.value;
    }
    QByteArray b;
    ormo::numeric::appendPlainNumber(b, std::nan(""), '.');
    // NaN adds no bytes at all, not even a word for it.
    EXPECT_TRUE(b.isEmpty());
}

} // namespace
