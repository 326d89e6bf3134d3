#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Query;
}

// The statement of one bank account: its totals up to the last date and its rows over a range.

// "Yatan", "Çekilen" and "Bakiye" from the first movement up to and including Bittar: money in
// is the account's own incoming movements and the outgoing ones of other accounts that have it
// as second account; release movements (type 11) count in neither.
struct BankaEkstreToplami {
    double Yatan = 0;
    double Cekilen = 0;
    double Bakiye = 0;
};
BankaEkstreToplami BankaEkstreToplamlari(ormo::db::Query& Sorgu, int Sirano, const QDate& Bittar);

// The statement rows in date order, opened on Sorgu (columns Sirano, Fisno, Tarih, Saat,
// Kisaadi, Giren, Cikan, Aciklama, Girdovtutar, Cikdovtutar, Muhasebe, Muhfisno, Tipprompt,
// Bankakod, Bankaadi, Sube, Hesapno). With Devir, what happened before Bastar comes first as
// up to three carry-over rows dated the day before (incoming, outgoing, transfers received),
// each only when it is not zero.
struct BankaEkstreIstegi {
    int Sirano = 0;
    QDate Bastar;
    QDate Bittar;
    bool Devir = true;
};
void BankaEkstreAc(ormo::db::Query& Sorgu, const BankaEkstreIstegi& Istek);

// A long statement read in parts, each opened by BankaEkstreAc over its own days (the
// carry-over rows with the first): the last day of the part that begins on Bas and holds about
// Satir of the account's own movements, whole days, up to Bittar.
QDate BankaEkstreParcaSonu(ormo::db::Query& Sorgu, int Sirano, const QDate& Bas,
                           const QDate& Bittar, int Satir);

// "Tümü": the dates of the account's first and last movement; false, dates unchanged, when it
// has none.
bool BankaHareketAraligi(ormo::db::Query& Sorgu, int Sirano, QDate& Bastar, QDate& Bittar);

// The running balance of the printed statement: "A" and the total while it is above 0, else "B"
// and its opposite.
void BankaEkstreBakiyeIsle(double SatirToplam, QString& BakiyeFlag, double& Bakiye);
