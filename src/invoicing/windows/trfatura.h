#pragma once

#include "invoicing/windows/fatura_rapor_filtresi.h"
#include "reporting/windows/report_window.h"

#include <memory>
#include <optional>

class QComboBox;
class QTableView;

// "Fatura Raporu": the invoices of the filter with their totals per invoice type (kind 14), or
// their totals per salesperson or per entering user and type (kind 78).
class TRFatura : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRFatura(QWidget* parent = nullptr);

    std::unique_ptr<FaturaRaporFiltresi> Filtre;
    QComboBox* RDurum;    // "Hepsi", "Kapanmış", "Açık"
    QComboBox* RRaportip; // "Fatura Raporu", the two analyses
    QWidget* SFattip;     // the page of the type totals
    QTableView* DBFattip;

    // The type totals of the last build of the invoice list, summed when first asked for: by
    // their page shown, or by printing.
    ormo::report::DataSet tipToplamlari();

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    bool firstPageOffThread() const override { return true; }
    QString gridTitle() const override;
    QString exportName() const override { return QStringLiteral("RFatura"); }
    void fillWorkTable() override;
    void resultShown() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void BaktarClick() override; // the invoice list, whatever the report type
    void prepareReport(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;
    QString captionFor(const QString& field) const override;

private:
    bool analiz() const;
    void kosullar(QStringList& Kosul, QVariantMap& Parametre) const;
    // The invoice list under the filters: the list report's rows, and what "Aktar" writes.
    QueryParts faturaListesi() const;
    // The type totals under the last build's filter, while not yet summed into their page.
    std::optional<QueryParts> bekleyenTipToplamlari_;
};
