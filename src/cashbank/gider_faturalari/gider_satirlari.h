#pragma once

#include "cashbank/gider_faturalari/gider_faturasi.h"

namespace ormo::db {
class Connection;
}

// The lines of the expense invoice being edited, in the work table Dfatsatir of the attached
// work database. A line is addressed by the work table's own key Sirano.

// Empties the table; with Sirano not 0 copies the invoice's stored lines into it (those whose
// expense type still exists), marked loaded (Dfdegismis 2) or, for a copy, new (0).
void GiderSatirlariYukle(ormo::db::Connection& Baglanti, int Sirano, int Tip, bool Kopya);
// An empty new line after the last one.
void GiderSatiriEkle(ormo::db::Connection& Baglanti);
// The columns the dialog edits, for the line Sirano.
struct GiderSatirDegerleri {
    int Sirano = 0;
    int Dfstsirano = 0;
    QString Dfstokkod, Dfstokadi, Dfaciklama;
    double Dfaratutar = 0, Dfiskoran = 0, Dfisktutar = 0, Dfkdvoran = 0, Dfkdvtutar = 0,
           Dftutar = 0;
};
void GiderSatiriYaz(ormo::db::Connection& Baglanti, const GiderSatirDegerleri& Satir);
// A loaded line is marked removed for the save; a new one goes at once.
void GiderSatiriSil(ormo::db::Connection& Baglanti, int Sirano, bool Kayitli);

struct GiderSatirToplami {
    double Aratoplam = 0, Isktop = 0, Kdvtop = 0, Toplam = 0;
};
GiderSatirToplami GiderSatirToplamlari(ormo::db::Connection& Baglanti);
// Every line as the save takes them.
std::vector<GiderSatiri> GiderSatirlariOku(ormo::db::Connection& Baglanti);
