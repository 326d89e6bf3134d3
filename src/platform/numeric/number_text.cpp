/*
 * Turns doubles into number text with a decimal comma and reads such text back, independent of the
 * system's locale. The grouped and ungrouped forms are built by fixedNumber on the digits from
 * roundedDigits, so they share one rounding rule. plainNumber instead goes through
 * appendPlainNumber, which writes the value's own digits and trims them.
 */
#include "platform/numeric/number_text.h"

#include "platform/numeric/decimal_round.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ormo::numeric {

namespace {

QString fixedNumber(double value, int decimals, bool grouped) {
    QString whole, fraction;
    roundedDigits(value, decimals, &whole, &fraction);
    // Going from the right keeps the remaining positions valid: "1234567" gets a point at 4, then
    // at 1, and becomes "1.234.567".
    if (grouped)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, u'.');
    // Looks at the rounded digits, not the value, so -0.004 at 2 places gives "0,00" without a
    // sign.
    const bool zero = whole.count(u'0') + whole.count(u'.') == whole.size() &&
                      fraction.count(u'0') == fraction.size();
    QString out = value < 0 && !zero ? QStringLiteral("-") + whole : whole;
    if (decimals > 0)
        out += u',' + fraction;
    return out;
}

} // namespace

void roundedDigits(double value, int decimals, QString* whole, QString* fraction) {
    const int places = decimals < 0 ? 0 : decimals;
    const double rounded = roundDecimal(std::fabs(value), places, HalfRule::AwayFromZero);
    const QString text = QString::number(rounded, 'f', places);
    const qsizetype point = text.indexOf(u'.');
    *whole = point < 0 ? text : text.left(point);
    *fraction = places > 0 && point >= 0 ? text.mid(point + 1) : QString();
}

QString groupedNumber(double value, int decimals) {
    return fixedNumber(value, decimals, true);
}

QString groupedNumber(double value, int minDecimals, int maxDecimals) {
    QString out = fixedNumber(value, maxDecimals, true);
    if (maxDecimals <= 0)
        return out;
    // 1800 with 2 to 7 decimals starts as "1.800,0000000"; the comma is at 5, so least is 8 and
    // trimming stops at "1.800,00".
    const qsizetype least = out.indexOf(u',') + 1 + qMax(0, minDecimals);
    while (out.size() > least && out.endsWith(u'0'))
        out.chop(1);
    if (out.endsWith(u','))
        out.chop(1);
    return out;
}

QString ungroupedNumber(double value, int decimals) {
    return fixedNumber(value, decimals, false);
}

QString plainNumber(double value) {
    QByteArray text;
    appendPlainNumber(text, value, ',');
    return QString::fromLatin1(text);
}

void appendPlainNumber(QByteArray& out, double value, char point) {
    if (std::isnan(value) || std::isinf(value))
        return;
    char text[64];
    char* const end = text + sizeof text;
    char* last;
    // Whole values in this range fit a qint64 exactly and need no trimming; the zeros of 1500 must
    // stay.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        last = std::to_chars(text, end, static_cast<qint64>(value)).ptr;
    } else {
        last = std::to_chars(text, end, value, std::chars_format::general, 15).ptr;
        // The general form writes 0.000001 as "1e-06"; the fixed form with 6 places gives
        // "0.000001" instead.
        if (std::find(text, last, 'e') != last)
            last = std::to_chars(text, end, value, std::chars_format::fixed, 6).ptr;
        if (std::find(text, last, '.') != last) {
            while (last[-1] == '0')
                --last;
            if (last[-1] == '.')
                --last;
        }
    }
    // -0.0000001 becomes "-0.000000" and is trimmed to "-0", which must not keep its sign.
    if (last - text == 2 && text[0] == '-' && text[1] == '0')
        last = std::copy_n("0", 1, text);
    std::replace(text, last, '.', point);
    out.append(text, last - text);
}

bool parseNumber(const QString& text, double& value) {
    QString t = text.trimmed();
    if (t.isEmpty()) {
        value = 0;
        return true;
    }
    if (t.contains(u','))
        t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    // QString::toDouble reads the C form, never the system's locale.
    const double v = t.toDouble(&ok);
    // On a failed read the caller's value stays as it was.
    if (ok)
        value = v;
    return ok;
}

} // namespace ormo::numeric
