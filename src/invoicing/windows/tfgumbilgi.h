#pragma once

#include "invoicing/fatsatir_record.h"
#include "platform/ui/entry_dialog.h"

class QLabel;
class QLineEdit;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Gümrük Bilgileri": the invoice of the customs consultancy firm and the import costs paid
// through it, each cost with its ledger account, for one invoice. Codes are typed or picked;
// "Kaydet" takes the keys of the codes as they stand and refuses a code that does not exist.
class TFGumbilgi : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFGumbilgi(QWidget* parent = nullptr);

    int Faturasirano = 0;
    int Kayitmodu = 1; // 1 the invoice has no row yet, 2 it has one
    FatgumrukBilgi Kayit;

    QLineEdit* ECarikod;
    QLabel* LUnvan;
    QLineEdit* Efatno;
    ormo::ui::DateEdit* Etarih;
    ormo::ui::NumberEdit* EGumaratop;
    ormo::ui::NumberEdit* EDamver;
    ormo::ui::NumberEdit* EGumkdvor;
    ormo::ui::NumberEdit* EGumkdv;
    ormo::ui::NumberEdit* EGumtut;
    ormo::ui::NumberEdit* Ekkdf;
    ormo::ui::NumberEdit* Egumverkdv;
    ormo::ui::NumberEdit* EYukleme;
    ormo::ui::NumberEdit* EDepolama;
    ormo::ui::NumberEdit* ETasima;
    ormo::ui::NumberEdit* EDiger;
    ormo::ui::NumberEdit* EToplam;
    QLineEdit* Egidmuhkod;
    QLineEdit* Ekdvmuh;
    QLineEdit* Ekkdfmuh;
    QLineEdit* Eyukmuh;
    QLineEdit* Edepomuh;
    QLineEdit* ETasmuh;
    QLineEdit* Edigmuh;

    void GumrukBilgisiOku();
    void GumrukBilgisiGoster();
    // The entries into the record; false (after the warning) on a code that does not exist.
    bool GumrukBilgisiAl();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* hesapAlani(QWidget* parent, const char* ad);
    void cariSec();
    void hesapSec(QLineEdit* Alan);
    void toplamHesapla();

    std::vector<std::pair<QLineEdit*, int FatgumrukBilgi::*>> hesaplar_;
    std::vector<ormo::ui::NumberEdit*> binlik_; // Space multiplies these by 1000
};
