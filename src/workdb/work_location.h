#pragma once

#include "platform/db/connection.h"

#include <QString>

// Where a user's temporary database lives. For a company in a file (kinds 1 and 2) it is an
// SQLite file: User.Gecicidos, or RIVOVEDO.MDB in the user's cache folder when that is empty.
// For a kind-3 company it is a schema of the user's own on the company's MariaDB server. The
// data module's DBK_Temp connects to it directly; the company connection reaches its tables
// after attachWork(target.path). The database as a whole is found, made and removed through
// platform/db/whole_database.h.
QString VarsayilanGeciciDosya();
QString GeciciDosyaYolu(const QString& Gecicidos);
// An ASCII schema name, one per company database and user code (letter case of the code and
// trailing blanks do not count, as in the user lookup).
QString GeciciSemaAdi(const QString& SirketVeritabani, const QString& KullaniciKodu);
ormo::db::ConnectionTarget GeciciVeritabaniHedefi(const ormo::db::ConnectionTarget& Sirket,
                                                  const QString& Gecicidos,
                                                  const QString& KullaniciKodu);

// The work database of seat Koltuk (1 and up) of one user: every running copy of the program
// works in a database of its own. Seat 1 is the user's own (Temel); the others lie beside it:
// RIVOVEDO-2.MDB beside RIVOVEDO.MDB, schema <name>_2 beside <name>.
inline constexpr int EnCokKoltuk = 16;
ormo::db::ConnectionTarget KoltukHedefi(const ormo::db::ConnectionTarget& Temel, int Koltuk);
