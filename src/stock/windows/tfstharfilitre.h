#pragma once

#include "platform/ui/filter_dialog.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QToolButton;
struct StokHarFiltresi;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Stok Hareket Filitresi ...": stock code range (stock picker on "..." and F10), account code
// range (account picker), movement dates, document number range, stock group, the last days
// and the movement types. "Filitrele - F9" closes with 1, "Temizle-F4" empties everything,
// ticks every type and closes with 1, "Çıkış - ESC" with -1. StokHarFiltreDuzenle moves the
// values between it and the list's filter.
class TFStharfilitre : public ormo::ui::FilterDialog {
    Q_OBJECT
public:
    explicit TFStharfilitre(QWidget* parent = nullptr);

    QLineEdit* EStkodbas;
    QLineEdit* EStkodbit;
    QToolButton* BStkodbas;
    QToolButton* BStkodbit;
    QLineEdit* EKodbas;
    QLineEdit* EKodbit;
    QToolButton* BKodbas;
    QToolButton* BKodbit;
    QLineEdit* Ebelbas;
    QLineEdit* Ebelbit;
    ormo::ui::DateEdit* ETarbas;
    ormo::ui::DateEdit* ETarbit;
    QComboBox* EGrup; // the row of every card has key -2
    QToolButton* BGrupSil;
    ormo::ui::NumberEdit* ESongun;
    QListWidget* LTipler;
    QPushButton* BHepsi;
    QPushButton* BHicbiri;
    QPushButton* BCikis;

    void HareketTipleriniDoldur();
    // The chosen group's key; the row of every card and no choice are 0.
    int Grup() const;
    void setGrup(int Sirano);

protected:
    void clearFields() override;

private:
    void stokSec(QLineEdit* alan);
    void cariSec(QLineEdit* alan);
};

// Fills the dialog from the filter, shows it, and on 1 stores every value back: codes cut to
// 20, document numbers to 10, and for item i of the type list its ticked state as slot i's flag
// and the number before its first "-" as slot i's type; items past the last slot are never
// left out. Returns the dialog's result.
int StokHarFiltreDuzenle(QWidget* parent, StokHarFiltresi& Filtre);
