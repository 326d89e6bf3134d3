/*
 * Checks the Turkish text functions against each other instead of against a fixed order. The UTF-8
 * comparison must agree with the UTF-16 one on every pair of a list of awkward texts and on a
 * malformed byte, and the prefix test must agree with upper-casing the whole text first. A change
 * to one function of such a pair therefore has to be made in the other too.
 */
#include "platform/db/turkish_text.h"

#include <QStringList>
#include <gtest/gtest.h>

using ormo::db::trCompare;
using ormo::db::trCompareUtf8;

namespace {

// Reduces a result to -1, 0 or 1, since two comparisons may agree on the order and still return
// numbers of different size.
int sign(int v) {
    return (v > 0) - (v < 0);
}

int compareUtf8(const QString& a, const QString& b) {
    // The arrays are kept in locals so that the pointers stay valid during the call. The sizes are
    // bytes, not characters: "Ğ" is one UTF-16 unit but two bytes.
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return trCompareUtf8(ua.constData(), ua.size(), ub.constData(), ub.size());
}

} // namespace

// The SQLite collation reads UTF-8; it must order exactly as the UTF-16 comparison the rest of
// the program uses.
TEST(TurkishText, Utf8OrdersAsUtf16) {
    // Holds a null text, trailing spaces, both pairs of Turkish i and digits. The emoji stands
    // beside U+FFFF because plain code unit order differs there: its first UTF-16 unit, D83D, is
    // below FFFF, while its first UTF-8 byte, F0, is above EF.
    const QStringList texts = {QString(),
                               QStringLiteral(" "),
                               QStringLiteral("a"),
                               QStringLiteral("A  "),
                               QStringLiteral("ab"),
                               QStringLiteral("ıslak"),
                               QStringLiteral("Islak"),
                               QStringLiteral("islak"),
                               QStringLiteral("İSLAK"),
                               QStringLiteral("çiçek"),
                               QStringLiteral("Cem"),
                               QStringLiteral("Ğ"),
                               QStringLiteral("é"),
                               QStringLiteral("E"),
                               QStringLiteral("Ω"),
                               QStringLiteral("中文"),
                               QStringLiteral("x😀"),
                               QStringLiteral("x\uFFFF"),
                               QStringLiteral("10"),
                               QStringLiteral("9"),
                               QStringLiteral("%_")};
    // All 441 ordered pairs of the 21 texts, so each pair is compared both ways round and each
    // text with itself.
    for (const QString& a : texts)
        for (const QString& b : texts)
            EXPECT_EQ(sign(compareUtf8(a, b)), sign(trCompare(a, b)))
                << a.toStdString() << " / " << b.toStdString();
}

// A malformed byte reads as U+FFFD, as the conversion to UTF-16 reads it.
TEST(TurkishText, MalformedUtf8OrdersAsItsReplacement) {
    // C3 opens a two-byte sequence, and the length of 1 ends the text before the second byte.
    const QByteArray bad("\xC3"), good("A");
    EXPECT_EQ(sign(trCompareUtf8(bad.constData(), 1, good.constData(), 1)),
              sign(trCompare(QString::fromUtf8(bad), QString::fromUtf8(good))));
    EXPECT_EQ(trCompareUtf8(bad.constData(), 1, bad.constData(), 1), 0);
}

TEST(TurkishText, StartsWithUpperMatchesUpperCasing) {
    struct Case {
        QString text, prefix;
    };
    // The prefixes are already in upper case. In Turkish casing "islak" becomes "İSLAK" and so
    // does not start with "IS", while "ıslak" does; "şe" is shorter than its prefix, and the last
    // prefix is null.
    const Case cases[] = {{QStringLiteral("istanbul"), QStringLiteral("İST")},
                          {QStringLiteral("ıslak"), QStringLiteral("IS")},
                          {QStringLiteral("islak"), QStringLiteral("IS")},
                          {QStringLiteral("şeker"), QStringLiteral("ŞEKER")},
                          {QStringLiteral("şe"), QStringLiteral("ŞEKER")},
                          {QStringLiteral("abc"), QString()}};
    for (const Case& c : cases)
        EXPECT_EQ(ormo::db::trStartsWithUpper(c.text, c.prefix),
                  ormo::db::trUpper(c.text).startsWith(c.prefix))
            << c.text.toStdString() << " / " << c.prefix.toStdString();
}
