#pragma once

#include "platform/ui/entry_dialog.h"

class QGroupBox;
class QLabel;

namespace ormo::ui {
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Hesap Kapatma ...": the closing rows of one account, to be closed (" Kapanan ") and closing
// (" Kapatan "), each grid standing on its side's first open row. "Kapat - F9" and "Geri Al -
// F6" open the confirmation for the two current rows, "Otomatik Kapat-F7" closes the oldest
// open rows against each other until a side has none open, "Yenile - F4" rebuilds the
// account's rows from its documents. The opener fills LCrsira, LCarikod and LUnvan and shows
// it modally.
class TFHeskapat : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFHeskapat(QWidget* parent = nullptr);

    QLabel* LCrsira;
    QLabel* LCarikod;
    QLabel* LUnvan;
    QGroupBox* GKapanan;
    ormo::ui::GridView* DBGirenler;
    QGroupBox* GKapatan;
    ormo::ui::GridView* DBCikanlar;
    QGroupBox* GBakiye;
    ormo::ui::NumberEdit* EBakiye;
    QPushButton* BKapat;
    QPushButton* BGerial;
    QPushButton* BYenile;
    QPushButton* BOtomatikKapat;
    QPushButton* BCikis;

    void BKapatClick();
    void BGerialClick();
    void BYenileClick();
    void BOtomatikKapatClick();
    // Both grids read again, each put on its side's first open row; then the balance.
    void SpeedButton1Click();
    void KapamaBakiyeGoster();
    // The confirmation for the current rows, operation 1 close or 2 take back, shown modally
    // or pressed at once; true when it wrote. The positioning follows either way.
    bool HesapKapamaOnayAc(int Islem, bool Modal);

protected:
    void prepareFields() override;

private:
    int crsirano() const;
    bool ikisindeSatirVar() const;
    double kalan(const ormo::ui::GridView& Grid) const;
};

// The closing window of one account, shown modally: what the account lists open.
void HesapKapamaAc(QWidget* parent, int Crsirano);
