#pragma once

#include "warehouse/envanter.h"
#include "warehouse/windows/stok_rapor_penceresi.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QTableView;
class QTabWidget;

namespace ormo::ui {
class DateEdit;
}

// "Envanter Raporu ...": every card's stock at a date valued by FIFO, LIFO or its last purchase
// or sale price (kind 113), its value on the page "Oralama Değerler" and the layers taken on
// "Ayrıntılı Değerler"; "Aktar" writes both, the layers on a sheet of their own. The cards are
// valued in the chosen order a part at a time: the grid lists the first part's page at once and
// every row once each part is in.
class TREnvanter : public StokRaporPenceresi {
    Q_OBJECT
public:
    explicit TREnvanter(QWidget* parent = nullptr);

    std::unique_ptr<StokFiltreBlogu> Filtre;
    ormo::ui::DateEdit* ETarbas;
    QComboBox* EMaliyet;
    QComboBox* EStkdvdurum;
    QComboBox* ESayim;
    QTabWidget* SRapsayfalar;
    QTableView* RxRapAyr;

    EnvanterSuzgeci suzgec() const;
    // The layers taken, in card and date order, as "Aktar" writes them.
    ormo::report::DataSet katmanlar() const;

    void BaktarClick() override;

protected:
    void firstShown() override;
    void clearFilters() override;
    std::optional<OffThreadBuild> offThreadBuild() override;
    QueryParts buildQuery() override;
    bool rowsComplete() const override { return yazici_.bitti(); }
    void moreRows() override;
    void restOfRows() override;
    void resultShown() override;
    void pickFor(QWidget* field) override;

private:
    QueryParts katmanSorgusu() const;
    EnvanterSirasi sira() const;

    EnvanterYazici yazici_;
    // Whether the last build's layers are still to be checked for falling short: told once
    // every row is listed.
    bool denetlenecek_ = false;
};
