#pragma once

#include "accounts/cari_ekstre.h"

#include <QDate>
#include <QString>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The header row of the printed statement, RaporParams of the work database.

// Prepares on Sorgu the statement that writes the one RaporParams row: an insert of all its
// columns when the table is empty, else an update of every row, each column from a parameter
// of its name, set to the defaults (the company title, today, now, zero dates, empty texts, 0).
// The caller overrides parameters and executes it. Sorgu may be on the work database itself or
// on a connection that has it attached.
void RaporParamsYaz(ormo::db::Query& Sorgu);

struct EkstreBakiyesi {
    double Girtop = 0;
    double Ciktop = 0;
    double Bakiye = 0;  // never negative
    QString Bakflag;    // the side text
    QString Bakiyeyazi; // the amount in words
};
// The closing balance of two sums, compared to the kuruş.
EkstreBakiyesi EkstreBakiyesiHesapla(double Girtop, double Ciktop);

// Writes the header row for the statement rows now in Dcariekst. False when the row could not
// be written; the balance is computed either way.
bool EkstreParametreleriYaz(ormo::db::Connection& Sirket, const EkstreCarisi& Cari,
                            const QDate& Bastar, const QDate& Bittar, EkstreBakiyesi& Bakiye);
// The same for the sums of the statement's columns given (its rows not written yet).
bool EkstreParametreleriYaz(ormo::db::Connection& Sirket, const EkstreCarisi& Cari,
                            const QDate& Bastar, const QDate& Bittar, double Girtop, double Ciktop,
                            EkstreBakiyesi& Bakiye);
