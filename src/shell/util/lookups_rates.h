#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Query;
}

// Small read-only lookups on the company database. Each runs on the query it is given (as a
// rule the data module's QK_Temp or QK_Temp2), binds every key and code, and leaves it closed.
// Engine errors travel to the calling screen.

// Buying (KurNo 1) or selling (2) rate of the currency with key DovizSira on the day; without a
// rate that day, that of the currency's latest stored rate row; 0 without any. A key text that
// is not a number raises ormo::ConversionError.
double DovizKuruGetir(ormo::db::Query& Sorgu, const QString& DovizSira, int KurNo,
                      const QDate& Tarih);

// Tutar times rate Kur1..Kur5 (KurNo 1..5) of the currency code on that very day; 0 when the
// code is empty or the day has no rate.
double DovizliTutar(ormo::db::Query& Sorgu, const QString& DovizKodu, int KurNo, const QDate& Tarih,
                    double Tutar);

void StokKodAdiGetir(ormo::db::Query& Sorgu, int Stsirano, QString& Stokkod, QString& Stokadi);
void CariKodAdiGetir(ormo::db::Query& Sorgu, int Crsirano, QString& Carikod, QString& Unvan);

// An empty ledger code counts as existing, so that optional account fields may stay empty.
bool HesapKodVarmi(ormo::db::Query& Sorgu, const QString& Hesapkod);
bool CariKodVarmi(ormo::db::Query& Sorgu, const QString& Carikod);
QString HesapKodGetir(ormo::db::Query& Sorgu, int Sirano);

// Clears the report variables and sets SirketAdi and Kullanici from the open session.
void RaporDegiskenAta();
