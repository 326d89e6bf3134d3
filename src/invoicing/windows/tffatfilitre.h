#pragma once

#include "platform/ui/filter_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
struct FaturaFiltre;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Fatura Filitresi": account code range (each with the account picker, also F10), document
// number range, invoice and due date ranges, the sales person, the last days, the cancelled
// choice and the invoice types. "Filitrele - F9" closes with 1, "Temizle-F4" empties everything,
// ticks every type and closes with 1, "Çıkış - ESC" with -1. The dialog only edits;
// FaturaFiltreDuzenle moves the values between it and the list's filter.
class TFFatfilitre : public ormo::ui::FilterDialog {
    Q_OBJECT
public:
    explicit TFFatfilitre(QWidget* parent = nullptr);

    QLineEdit* EKodbas;
    QLineEdit* EKodbit;
    QToolButton* BKodbas;
    QToolButton* BKodbit;
    QLineEdit* Ebelbas;
    QLineEdit* Ebelbit;
    ormo::ui::DateEdit* EFatbas;
    ormo::ui::DateEdit* EFatbit;
    ormo::ui::DateEdit* EVadebas;
    ormo::ui::DateEdit* EVadebit;
    QLineEdit* EPerkod;
    QToolButton* BPersonel;
    QLabel* LPersirano; // the staff key, "0" for none
    ormo::ui::NumberEdit* ESongun;
    QComboBox* EIptal; // 0 "Göster", 1 "Gösterme", 2 "Sadece İptalleri Göster"
    QListWidget* LTipler;
    QPushButton* BHepsi;
    QPushButton* BHicbiri;
    QPushButton* BCikis;

    // Every invoice type of this edition, each ticked.
    void FaturaTipListesiDoldur();
    void TipleriSec(bool Secili); // enabled items ticked or unticked, others unticked

protected:
    void clearFields() override;

private:
    void kodSec(QLineEdit* alan);
    void personelSec();
};

// Fills the dialog from the filter (a type is unticked when the filter hides its number), shows
// it, and on 1 stores every value back: codes cut to 20, document numbers to 10, the staff key,
// the cancelled choice and the ticks by type number. Returns the dialog's result.
int FaturaFiltreDuzenle(QWidget* parent, FaturaFiltre& Filtre);
