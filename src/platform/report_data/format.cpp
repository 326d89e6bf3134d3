/*
 * Turns values into report text, by a pattern or, when that is empty, in default Turkish forms.
 * ValueFormat decides once, on construction, whether its pattern is for dates or numbers and
 * parses a number pattern then, so one object can format many values cheaply. Formatting then
 * branches on the type of the value: dates go through formatDateParts, numbers through the parsed
 * sections, where a value is rounded to digits before padding and grouping. Patterns write the
 * decimal point as "." and grouping as ",", while the output swaps them.
 */
#include "platform/report_data/format.h"

#include "platform/db/serial_date.h"
#include "platform/numeric/number_text.h"
#include "platform/report_data/expression.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <optional>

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

// Reads one section: "#,##0.00 TL" gives one required whole digit, grouping, two fixed decimals
// and the suffix " TL". Only whether a comma occurs before the point matters, not where, as groups
// are always of three.
NumberSection parseSection(const QString& p) {
    NumberSection s;
    bool seenDigit = false, inDecimals = false;
    QString pending; // literal text met after the first placeholder
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'"' || c == u'\'') {
            const int end = p.indexOf(c, i + 1);
            // An unclosed quote runs to the end of the pattern.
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
                // A 0 also makes the decimals before it required: "0.0#" shows one or two, "0.#0"
                // always two.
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

// The digits of |value| as a section rounds them.
struct Digits {
    QString whole, fraction;
};

Digits digitsFor(const NumberSection& s, double value) {
    Digits d;
    roundedDigits(value, s.maxDecimals, &d.whole, &d.fraction);
    return d;
}

// Takes the digits by value because it edits them, which leaves the caller's rounded copy intact.
QString applySection(const NumberSection& s, Digits d) {
    QString& whole = d.whole;
    QString& fraction = d.fraction;
    // Drops optional zeros only: 1.50 under "0.0#" becomes "1,5", under "0.00" it stays "1,50".
    while (fraction.size() > s.minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    // Without a required whole digit a lone zero disappears, so 0.5 under "#.##" shows as ",5".
    if (whole == QLatin1String("0") && s.minWhole == 0)
        whole.clear();
    while (whole.size() < s.minWhole)
        whole.prepend(u'0');
    // Runs after the padding, so added zeros are grouped too: 7 under "0,000" is "0.007". Working
    // from the right keeps the positions still to come valid: 1234567 gets its dots at 4, then at
    // 1.
    if (s.grouping)
        for (int i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, u'.');
    QString out = s.prefix + whole;
    if (!fraction.isEmpty())
        out += u',' + fraction;
    return out + s.suffix;
}

QString applySection(const NumberSection& s, double value) {
    return applySection(s, digitsFor(s, value));
}

// Judges the rounded digits and not the value, so 0.004 with two decimals counts as zero.
bool isZeroShown(const Digits& d) {
    return d.whole.count(u'0') == d.whole.size() && d.fraction.count(u'0') == d.fraction.size();
}

// Counts the same letter in either case, so "Dd" is one run. The result is at least 1, which keeps
// the callers' loops moving.
int runLength(const QString& p, int i) {
    int n = 1;
    while (i + n < p.size() && p[i + n].toLower() == p[i].toLower())
        ++n;
    return n;
}

// Two digits with a leading zero.
void appendTwo(QString& out, int v) {
    // Builds the usual values directly; a negative or larger one goes through the general
    // formatting, which keeps its sign or extra digits.
    if (v >= 0 && v < 100) {
        out += QChar(u'0' + v / 10);
        out += QChar(u'0' + v % 10);
    } else {
        out += QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    }
}

// Replaces each run of a pattern letter by its date part, the run length choosing the form: d is
// 7, dd is 07, ddd and dddd are the Turkish day names. Other characters are copied.
QString formatDateParts(const QDate& d, const QTime& t, const QString& p) {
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
        const auto number = [&](int v) {
            if (n == 1)
                out += QString::number(v);
            else
                appendTwo(out, v);
        };
        bool token = true;
        if (lc == u'd') {
            // One or two m's right after an hour mean minutes, so in "dd.mm.yyyy hh:mm" the first
            // is the month and the second the minutes. "n" means minutes anywhere.
            if (n <= 2)
                number(d.day());
            else
                out += QLocale(QLocale::Turkish)
                           .dayName(d.dayOfWeek(),
                                    n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        } else if (lc == u'm' && afterHour && n <= 2) {
            number(t.minute());
        } else if (lc == u'm') {
            if (n <= 2)
                number(d.month());
            else
                out +=
                    QLocale(QLocale::Turkish)
                        .monthName(d.month(), n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        } else if (lc == u'y') {
            if (n <= 2)
                appendTwo(out, d.year() % 100);
            else
                out += QString::number(d.year());
        } else if (lc == u'h') {
            number(t.hour());
        } else if (lc == u'n') {
            number(t.minute());
        } else if (lc == u's') {
            number(t.second());
        } else {
            out += QString(n, c);
            token = false;
        }
        // Separators leave the flag alone, so the colon in "hh:mm" does not break the link to the
        // hour; any other date or time letter ends it.
        if (token)
            afterHour = lc == u'h';
        i += n;
    }
    return out;
}

// Whether a date pattern prints the time of day, read as formatDateParts reads it (a minute's
// "m" follows an hour's "h").
bool showsTimeOfDay(const QString& p) {
    for (int i = 0; i < p.size();) {
        const QChar c = p[i];
        if (c == u'"' || c == u'\'') {
            const int end = p.indexOf(c, i + 1);
            i = end < 0 ? p.size() : end + 1;
            continue;
        }
        const QChar lc = c.toLower();
        // "m" needs no test: it means minutes only after an "h", which has already answered yes.
        if (lc == u'h' || lc == u'n' || lc == u's')
            return true;
        i += runLength(p, i);
    }
    return false;
}

} // namespace

// A number pattern's sections: "positive;negative;zero".
struct ValueFormat::Number {
    explicit Number(const QString& pattern) {
        const QStringList sections = pattern.split(u';');
        pos = parseSection(sections[0]);
        // An empty negative section counts as not given, so negatives fall back to the positive
        // section with a minus sign.
        if (sections.size() > 1 && !sections[1].isEmpty())
            neg = parseSection(sections[1]);
        // A third section that is present but empty, as in "0;-0;", hides zeros; with no third
        // section, zero prints like a positive number.
        zeroGiven = sections.size() > 2;
        zeroHidden = zeroGiven && sections[2].isEmpty();
        if (zeroGiven && !zeroHidden)
            zero = parseSection(sections[2]);
    }

    QString operator()(double value) const {
        // |value| rounded once: whether it shows as zero and, mostly, what it shows.
        std::optional<Digits> shown;
        const auto digits = [&]() -> const Digits& {
            if (!shown)
                shown = digitsFor(pos, value);
            return *shown;
        };
        // Comes before the sign test, so a small negative that rounds to zero also uses the zero
        // section. The positive section's decimals decide: 0.4 under "0;-0;yok" prints "yok".
        if (zeroGiven && isZeroShown(digits()))
            return zeroHidden ? QString() : applySection(*zero, 0);
        if (value < 0) {
            // The negative section gets the value without its sign and supplies its own mark: -5
            // under "0.00;(0.00)" prints "(5,00)".
            if (neg)
                return applySection(*neg, -value);
            // Keeps a minus sign off a value that rounds away: -0.004 under "0.00" is "0,00".
            if (isZeroShown(digits()))
                return applySection(pos, 0);
            return u'-' + applySection(pos, digits());
        }
        return applySection(pos, digits());
    }

    NumberSection pos;
    std::optional<NumberSection> neg, zero;
    bool zeroGiven = false;
    bool zeroHidden = false;
};

// A 0 or # anywhere, even inside quotes, makes it a number pattern. Otherwise one unquoted date or
// time letter is enough, so fixed words in a date pattern belong in quotes.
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
    return ValueFormat::Number(pattern)(value);
}

QString formatDateTime(const QDateTime& dt, const QString& p) {
    if (!dt.isValid())
        return {};
    return formatDateParts(dt.date(), dt.time(), p);
}

// timeOfDay_ reads date_, so date_ has to be declared before it in the class. number_ stays null
// for an empty or date pattern, which the call operator tests; copies share the parsed sections.
ValueFormat::ValueFormat(const QString& pattern)
    : pattern_(pattern), date_(isDatePattern(pattern)),
      timeOfDay_(date_ && showsTimeOfDay(pattern)) {
    if (!date_ && !pattern.isEmpty())
        number_ = std::make_shared<const Number>(pattern);
}

// The order of the type tests matters: dates and bools are settled before the pattern kind is
// looked at, so a number pattern leaves them in their default forms.
QString ValueFormat::operator()(const QVariant& value) const {
    if (!value.isValid() || value.isNull())
        return {};
    const int type = value.typeId();
    if (type == QMetaType::QDate && !timeOfDay_) {
        // A day printed without its time of day is printed from the day alone, its start
        // (midnight, or the hour a clock change leaves) not looked up. A day beyond the years
        // a date-time holds goes the long way, which prints nothing.
        const QDate d = value.toDate();
        if (d.isValid() && std::abs(d.year()) < 100000)
            return formatDateParts(d, QTime(0, 0), date_ ? pattern_ : QStringLiteral("dd.mm.yyyy"));
    }
    if (type == QMetaType::QDate || type == QMetaType::QDateTime) {
        const QDateTime dt =
            type == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
        if (!dt.isValid())
            return {};
        if (date_)
            return formatDateTime(dt, pattern_);
        // With no date pattern, a date-time at exactly midnight is shown as a day alone.
        const bool withTime = type == QMetaType::QDateTime && dt.time() != QTime(0, 0);
        return formatDateTime(dt, withTime ? QStringLiteral("dd.mm.yyyy hh:nn")
                                           : QStringLiteral("dd.mm.yyyy"));
    }
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    if (date_) {
        if (isNumber(value)) {
            const double serial = value.toDouble();
            // Under a date pattern a number is read as a serial date, and 0 stands for no date and
            // prints nothing.
            return serial == 0 ? QString()
                               : formatDateTime(db::dateTimeFromSerial(serial), pattern_);
        }
        return value.toString();
    }
    if (isNumber(value))
        return number_ ? (*number_)(value.toDouble()) : plainNumber(value.toDouble());
    if (number_) {
        // A number held as text (a computed column of some engines) is formatted as a number.
        bool ok = false;
        // Accepts only the plain form with a decimal point: "1234.5" is formatted, while
        // "1.234,56" and ordinary words come back unchanged.
        const double d = value.toString().toDouble(&ok);
        if (ok)
            return (*number_)(d);
    }
    return value.toString();
}

// Parses the pattern on every call; for many values with one pattern, keep a ValueFormat instead.
QString formatValue(const QVariant& value, const QString& pattern) {
    return ValueFormat(pattern)(value);
}

} // namespace ormo::report
