#include "platform/numeric/number_text.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberText, AmountsShowTheDecimalCommaAndTheThousandsPointWhereTheyHaveOne) {
    struct Case {
        double value;
        int decimals;
        const char* grouped;
        const char* ungrouped;
    };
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

} // namespace
