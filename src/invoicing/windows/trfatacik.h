#pragma once

#include "accounts/windows/cari_rapor_penceresi.h"
#include "reporting/windows/report_window.h"

#include <memory>

class QComboBox;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Açık Faturalar Raporu...": the accounts with open invoices, each with what is left open, the
// plain and the weighted average of the due dates (kind 106); under each account its open sales
// and purchase invoices one by one for the layouts.
class TRFatacik : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRFatacik(QWidget* parent = nullptr);

    std::unique_ptr<CariFiltreBlogu> Filtre;
    QComboBox* RPersonel;
    QToolButton* BPertemizle;
    ormo::ui::NumberEdit* EBakkucuk;
    ormo::ui::NumberEdit* EBakbuyuk;
    ormo::ui::DateEdit* ETarkucuk;
    ormo::ui::DateEdit* ETarbuyuk;
    ormo::ui::DateEdit* EOrttarkucuk;
    ormo::ui::DateEdit* EOrttarbuyuk;

    // The open invoices of the listed accounts (Crsirano 0: of every listed account).
    ormo::report::DataSet ayrinti(int Crsirano = 0) const;
    // The file "Aktar" wrote the detail to, last (an Excel workbook: the list's own).
    QString SonAyrinti;

    void BaktarClick() override;

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    std::optional<OffThreadBuild> offThreadBuild() override;
    QString gridTitle() const override { return QStringLiteral("Cari Hesaplar"); }
    QString exportName() const override { return QStringLiteral("RFatacik"); }
    void prepareReport(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;

private:
    QString kaynak() const;
    void kosullar(QStringList& Kosul, QVariantMap& Parametre) const;
};
