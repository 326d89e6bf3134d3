#pragma once

#include "instalments/sozlesme_servisi.h"
#include "stock/belge_hesap.h"

#include <vector>

namespace ormo::db {
class Connection;
}

// What the sale with stock lines keeps in the user's work tables: the lines in Dfatsatir (on
// the shared document-line component), the lines taken off a stored contract in Dfatasil and
// the plan in Dtahsil, and the sale's totals.

// The totals of a sale: the lines' net amount, the VAT summed per rate and its average rate,
// the sale's discount (Isktop, as typed) and the amount with VAT after the discount.
struct StokluSatisToplami {
    double Toplam = 0;
    double Kdvor = 0;
    double Kdvtop = 0;
    double Isktop = 0;
    double Tutar = 0;
};
void StokluSatisToplamHesapla(const std::vector<FaturaSatiri>& Satirlar, StokluSatisToplami& T);

// Empties the three work tables; for a stored contract its lines (those whose card still
// exists) are copied into Dfatsatir with their values as loaded.
void StokluSatisHazirla(ormo::db::Connection& Baglanti, int Sozno);
// Line Sirano of Dfatsatir is taken out: one loaded from the contract is noted in Dfatasil.
void StokluSatirCikar(ormo::db::Connection& Baglanti, int Sirano);
// The plan rows written into Dtahsil (Durum 1), and read back.
void StokluSatisPlaniYaz(ormo::db::Connection& Baglanti, const std::vector<PlanSatiri>& Plan);
std::vector<PlanSatiri> StokluSatisPlaniOku(ormo::db::Connection& Baglanti);
// The customer's open instalments as a plan in Dtahsil, in one statement: due date first,
// numbered from 1 in that order, each as it is (Durum 2); read back as written.
std::vector<PlanSatiri> AcikTaksitPlaniYaz(ormo::db::Connection& Baglanti, int Musteri);
// One row of the plan in Dtahsil, found by its Satirno: written again as it is now, added,
// taken out. A plan of thousands changes a row at a time.
void PlanSatiriYaz(ormo::db::Connection& Baglanti, const PlanSatiri& Satir);
void PlanSatiriEkle(ormo::db::Connection& Baglanti, const PlanSatiri& Satir);
void PlanSatiriSil(ormo::db::Connection& Baglanti, int Satirno);
// The lines, the removed lines and the plan as the contract's save takes them.
SozlesmeIcerigi StokluSatisIcerigi(ormo::db::Connection& Baglanti);
