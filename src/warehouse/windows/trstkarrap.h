#pragma once

#include "warehouse/karlilik.h"
#include "warehouse/windows/stok_rapor_penceresi.h"

class QComboBox;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Stok Karlılık Raporu ...": per card what was bought and sold up to the end date and within
// the period, the average and last prices and the margins (kind 82); the layouts also get the
// period's expenses, staff payments, collections, payments and cheques. The rows are written in
// the chosen order a part of the cards at a time: the grid lists the first part's page at once
// and every row once each part is in.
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
    // The totals of the rows written so far: the report's once every row is in.
    KarlilikToplamlari toplamlar() const { return yazici_.toplamlar(); }

protected:
    void firstShown() override;
    void clearFilters() override;
    std::optional<OffThreadBuild> offThreadBuild() override;
    QueryParts buildQuery() override;
    bool rowsComplete() const override { return yazici_.bitti(); }
    void moreRows() override;
    void restOfRows() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;

private:
    KarlilikSirasi sira() const;

    KarlilikYazici yazici_;
};
