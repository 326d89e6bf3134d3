#pragma once

#include "exchange/terazi_dosyasi.h"
#include "platform/ui/list_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// " Terazi Ürün Gönderme ...": the cards chosen by "Ürün Seç" (a barcode range and special
// codes), in the scale's order, written by "Terazi Dosyası Oluştur" into the PLU file of the
// chosen scale model with the chosen sale price. For a Digi model the program an administrator
// set for it is then offered the file.
class TFTerazigonder : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFTerazigonder(QWidget* parent = nullptr);

    QLineEdit* EDosyaadi;
    QComboBox* ETerazi;
    QComboBox* EFiyat;
    QLabel* LMesaj;
    QPushButton* BSec;
    QPushButton* BGonder;
    QPushButton* BCikis;

    void BSecClick();
    // The cards of the choice in the grid.
    void TeraziUrunleriGetir(const TeraziSecimi& Secim);
    void BGonderClick();
    void ETeraziChange();

private:
    TeraziSecimi secim_;
    bool secildi_ = false;
};
