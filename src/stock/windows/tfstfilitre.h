#pragma once

#include "platform/ui/filter_dialog.h"

class QComboBox;
class QLineEdit;
class QToolButton;
struct StokFiltre;

// "Stok Filitresi ...": code and name ranges, name contains, special codes, state and the
// product lookups of the stock lists. "Filitrele - F9" closes with 1, "Çıkış" (Esc) with -1; the
// dialog only edits, StokFiltreDuzenle moves the values between it and a filter record.
class TFStfilitre : public ormo::ui::FilterDialog {
    Q_OBJECT
public:
    explicit TFStfilitre(QWidget* parent = nullptr);

    QLineEdit *Ekodbas, *EKodbit, *EAdbas, *EAdbit, *EAdicinde;
    QToolButton *SbKodbas, *SbKodbit;
    QLineEdit *EOzkod1, *EOzkod2, *EOzkod3;
    QComboBox* EStokhesdur; // "Aktif", "Pasif", "Hepsi"
    QComboBox *Eurungrup, *EMarka, *EUreticiler, *ECinsiyet, *ESezon, *EUruntipi;
    QPushButton* BCikis;

    // The brands of the chosen producer, none without one.
    void MarkalariAc();

protected:
    void clearFields() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void kodSec(QLineEdit* alan);
};

// Shows the filter in the dialog and, on 1, stores it back cut to the record's widths, empty
// lookups as 0. Returns the dialog's result.
int StokFiltreDuzenle(QWidget* parent, StokFiltre& Filtre);
