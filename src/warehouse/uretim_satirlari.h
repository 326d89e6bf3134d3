#pragma once

#include "warehouse/uretim_data.h"

#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}

// The lines of the work order being entered, in the work table Duretsat of the seat's work
// database: Tip 1 inputs, 2 outputs; Durum 1 generated from the recipe, 2 read from the order.
// A line is addressed by its Satirno: the recipe's line number on a generated line, the stored
// line's key on a read one (the two kinds never stand in the table together).

// Empties the table; an edit or an inspection (Mod 2, 4) takes the stored lines of the order,
// each with its card's code and name and its quantity per unit produced.
void UretimSatirlariYukle(ormo::db::Connection& Baglanti, const UrfbasKaydi& Emir, int Mod);
// Whether the table holds any line.
bool UretimSatiriVar(ormo::db::Connection& Baglanti);
// The lines of recipe Recete for Miktar units, when the table holds none: the recipe's input
// and output lines (not its expenses) in the cards' code order, each at the net unit price of
// its card's latest incoming movement with one (0 without). With exactly one output its unit
// cost is the total planned input cost over its planned quantity (an output planned at 0 keeps
// its price). Returns whether lines were generated.
bool GirdiCiktiYarat(ormo::db::Connection& Baglanti, int Recete, double Miktar);
// Another quantity produced: every line's used and planned quantity is its quantity per unit
// times Miktar; the unit costs stay.
void UretimMiktariUygula(ormo::db::Connection& Baglanti, double Miktar);
// A line's unit cost and used quantity as typed into the grid.
void UretimSatiriYaz(ormo::db::Connection& Baglanti, int Satirno, double Fiyat, double Miktar);
// Topgirmik: the used quantity of the raw-material inputs; Topcikmik: of the finished-product
// outputs.
void UretimToplamlari(ormo::db::Connection& Baglanti, double& Topgirmik, double& Topcikmik);
// The grid's select over the lines of Tip, in line order.
QString UretimSatirlariSorgusu(ormo::db::Connection& Baglanti, int Tip);
// The lines as the work-order writer takes them (Satirmodu 2 for a stored line, 1 for a
// generated one), in line order.
std::vector<UrfsatKaydi> UretimCalismaSatirlari(ormo::db::Connection& Baglanti);

// The same lines as GirdiCiktiYarat makes, for a save without the work table (the demo).
std::vector<UrfsatKaydi> ReceteUretimSatirlari(ormo::db::Connection& Baglanti, int Recete,
                                               double Miktar);
