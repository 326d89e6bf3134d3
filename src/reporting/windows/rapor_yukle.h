#pragma once

#include <QString>

namespace ormo::report {
class Report;
}

// Loads the layout of a description into the report; false when there is none.
bool RaporYukle(ormo::report::Report& Rapor, const QString& Aciklama);

// The form read from the naming dialog while it is shown.
bool RaporKaydiEkle(int Raportip);
