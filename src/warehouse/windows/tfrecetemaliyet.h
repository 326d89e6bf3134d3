#pragma once

#include "reporting/windows/report_window.h"
#include "warehouse/recete_maliyet.h"

class QLabel;
class QPushButton;
class QTableView;

namespace ormo::ui {
class NumberEdit;
}

// "Reçete Dökümü": what one unit of recipe Sirano costs, its inputs at their latest incoming
// prices (page "Stoklar") and its expense lines (page "Giderler") with the three totals, shown
// and printed through a layout of kind 105. The opener sets Sirano, Kod and Adi, shows it
// modally and frees it.
class TFRecetemaliyet : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TFRecetemaliyet(QWidget* parent = nullptr);
    ~TFRecetemaliyet() override;

    int Sirano = 0;
    QString Kod;
    QString Adi;
    ReceteMaliyeti Maliyet;

    QLabel* LReckod;
    QLabel* LRecadi;
    ormo::ui::NumberEdit* EStokmaliyet;
    ormo::ui::NumberEdit* EGiderler;
    ormo::ui::NumberEdit* EToplamMaliyet;
    QTableView* DbStoklar;
    QTableView* DbGiderler;
    QPushButton* BDuzenle2;

    const ormo::report::PageSource& hazirRapor() { return prepared(); }

protected:
    void firstShown() override;
    void prepareReport(ormo::report::Report& Rapor) override;
    QString captionFor(const QString& field) const override;
};
