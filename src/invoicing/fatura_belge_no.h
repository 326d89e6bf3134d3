#pragma once

#include <QString>
#include <QVariant>

namespace ormo::db {
class Connection;
}

// Proposals for an invoice's printed document number (Fbelgeno) on the company connection
// Baglanti, and the prefix counters of table Fatbelno. Database errors reach the caller.

// The next number of invoice type Tur: a typed text is the prefix, whole; with nothing typed the
// prefix is the newest number of the type up to its last character that is not a digit (the
// whole number when it has none).
QString FaturaBelgeNoVer(ormo::db::Connection& Baglanti, const QString& Yazilan, int Tur);

// Onek + the highest numeric part that follows Onek in the numbers of type Tur, plus one, padded
// with "0" to the width of the newest such number; Onek + "1" when the type has none. When a
// number of the type has no integer where the numeric part stands, the newest number of the
// type plus one is proposed in its own width, without the prefix, or nothing when it is not an
// integer either.
QString FaturaBelgeNoHesapla(ormo::db::Connection& Baglanti, const QString& Onek, int Tur);

// A proposal from the prefix counter of Onek. Onek is what the invoice window's hidden prefix
// label takes, set only when OnekAlindi (a counter row exists and the caller asked for it).
struct OnekliBelgeNo {
    QString BelgeNo;
    bool OnekAlindi = false;
    QString Onek;
};
// Onek + Fatsirano padded to Hanesayisi digits; the bare prefix without a counter row; an empty
// prefix is refused with a warning and gives nothing.
OnekliBelgeNo FaturaOnekliNoVer(ormo::db::Connection& Baglanti, const QString& Onek,
                                bool OnekGoster);

// After a number from prefix Onek is saved: moves the prefix's counter past the numeric part of
// BelgeNo (the characters after the prefix, 0 when they are not an integer). A number below the
// counter leaves it alone, and so does a counter another user has meanwhile moved further.
void FaturaOnekSayaciIlerlet(ormo::db::Connection& Baglanti, const QString& Onek,
                             const QString& BelgeNo);

// A prefix counter row of Fatbelno as the prefix window edits it.
struct FaturaOneki {
    QString Kodbas;
    int Fatsirano = 0;
    int Sipsirano = 0;
    int Irssirano = 0;
    int Hanesayisi = 0;
};
// Mod 1 inserts the row (the engine numbers it); any other mode updates row Sirano.
void FaturaOnekiYaz(ormo::db::Connection& Baglanti, const FaturaOneki& Onek, int Mod, int Sirano);
void FaturaOnekiSil(ormo::db::Connection& Baglanti, const QVariant& Sirano);
