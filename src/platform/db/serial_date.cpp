/*
 * Converts dates to day counts and back; an invalid date becomes 0, and 0 or a non-finite number
 * becomes an invalid date.
 */
#include "platform/db/serial_date.h"

#include <cmath>

namespace ormo::db {

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsecsPerDay = 86400000.0;
} // namespace

double toSerial(const QDate& date) {
    if (!date.isValid())
        return 0;
    return static_cast<double>(kEpoch.daysTo(date));
}

double toSerial(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return 0;
    const double day = toSerial(dateTime.date());
    return day + dateTime.time().msecsSinceStartOfDay() / kMsecsPerDay;
}

QDate dateFromSerial(double serial) {
    if (serial == 0 || !std::isfinite(serial))
        return {};
    return kEpoch.addDays(static_cast<qint64>(std::floor(serial)));
}

QDateTime dateTimeFromSerial(double serial) {
    if (serial == 0 || !std::isfinite(serial))
        return {};
    // Floor, not truncation, keeps the time of day from going negative before the epoch: -1.25 is
    // day -2 at 18:00.
    const double day = std::floor(serial);
    // Round to whole milliseconds so a stored 10:30 does not read back as 10:29:59.999.
    auto msecs = static_cast<qint64>(std::llround((serial - day) * kMsecsPerDay));
    // A fraction such as 0.999999999 rounds up to 86400000, which is no valid QTime, so it is held
    // at 23:59:59.999 of the same day.
    if (msecs >= static_cast<qint64>(kMsecsPerDay))
        msecs = static_cast<qint64>(kMsecsPerDay) - 1;
    return QDateTime(kEpoch.addDays(static_cast<qint64>(day)),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)));
}

} // namespace ormo::db
