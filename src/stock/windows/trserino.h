#pragma once

#include "reporting/windows/report_window.h"
#include "stock/windows/stok_rapor_alanlari.h"

class QComboBox;
class QRadioButton;

namespace ormo::ui {
class DateEdit;
}

// "Seri No Raporu": the serials as they stand ("Durum", layouts of kind 31), by the warehouse
// they lie in, were bought into and were sold from, a stock code range and, for "Stokta
// Bekleyenler", only those not sold; or the serials' warehouse transfers ("Depo Hareketleri",
// kind 42) between two warehouses within the dates. The rows are read as the grid shows them.
class TRSerino : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRSerino(QWidget* parent = nullptr);

    QRadioButton* RDurum;
    QRadioButton* RDepoHareketleri;
    QComboBox* EBuldepo;
    QComboBox* EAldepo;
    QComboBox* EVerdepo;
    QRadioButton* RHepsi;
    QRadioButton* RStoktaBekleyenler;
    StokRaporAlani Kodbas, Kodbit;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;

protected:
    QueryParts buildQuery() override;
    QString gridTitle() const override { return QStringLiteral("Seri Numaralar"); }
    QString exportName() const override { return QStringLiteral("RSerino"); }
    void clearFilters() override;
    bool parametersComplete() override;
    void firstShown() override;
    void pickFor(QWidget* field) override;
    QString captionFor(const QString& field) const override;

private:
    bool depoHareketleri() const;
    // Shows the fields of the chosen report type and takes its layout kind.
    void tipSecildi();
    QWidget* buldepoSatiri_ = nullptr;
    QWidget* kayitTipi_ = nullptr;
};
