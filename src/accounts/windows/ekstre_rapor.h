#pragma once

#include "accounts/cari_ekstre.h"
#include "platform/report_data/data_set.h"

#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db
namespace ormo::report {
class Report;
struct PreparedReport;
} // namespace ormo::report

// The printed statement: its layouts (catalogue Rapor2 of the general database, files in
// "Raporlar"), the header row RaporParams of the work database and the exports.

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

// The two data sets the layouts read: "Raporveritabani" (the statement rows in their order) and
// "ParametreVeritabani" (the header row), and the balance in words in full as BakiyeYazisi.
void EkstreRaporVerileri(ormo::report::Report& Rapor, ormo::db::Connection& Sirket,
                         const EkstreBakiyesi& Bakiye);
ormo::report::DataSet EkstreSatirlari(ormo::db::Connection& Sirket);

struct EkstreSablonu {
    QString Raporadi; // the layout's file name without folder and extension
    QString Rapacik;  // what the choice shows
};
// The catalogue rows offered for the statement (Doviz 0), in their order.
std::vector<EkstreSablonu> EkstreSablonlari(ormo::db::Connection& Genel);
// "Raporlar/" + name + the layout extension; empty for a name that is not a plain file name.
QString EkstreSablonYolu(const QString& Raporadi);

// Exports: 1 Excel, 2 PDF, 3 HTML, 4 Word (a document Word opens).
QString EkstreAktarimUzantisi(int Tur);
// "Ekstre_" + the first 20 characters of the title + the extension, safe as a file name.
QString EkstreAktarimDosyaAdi(const QString& Unvan, int Tur);
// The PDF is the prepared report page for page; the others carry the statement rows with their
// running balance under a heading of the account and the period. Throws ReportError.
void EkstreDisaAktar(int Tur, const QString& Yol, const ormo::report::PreparedReport& Rapor,
                     const ormo::report::DataSet& Satirlar, const EkstreCarisi& Cari,
                     const QDate& Bastar, const QDate& Bittar);
