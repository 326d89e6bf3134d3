#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class MuhasebeTaslagi;

namespace ormo::db {
class Query;
}

// What the posting builders share: an account of the chart looked up by code or by key, and a
// draft line on it.
struct FisHesabi {
    int Sirano = 0;
    QString Hesapkod;
    QString Hesapadi;
};

// The account in the current row's columns Sirano, Hesapkod and Hesapadi (key 0 and empty texts
// where a left join found none).
FisHesabi FisHesabiOku(const ormo::db::Query& q);
// The account of the first row of Sql (columns Sirano, Hesapkod, Hesapadi), parameter Ad = D.
std::optional<FisHesabi> FisHesabiBul(ormo::db::Query& q, const QString& Sql, const QString& Ad,
                                      const QVariant& D);
// By code; none for an empty code.
std::optional<FisHesabi> HesapKoduBul(ormo::db::Query& q, const QString& Kod);
// By key (Hesplan.Sirano); none for 0.
std::optional<FisHesabi> HesapSiraBul(ormo::db::Query& q, int Sirano);
// The VAT account of a whole-number rate: the Kdvtan row of that rate (its rate cut to a whole
// number) and the account its code column Kolon names.
std::optional<FisHesabi> KdvHesabiBul(ormo::db::Query& q, const char* Kolon, long Oran);
// What KdvHesabiBul reads, for a statement that reads the rate rows with more: the columns
// Kdvor, Kod, Sirano, Hesapkod and Hesapadi of the rate rows (alias k) and their accounts
// (alias h) ...
QString KdvHesapSutunlari(const char* Kolon);
// ... from this source.
QString KdvHesapKaynagi(const char* Kolon);
// Whether the rate row the query stands on is of the whole-number rate Oran.
bool KdvOraniMi(const ormo::db::Query& q, long Oran);
// The account of the rate row the query stands on; none where its code names none.
std::optional<FisHesabi> KdvSatirHesabi(const ormo::db::Query& q);

// A draft line of Tutar on the debit side (Borc) or the credit side.
void FisSatiriEkle(MuhasebeTaslagi& t, const FisHesabi& h, const QString& Aciklama, bool Borc,
                   double Tutar, double Miktar = 0);
