#pragma once

#include "ledger/mali_tablo.h"

#include <vector>

namespace ormo::db {
class Connection;
}

// The details of the statement row being edited, held in the seat's work table DMalitabtanim
// of the company connection while the row dialog is open.

// Empties the work table and writes the details given.
void MaliTabloTaslagiDoldur(ormo::db::Connection& Sirket,
                            const std::vector<MaliTabloAyrintisi>& Ayrintilar);
// A detail after the last one (Satirno the highest + 1, sign and balance kind left empty).
void MaliTabloTaslaginaEkle(ormo::db::Connection& Sirket, const QString& Kod,
                            const QString& Aciklama, int Ayrtip);
// The details in their order.
std::vector<MaliTabloAyrintisi> MaliTabloTaslagi(ormo::db::Connection& Sirket);
// The select of the work table a grid shows.
QString MaliTabloTaslakSecimi(const ormo::db::Connection& Sirket);
