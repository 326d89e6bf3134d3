#pragma once

#include <QDate>
#include <QList>
#include <array>

struct BankaHareket;

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The running totals of the bank account cards. Every change is one relative update
// ("Yatan = Yatan + x"), so concurrent movements of other users are never lost. Each routine
// runs on Sorgu and leaves it closed; the caller's save holds the transaction.

// Adds Tutar to Cekilen of the account for working type 2, to Yatan for any other.
void BankaToplamEkle(ormo::db::Query& Sorgu, int Sirano, int Calismatip, double Tutar);
// Adds Tutar to Kesilencek (the cheques issued on the account) for Toplamtip 1, to Tahsilcek
// (received cheques handed in for collection) for 2; any other kind changes nothing.
void BankaCekToplamEkle(ormo::db::Query& Sorgu, int Sirano, int Toplamtip, double Tutar);
// Adds Tutar to Tahsilsen (received notes handed in for collection) for Toplamtip 2.
void BankaSenetToplamEkle(ormo::db::Query& Sorgu, int Sirano, int Toplamtip, double Tutar);

// Applies one movement to the totals: Mod 1 new, 2 edit (the old values off the old accounts,
// the new onto the new), 3 delete (the old values off); any other mode moves nothing. Types 11
// and 14 move the first account's block balance instead of its totals; 6 and 11 also grow
// Yatan of the second account; 15 grows the second account's Yatan by the local amount.
void BankaBakiyeIsle(ormo::db::Query& Sorgu, int Mod, const BankaHareket& Kayit);

// The account's money in and out and its block balance from its movements, between the dates
// (an invalid date is no bound): types 8, 11 and 14 stay out of in and out; every movement that
// has the account as second account counts in; the block balance is the card receipts of
// current-account movements of type 85 and of instalment credits (local currency, no dates)
// plus type 8 minus types 11 and 14, the rule BankaBakiyeIsle follows. Dovizli sums the currency
// amounts instead of the local ones.
struct BankaBakiyesi {
    double Giren = 0;
    double Cikan = 0;
    double Bloke = 0;
};
BankaBakiyesi BankaBakiyeHesapla(ormo::db::Query& Sorgu, int Sirano, bool Dovizli,
                                 const QDate& Ilktarih = {}, const QDate& Sontarih = {});

// The account's money in and out of each month of Yil in local currency by the same rules (no
// block balance), read in two grouped passes over the year's movements.
std::array<BankaBakiyesi, 12> BankaAylikBakiyeleri(ormo::db::Query& Sorgu, int Sirano, int Yil);

// "Bakiye Kontrol": rewrites Yatan, Cekilen and KKartbak of every account listed from its
// movements, all in one save.
void BankaBakiyeDuzelt(ormo::db::Connection& Baglanti, const QList<int>& Bankalar);
