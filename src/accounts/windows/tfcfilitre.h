#pragma once

#include "platform/ui/filter_dialog.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
struct CariFiltre;

// The account filter: code and title ranges, title contains, city, status and a word.
// "Filitrele - F9" closes with 1, "Temizle - F4" empties every field (status "Hepsi") and
// closes with 1, "Çıkış" (Esc) with -1. The dialog only edits; CariFiltreDuzenle moves the
// values between it and a filter record.
class TFCFilitre : public ormo::ui::FilterDialog {
    Q_OBJECT
public:
    explicit TFCFilitre(QWidget* parent = nullptr);

    QLineEdit* EUnvicinde;
    QLineEdit* EKodbas;
    QLineEdit* EKodbit;
    QLineEdit* EUnvanbas;
    QLineEdit* EUnvanBit;
    QLineEdit* ESehir;
    QComboBox* ECarihesdur; // 0 "Aktif", 1 "Pasif", 2 "Hepsi"
    QLineEdit* EKelime;
    QGroupBox* GKelime;
    QPushButton* BCikis;

protected:
    void clearFields() override;
};

// Shows the filter's code and title ranges and city (and its word, for the card list), the
// title-contains field empty and the status "Hepsi". On 1 stores the ranges, city, title
// contains and status (and the word, for the card list) back, cut to the members' widths. The
// picker's filter has no word: its field is not shown there. Returns the dialog's result; the
// caller rebuilds its list whatever it is.
int CariFiltreDuzenle(QWidget* parent, CariFiltre& Filtre, bool KartListesi);
