#pragma once

#include "warehouse/windows/stok_rapor_penceresi.h"

#include <memory>

class QComboBox;

// "Stok Raporu": the stock cards of the code and name ranges, special codes and group, with
// what each holds (Alinan - Satilan), narrowed by " Durum ". Layouts of kind 11.
class TRStokkart : public StokRaporPenceresi {
    Q_OBJECT
public:
    explicit TRStokkart(QWidget* parent = nullptr);

    std::unique_ptr<StokFiltreBlogu> Filtre;
    QComboBox* EMiktar;

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;
};
