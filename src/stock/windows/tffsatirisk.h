#pragma once

#include "platform/ui/entry_dialog.h"
#include "stock/belge_hesap.h"
#include "stock/belge_satir_tanimi.h"

#include <array>

namespace ormo::db {
class Connection;
}
namespace ormo::ui {
class NumberEdit;
}

// "Satır İskontoları": the five chained discount levels of one document line, as rates or as
// amounts, with their total. It only computes; 1 after "Kaydet - F9".
class TFFsatirisk : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFFsatirisk(QWidget* parent = nullptr);

    // The line as it stands: gross amount, discount amount, level rates and level amounts.
    void SatirdanDoldur(double Aratutar, double Isktutar, const std::array<double, 5>& Oranlar,
                        const std::array<double, 5>& Tutarlar);
    std::array<double, 5> Oranlar() const;
    std::array<double, 5> Tutarlar() const;
    double ToplamIskonto() const;

    ormo::ui::NumberEdit* Earatoplam;
    std::array<ormo::ui::NumberEdit*, 5> Eiskor;   // Eiskor1 … Eiskor5
    std::array<ormo::ui::NumberEdit*, 5> Eiskonto; // Eiskonto1 … Eiskonto5
    ormo::ui::NumberEdit* Etopiskonto;
    ormo::ui::NumberEdit* Etopiskoran;
    QPushButton* BKaydet;
    QPushButton* BCikis;

private:
    void zincir();
    void IskontoOraniHesapla(int Seviye);

    std::array<bool, 5> tutarYazildi_{};
};

// SatirIskontoAc of a document window for the line with key Sirano of its line table: the dialog
// filled from the line; on 1 the line takes the discounts and is recalculated from its discount
// amount. The window clears Hazir around it and runs its totals afterwards in every case.
// Returns the dialog's result.
int SatirIskontoAc(ormo::db::Connection& Baglanti, int Sirano, const FaturaHesapAyarlari& Ayarlar,
                   QWidget* parent = nullptr, const BelgeSatirTanimi& T = DfatsatirTanimi());
