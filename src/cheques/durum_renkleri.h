#pragma once

#include <QList>
#include <QString>

namespace ormo::db {
class Connection;
}

// The row colours of the statuses of cheques (Cekdurtip, Mod 1) and of promissory notes
// (Sendurtip, Mod 2): one row per document type and status, its saved colour Renk with its
// working copy Dmrenk.
struct DurumRengi {
    int Tip = 0;
    int Durum = 0;
    QString Tipprompt;
    quint32 Renk = 0; // 0: none (white)
};

// Every row of the mode's table with its saved colour, by type and status.
QList<DurumRengi> DurumRenkleri(ormo::db::Connection& Baglanti, int Mod);
// Saves the colours of the listed rows, working and saved copy alike, in one save.
void DurumRenkleriKaydet(ormo::db::Connection& Baglanti, int Mod, const QList<DurumRengi>& Renkler);
// The colour "İlk Değerler" gives a status of a given (types 1, 3) or received (2, 4) document;
// 0 for a status without one.
quint32 DurumIlkRengi(int Tip, int Durum);
