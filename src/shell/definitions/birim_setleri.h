#pragma once

#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}

// The unit sets of stock cards (Stokbirim): a main unit and up to two further units, each with
// its direction ("*" or "/"), quantity and factor to the main unit. Koli = Adet * 12 is a
// second unit Koli of factor 12; Gram = Kg / 1000 one of factor 0.001.
struct BirimSeti {
    int Sirano = 0;
    QString Birim1;
    QString Birim2, Birim2ces;
    double Birim2mik = 0, Birim2kar = 0;
    QString Birim3, Birim3ces;
    double Birim3mik = 0, Birim3kar = 0;
};

// The factor of a unit after its quantity or direction changed: the quantity for "*", one over
// it for "/", the old factor while no direction is chosen, 0 for a quantity of 0.
double BirimCarpani(const QString& Yon, double Miktar, double Eski);

// Set Sirano; false when there is none.
bool BirimSetiOku(ormo::db::Connection& Baglanti, int Sirano, BirimSeti& Set);
// Every set, by main unit: what the stock card dialog offers.
std::vector<BirimSeti> BirimSetleri(ormo::db::Connection& Baglanti);

// The checks before a save, in order; the first failure's text and the unit (1 to 3) whose
// field it concerns. The names of one set are compared exactly as typed; the main unit against
// the other sets the database's way.
struct BirimSetiHatasi {
    QString Mesaj; // empty: the set may be saved
    int Birim = 0;
};
BirimSetiHatasi BirimSetiKontrol(ormo::db::Connection& Baglanti, int Mod, const BirimSeti& Set);

// Mod 1 inserts (Set.Sirano then holds the engine's key), 2 updates set Set.Sirano. The main
// unit is checked again inside the save, so two users cannot both add one; false (nothing
// written) when another set has it meanwhile.
bool BirimSetiKaydet(ormo::db::Connection& Baglanti, int Mod, BirimSeti& Set);

// A set for every main unit of the stock cards that no set has yet, with the further units of
// the card of that unit that has the lowest key; stock cards are not changed. One save; returns
// how many sets were added.
int TanimliBirimleriAktar(ormo::db::Connection& Baglanti);
