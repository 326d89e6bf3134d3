#pragma once

#include <QString>

namespace ormo::report {
class Report;
}

// Loads the layout of a description into the report; false when there is none.
bool RaporYukle(ormo::report::Report& Rapor, const QString& Aciklama);
// Loads a layout file into the report; a file the engine cannot read is told, and false.
bool RaporDosyasiniYukle(ormo::report::Report& Rapor, const QString& Yol);

// The form read from the naming dialog while it is shown.
bool RaporKaydiEkle(int Raportip);
