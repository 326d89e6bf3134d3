#pragma once

#include <QString>

// The user's rights field of the appraisal windows.
inline const QString DegerlemeYetkiAlani = QStringLiteral("Degerleme");

// Right `Sira` (1-based) of the logged-in user's Degerleme field, asked without a message.
// Every position needs the character "1": a rights text too short for a position grants
// nothing there, also for the export, map export and invoice cancelling positions.
bool DegerlemeYetkisi(int Sira);
