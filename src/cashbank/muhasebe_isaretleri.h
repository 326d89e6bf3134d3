#pragma once

#include <QVariantMap>

namespace ormo::db {
class Connection;
}

// The ledger posting marks of the bank movements, expense entries and invoices and income
// entries, written by the posting inside its own save. Each Koy marks the document as posted on
// voucher Muhfisno unless it is posted already, and says false when it was (another user posted
// it first) or when the document is gone.

// Bankahar: Muhasebe "M", Muhfisno.
bool BankaharMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, int Sirano, int Muhfisno);
// The same for the movements whose keys the statement Siralar selects (its parameters in p); how
// many it marked.
int BankaharlarMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, const QString& Siralar,
                                  const QVariantMap& p, int Muhfisno);
// Clears the mark of movement Sirano and, when Muhfisno is not 0, of every movement posted on
// that voucher (a bulk voucher).
void BankaharMuhasebeIsaretiKaldir(ormo::db::Connection& Baglanti, int Sirano, int Muhfisno);

// An expense slip (Tip below 10: Genelgid.Yevmiyeno) or an expense invoice (Giderbas.Muhfisno).
bool GiderMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, int Tip, int Sirano, int Muhfisno);
void GiderMuhasebeIsaretiKaldir(ormo::db::Connection& Baglanti, int Tip, int Sirano);

// Genelgel.Yevmiyeno.
bool GelirMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, int Sirano, int Muhfisno);
void GelirMuhasebeIsaretiKaldir(ormo::db::Connection& Baglanti, int Sirano);
