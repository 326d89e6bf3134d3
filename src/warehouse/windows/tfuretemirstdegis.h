#pragma once

#include "platform/ui/entry_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Üretim Stok Değişimi ...": one line of an unfinished work order switched to another card,
// an equivalent of the line's card of the card's group, picked with the stock picker (its
// button or F10). The opener sets the order's key and captions; saving writes the change at
// once through the work-order writer and closes with 1.
class TFUretemirstdegis : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFUretemirstdegis(QWidget* parent = nullptr);

    int Sirano = 0; // the order
    QLabel* LFisno;
    QLabel* LTarih;
    QLabel* LRecete;
    QComboBox* EStoks;
    QLineEdit* EStkod;
    QToolButton* SbStkod;
    QLabel* Lstisim;
    QLabel* LStsirano;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    void StokSec();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void yeniUrunuTemizle();
};
