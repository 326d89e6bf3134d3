#pragma once

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "accounts/windows/cari_rapor_penceresi.h"

#include <memory>

// "Cari Görüşme Raporları": the meetings held with the accounts, with the staff member, the
// manner and the account of each, also where one of them is gone; kind 18.
class TRGorusmeler : public CariRaporPenceresi {
    Q_OBJECT
public:
    explicit TRGorusmeler(QWidget* parent = nullptr);

    std::unique_ptr<CariFiltreBlogu> Filtre;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    std::unique_ptr<PersonelSecimi> Personel; // Epersec, Lpersira

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    void pickFor(QWidget* field) override;
};
