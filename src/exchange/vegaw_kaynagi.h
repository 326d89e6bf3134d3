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

// The SQL Server database of the Windows program Vega: firm tables F0001..., period tables
// F0001D0002...

struct VegawSecimi {
    int Firma = 0;
    int Donem = 0;
    bool CariKart = false;
    bool CariHareket = false;
    bool StokKart = false;
    bool StokHareket = false;
};

// "F0003" + Ad, and with a period "F0003D0012" + Ad.
QString VegawTabloAdi(int Firma, int Donem, const QString& Ad);
// The firm items "(3)-KOD" in firm order; false when TBLFIRMA cannot be read.
bool VegawFirmalari(ormo::db::KaynakBaglantisi& Kaynak, QStringList& Ogeler);
// The period items of a firm: "(12)-2026".
QStringList VegawDonemleri(ormo::db::KaynakBaglantisi& Kaynak, int Firma);
// The three address lines of ADRESFATURA: characters 1-30, 32-61 and 63-92.
void VegawAdresleri(const QString& Adres, QString& Adres1, QString& Adres2, QString& Adres3);

std::vector<std::unique_ptr<AktarimAdimi>> VegawAdimlari(ormo::db::KaynakBaglantisi& Kaynak,
                                                         ormo::db::Connection& Sirket,
                                                         const VegawSecimi& Secim);
