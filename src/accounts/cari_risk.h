#pragma once

#include <QDate>

namespace ormo::db {
class Connection;
}

// How much the company is exposed to one account: its cheques and promissory notes by kind and
// state, its open balance and the risks made of them. Kinds 2 and 4 are the received
// documents, 1 and 3 the given ones.
struct CariRiskDurumu {
    double Alinancek = 0;   // received cheques
    double Verilencek = 0;  // given cheques
    double Tahsilcek = 0;   // received, state 0 or 3
    double Odenecekcek = 0; // given, state 0
    double Cirolucek = 0;   // kind 2 endorsed (state 2), falling due today or later
    double Iadecek = 0;     // received, returned (state 5)
    double Alinansenet = 0; // the same for the notes
    double Verilensenet = 0;
    double Tahsilsenet = 0;
    double Odeneceksenet = 0;
    double Iadesenet = 0;
    double Acikhesap = 0;  // debit movements minus credit movements
    double Cekriski = 0;   // cheques to collect - to pay + endorsed
    double Senetriski = 0; // notes to collect - to pay
    double Toplamrisk = 0; // both risks and the open balance
};

// Reads the sums for account Crsirano, the endorsed cheques against day Bugun. Writes nothing.
CariRiskDurumu CariRiskHesapla(ormo::db::Connection& Baglanti, int Crsirano, const QDate& Bugun);

// The open papers of an account: cheques and notes it gave (kind 2) in the portfolio or at the
// bank (states 0, 3), or endorsed or given as a guarantee (states 2, 7) and not yet due on
// Bugun. A table not in this company counts nothing.
double CariAcikEvrak(ormo::db::Connection& Baglanti, int Crsirano, const QDate& Bugun);

// Whether a document of Tutar exceeds the account's risk limit (no limit, 0, is never exceeded):
// its balance (Borc - Alacak), the open papers when EvrakDahil, and Tutar, less Dusulen (the
// stored total of the edited document, already in the balance). Compared at 2 decimals.
bool CariRiskLimitiAsilir(ormo::db::Connection& Baglanti, int Crsirano, double Tutar,
                          double Dusulen, bool EvrakDahil, const QDate& Bugun);
