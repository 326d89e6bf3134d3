#pragma once

#include "accounts/acik_fatura.h"
#include "platform/ui/entry_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace ormo::report {
class Report;
}
namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Cari Hesap Açık Faturalar Raporu ...": the invoices of one account that its balance still
// leaves unpaid, payments closing the oldest first, with their remainders, total and weighted
// due date, printed through a layout of kind 163. The opener sets AcikfatCari (0 for none)
// and possibly the invoice kind, and shows it modally; with an account it computes at once,
// otherwise only "Bilgileri Hesapla" does.
class TRCariacikfatrap : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TRCariacikfatrap(QWidget* parent = nullptr);

    int AcikfatCari = 0;
    // 1 purchase invoices, 2 sales invoices.
    void FaturaTipiSec(int Fattip);

    QLineEdit* ECarikod;
    QToolButton* BCarisec;
    QLabel* LSirano;
    QLabel* LUnvan;
    ormo::ui::DateEdit* ESonvade;
    ormo::ui::DateEdit* Efatbas;
    ormo::ui::DateEdit* Efatbit;
    QComboBox* EAylar;
    QGroupBox* EFattip;
    QRadioButton* RAlis;
    QRadioButton* RSatis;
    QPushButton* BHesapla;
    ormo::ui::GridView* DbFirmaboral;
    ormo::ui::NumberEdit* EFattoplam;
    ormo::ui::DateEdit* EAgortvade;
    QPushButton* BYazdir;
    QPushButton* BCikis;
    QMenu* Raporpopup;

    void AcikFaturaCariGoster();
    void ECarikodButtonClick();
    void BHesaplaClick();
    void EAylarChange(int Secilen);
    // 1 preview, 2 design, of the layout the user picks.
    void AcikFaturaYazdir(int Tur);
    // The listed rows and the report variables into a loaded layout.
    void AcikFaturaRaporuHazirla(ormo::report::Report& Rapor);

protected:
    void prepareFields() override;

private:
    void cariGoster(int Crsirano);
};

// The report shown modally for an account (0 for none) and an invoice kind (0 leaves the
// window's default).
void CariAcikFaturalariAc(QWidget* parent, int Crsirano, int Fattip);
