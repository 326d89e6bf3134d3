#pragma once

#include <QVariantMap>

namespace ormo::db {
class Connection;
}

// The posted mark of an invoice (Muhasebe "M", Muhfisno the voucher key), written by the ledger
// posting inside its own save.

// Marks invoice Sirano as posted on voucher Muhfisno unless it is posted already; false when it
// was (another user posted it first) or when there is no such invoice.
bool FaturaMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, int Sirano, int Muhfisno);

// Marks the invoices whose keys the statement Sirananlar selects (its parameters in p) as posted
// on voucher Muhfisno, those posted already or cancelled left out; how many it marked.
int FaturalarMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, const QString& Sirananlar,
                                const QVariantMap& p, int Muhfisno);

// Clears the mark of invoice Sirano and, when Muhfisno is not 0, of every invoice posted on
// voucher Muhfisno.
void FaturaMuhasebeIsaretiKaldir(ormo::db::Connection& Baglanti, int Sirano, int Muhfisno);
