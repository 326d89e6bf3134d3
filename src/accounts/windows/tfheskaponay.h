#pragma once

#include "accounts/hesap_kapama.h"
#include "platform/ui/entry_dialog.h"

class QGroupBox;
class QLabel;

namespace ormo::ui {
class NumberEdit;
}

// "Hesap Kapama Onayı...": one closing between a row to be closed and a closing row, or the
// taking back of one. The opener fills both groups and the operation (Lislem "1" close, "2"
// take back); the amounts present when it is shown are their limits, and the user may lower
// them. "Kapat" (F9) checks and writes, then the dialog closes with 1; "Çıkış" (Esc) writes
// nothing.
class TFheskaponay : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFheskaponay(QWidget* parent = nullptr);

    // The two rows, the amounts and the operation, as the closing window hands them over.
    void Doldur(const KapamaSatiri& Kapanan, const KapamaSatiri& Kapatan, double KapananMiktar,
                double KapatanMiktar, int Islem);

    QGroupBox* GKapanan;
    QLabel* LSirano;
    QLabel* LTipprompt;
    QLabel* LTip;
    QLabel* LBelgesira;
    ormo::ui::NumberEdit* LKapanan;
    QGroupBox* GKapatan;
    QLabel* LKSirano;
    QLabel* LKTipPrompt;
    QLabel* LKtip;
    QLabel* LKBelgesira;
    ormo::ui::NumberEdit* LKapatan;
    QLabel* Lislem;
    QPushButton* BKapat;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;

private:
    KapamaSatiri satir(bool KapananTaraf) const;

    double kapananSiniri_ = 0;
    double kapatanSiniri_ = 0;
};
