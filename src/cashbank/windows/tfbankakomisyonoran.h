#pragma once

#include "platform/ui/entry_dialog.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace ormo::ui {
class NumberEdit;
}

// "Kredi Kartı Oranları ...": the card commission rates of one bank account, its single-payment
// rate, the deduction for 1 to 36 instalments, a bonus rate and the expense type commissions are
// booked to. The opener sets Bankasira; the dialog saves the account's one row itself.
class TFBankakomisyonoran : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFBankakomisyonoran(QWidget* parent = nullptr);

    int Bankasira = 0;
    int Kayitmodu = 1; // 1 the account has no rates yet, 2 it has

    QLabel* LBanka;
    QLabel* LHesap;
    ormo::ui::NumberEdit* EKomisyonoran;
    std::array<ormo::ui::NumberEdit*, 36> ETak{}; // ETak1 ... ETak36
    ormo::ui::NumberEdit* EBonusoran;
    QLineEdit* EAciklama;
    QComboBox* Egidertur;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
};

// Opens the dialog for account Sirano, as the bank account list's "Komisyon Oranları" does.
void BankaKomisyonOranlariAc(QWidget* parent, int Sirano);
