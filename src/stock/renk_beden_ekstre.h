#pragma once

#include <QString>
#include <QVariantMap>

namespace ormo::db {
class Connection;
}

// The colour/size statement of one stock card: its colour/size movements of every warehouse in
// the work table Drenkasil, with the colour codes in Dfissec and the size names in Dfistemp of
// the user's temporary database (attached to the company connection), listed and totalled under
// a colour, a size and a warehouse.

struct RenkBedenEkstreSecimi {
    int Renk = 0;  // 0: every colour
    int Beden = 0; // 0: every size
    int Depo = 0;  // 0: every warehouse
};

struct RenkBedenToplami {
    double Giren = 0, Cikan = 0, Fark = 0;
};

// Loads the card's colour/size movements into Drenkasil, each under its movement's key, and
// refills Dfissec with every colour code and Dfistemp with every size name.
void RenkBedenEkstresiHazirla(ormo::db::Connection& Baglanti, int Stsirano);

// The statement's select: every row of Drenkasil with its colour and size names, "Mevcut"
// always 0; the conditions of the choice appended with their values.
QString RenkBedenEkstresiSql(ormo::db::Connection& Baglanti, const RenkBedenEkstreSecimi& Secim,
                             QVariantMap& Degerler);
// The totals in and out of the rows the choice lists, and their difference.
RenkBedenToplami RenkBedenToplamlari(ormo::db::Connection& Baglanti,
                                     const RenkBedenEkstreSecimi& Secim);

// The ORDER BY text of a sort name (a column of the statement, any case): "TARIH" by date and
// document kind, the colour, size, quantities, account code and title, then date and kind; the
// document number and warehouse by themselves, then date. Another name orders by date.
QString RenkBedenSiralamasi(const QString& Ad);

// The colours or sizes that occur in the loaded movements, key and name, in key order: the
// select of a lookup.
QString RenkSecenekleriSql(ormo::db::Connection& Baglanti);
QString BedenSecenekleriSql(ormo::db::Connection& Baglanti);
