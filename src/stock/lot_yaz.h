#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Connection;
}

// Batch balances (Lotkart) as the document saves move them. A balance is known by its batch
// number and stock card; it is changed only by adding to it in one statement.

// Adds Miktar (base units; negative takes away) to the balance of the batch, creating the row
// with that balance, expiry date Bittar and the creation stamp when the batch has none: a sale
// of a batch never bought starts it below zero.
void LotkartIsle(ormo::db::Connection& Baglanti, const QString& Lotno, int Stsirano,
                 const QDate& Bittar, double Miktar);

// Reverses a document line of direction Yon (1 in: the quantity is taken off, any other: it is
// given back), then removes every balance left at 0.
void LotMiktarGeriAl(ormo::db::Connection& Baglanti, const QString& Lotno, int Stsirano, int Yon,
                     double Miktar, const QDate& Lottar);

// Removes the balances left at 0.
void LotSifirBakiyeleriniSil(ormo::db::Connection& Baglanti);
