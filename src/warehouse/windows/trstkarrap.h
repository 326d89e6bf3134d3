#pragma once

#include "warehouse/karlilik.h"
#include "warehouse/windows/stok_rapor_penceresi.h"

#include <memory>

class QComboBox;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Stok Karlılık Raporu ...": per card what was bought and sold up to the end date and within
// the period, the average and last prices and the margins (kind 82); the layouts also get the
// period's expenses, staff payments, collections, payments and cheques.
class TRStkarrap : public StokRaporPenceresi {
    Q_OBJECT
public:
    explicit TRStkarrap(QWidget* parent = nullptr);

    std::unique_ptr<StokFiltreBlogu> Filtre;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QComboBox* RDurum;
    QComboBox* RSaydahil;
    QComboBox* Eiaderap;
    QComboBox* RKarlilik;
    QComboBox* EStkdvdurum;
    ormo::ui::NumberEdit* EOrtmin;
    ormo::ui::NumberEdit* EOrtmax;
    ormo::ui::NumberEdit* EDonmin;
    ormo::ui::NumberEdit* EDonmax;

    KarlilikSuzgeci suzgec() const;
    const KarlilikToplamlari& toplamlar() const { return toplam_; }

protected:
    void firstShown() override;
    void clearFilters() override;
    std::optional<OffThreadBuild> offThreadBuild() override;
    QueryParts buildQuery() override;
    void resultShown() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;

private:
    KarlilikToplamlari toplam_;
    // The totals the last build read, taken into toplam_ once its rows are listed.
    std::shared_ptr<KarlilikToplamlari> okunan_;
};
