#pragma once

#include "reporting/windows/report_window.h"

class QComboBox;

namespace ormo::ui {
class DateEdit;
}

// "Plasiyer Satış Raporu": each settlement of a representative and date range with every
// invoice its representative issued that day, one row per invoice (kind 28).
class TRPlashesap : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRPlashesap(QWidget* parent = nullptr);

    QComboBox* EPlasbas;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;

protected:
    QueryParts buildQuery() override;
    QString gridTitle() const override { return QStringLiteral("Plasiyer Satış Kayıtları"); }
    void clearFilters() override;
    void firstShown() override;
    void resultShown() override;
    // Its query joins every invoice of the period to the settlements: read off the window's
    // thread, as a build is.
    bool firstPageOffThread() const override { return true; }
};
