#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Connection;
}

// The appraisal analysis: one row per file in the work table Degeranaliz, with its report
// format, customer, expert, status, property value and fee, for the requests of a date range.

// The work table the analysis reads.
QString DegerAnalizTablosu(ormo::db::Connection& c);

// Empties Degeranaliz and writes the files of requests dated from Tarih1 to Tarih2 (an invalid
// date sets no bound) that have a report format and a status: those with a staff expert
// (name + " (P)", the customer when there is one) and those with an external expert and a
// customer (title + " (C)"). Empty values and fees count 0. One transaction.
void DegerAnalizVerileriniDoldur(ormo::db::Connection& c, const QDate& Tarih1, const QDate& Tarih2);
