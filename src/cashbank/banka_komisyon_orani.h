#pragma once

#include <QString>
#include <array>

namespace ormo::db {
class Connection;
class Query;
class Schema;
} // namespace ormo::db

// The card commission rates of one bank account (a row of Bankakomisyon): percent of a single
// payment, and the deduction of a payment in 1 to 36 instalments.
struct BankaKomisyonOrani {
    int Bankasira = 0;
    int Karttip = 1;
    QString Aciklama; // 50
    int Gidertur = 0; // the expense type the commissions are booked to
    double Komisyonoran = 0;
    double Bonusoran = 0;
    std::array<double, 36> Takor{}; // Takor1 ... Takor36
    int Bulundu = 0;                // 1 read, -1 the account has no row
};

constexpr int kEnCokTaksit = 36;

// The column of the rate of Taksit instalments ("Takor6"); empty outside 1 to 36.
QString TaksitOraniAlani(int Taksit);
// The rate for Taksit instalments: 0 the single payment's, 1 to 36 that column's, any other
// count none (0).
double KomisyonOrani(const BankaKomisyonOrani& Oran, int Taksit);

void BankaKomisyonOranOku(ormo::db::Query& Sorgu, int Bankasira, BankaKomisyonOrani& Oran);
// The account's row inserted or rewritten, in one save that finds the stored row itself.
void BankaKomisyonOranYaz(ormo::db::Connection& Baglanti, BankaKomisyonOrani& Oran);

void BankaKomisyonTablosuTanimla(ormo::db::Schema& schema);
