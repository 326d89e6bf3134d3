#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Query;
}

// The account-closing row (Heskapat) of a cheque or a note: the document's own row, which keeps
// what it has closed when written again, or the row of its return, which starts afresh.
struct BelgeKapatmaSatiri {
    int Tip = 0;
    bool Kendi = true; // the document's own row; false: its return or take-back
    int Belgesira = 0;
    QString Belgeno;
    int Crsirano = 0;
    QDate Tarih;
    double Miktar = 0;
    QDate Islemtarih;
    int Calisma = 0;
    QString Tipprompt;
};

// Inserts or updates the row of Satir.Tip for the document: the own row follows what is stored,
// a return row inserts for Mod 1 and otherwise updates the row found or inserts one. The stored
// row is read under the save's lock on Temp.
void BelgeKapatmaSatiriYaz(ormo::db::Query& Temp, ormo::db::Query& Ekle, ormo::db::Query& Duzelt,
                           const BelgeKapatmaSatiri& Satir, int Mod);
// Deletes the document's row of Tip, when there is one.
void BelgeKapatmaSatiriSil(ormo::db::Query& Temp, int Belgesira, int Tip);
