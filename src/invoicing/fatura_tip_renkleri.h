#pragma once

#include <QList>
#include <QString>

namespace ormo::db {
class Connection;
}

// The row colours of the invoice types (Fattip.Renk, with its working copy Dmrenk).
struct FaturaTipRengi {
    int Fattip = 0;
    QString Tipprompt;
    quint32 Renk = 0; // 0: none (white)
};

// Every invoice type in type order with its saved colour.
QList<FaturaTipRengi> FaturaTipRenkleri(ormo::db::Connection& Baglanti);
// Saves the colours of the listed types, working and saved copy alike, in one save; a type
// not listed keeps its own.
void FaturaTipRenkleriKaydet(ormo::db::Connection& Baglanti, const QList<FaturaTipRengi>& Renkler);
// The colour "İlk Değerler" gives an invoice type; 0 for a type without one.
quint32 FaturaTipiIlkRengi(int Fattip);
