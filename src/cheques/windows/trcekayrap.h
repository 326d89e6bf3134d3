#pragma once

#include "cheques/windows/cek_senet_raporu.h"

#include <QItemSelectionModel>
#include <QPointer>

class QGroupBox;
class QTableView;

// "Ay Ay Çek Raporu": the chosen cheques' totals by the year and month of their due date, and
// the cheques of the month chosen in that grid. The month totals take the cheque conditions
// only, so a month keeps its total whatever the account conditions leave out of its grid.
class TRCekayrap : public CekSenetRaporu {
    Q_OBJECT
public:
    explicit TRCekayrap(QWidget* parent = nullptr);

    QGroupBox* GCekler;
    QTableView* DbCekler;

protected:
    QueryParts buildQuery() override;
    std::optional<OffThreadBuild> offThreadBuild() override;
    QString gridTitle() const override { return QStringLiteral("Aylar"); }
    void resultShown() override;
    void clearFilters() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void prepareReport(ormo::report::Report& Rapor) override;

private:
    // The cheques of both condition sets, of one month (Ay 0: every month, by month).
    QueryParts cekler(int Ayyil, int Ayno) const;
    void ayCekleri();

    QPointer<QItemSelectionModel> izlenen_; // the month grid's, once followed
};
