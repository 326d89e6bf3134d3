/*
 * Pins down the words for numbers and amounts in Turkish and English, letter for letter. The tests
 * go from the smallest unit upwards: groups of three digits, whole numbers built from such groups,
 * then amounts with a currency name and hundredths. Each is a table of values and expected texts,
 * so a new rule is best added as a row. An error in a three-digit group will usually show in the
 * later tests too, so the first failing test is the one to look at.
 */
#include "shell/util/amounts_in_words.h"

#include <gtest/gtest.h>

namespace {

TEST(AmountsInWords, GroupsOfThreeDigits) {
    struct Case {
        qint64 value;
        QString turkish;
        QString english;
    };
    // A single hundred goes without its "one" in both languages: 113 is "YüzOnÜç", while 245 names
    // its two. Zero gives no word at all, which lets larger numbers leave out empty groups.
    const Case cases[] = {
        {245, QStringLiteral("İkiYüzKırkBeş"), QStringLiteral("TwoHundredFortyFive")},
        {113, QStringLiteral("YüzOnÜç"), QStringLiteral("HundredThirteen")},
        {100, QStringLiteral("Yüz"), QStringLiteral("Hundred")},
        {111, QStringLiteral("YüzOnBir"), QStringLiteral("HundredEleven")},
        {110, QStringLiteral("YüzOn"), QStringLiteral("HundredTen")},
        {999, QStringLiteral("DokuzYüzDoksanDokuz"), QStringLiteral("NineHundredNinetyNine")},
        {80, QStringLiteral("Seksen"), QStringLiteral("Eigthy")},
        {0, QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UcHaneYazi(1, c.value), c.turkish) << c.value;
        EXPECT_EQ(UcHaneYazi(2, c.value), c.english) << c.value;
    }
    const QString teens[] = {
        QStringLiteral("Eleven"),    QStringLiteral("Twelwe"),    QStringLiteral("Thirteen"),
        QStringLiteral("Fourteen"),  QStringLiteral("Fifteen"),   QStringLiteral("Sixteen"),
        QStringLiteral("SevenTeen"), QStringLiteral("EightTeen"), QStringLiteral("NineTeen")};
    // The list starts at eleven, so teens[i] belongs to 11 + i.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(IngilizceSayiYazi(11 + i), teens[i]);
}

TEST(AmountsInWords, WholeNumbers) {
    struct Case {
        qint64 value;
        QString turkish;
    };
    // "Bir" is dropped before "Bin" only when the thousands lead: 1000 is "Bin", but 1001000 is
    // "BirMilyonBirBin". Millions and above keep it. Fourteen digits are the limit:
    // 100000000000000 gives an empty text, and its negative leaves just the sign word.
    const Case cases[] = {
        {1500, QStringLiteral("BinBeşYüz")},
        {2001, QStringLiteral("İkiBinBir")},
        {1000, QStringLiteral("Bin")},
        {1999, QStringLiteral("BinDokuzYüzDoksanDokuz")},
        {2000, QStringLiteral("İkiBin")},
        {1000000, QStringLiteral("BirMilyon")},
        {1001000, QStringLiteral("BirMilyonBirBin")},
        {12000000000, QStringLiteral("OnİkiMilyar")},
        {1000000000000, QStringLiteral("BirTrilyon")},
        {99999999999999, QStringLiteral("DoksanDokuzTrilyonDokuzYüzDoksanDokuzMilyarDokuzYüzDoksan"
                                        "DokuzMilyonDokuzYüzDoksanDokuzBinDokuzYüzDoksanDokuz")},
        {100000000000000, QString()},
        {-5, QStringLiteral("(Eksi)Beş")},
        {-100000000000000, QStringLiteral("(Eksi)")},
        {0, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SayiYazi(c.value), c.turkish) << c.value;
    // English follows the same rule as Turkish for a leading thousand, so no "One" stands in
    // front.
    EXPECT_EQ(IngilizceSayiYazi(1500), QStringLiteral("ThousandFiveHundred"));
    EXPECT_EQ(IngilizceSayiYazi(12000000000), QStringLiteral("TwelweBillion"));
    EXPECT_EQ(IngilizceSayiYazi(-2), QStringLiteral("(Minus)Two"));
}

TEST(AmountsInWords, AmountsWithUnitsAndCents) {
    struct Case {
        double amount;
        QString turkish;
    };
    // The unit is written even when there are no whole units, so 0.75 starts with "TLirası", while
    // zero hundredths leave out "Kuruş". Rounding can carry over: 21.999 becomes 22.00 and reads
    // as 22 with no hundredths. An amount of fifteen whole digits gives only the unit, the same
    // text as zero.
    const Case cases[] = {
        {1250.50, QStringLiteral("BinİkiYüzElliTLirasıElliKuruş")},
        {0.75, QStringLiteral("TLirasıYetmişBeşKuruş")},
        {100, QStringLiteral("YüzTLirası")},
        {-12.50, QStringLiteral("(Eksi)OnİkiTLirasıElliKuruş")},
        {0, QStringLiteral("TLirası")},
        {0.05, QStringLiteral("TLirasıBeşKuruş")},
        {0.5, QStringLiteral("TLirasıElliKuruş")},
        {1000, QStringLiteral("BinTLirası")},
        {1000000, QStringLiteral("BirMilyonTLirası")},
        {1000000.01, QStringLiteral("BirMilyonTLirasıBirKuruş")},
        {1000000000000, QStringLiteral("BirTrilyonTLirası")},
        {100000000000000, QStringLiteral("TLirası")},
        {21.999, QStringLiteral("YirmiİkiTLirası")},
        // Rounded half away from zero on the shown value: 1,005 is 1,01 and -3,456 is -3,46.
        {1.005, QStringLiteral("BirTLirasıBirKuruş")},
        {-3.456, QStringLiteral("(Eksi)ÜçTLirasıKırkAltıKuruş")},
        // Below one unit the sign is not lost.
        {-0.5, QStringLiteral("(Eksi)TLirasıElliKuruş")},
        // Fourteen whole digits leave room for one decimal only.
        {12345678901234.56,
         QStringLiteral("OnİkiTrilyonÜçYüzKırkBeşMilyarAltıYüzYetmişSekizMilyonDokuzYüzBirBin"
                        "İkiYüzOtuzDörtTLirasıAltmışKuruş")},
    };
    // Empty names stand for the default units "TLirası" and "Kuruş".
    for (const Case& c : cases)
        EXPECT_EQ(YaziyaCevir(QString(), QString(), c.amount), c.turkish) << c.amount;

    EXPECT_EQ(IngilizceYaziyaCevir(QStringLiteral("Dollar"), QStringLiteral("Cent"), 1250.50),
              QStringLiteral("ThousandTwoHundredFiftyDollarFiftyCent"));
    EXPECT_EQ(IngilizceYaziyaCevir(QString(), QString(), 0), QStringLiteral("TLirası"));
    // no
    EXPECT_EQ(IngilizceYaziyaCevir(QString(), QString(), 1000000.25),
              QStringLiteral("OneMillionTLirasıTwentyFiveKuruş"));
    // As a double 2.3 lies slightly below its written value, and cutting off instead of rounding
    // could give 29 hundredths; 30 is expected.
    EXPECT_EQ(YaziyaCevir(QStringLiteral("Avro"), QStringLiteral("Sent"), 2.3),
              QStringLiteral("İkiAvroOtuzSent"));
}

} // namespace
