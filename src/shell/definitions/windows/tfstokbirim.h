#pragma once

#include "platform/ui/entry_dialog.h"
#include "platform/ui/list_window.h"
#include "shell/definitions/birim_setleri.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace ormo::ui {
class NumberEdit;
}

// "Stok Birimleri ...": the unit sets. "Seç - Enter" (Enter, a double click) chooses the current
// set (1), "Çıkış" (Esc) leaves (-1); "Yeni" and "Düzelt" open TFStokbirimnew; the pop-up item
// "Tanımlı Birimleri Aktar" adds a set for each main unit of the stock cards that has none.
class TFStokbirim : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFStokbirim(QWidget* parent = nullptr);

    ormo::ui::GridView* DbStokbirim;
    QPushButton* BSec;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BCikis;

private:
    void birimDiyalogu(int Mod);
    void birimleriAktar();
};

// The stock card dialog's unit choice: true with the chosen set.
bool BirimSetiSec(QWidget* parent, BirimSeti& Set);

// "Birim Tanımlama ...": one set, Mod 1 new, 2 change of set Sirano. Each further unit reads as
// an equation: its name = the main unit, the direction and the quantity.
class TFStokbirimnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFStokbirimnew(QWidget* parent = nullptr);

    int Mod = 1;
    int Sirano = 0; // in mode 1 the new set's key after a save

    QLineEdit* EBirim1;
    QLineEdit* EBirim2;
    QLineEdit* EBirim3;
    QLabel* LBirim2;
    QLabel* LBirim3;
    QComboBox* EBirim2ces;
    QComboBox* EBirim3ces;
    ormo::ui::NumberEdit* EBirim2mik;
    ormo::ui::NumberEdit* EBirim3mik;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    BirimSeti Set() const; // what the fields hold, with the factors as last computed

protected:
    void prepareFields() override;
    bool write() override;

private:
    void anaBirimDegisti();
    void birimlerDegisti();
    void carpanlariHesapla();

    double kar2_ = 0;
    double kar3_ = 0;
};
