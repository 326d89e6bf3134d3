#pragma once

#include "platform/ui/entry_dialog.h"

class QLabel;
class QLineEdit;

// "Cari Risk Durumu ...": the cheques and notes of one account by kind and state, its open
// balance and the risks made of them, read when shown; it writes nothing. The opener fills the
// account labels (LCarisira the key) and shows it modally; "Çık" and Esc close it.
class TFCaririsk : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFCaririsk(QWidget* parent = nullptr);

    QLabel *LCarisira, *LCarikod, *LUnvan, *LTel1, *LSehir;
    QLineEdit *Ealcektop, *EVercektop, *Etahcektop, *EOdcektop, *ECirocekler, *Ecekiade;
    QLineEdit *Ealsentop, *Eversentop, *Etahsenet, *EOdsenet, *RxCalcEdit1, *ESeniade;
    QLineEdit *Eacikhesap, *ECekriski, *ESenriski, *EToprisk;
    QLabel* Lbakiye;
    QPushButton* BCik;

protected:
    void prepareFields() override;

private:
    void CariRiskHesapla();
};
