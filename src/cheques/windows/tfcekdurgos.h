#pragma once

#include "platform/ui/list_window.h"

class QLabel;

// "Çek Durum Hareket Föyü": the status history of one cheque (mode 1) or one promissory note
// (mode 2), oldest first. A change is posted to the ledger from here, its voucher cancelled,
// a row not posted deleted (the document itself stays as it is) and a row's record shown.
class TFCekdurGos : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    TFCekdurGos(int Mod, int Belgesira, QWidget* parent = nullptr);

    const int Mod;
    const int Belgesira;

    QLabel* LCarikod;
    QLabel* LUnvan;
    QLabel* LBelgeno;
    QLabel* LBanka;
    QLabel* LVade;
    QLabel* LTur;
    QPushButton* BSil;
    QPushButton* BCikis;

protected:
    void prepare() override;

private:
    void basliklar();
    void Muhasebelestir();
    void MuhasebeFisiIptal();
    void BSilClick();
};
