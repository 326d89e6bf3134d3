#pragma once

#include "accounts/filtre_kosulu.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace ormo::db {
class Connection;
}
struct FaturaFiltre;

// The invoice list's query: every invoice header with its type's short name and colour, its
// account, the ledger voucher it was posted to and its currency; its sorts and its filter.

// A sort of the list: the key the list is opened with, its kind (1 date, 2 document number,
// 3 account code, 4 title, 5 entry order, 6 journal number, 7 amount), the caption shown, the
// ORDER BY text and the field the incremental search reads (empty: no search). Unknown keys
// are kind 0.
struct FaturaSiralama {
    int Tur = 0;
    QString Anahtar;
    QString Baslik;
    QString SiraMetni;
    QString AramaAlani;
};
FaturaSiralama FaturaSiralamaBul(const QString& Anahtar);
FaturaSiralama FaturaSiralamaTuru(int Tur);
// The sort key of a column title click, empty for a column the list does not sort by.
QString FaturaSutunAnahtari(const QString& Alan);

// The select with its joins, without conditions; a company without the ledger or currency
// tables shows no voucher numbers or currency codes.
QString FaturaListeSecimi(ormo::db::Connection& Baglanti);

// The filter's conditions in the order the list adds them; Bugun is the day the last days count
// back from. Date ranges include their end day whatever the time. A type is left out when a
// slot holds its number with the shown flag 0.
FiltreKosulu FaturaFiltreKosulu(const FaturaFiltre& Filtre,
                                const QDate& Bugun = QDate::currentDate());

// The items of the filter dialog's type list: "number-prompt" of every invoice type of this
// edition (Fattip.Progtip up to the series level), in number order.
QStringList FaturaTipListesi(ormo::db::Connection& Baglanti);
// Whether the filter hides invoices of type Tip.
bool FaturaTipiGizli(const FaturaFiltre& Filtre, int Tip);
// The ticks of the type list stored by type number: every unticked type takes a slot (flag 0)
// before the ticked ones (flag 1) fill what is left, so no hidden type is lost to the number of
// slots.
void FaturaTipSecimleriniYaz(FaturaFiltre& Filtre, const QList<QPair<int, bool>>& Secimler);
