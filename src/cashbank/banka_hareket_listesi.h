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

// The selects of the bank movement list, made together (one look at the company's tables).
// The filter's conditions are bound by BankaharFiltreBagla.
struct BankaharSecimi {
    // Every bank movement with its account, type caption, voucher and counterparty: the
    // current account, or for transfers (6, 15) the second bank account, in Carikod and Unvan.
    QString Liste;
    // The same rows and columns as two halves: the transfers, whose counterparty is the second
    // bank account, and the rest, whose counterparty is the current account; each half is
    // ordered by its own counterparty's code or title over that table's index, account by
    // account.
    QString KarsiHesap;
};
BankaharSecimi BankaharSecimleri(ormo::db::Connection& Baglanti, const BankaharFiltre& Filtre);
void BankaharFiltreBagla(ormo::db::Query& Sorgu, const BankaharFiltre& Filtre);
