#pragma once

#include "invoicing/windows/fatura_rapor_filtresi.h"
#include "reporting/windows/report_window.h"
#include "stock/windows/stok_rapor_alanlari.h"

#include <memory>

class QComboBox;
class QFormLayout;
class QLineEdit;

namespace ormo::ui {
class NumberEdit;
}

// "Fatura Satırları Raporu": the invoice lines of the filter with their stock card, invoice,
// type and account, VAT totals per type and rate and totals per line type (kind 30); or the
// lines split into labels of at most " Maks.Kg" each (kind 71).
class TRFatsatir : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRFatsatir(QWidget* parent = nullptr);

    std::unique_ptr<FaturaRaporFiltresi> Filtre;
    StokRaporAlani EStbas;
    StokRaporAlani EStbit;
    QLineEdit* Estozkod[3];
    QComboBox* RFiysifir; // "Göster", "Gösterme", "Sadece Sıfırları Göster"
    QComboBox* Eraportip; // "Fatura Satır Raporu", "Fatura Etiketleri"
    ormo::ui::NumberEdit* Emakskg;
    QWidget* LMakskg;

    ormo::report::DataSet kdvToplamlari() const;
    ormo::report::DataSet tipToplamlari() const;
    ormo::report::DataSet etiketler() const;

protected:
    void firstShown() override;
    void clearFilters() override;
    bool parametersComplete() override;
    QueryParts buildQuery() override;
    bool firstPageOffThread() const override { return true; }
    QString gridTitle() const override { return QStringLiteral("Fatura Satırları"); }
    QString exportName() const override { return QStringLiteral("RFatsatir"); }
    void fillWorkTable() override;
    void resultShown() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;
    QString captionFor(const QString& field) const override;

private:
    QFormLayout* sag_ = nullptr;
    bool etiket() const;
    void tipSecildi();
    void kosullar(QStringList& Kosul, QVariantMap& Parametre) const;
    ormo::report::DataSet toplamlar(const QString& Secim, const QString& Grup) const;
};
