#pragma once

#include <QString>
#include <QVariant>

#include "shell/util/belge_onek_sayaci.h"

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
