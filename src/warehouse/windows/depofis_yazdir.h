#pragma once

class QWidget;

namespace ormo::db {
class Connection;
}
namespace ormo::report {
class DocumentReport;
}

// The two documents of a warehouse transfer, on the layouts "Raporlar/Depofis.rep" and
// "Raporlar/Depoirs.rep" (the program's own are written when missing).

// The transfer Sirano with its amount Tutar in words (YAZIYLA) and its key (DPHFISN); false
// after the message when the layout cannot be read.
bool DepofisBelgesiHazirla(ormo::report::DocumentReport& Belge, int Sirano, double Tutar);
// The whole stock of warehouse Depono as a delivery note: every card with more than 0 there, at
// its Fiyat4, into the work table Dplasiyer; the total (Tutar, YAZIYLA) and the warehouse's name
// and address (ACIKLAMA1, ACIKLAMA2). False after the message when the layout cannot be read.
bool DepoIrsaliyesiHazirla(ormo::db::Connection& Baglanti, ormo::report::DocumentReport& Belge,
                           int Depono);

// Previews a prepared document; an error of the layout's data is shown.
void DepofisBelgesiGoster(ormo::report::DocumentReport& Belge, QWidget* Pencere);
