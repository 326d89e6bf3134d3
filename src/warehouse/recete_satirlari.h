#pragma once

#include "warehouse/uretim_data.h"

#include <vector>

namespace ormo::db {
class Connection;
}

// The lines of the recipe being edited, in the work table DsUretRecete of the seat's work
// database. A line is addressed by its Satirno, which no two lines share (a new line takes the
// highest number so far, removed lines included, plus one). Durum 1 new, 2 changed, 3 stored
// and unchanged, 9 removed.

// One line as the save takes it: Sirano the stored line's key (0 for a new one), Stsirano the
// card or, on an expense line, the expense type.
struct ReceteCalismaSatiri {
    int Sirano = 0;
    int Satirno = 0;
    int Stsirano = 0;
    QString Aciklama;
    double Miktar = 0;
    int Tur = 0;
    int Urcins = 0;
    int Durum = 0;
};

// "Girdi", "Çıktı" or "Gider" for line kinds 1, 2, 3.
QString ReceteSatirTuru(int Tur);

// Empties the table; with USirano not 0 copies the recipe's stored lines into it, stock lines
// and then expense lines (those whose card or expense type still exists), marked stored (3)
// or, for a copy, new (1, without their keys).
void ReceteSatirlariYukle(ormo::db::Connection& Baglanti, int USirano, bool Kopya);
// A new line (Satirmodu 1) goes after the highest number; a changed one (2) rewrites the line
// Satirno and becomes changed unless it is new. Aciklama is left as the line has it. Returns the
// line's number.
int ReceteSatiriUygula(ormo::db::Connection& Baglanti, const UretsatKaydi& Satir, int Satirno = 0);
// The line as the line dialog opens it.
UretsatKaydi ReceteSatiriOku(ormo::db::Connection& Baglanti, int Satirno);
// Marked removed for the save.
void ReceteSatiriSil(ormo::db::Connection& Baglanti, int Satirno);
// Every line, removed ones included, in line order.
std::vector<ReceteCalismaSatiri> ReceteSatirlariOku(ormo::db::Connection& Baglanti);
// The grid's select over the lines that are not removed, in line order (K_Ursatir).
QString ReceteSatirlariSorgusu(ormo::db::Connection& Baglanti);
