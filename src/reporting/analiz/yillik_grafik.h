#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace ormo::db {
class Connection;
}

// The yearly chart of a current account (kind 1: its credits and debits) or a stock card
// (kind 2: its quantities in and out), month by month, through the work tables Envtemp (in)
// and Envfiyats (out): per month a row with the month in Stharkod and the figure, rounded to
// whole units, in Miktar.

struct GrafikAyi {
    int Ay = 0;
    double Miktar = 0;
};
struct YillikGrafik {
    std::vector<GrafikAyi> Girenler; // Envtemp, by month
    std::vector<GrafikAyi> Cikanlar; // Envfiyats, by month
};

// Empties both work tables and fills them for the card and the year, then completes the months
// (EksikAylariTamamla). Durum is told each step's text.
void YillikGrafikHazirla(ormo::db::Connection& c, int Tur, int Sirano, int Yil, bool SifirAylar,
                         const std::function<void(const QString&)>& Durum = {});
// With SifirAylar every month 1 to 12 missing from a table is added with 0; otherwise a month
// present in one table and missing from the other is added there with 0, so both cover the same
// months.
void EksikAylariTamamla(ormo::db::Connection& c, bool SifirAylar);
// Both work tables as they stand.
YillikGrafik YillikGrafikOku(ormo::db::Connection& c);
