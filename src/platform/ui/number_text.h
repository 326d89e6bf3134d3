#pragma once

#include <QString>

namespace ormo::ui {

// Numbers as the windows show them: "." between thousands, "," before the decimals.
QString groupedNumber(double value, int decimals);
// Up to 15 significant digits with the decimal comma and no grouping, as typed.
QString plainNumber(double value);
// Reads a typed number: "," or "." before the decimals, no grouping. False when it is not one;
// an empty text reads as 0.
bool parseNumber(const QString& text, double& value);

} // namespace ormo::ui
