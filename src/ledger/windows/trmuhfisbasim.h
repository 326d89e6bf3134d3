#pragma once

#include "ledger/muhasebe_fisi_basim.h"
#include "reporting/windows/report_window.h"

#include <memory>

class QPushButton;

// "Muhasebe Fişi Basımı ...": one ledger voucher shown at once in the preview of a layout of
// kind 162, with the layout list, "Yazdır", "Tasarla" and "Yeni Tasarım Ekle". The opener sets
// FisSirano, shows it modally and frees it. Without a layout of the kind the preview stays
// empty and there is nothing to print or design.
class TRMuhfisbasim : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRMuhfisbasim(QWidget* parent = nullptr);
    ~TRMuhfisbasim() override;

    int FisSirano = 0;

    QPushButton* BYeni;

    void BYeniClick();
    const ormo::report::PageSource& hazirRapor() { return prepared(); }

protected:
    void firstShown() override;
    bool loadLayout(const QString& name) override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void showEvent(QShowEvent* event) override;

private:
    void dugmeleriAyarla();

    MuhFisBasimVerisi veri_;
    std::shared_ptr<MuhFisSayfaToplami> toplam_;
    bool yuklu_ = false; // a layout is loaded
};

// Shows the print of voucher FisSirano modally.
void MuhasebeFisiYazdir(QWidget* parent, int FisSirano);
