#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// The movement list's query: every movement with its account's code and title, its type and
// the journal number of its ledger voucher.

// A sort of the list: its kind, the caption shown and the field the incremental search reads
// (empty: no search). Unknown keys are kind 0 with no caption.
struct CariharSiralama {
    int Tur = 0;
    QString Baslik;
    QString AramaAlani;
};
CariharSiralama CariharSiralamaBul(const QString& Anahtar);
// The ORDER BY text of a sort key: the date sorts follow the entry order, code and title sorts
// the date.
QString CariharSiraMetni(const QString& Anahtar);
// The sort key of a column title click: the field in capitals, the two twin names qualified.
QString CariharSutunAnahtari(const QString& Alan);

// The select and joins; a company without the ledger tables shows no journal numbers.
QString CariharListeSecimi(ormo::db::Connection& Baglanti);
// The movements whose Alan ("Karsievrak" or "Carifisno") is not empty and used more than once.
QString CariharAyniNumaraSorgusu(ormo::db::Connection& Baglanti, const QString& Alan);
