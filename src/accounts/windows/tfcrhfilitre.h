#pragma once

#include "platform/ui/filter_dialog.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QToolButton;
struct CariharFiltre;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// The movement filter: account code range (each with the account picker, also F10),
// document number range, date range, cash box, the last days and the movement types.
// "Filitrele - F9" closes with 1, "Temizle-F4" empties everything, ticks every type and closes
// with 1, "Çıkış - ESC" with -1. The dialog only edits; CariharFiltreDuzenle moves the values
// between it and a filter record.
class TFCrhfilitre : public ormo::ui::FilterDialog {
    Q_OBJECT
public:
    explicit TFCrhfilitre(QWidget* parent = nullptr);

    QLineEdit* EKodbas;
    QLineEdit* EKodbit;
    QToolButton* BKodbas;
    QToolButton* BKodbit;
    QLineEdit* Ebelbas;
    QLineEdit* Ebelbit;
    ormo::ui::DateEdit* ETarbas;
    ormo::ui::DateEdit* ETarbit;
    QComboBox* EKasakod; // Kasa.Sirano of each entry; the empty first entry is 0
    QToolButton* BKasaSil;
    ormo::ui::NumberEdit* ESongun;
    QListWidget* LTipler;
    QPushButton* BGiren;
    QPushButton* BCikan;
    QPushButton* BHepsi;
    QPushButton* BHicbiri;
    QPushButton* BCikis;

    // Fills the type list with every movement type of this edition, each ticked.
    void CariharTipListesiDoldur();
    // Ticks exactly the types whose direction (Chartip.Calistipi) is Yon: 1 in, 2 out.
    void CariharTipYonSec(int Yon);
    void TipleriSec(bool Secili); // enabled items ticked or unticked, others unticked
    int Kasa() const;
    void setKasa(int Sirano);

protected:
    void clearFields() override;

private:
    void kodSec(QLineEdit* alan);
};

// Fills the dialog from the filter (the type list freshly from the database, item i ticked
// unless flag i is 0), shows it, and on 1 stores every value back: codes cut to 20, document
// numbers to 10, and for item i flag i (1 ticked) and code i (the number before the item's
// first "-"); an item past the filter's last slot is never excluded. Returns the dialog's result;
// the caller rebuilds its list whatever it is.
int CariharFiltreDuzenle(QWidget* parent, CariharFiltre& Filtre);
