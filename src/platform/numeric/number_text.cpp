#include "platform/numeric/number_text.h"

#include "platform/numeric/decimal_round.h"

#include <cmath>

namespace ormo::numeric {

namespace {

QString fixedNumber(double value, int decimals, bool grouped) {
    QString whole, fraction;
    roundedDigits(value, decimals, &whole, &fraction);
    if (grouped)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, u'.');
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
    *whole = text.section(u'.', 0, 0);
    *fraction = places > 0 ? text.section(u'.', 1) : QString();
}

QString groupedNumber(double value, int decimals) {
    return fixedNumber(value, decimals, true);
}

QString groupedNumber(double value, int minDecimals, int maxDecimals) {
    QString out = fixedNumber(value, maxDecimals, true);
    if (maxDecimals <= 0)
        return out;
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
    if (std::isnan(value) || std::isinf(value))
        return {};
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    QString s = QString::number(value, 'g', 15);
    if (s.contains(u'e'))
        s = QString::number(value, 'f', 6);
    if (s.contains(u'.'))
        while (s.endsWith(u'0'))
            s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s.replace(u'.', u',');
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
    if (ok)
        value = v;
    return ok;
}

} // namespace ormo::numeric
