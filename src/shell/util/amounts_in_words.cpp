/*
 * Writes numbers and money amounts as words in Turkish or English, joined without blanks. A whole
 * number is cut into groups of three digits from the right, each put into words by groupWords and
 * followed by its group name. amountWords splits an amount into whole units and two decimals and
 * sends both through the same path. The language is nothing but the Words table passed along.
 */
#include "shell/util/amounts_in_words.h"

#include "platform/numeric/number_text.h"

#include "shell/util/numbers_text_dates.h"

#include <array>
#include <cmath>

namespace {

// Fourteen digits fill at most five groups, which is as many as Words names.
constexpr qint64 kLimit = 99'999'999'999'999;

struct Words {
    std::array<const char16_t*, 10> units;
    std::array<const char16_t*, 10> teens; // 10..19, index by units digit
    std::array<const char16_t*, 10> tens;
    const char16_t* hundred;
    std::array<const char16_t*, 5> groups; // none, thousand, million, milliard, trillion
    const char16_t* minus;
};

const Words kTurkish = {
    {u"", u"Bir", u"İki", u"Üç", u"Dört", u"Beş", u"Altı", u"Yedi", u"Sekiz", u"Dokuz"},
    {u"On", u"OnBir", u"Onİki", u"OnÜç", u"OnDört", u"OnBeş", u"OnAltı", u"OnYedi", u"OnSekiz",
     u"OnDokuz"},
    {u"", u"On", u"Yirmi", u"Otuz", u"Kırk", u"Elli", u"Altmış", u"Yetmiş", u"Seksen", u"Doksan"},
    u"Yüz",
    {u"", u"Bin", u"Milyon", u"Milyar", u"Trilyon"},
    u"(Eksi)"};

const Words kEnglish = {
    {u"", u"One", u"Two", u"Three", u"Four", u"Five", u"Six", u"Seven", u"Eight", u"Nine"},
    {u"Ten", u"Eleven", u"Twelwe", u"Thirteen", u"Fourteen", u"Fifteen", u"Sixteen", u"SevenTeen",
     u"EightTeen", u"NineTeen"},
    {u"", u"Ten", u"Twenty", u"Thirty", u"Forty", u"Fifty", u"Sixty", u"Seventy", u"Eigthy",
     u"Ninety"},
    u"Hundred",
    {u"", u"Thousand", u"Million", u"Billion", u"Trillion"},
    u"(Minus)"};

QString word(const char16_t* text) {
    return QString::fromUtf16(text);
}

// Only the last three digits of group count. 215 gives "İkiYüzOnBeş": the teen word first, then
// the hundreds put in front.
QString groupWords(const Words& w, qint64 group) {
    const int units = static_cast<int>(group % 10);
    const int tens = static_cast<int>(group / 10 % 10);
    const int hundreds = static_cast<int>(group / 100 % 10);
    QString text;
    // A plain 10 takes the other branch, where units is empty and tens gives "On".
    if (tens == 1 && units != 0) {
        text = word(w.teens[static_cast<size_t>(units)]);
    } else {
        text = word(w.units[static_cast<size_t>(units)]);
        if (tens != 0)
            text.prepend(word(w.tens[static_cast<size_t>(tens)]));
    }
    // One hundred is written "Yüz" alone, without "Bir" before it.
    if (hundreds == 1)
        text.prepend(word(w.hundred));
    else if (hundreds > 1)
        text.prepend(word(w.units[static_cast<size_t>(hundreds)]) + word(w.hundred));
    return text;
}

// Zero gives an empty text, since the loop never runs.
QString numberWords(const Words& w, qint64 n) {
    // The limit is tested before the sign is turned, so the smallest qint64 is never negated.
    if (n < 0)
        return word(w.minus) + (n < -kLimit ? QString() : numberWords(w, -n));
    if (n > kLimit)
        return {};
    QString text;
    qint64 rest = n;
    // 1250 is taken as 250, then 1: "İkiYüzElli" first, then "Bin" in front of it.
    for (size_t g = 0; g < w.groups.size() && rest > 0; ++g, rest /= 1000) {
        const qint64 group = rest % 1000;
        // An empty group is skipped with its name, so 1000000 gives "BirMilyon" without "Bin".
        if (group == 0)
            continue;
        if (g > 0)
            text.prepend(word(w.groups[g]));
        // "Bin", not "BirBin", for 1.000 to 1.999 only.
        if (!(g == 1 && n >= 1000 && n <= 1999))
            text.prepend(groupWords(w, group));
    }
    return text;
}

QString amountWords(const Words& w, const QString& Birim, const QString& AltBirim, double Tutar) {
    const QString unit = Birim.isEmpty() ? QStringLiteral("TLirası") : Birim;
    const QString subUnit = AltBirim.isEmpty() ? QStringLiteral("Kuruş") : AltBirim;
    const double amount = Yuvarla(2, Tutar);
    const QString text = ormo::numeric::plainNumber(amount);
    QString cents = QStringLiteral("0");
    const qsizetype separator = text.indexOf(ormo::decimalSeparator());
    if (separator >= 0) {
        cents = text.mid(separator + 1, 2);
        // 12,5 prints one decimal, which stands for 50 and not 5.
        if (cents.size() == 1)
            cents += u'0';
    }
    const double whole = std::trunc(amount);
    // The size is tested before the cast, as a double outside the range of qint64 must not be
    // converted.
    QString result = std::fabs(whole) > static_cast<double>(kLimit)
                         ? (whole < 0 ? word(w.minus) : QString())
                         : numberWords(w, static_cast<qint64>(whole));
    // A negative amount below one unit keeps its sign too.
    if (amount < 0 && whole == 0)
        result = word(w.minus);
    result += unit;
    const int centValue = cents.toInt();
    // Decimals of zero leave out the sub-unit name as well.
    if (centValue != 0)
        result += numberWords(w, centValue) + subUnit;
    return result;
}

} // namespace

QString UcHaneYazi(int Dil, qint64 Sayi) {
    return groupWords(Dil == 2 ? kEnglish : kTurkish, Sayi);
}

QString SayiYazi(qint64 Sayi) {
    return numberWords(kTurkish, Sayi);
}

QString IngilizceSayiYazi(qint64 Sayi) {
    return numberWords(kEnglish, Sayi);
}

QString YaziyaCevir(const QString& Birim, const QString& AltBirim, double Tutar) {
    return amountWords(kTurkish, Birim, AltBirim, Tutar);
}

QString IngilizceYaziyaCevir(const QString& Birim, const QString& AltBirim, double Tutar) {
    return amountWords(kEnglish, Birim, AltBirim, Tutar);
}
