#pragma once

#include <QString>

namespace ormo::db {
class Connection;
class Schema;
} // namespace ormo::db

// The database a point-of-sale till keeps its sales in: "Kasalar/0<n>/Poskasa.Tdb" for the
// cashier number n (1 to 5). The program's own till writes a SQLite file; a till of another
// program writes a Jet file, which is only ever read.

// The till's tables: one row per sold item (Dpossat) and per payment into a cash box
// (Dposodeme). Their keys are never given twice, so a row once taken is known by its key.
void PoskasaTablolariTanimla(ormo::db::Schema& schema);

// Where the till of cashier Kasiyer is: under the program folder, else under the folder that
// holds the company file's "Dedozaz" folder (SirketDosyasi, empty for a company on a server).
// Empty when neither place has it.
QString PoskasaDosyasiBul(int Kasiyer, const QString& ProgramKlasoru, const QString& SirketDosyasi);

enum class PoskasaTuru { Yok, Sqlite, Jet, Bilinmeyen };
// What the file's first bytes say it is.
PoskasaTuru PoskasaDosyaTuru(const QString& Dosya);

// Points Baglanti at the till file and opens it; false with the reason in Hata.
bool PoskasaBaglan(ormo::db::Connection& Baglanti, const QString& Dosya, QString& Hata);

// A new, empty till of the program's own kind at Dosya (its folder made); an existing file is
// kept as it is.
void PoskasaOlustur(const QString& Dosya);

// The buyers' codes and titles from the company Sirket, in a table of the till connection's own
// temporary database (temp.Poscari): the till's views join them as its rows are read, whatever
// engine the company is on, and the till file itself is not changed.
void PoskasaAlicilariHazirla(ormo::db::Connection& Kasa, ormo::db::Connection& Sirket);
