#pragma once

#include "exchange/aktarim_adimi.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ormo::db {
class Connection;
class KaynakBaglantisi;
} // namespace ormo::db

// The database of the Windows program LKS: on SQL Server or a data source of odbc.ini (tables
// LG_fff_...), or its Access copy "Logodata.mdb" (the same tables prefixed "dbo_"). The tables
// a step needs besides its own are read into memory and joined by LOGICALREF here, so every
// statement reads one table (the Access copy's driver joins none).

struct LksSecimi {
    bool Jet = false; // the Access copy: table names prefixed "dbo_"
    int Firma = 0;
    int Donem = 0;
    bool CariKart = false;
    bool CariHareket = false;
    bool Gider = false;
    bool StokKart = false;
    bool StokHareket = false;
};

// A firm table (Donem 0) or a period table: "LG_005_CLCARD", "LG_005_01_CLFLINE".
QString LksTabloAdi(bool Jet, int Firma, int Donem, const QString& Ad);
// The firm items "(5)-Merkez" in firm order; false when the catalogue cannot be read.
bool LksFirmalari(ormo::db::KaynakBaglantisi& Kaynak, bool Jet, QStringList& Ogeler);
// The period items of a firm: "(1)-01.01.2026-31.12.2026=1".
QStringList LksDonemleri(ormo::db::KaynakBaglantisi& Kaynak, bool Jet, int Firma);

// The current-account type of an LKS line: Sign 0 debit (Islem 2), 1 credit (Islem 1); 0 for a
// Trcode LKS has no type of ours for (the step then takes 6 or 5).
int LksCariTuru(int Sign, int Trcode);
// The stock type of an LKS line of IOCODE 1 (in) or 4 (out); 0 for a Trcode without one.
int LksStokTuru(int Iocode, int Trcode);

std::vector<std::unique_ptr<AktarimAdimi>> LksAdimlari(ormo::db::KaynakBaglantisi& Kaynak,
                                                       ormo::db::Connection& Sirket,
                                                       const LksSecimi& Secim);
