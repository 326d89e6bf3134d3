#pragma once

#include "platform/ui/entry_dialog.h"
#include "platform/ui/list_window.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace ormo::ui {
class NumberEdit;
}

// "Fiyat Değişimi ...": the rate by which every fetched price rises, and which of the six prices
// it starts from. "Hesapla" closes with 1.
class TFStfiydegoran : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFStfiydegoran(QWidget* parent = nullptr);

    QComboBox* EAlinacak;
    ormo::ui::NumberEdit* EOran;
    QPushButton* BHesapla;
    QPushButton* BCik;

    int AlinacakFiyat() const; // 1 .. 6
    int Oran() const;

protected:
    void prepareFields() override;
};

// "Toplu Fiyat Değişimi  ...": the cards of a filter with their six prices, one of which
// ("Giriecek Fiyat") takes the new prices typed into "Yeni Fiyat" or raised by a rate. The rows
// are the seat's work rows; "Kaydet" writes the changed ones into the cards.
class TFStfiydegis : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFStfiydegis(QWidget* parent = nullptr);

    QComboBox* Efiyatlar;
    std::array<QLineEdit*, 3> EOzkod{};
    std::array<QLineEdit*, 3> EOzkodHaric{};
    QComboBox* EStokgrup;
    QPushButton* BGetir;
    QPushButton* BArtir;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    int GiriecekFiyat() const; // 1 .. 6

    void GetirClick();
    void ArtirClick();
    void KaydetClick();

private:
    void gruplariYukle();
};
