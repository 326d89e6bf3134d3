#pragma once

#include "platform/ui/entry_dialog.h"

#include <array>

class QComboBox;

namespace ormo::ui {
class NumberEdit;
}

// The names of a card's six list prices, "Alış Fiyatı - 1" .. "Satış Fiyatı - 3", in the order
// of Fiyat1 .. Fiyat6: what every price choice offers.
const QStringList& FiyatAdlari();

// "Stok Fiyat Hesaplama ...": a new price from one of the card's six prices, raised or lowered
// by a rate, unrounded. The opener sets Fiyatlar (Fiyat1 .. Fiyat6 as the card dialog holds
// them); on 1 it writes YeniFiyat() into its price HedefFiyat() (1 .. 6).
class TFStokfiyhesap : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFStokfiyhesap(QWidget* parent = nullptr);

    std::array<double, 6> Fiyatlar{};

    ormo::ui::NumberEdit* EOrfiy;
    QComboBox* EEskifiy;
    QComboBox* Eisaret;
    ormo::ui::NumberEdit* EOran;
    QComboBox* EYenifiy;
    ormo::ui::NumberEdit* ESonfiyat;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    double YeniFiyat() const;
    int HedefFiyat() const;

protected:
    void prepareFields() override;

private:
    void hesapla();
};
