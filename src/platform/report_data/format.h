#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>

namespace ormo::report {

// Values shown in Turkish form: decimal comma, thousands dot, dates dd.mm.yyyy.
//
// Number patterns follow the original's FormatFloat: "#,##0.00" gives 1.234,50; "0.###" up to
// three optional decimals; text in quotes and other characters are kept ("#,##0.00 TL"); up
// to three sections "positive;negative;zero" (an empty zero section hides zeros). Rounding is
// half away from zero on the value as shown with 15 significant digits.
//
// Date patterns: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss (mm after h is minutes).
// A number formatted with a date pattern is a stored serial date; 0 shows nothing.
//
// Without a pattern: whole numbers without decimals, others with up to 15 significant digits;
// dates as dd.mm.yyyy, date-times with hh:nn when they carry a time.
QString formatValue(const QVariant& value, const QString& pattern);

QString formatNumber(double value, const QString& pattern);

// A pattern read once and applied to many values, as formatValue applies it: a layout's field
// is printed on every row of a report.
class ValueFormat {
public:
    ValueFormat() : ValueFormat(QString()) {}
    explicit ValueFormat(const QString& pattern);
    QString operator()(const QVariant& value) const;

    struct Number; // a number pattern's sections, read

private:
    QString pattern_;
    bool date_ = false;                    // a date pattern
    bool timeOfDay_ = false;               // a date pattern that shows the time of day
    std::shared_ptr<const Number> number_; // the sections of a number pattern
};

QString formatDateTime(const QDateTime& value, const QString& pattern);
bool isDatePattern(const QString& pattern);

} // namespace ormo::report
