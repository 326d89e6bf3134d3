#pragma once

#include "warehouse/windows/stok_rapor_penceresi.h"

class QComboBox;
class QLineEdit;

namespace ormo::ui {
class DateEdit;
}

// "Depo Hareket Raporu ...": the transfer lines with their transfer, warehouses and card, by
// date, transfer number, special code, warehouses and stock code. Layouts of kind 64.
class TRDepofis : public StokRaporPenceresi {
    Q_OBJECT
public:
    explicit TRDepofis(QWidget* parent = nullptr);

    ormo::ui::DateEdit* ETarbas;
    ormo::ui::DateEdit* ETarbit;
    QLineEdit* EFisbas;
    QLineEdit* EFisbit;
    QLineEdit* EOzelkod;
    QComboBox* Ealinandepo;
    QComboBox* Everilendepo;
    StokRaporAlani EStbas, EStbit;

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    bool firstPageOffThread() const override { return true; }
    void setVariables(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;

private:
    void donemSinirlari(QueryParts& q) const;
};
