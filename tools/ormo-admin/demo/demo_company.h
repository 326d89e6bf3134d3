#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Connection;
}

namespace ormo::admin {

// Fills a new, empty company database with a company a newcomer can work in at once: the
// definitions an invoice and an appraisal file need, the standard chart of accounts of the
// general database Genel with ledger codes on the cards, cash box and bank account, cards, and
// some months of documents before Bugun. Everything goes through the areas' own writers, in one
// transaction, so that every running total agrees with its movements. The same Bugun gives the same
// data.
void DemoSirketiDoldur(ormo::db::Connection& Sirket, ormo::db::Connection& Genel,
                       const QDate& Bugun);

// The shop's till 1 beside the company, "Kasalar/01/Poskasa.Tdb" of the program folder: 20 cash
// and credit sales of the demo's goods to its first customers, paid into its two cash boxes.
void DemoPoskasasiYaz(ormo::db::Connection& Sirket, const QString& ProgramKlasoru,
                      const QDate& Bugun);

// The workbook the Excel import reads, "Ornekler/Excel/Aktarim.xlsx" of the program folder: every
// row type under serial "DEMO-1", over the company's first account, stock card and bank account.
void DemoExcelKitabiYaz(ormo::db::Connection& Sirket, const QString& ProgramKlasoru,
                        const QDate& Bugun);

} // namespace ormo::admin
