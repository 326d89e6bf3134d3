#pragma once

#include "platform/db/connection.h"

#include <QString>
#include <vector>

namespace ormo::db {
class Query;
}

// A company of the general database's Firma table as the login uses it.
struct TFirmaKaydi {
    QString Firmakod;
    QString Firmaunvan;
    QString Dizin; // kinds 1 and 2: the company file; kind 3: the database on the server
    int Veritab = 1;
};

// The companies the login offers, by code. Mode 1 leaves out those of FirmaTip 1; any other
// mode lists every company. The query is closed again: the box keeps the rows.
std::vector<TFirmaKaydi> FirmaListesiAc(ormo::db::Query& K_Firma, int Mod);

// The company of a code typed or chosen in the box; letter case does not count.
const TFirmaKaydi* FirmaBul(const std::vector<TFirmaKaydi>& Firmalar, const QString& Kod);

// Where Dizin of a company of kind 1 or 2 leads: empty is the default file "Dedozaz/<code>.tdb"
// of the program folder; a relative path is taken from the program folder; a full path as it
// stands (rows written before the program folder counted).
QString FirmaDizinYolu(const TFirmaKaydi& Firma, const QString& ProgramKlasorum);

// The file of a company of kind 1 or 2: where Dizin leads when a file is there, else the file of
// the same name in "Dedozaz" of the program folder. 1 when found, with the path in Dosya; -1
// when not, with the second path tried in Dosya.
int FirmaVeriDosyasiBul(const TFirmaKaydi& Firma, const QString& ProgramKlasorum, QString& Dosya);

// Where the company database is reached: the file for kinds 1 and 2, the database of that name
// on the MariaDB server of the installation settings for kind 3.
ormo::db::ConnectionTarget SirketHedefi(int Veritab, const QString& SirketDosyasi);
