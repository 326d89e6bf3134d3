#pragma once

#include "reporting/windows/report_window.h"

class QComboBox;
class QRadioButton;

namespace ormo::ui {
class DateEdit;
}

// "Araç Raporu ...": the vehicle movements of a plate and date range, one row each (kind 51),
// as fuel totals per vehicle over the fuel types (52) or as totals per vehicle over every type
// (53).
class TRAraclar : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRAraclar(QWidget* parent = nullptr);

    QComboBox* EKodbas;
    QComboBox* EKodbit;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QRadioButton* RHareketler;
    QRadioButton* RYakit;
    QRadioButton* RGruplu;

    int Raportip() const;

protected:
    QueryParts buildQuery() override;
    QString gridTitle() const override { return QStringLiteral("Kayıt Sayısı"); }
    QString exportName() const override { return QStringLiteral("RArac"); }
    void clearFilters() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void firstShown() override;
    void resultShown() override;
};
