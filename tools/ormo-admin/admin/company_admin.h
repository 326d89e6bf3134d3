#pragma once

#include "platform/db/connection.h"

#include <QString>
#include <QStringList>

namespace ormo::admin {

struct NewCompany {
    QString code;  // Firmakod, 15 characters at most; also the company file's name
    QString title; // Firmaunvan
    int kind = 1;  // Firma.Veritab: 1 a file, 3 a MariaDB database
    // Kind 1: the company file (empty: "Dedozaz/<code>.tdb" in the program folder, stored as an
    // empty Dizin; a file inside the program folder is stored relative to it). Kind 3: the
    // database name on the server.
    QString path;
    // Kind 3 only: the server that holds the database. Without host or socket only the Firma row
    // is written and the tables are left to be created on the server.
    ormo::db::ConnectionTarget server;
};

struct AddedCompany {
    QString dizin;        // what Firma.Dizin holds
    QString file;         // kind 1: the company file made; kind 3: the database name
    bool tablesCreated{}; // the company tables were created
    QStringList notes;    // what the administrator should know: made, kept, warned about
};

// The grants the program's account needs for a kind-3 company database (its users' work
// schemas included), for the administrator to run on the server.
QStringList companyGrants(const QString& database, const QString& account);

// Creates every declared company table, what a new company starts with (the VAT rates in force
// with their ledger accounts, the default VAT group, unit sets and currencies) and then the
// version row that the company opening checks, in one transaction; the version row comes last
// so that a build that stops part-way (MariaDB commits each table on its own) is never taken for
// a usable company.
// Refuses a database that already holds any of the tables.
void createCompanyDatabase(ormo::db::Connection& company);

// Creates the company database and then its Firma row in the general database. A company file
// created for a row that could not be written is removed again. Kind 3 with a server: the
// database is made when missing, its tables when it has none (one that already holds a
// company is kept: another seat joins it), and the account's rights are tried; a missing right
// refuses the company.
AddedCompany addCompany(const QString& programFolder, ormo::db::Connection& general,
                        const NewCompany& company);

} // namespace ormo::admin
