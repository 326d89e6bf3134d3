#pragma once

#include <QByteArray>
#include <QString>

namespace ormo::numeric {

// Numbers as every window, grid, print and export shows them, whatever the system's locale:
// "." between thousands, "," before the decimals, rounded half away from zero as the program
// rounds (1,005 shows 1,01; a value that rounds to zero shows no minus sign).
QString groupedNumber(double value, int decimals);
// The same rounded to maxDecimals, showing the decimals beyond minDecimals only where they are
// not zero (a price's ",0.00#####": 1.800,00 and 1.500,12345).
QString groupedNumber(double value, int minDecimals, int maxDecimals);
// The same without the thousands point, for the texts that have none ("1500,50").
QString ungroupedNumber(double value, int decimals);
// Up to 15 significant digits with the decimal comma, no grouping and no exponent, as typed
// ("12,5", "1500", "0,000001"); empty for a value that is not a number.
QString plainNumber(double value);
// The same digits appended to `out` with `point` before the decimals, for files that write
// numbers by the million ("1250.5", "2000000"); nothing for a value that is not a number.
void appendPlainNumber(QByteArray& out, double value, char point);
// Reads a typed number the Turkish way, whatever the system's locale: "," before the decimals,
// and "." between thousands when a "," follows ("1.250,50"); alone, "." is taken as the decimal
// point ("12.5"). False when it is not a number; an empty text reads as 0.
bool parseNumber(const QString& text, double& value);
// The digits of |value| rounded to `decimals` places as the program rounds (roundDecimal, half
// away from zero): the whole part without leading zeros and exactly `decimals` fraction digits.
void roundedDigits(double value, int decimals, QString* whole, QString* fraction);

} // namespace ormo::numeric
