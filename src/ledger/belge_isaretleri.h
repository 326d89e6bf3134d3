#pragma once

namespace ormo::db {
class Connection;
}

// The posted marks of the documents of each posting kind, each written by its own area's
// routine; kinds without one are errors.

// Marks document Belgesira of kind IslemTipi as posted on voucher Muhfisno unless it is posted
// already; false when it was, or when the document is gone.
bool BelgeMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, int IslemTipi, int Belgesira,
                             int Muhfisno);
// Clears the mark of document Belgesira after its voucher Muhfisno was unlinked; when FisSilindi,
// invoices, current-account and bank movements also lose it on every other row posted on that
// voucher (a bulk voucher). Work orders keep theirs.
void BelgeMuhasebeIsaretiKaldir(ormo::db::Connection& Baglanti, int IslemTipi, int Belgesira,
                                int Muhfisno, bool FisSilindi);
// Whether the document carries its posted mark.
bool BelgeMuhasebelesmis(ormo::db::Connection& Baglanti, int IslemTipi, int Belgesira);
