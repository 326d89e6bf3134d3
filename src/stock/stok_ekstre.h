#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace ormo::db {
class Connection;
}

// The statement of one stock card: its movements of a period, in and out in the base unit, after
// an opening row of what came before, in the work table DStokekstre of the user's temporary
// database (attached to the company connection).

struct StokEkstreKosulu {
    int Stsirano = 0;
    QDate Bastar, Bittar;
    bool Devir = true; // the opening row, when the opening balance is not 0
    int Crsirano = 0;  // 0: every account
    int Depo = 0;      // 0: every warehouse
};

struct StokEkstreToplami {
    double Giren = 0, Cikan = 0, Net = 0;
};

// The first and last movement date of the card; false, the dates untouched, without movements.
bool StokEkstreTarihleri(ormo::db::Connection& Baglanti, int Stsirano, QDate& Bastar,
                         QDate& Bittar);

// Empties DStokekstre and fills it in one transaction: the opening row and the movements of the
// period (both dates included), in and out, each narrowed to the account and the warehouse;
// returns the totals over every row written, the opening row included.
StokEkstreToplami StokEkstreHazirla(ormo::db::Connection& Baglanti, const StokEkstreKosulu& K);

// A long statement written in parts, its last rows first: a window shows the statement on its
// last row, so those rows are all its first page needs; the rest follows a part at a time, each
// before the rows written, while the window answers. Once every part is written DStokekstre
// holds the rows StokEkstreHazirla writes.
class StokEkstreYazici {
public:
    // Empties DStokekstre and writes the opening row and the period's last Satir movements;
    // the totals are those of the whole statement, summed over the movements. A statement not
    // written whole by then (a long one) leaves the period's sums to toplam(), so that they are
    // read off the window's thread with the rest: its totals returned are the opening row's.
    StokEkstreToplami basla(ormo::db::Connection& Baglanti, const StokEkstreKosulu& K, int Satir);
    // The totals of the whole statement begun, summed over the movements, the opening row's
    // included.
    StokEkstreToplami toplam(ormo::db::Connection& Baglanti) const;
    // Up to Satir more movements (0: all the rest), those just before the earliest written, by
    // one statement; true once every movement is written.
    bool devam(ormo::db::Connection& Baglanti, int Satir);
    bool bitti() const { return bitti_; }
    // The totals over the rows written: once every part is in, those of the rows listed, even
    // where another user's save came between the parts.
    static StokEkstreToplami yazilanlar(ormo::db::Connection& Baglanti);

private:
    int yaz(ormo::db::Connection& Baglanti, int Satir);

    StokEkstreKosulu kosul_;
    StokEkstreToplami devir_; // the opening row's in and out
    bool bitti_ = true;
    QVariant sonTarih_; // the earliest movement written: its date as stored, and its key
    int sonHareket_ = 0;
};

// The ORDER BY text of a sort name (a column of the statement, any case): "STTARIH" by date and
// movement, "CARIKOD" and "UNVAN" by themselves, then date and movement, another column alone.
// Empty for a name that is not a column of the statement.
QString StokEkstreSiralamasi(const QString& Ad);

// The orders of the statement by a column other than those the table's own indexes serve (the
// date; the account code and the title, then the date) are read over an index of that column
// and the row key, built when the order is first asked for: the statement's rows are written
// without them, and a long statement sorted without one would have every row read and sorted.
// The index's name; empty for an order the table's own indexes serve, or for a name that is no
// column of the statement. Built, it stays until the statement is written again.
QString StokEkstreSiraDizini(const QString& Ad);
// Builds that index of the order by the column, where the table lacks it: on a connection of its
// own off the window's thread, whose large sorts it lets take helper threads.
void StokEkstreSiraDiziniKur(ormo::db::Connection& Baglanti, const QString& Ad);
