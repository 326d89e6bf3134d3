#pragma once

#include <QString>
#include <QVariantMap>
#include <vector>

namespace ormo::db {
class Connection;
}

// Which saved delivery notes a print run of the delivery-note list covers, and what each printed
// note hands to its form's document.

// Mode 1 the current note Sirano; 2 the sales notes (type 2) of its date whose number starts
// with Onek (the standard prefix; an empty one matches every number); 3 the same with the
// prefix the user chose; 4 the sales notes of its date; 5 those of its date from its document
// number on.
struct IrsaliyeBasimSecimi {
    int Mod = 1;
    int Sirano = 0;
    QString Onek;
};

struct IrsaliyeBasimBasligi {
    int Sirano = 0;
    double Itutar = 0;
};

// The notes to print, in document number order (then by key). Numbers compare the Turkish way,
// as the list sorts them; the prefix is a bound value.
std::vector<IrsaliyeBasimBasligi> IrsaliyeBasimListesiAc(ormo::db::Connection& Baglanti,
                                                         const IrsaliyeBasimSecimi& Secim);

// IRSALIYENO (the note's key) and YAZIYLA (its total in Turkish words).
QVariantMap IrsaliyeBelgeDegerleri(const IrsaliyeBasimBasligi& Irsaliye);
