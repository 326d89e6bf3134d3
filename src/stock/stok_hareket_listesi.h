#pragma once

#include "accounts/filtre_kosulu.h"
#include "stock/stokhar_record.h"

#include <QDate>
#include <QString>

namespace ormo::db {
class Connection;
}

// The stock movement list's query: every movement with its type, its account's code and title
// and its card's code and name, each column named once.
QString StokHarListeSecimi();

// The conditions of the list's filter over that query, in the order the list adds them; Bugun
// is the day the last days count back from. The types whose slot is unticked are left out in
// one NOT IN of bound values. Dates compare whole days.
FiltreKosulu StokHarFiltreKosulu(const StokHarFiltresi& Filtre,
                                 const QDate& Bugun = QDate::currentDate());

// A sort of the list by the name of a column in capitals: its code (1 to 7), the ORDER BY text
// and the field the incremental search reads. False for a name the list does not sort by.
struct StokHarSiralama {
    int Kod = 0;
    QString Sira;
    QString AramaAlani;
};
bool StokHarSiralamaBul(const QString& Ad, StokHarSiralama& Siralama);
// The sort name of a sort code, "STHARKOD" for any other code.
QString StokHarSiralamaAdi(int Kod);

// The items of the filter's type list: "type-Tipprompt" of every type of this edition, in type
// order.
QStringList StokHarTipListesi(ormo::db::Connection& Baglanti);

// Whether the document that wrote a movement of type Sttur is still there: the invoice (13 to
// 16) or delivery note (30, 31) with key Karsievr, the work-order line (70, 71) whose movement
// is Stharkod. Other types have no document looked up here.
bool StokHareketBelgesiVar(ormo::db::Connection& Baglanti, int Sttur, int Karsievr,
                           int Stharkod = 0);
// Whether movement Stharkod of type Sttur is the stock side of a line of an instalment sale,
// changed and deleted with the sale only; a type-3 movement entered by hand is not.
bool TaksitliSatisHareketi(ormo::db::Connection& Baglanti, int Sttur, int Stharkod);
