#pragma once

#include "instalments/tahsilat_servisi.h"

#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}

// The choice of instalments a collection larger than one instalment is spread over, kept in the
// user's work table Dtahsil: a row per open instalment of the customer by due date, Durum 1
// chosen (Haradi "Seçildi") with the part it takes in Oldmiktar, 2 not chosen ("Seçilmemiş").

// The customer's open instalments with Taksit (the one the collection started on) chosen in full.
void TahsilatSecimiHazirla(ormo::db::Connection& Baglanti, int Musteri, int Taksit);
// The choice is Taksit alone, taking Tutar of it.
void TekTaksitSec(ormo::db::Connection& Baglanti, const TaksitKaydi& Taksit, double Tutar);
// Toggles row Indsira: a chosen one is released, a free one takes the smaller of its amount and
// what is left of Dagitilacak. The refusal's message when nothing is left, else empty.
QString TahsilatSecimiDegistir(ormo::db::Connection& Baglanti, int Indsira, double Dagitilacak);
double SecilenToplam(ormo::db::Connection& Baglanti);
// The statement the choice is shown by: every row by due date.
QString TahsilatSecimiListesiSql(ormo::db::Connection& Baglanti);
// The chosen rows, the one the collection started on first, then by due date; EskiTahmik of the
// first is Tahmik.
std::vector<TahsilatSecimi> SecilenTaksitler(ormo::db::Connection& Baglanti, int Taksit,
                                             double Tahmik);
QString SecimTamamMesaji();
