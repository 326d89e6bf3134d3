#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
}

// Computes statement Tablobassira of the general database for the date: the balance (debit
// minus credit) of every account over the voucher lines dated up to Tarih (each carries its
// voucher's date), read in one grouped pass; each account detail sums the accounts whose first
// three characters are its code, each group detail those whose code begins with it, both negated
// when subtracted, into the work table DMalitabloTemp; each row its details' sum into
// DMalitabloRapor, in row order; then every row reference, in row and detail order, adds the rows
// of its code as they stand at that moment. Adim is told each step's text, as the wait window shows
// it. An engine error stops the computation and is thrown.
void MaliTabloHesapla(ormo::db::Connection& Sirket, ormo::db::Connection& Genel, int Tablobassira,
                      const QDate& Tarih, const std::function<void(const QString&)>& Adim = {});
