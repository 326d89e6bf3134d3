#include "platform/report_data/format.h"

#include "platform/db/serial_date.h"
#include "platform/numeric/number_text.h"
#include "platform/report_data/expression.h"

#include <QLocale>
#include <QStringList>

namespace ormo::report {

using ormo::numeric::plainNumber;
using ormo::numeric::roundedDigits;

namespace {

struct NumberSection {
    QString prefix, suffix;
    int minWhole = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

NumberSection parseSection(const QString& p) {
    NumberSection s;
    bool seenDigit = false, inDecimals = false;
    QString pending; // literal text met after the first placeholder
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'"' || c == u'\'') {
            const int end = p.indexOf(c, i + 1);
            const QString lit = p.mid(i + 1, (end < 0 ? p.size() : end) - i - 1);
            (seenDigit ? pending : s.prefix) += lit;
            i = end < 0 ? p.size() : end;
            continue;
        }
        if (c == u'0' || c == u'#') {
            seenDigit = true;
            pending.clear(); // literals between placeholders are dropped
            if (inDecimals) {
                ++s.maxDecimals;
                if (c == u'0')
                    s.minDecimals = s.maxDecimals;
            } else if (c == u'0') {
                ++s.minWhole;
            }
            continue;
        }
        if (c == u'.' && !inDecimals) {
            inDecimals = true;
            seenDigit = true;
            continue;
        }
        if (c == u',' && !inDecimals) {
            s.grouping = true;
            continue;
        }
        (seenDigit ? pending : s.prefix) += c;
    }
    s.suffix = pending;
    return s;
}

QString applySection(const NumberSection& s, double value) {
    QString whole, fraction;
    roundedDigits(value, s.maxDecimals, &whole, &fraction);
    while (fraction.size() > s.minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (whole == QLatin1String("0") && s.minWhole == 0)
        whole.clear();
    while (whole.size() < s.minWhole)
        whole.prepend(u'0');
    if (s.grouping)
        for (int i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, u'.');
    QString out = s.prefix + whole;
    if (!fraction.isEmpty())
        out += u',' + fraction;
    return out + s.suffix;
}

bool isZeroShown(double value, const NumberSection& s) {
    QString whole, fraction;
    roundedDigits(value, s.maxDecimals, &whole, &fraction);
    return whole.count(u'0') == whole.size() && fraction.count(u'0') == fraction.size();
}

int runLength(const QString& p, int i) {
    int n = 1;
    while (i + n < p.size() && p[i + n].toLower() == p[i].toLower())
        ++n;
    return n;
}

} // namespace

bool isDatePattern(const QString& pattern) {
    if (pattern.isEmpty() || pattern.contains(u'0') || pattern.contains(u'#'))
        return false;
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == u'"' || c == u'\'')
            quoted = !quoted;
        else if (!quoted && QStringLiteral("dmyhns").contains(c.toLower()))
            return true;
    }
    return false;
}

QString formatNumber(double value, const QString& pattern) {
    if (pattern.isEmpty())
        return plainNumber(value);
    const QStringList sections = pattern.split(u';');
    const NumberSection pos = parseSection(sections[0]);
    if (sections.size() > 2 && isZeroShown(value, pos))
        return sections[2].isEmpty() ? QString() : applySection(parseSection(sections[2]), 0);
    if (value < 0) {
        if (sections.size() > 1 && !sections[1].isEmpty())
            return applySection(parseSection(sections[1]), -value);
        if (isZeroShown(value, pos))
            return applySection(pos, 0);
        return u'-' + applySection(pos, -value);
    }
    return applySection(pos, value);
}

QString formatDateTime(const QDateTime& dt, const QString& p) {
    if (!dt.isValid())
        return {};
    const QLocale tr(QLocale::Turkish);
    const QDate d = dt.date();
    const QTime t = dt.time();
    QString out;
    bool afterHour = false;
    for (int i = 0; i < p.size();) {
        const QChar c = p[i];
        if (c == u'"' || c == u'\'') {
            const int end = p.indexOf(c, i + 1);
            out += p.mid(i + 1, (end < 0 ? p.size() : end) - i - 1);
            i = end < 0 ? p.size() : end + 1;
            continue;
        }
        const QChar lc = c.toLower();
        const int n = runLength(p, i);
        auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
        bool token = true;
        if (lc == u'd') {
            out += n == 1   ? QString::number(d.day())
                   : n == 2 ? two(d.day())
                   : n == 3 ? tr.dayName(d.dayOfWeek(), QLocale::ShortFormat)
                            : tr.dayName(d.dayOfWeek());
        } else if (lc == u'm' && afterHour && n <= 2) {
            out += n == 1 ? QString::number(t.minute()) : two(t.minute());
        } else if (lc == u'm') {
            out += n == 1   ? QString::number(d.month())
                   : n == 2 ? two(d.month())
                   : n == 3 ? tr.monthName(d.month(), QLocale::ShortFormat)
                            : tr.monthName(d.month());
        } else if (lc == u'y') {
            out += n <= 2 ? two(d.year() % 100) : QString::number(d.year());
        } else if (lc == u'h') {
            out += n == 1 ? QString::number(t.hour()) : two(t.hour());
        } else if (lc == u'n') {
            out += n == 1 ? QString::number(t.minute()) : two(t.minute());
        } else if (lc == u's') {
            out += n == 1 ? QString::number(t.second()) : two(t.second());
        } else {
            out += QString(n, c);
            token = false;
        }
        if (token)
            afterHour = lc == u'h';
        i += n;
    }
    return out;
}

QString formatValue(const QVariant& value, const QString& pattern) {
    if (!value.isValid() || value.isNull())
        return {};
    const int type = value.typeId();
    if (type == QMetaType::QDate || type == QMetaType::QDateTime) {
        const QDateTime dt =
            type == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
        if (!dt.isValid())
            return {};
        if (isDatePattern(pattern))
            return formatDateTime(dt, pattern);
        const bool withTime = type == QMetaType::QDateTime && dt.time() != QTime(0, 0);
        return formatDateTime(dt, withTime ? QStringLiteral("dd.mm.yyyy hh:nn")
                                           : QStringLiteral("dd.mm.yyyy"));
    }
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    if (isDatePattern(pattern)) {
        if (isNumber(value)) {
            const double serial = value.toDouble();
            return serial == 0 ? QString()
                               : formatDateTime(db::dateTimeFromSerial(serial), pattern);
        }
        return value.toString();
    }
    if (isNumber(value))
        return formatNumber(value.toDouble(), pattern);
    if (!pattern.isEmpty()) {
        // A number held as text (a computed column of some engines) is formatted as a number.
        bool ok = false;
        const double d = value.toString().toDouble(&ok);
        if (ok)
            return formatNumber(d, pattern);
    }
    return value.toString();
}

} // namespace ormo::report
