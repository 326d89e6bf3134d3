#pragma once

#include <QString>

namespace ormo::db {
class Query;
}

// The user's rights field of the appraisal windows.
inline const QString DegerlemeYetkiAlani = QStringLiteral("Degerleme");

// Right `Sira` (1-based) of the logged-in user's Degerleme field, asked without a message;
// Kullanicilar is the user query of the general database (the data module's K_Users).
// Every position needs the character "1": a rights text too short for a position grants
// nothing there, also for the export, map export and invoice cancelling positions.
bool DegerlemeYetkisi(int Sira, ormo::db::Query& Kullanicilar);
