#pragma once

#include <QDate>
#include <QDateTime>

namespace ormo::db {

// Dates are stored as the original's date-time values: days since 30 December 1899 with the
// time of day as the fraction; 0 means "no date". This pair is the only conversion.
double toSerial(const QDate& date);
double toSerial(const QDateTime& dateTime);
QDate dateFromSerial(double serial);
QDateTime dateTimeFromSerial(double serial);

} // namespace ormo::db
