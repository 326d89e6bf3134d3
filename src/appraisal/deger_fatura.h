#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// Billing of appraisal files: which customers have files not yet invoiced, the choice of a
// customer's files in the work table Degerfatsectmp, and the cancelling of an appraisal invoice.
// Appraisal invoices are Fatura rows of type 6 with Degistir 4; a billed file carries the
// invoice's Sirano in Degertalep.Fatsirano.

// Durum of a row of Degerfatsectmp and the text shown with it.
inline constexpr int DosyaSecili = 1;
inline constexpr int DosyaBirakili = 2;
QString DosyaDurumMetni(int Durum);

// Customers with uninvoiced files: Crsirano, Carikod, Unvan and Topdeger (the sum of their
// fees), without its order; the order is by title.
QString DegerFaturaMusteriSorgusu();
QString DegerFaturaMusteriSirasi();
// The appraisal invoices issued, by title and Sirano: Sirano, Fbelgeno, Ftarih, Crsirano,
// Carikod, Unvan, Ftutar, Ftopmiktar, Fozelkod, Ftur, Degistir.
QString DegerFaturaListeSorgusu();

// Empties Degerfatsectmp and fills it with every uninvoiced file of customer Crsirano, all
// chosen. Files not appraised yet come with an empty fee. Texts longer than the work table's
// columns are cut there; the invoice lines take them whole from the files.
void FaturalanacakDosyalariDoldur(ormo::db::Connection& c, int Crsirano);

// The selection state of row Sirano of Degerfatsectmp, or of every row when Sirano is 0.
void DosyaSecimDurumuYaz(ormo::db::Connection& c, int Sirano, int Durum);
// A chosen row becomes left out, any other row chosen.
void DosyaSecimDegistir(ormo::db::Connection& c, int Sirano);

// "Toplam", "Seçilen Toplam" and "Kalan Toplam" of Degerfatsectmp; an empty fee counts 0.
struct DosyaToplamlari {
    double Toplam = 0;
    double Secilen = 0;
    double Kalan = 0;
};
DosyaToplamlari SecilenToplamHesapla(ormo::db::Connection& c);

// Cancels appraisal invoice Sirano in one transaction: the invoice goes with every effect
// (FaturaBelgesiSil), its files are free for a new invoice and the account's balance is
// recomputed. Either all of it happens or nothing. Sirano 0 (an empty list) does nothing.
void DegerFaturaIptal(ormo::db::Connection& c, int Sirano);
