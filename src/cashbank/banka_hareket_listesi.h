#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The filter of the bank movement window: code and document-number ranges (empty: no bound),
// dates (invalid: no bound) and the types left out, kept by type number.
struct BankaharFiltre {
    QString Kodbas, Kodbit; // 20
    QString Fisbas, Fisbit; // 10
    QDate Bastar, Bittar;
    QList<int> Disarida; // types unticked in the filter dialog
};

void BankaharFiltreTemizle(BankaharFiltre& Filtre);
bool BankaharFiltreli(const BankaharFiltre& Filtre);

// Every bank movement with its account, type caption, voucher and counterparty: the current
// account, or for transfers (6, 15) the second bank account, in Carikod and Unvan. The filter's
// conditions are bound by BankaharFiltreBagla.
QString BankaharListeSecimi(ormo::db::Connection& Baglanti, const BankaharFiltre& Filtre);
// The same rows and columns as two halves: the transfers, whose counterparty is the second
// bank account, and the rest, whose counterparty is the current account; each half is ordered
// by its own counterparty's code or title over that table's index, account by account.
QString BankaharKarsiHesapSecimi(ormo::db::Connection& Baglanti, const BankaharFiltre& Filtre);
void BankaharFiltreBagla(ormo::db::Query& Sorgu, const BankaharFiltre& Filtre);
