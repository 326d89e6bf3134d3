#pragma once

#include "accounts/windows/cari_rapor_penceresi.h"

#include <memory>

class QComboBox;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "İki Tarih Arası Cari Bakiye Raporu ...": every selected account with its balance before the
// start date, its debit and credit totals in the range and its balance at the end, from the
// work table Dcarikart; kind 136, layouts chosen in the catalogue.
class TRCarikarttarih : public CariRaporPenceresi {
    Q_OBJECT
public:
    explicit TRCarikarttarih(QWidget* parent = nullptr);

    std::unique_ptr<CariFiltreBlogu> Filtre;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QComboBox* EDurum;
    ormo::ui::NumberEdit* EBakkucuk;
    // Offered and cleared; no step of the report reads it.
    QComboBox* RPersonel;

protected:
    void firstShown() override;
    void clearFilters() override;
    std::optional<OffThreadBuild> offThreadBuild() override;
    QueryParts buildQuery() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;
    void BaktarClick() override;
};
