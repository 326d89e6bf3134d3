#pragma once

#include <QString>

namespace ormo::ui {

// Numbers as the windows show them: "." between thousands, "," before the decimals, rounded
// half away from zero as the program rounds (1,005 shows 1,01; a value that rounds to zero
// shows no minus sign).
QString groupedNumber(double value, int decimals);
// The same without the thousands point, for the texts that have none ("1500,50").
QString ungroupedNumber(double value, int decimals);
// Up to 15 significant digits with the decimal comma and no grouping, as typed.
QString plainNumber(double value);
// Reads a typed number: "," or "." before the decimals, no grouping. False when it is not one;
// an empty text reads as 0.
bool parseNumber(const QString& text, double& value);

} // namespace ormo::ui
