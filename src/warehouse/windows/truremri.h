#pragma once

#include "warehouse/windows/stok_rapor_penceresi.h"

class QComboBox;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace ormo::ui {
class DateEdit;
}

// "Üretim Emirleri Raporu ...": the work orders of a period with the input and output lines
// of the order under the cursor, and the general expenses of the period. Layouts of kind 63,
// with the inputs and outputs valued at the cards' list prices 1 and 4.
class TRUremri : public StokRaporPenceresi {
    Q_OBJECT
public:
    explicit TRUremri(QWidget* parent = nullptr);

    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QComboBox* Erecete;
    QLineEdit* EOzelkod;
    QComboBox* EDepogir;
    QComboBox* EDepocik;
    QComboBox* EDurum;
    QComboBox* Esifirlari;
    QLineEdit* EGidozkod;
    QTabWidget* SBilgiler;
    QTableView* DBGirenler;
    QTableView* DBCikanlar;
    QTableView* DbGiderler;

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    bool firstPageOffThread() const override { return true; }
    void resultShown() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void prepareReport(ormo::report::Report& Rapor) override;

private:
    // The order conditions, each name prefixed so that a statement may carry two sets.
    void emirKosullari(QStringList& Kosul, QVariantMap& Parametre) const;
    void giderKosullari(QStringList& Kosul, QVariantMap& Parametre) const;
    // The lines of the order under the cursor (Tip 1 inputs, 2 outputs).
    void satirlariListele();
};
