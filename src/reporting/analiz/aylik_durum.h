#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace ormo::db {
class Connection;
}

// The monthly in and out of one stock card (kind 1), current account (2) or bank account (3)
// over a calendar year. Balances start from 0 in January: nothing before the year is carried.

struct AylikSatir {
    double Giren = 0;
    double GirenTutar = 0; // stock cards only
    double Cikan = 0;
    double CikanTutar = 0; // stock cards only
    double Bakiye = 0;     // "Mevcut" of a stock card
};
using AylikDurum = std::array<AylikSatir, 12>;

// A card of a kind: its key, the code its kind steps through the cards by (Stokkod, Carikod,
// Bankakod) and the two labels the window shows (code and name; a bank's name and number).
struct AylikKart {
    int Sirano = 0;
    QString Sira;
    QString Kod;
    QString Ad;
};

// Stock card: the quantities and amounts of its movements in and out per month; Crsirano
// other than 0 counts only the movements carrying that account.
AylikDurum AylikDurumStok(ormo::db::Connection& c, int Stsirano, int Yil, int Crsirano);
// Current account: its credits ("Giren") and debits ("Çıkan") per month.
AylikDurum AylikDurumCari(ormo::db::Connection& c, int Crsirano, int Yil);
// Bank account: its money in and out per month in local currency; Ay is told each month
// (1 to 12) as its sums are placed, both read for the whole year at once.
AylikDurum AylikDurumBanka(ormo::db::Connection& c, int Sirano, int Yil,
                           const std::function<void(int Ay)>& Ay = {});

// How the cards of a list are stepped through: the table, its key, the code of the order and
// the two labels (code and name; a bank's name and number).
struct KartSirasi {
    const char* Tablo;
    const char* Anahtar;
    const char* Sira;
    const char* Kod;
    const char* Ad;
};
// The grid's kinds: stock cards by Stokkod, accounts by Carikod, banks by Bankakod.
const KartSirasi& AylikKartSirasi(int Tur);

// The card of the list with that key; nothing when there is none.
std::optional<AylikKart> KartOku(ormo::db::Connection& c, const KartSirasi& Liste, int Sirano);
// The card before (Yon -1) or after (+1) the given one in the list's order, the key breaking
// ties; the same card at either end. One indexed read, whatever the list's size.
AylikKart KomsuKart(ormo::db::Connection& c, const KartSirasi& Liste, const AylikKart& Kart,
                    int Yon);

// The current accounts that occur on the stock card's movements, by title: (key, title).
std::vector<std::pair<int, QString>> StokHareketCarileri(ormo::db::Connection& c, int Stsirano);
