#pragma once

#include "platform/ui/entry_dialog.h"
#include "warehouse/uretim_data.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ormo::ui {
class NumberEdit;
}

// "Ürün Girişi": one line of a recipe. Dialog kind 1 is a stock line (input or output: a card
// picked by code or name, its quantity per unit produced and its item kind), kind 2 an expense
// line (an expense type and its amount, taken as given). The opener fills Satir (cleared or
// from the current line) and the kinds, and on result 1 applies Satir to the lines.
class TFRecSatGir : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFRecSatGir(QWidget* parent = nullptr);

    UretsatKaydi Satir;
    int Diyalogtipi = 1; // 1 stock line, 2 expense line

    QLabel* LReckod;
    QLabel* LRecadi;
    QGroupBox* Grurungir;
    QLineEdit* EStokkod;
    QToolButton* SbStokkod;
    QLineEdit* EStokadi;
    QToolButton* SbStokadi;
    QLineEdit* EBirim;
    ormo::ui::NumberEdit* EMiktar;
    QComboBox* Etip;
    QLabel* LSirano;
    QGroupBox* Grgider;
    QComboBox* EGiderkod;
    ormo::ui::NumberEdit* EGidermik;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    // The stock picker sorted by code (the code field) or by name, searching the field's text.
    void stokSec(QLineEdit* Alan);

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
