/*
 * Turns numbers into text with Turkish separators and typed text back into numbers. The two
 * fixed-decimal forms share one helper and differ only in the locale's grouping option.
 */
#include "platform/ui/number_text.h"

#include "platform/numeric/decimal_round.h"

#include <QLocale>

namespace ormo::ui {

namespace {

QString fixedNumber(double value, int decimals, QLocale::NumberOptions options) {
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    // The options are set on a copy, so one caller's grouping choice never reaches the shared
    // static locale.
    QLocale locale = turkish;
    locale.setNumberOptions(options);
    const double rounded =
        ormo::numeric::roundDecimal(value, decimals, ormo::numeric::HalfRule::AwayFromZero);
    return locale.toString(rounded, 'f', decimals);
}

} // namespace

QString groupedNumber(double value, int decimals) {
    return fixedNumber(value, decimals, QLocale::DefaultNumberOptions);
}

QString ungroupedNumber(double value, int decimals) {
    return fixedNumber(value, decimals, QLocale::OmitGroupSeparator);
}

QString plainNumber(double value) {
    // Negative zero also compares equal to 0, so it gets no minus sign.
    if (value == 0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', u',');
    return text;
}

bool parseNumber(const QString& text, double& value) {
    QString t = text.trimmed();
    if (t.isEmpty()) {
        value = 0;
        return true;
    }
    // A grouped "1.234,5" becomes "1.234.5" and is refused, but "1.500" reads as 1.5. On failure
    // the caller's value stays unchanged.
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok)
        value = v;
    return ok;
}

} // namespace ormo::ui
