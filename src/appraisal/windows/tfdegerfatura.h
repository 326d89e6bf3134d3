#pragma once

#include "platform/ui/list_window.h"

class QTabWidget;

// "Raporları Faturalandır ...": on its first page the customers with appraisal files not yet
// invoiced and the sum of their fees, on the second the appraisal invoices issued. A customer's
// files are billed through the file choice, an issued invoice is cancelled here.
class TFDegerfatura : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFDegerfatura(QWidget* parent = nullptr);

    QPushButton* BFatura; // "Faturalandır"
    QPushButton* BCikis;  // on both pages
    ormo::ui::GridView* DbFaturalar;
    QPushButton* BFatsil;   // "Faturayı İptal Et"
    QPushButton* BDegistir; // "Bilgileri Değiştir", not shown

    // Both lists again; the customer list stays on the customer Crsirano (or its place).
    void DegerFaturaListele(int Crsirano = 0);
    void BFaturaClick();
    void BFatsilClick();
    void DegerFaturaYetkileriniUygula();

protected:
    void prepare() override;

private:
    void faturalariYukle();
    void sayfaDegisti(int Sayfa);
};
