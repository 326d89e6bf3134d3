#pragma once

#include "platform/ui/list_window.h"

// "Lot Numaraları ...": the batch balances of one card (StokNo) or of all (0), by card name.
// With SecimModu 2 Enter or a double click picks the current batch and closes with 1; the
// caller then reads Lotno, Bittar, Stsirano, Stokkod and Stokadi of the current row. The pop-up
// menu rebuilds the balances of the card or of all cards.
class TFLottakip : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFLottakip(QWidget* parent = nullptr);

    int SecimModu = 0;
    int StokNo = 0;

    ormo::ui::GridView* Dblotno;
    QPushButton* BSec;
    QPushButton* BYenile;
    QPushButton* BCikis;

    // The recompute with the wait window, for one card (moving to its first batch) or all.
    void MiktarlariHesapla(int Stsirano);

protected:
    void prepare() override;
};
