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

// The layout the user chooses for printing from the catalogue of kind RaporTipi, loaded into
// the report; false when none was chosen or it did not load.
bool KatalogdanRaporYukle(QWidget* Parent, int RaporTipi, ormo::report::Report& Rapor);
// A filled report previewed, or opened in the designer (Tasarla); what the engine cannot lay
// out is told with the help code.
void RaporuAc(ormo::report::Report& Rapor, bool Tasarla, QWidget* Parent, int YardimKodu = 10001);

// The form read from the naming dialog while it is shown.
bool RaporKaydiEkle(int Raportip);
