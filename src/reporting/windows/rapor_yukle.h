#pragma once

#include <QString>

class QWidget;

namespace ormo::report {
class Report;
}

// Loads the layout of a description into the report; false when there is none.
bool RaporYukle(ormo::report::Report& Rapor, const QString& Aciklama);
// Loads a layout file into the report; a file the engine cannot read is told, and false.
bool RaporDosyasiniYukle(ormo::report::Report& Rapor, const QString& Yol);
// The prepared report previewed, or with Tasarla opened in the designer, over Pencere; an error
// of the engine is told with the help context Yardim.
void RaporuAc(ormo::report::Report& Rapor, QWidget* Pencere, bool Tasarla, int Yardim = 10001);

// The form read from the naming dialog while it is shown.
bool RaporKaydiEkle(int Raportip);
