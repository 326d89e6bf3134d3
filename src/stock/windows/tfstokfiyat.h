#pragma once

#include "platform/ui/list_window.h"
#include "stock/windows/stok_kart_etiketleri.h"

class QPushButton;
class QToolButton;
class TFStfiynew;

// "Stok Fiyatları": the special prices of one card (Stsirano) of one type (FiyatTuru 1 purchase,
// 2 sale) by account code, each for an account that exists; entered, changed and deleted here
// through TFStfiynew. The opener sets both and shows it modally.
class TFStokfiyat : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFStokfiyat(QWidget* parent = nullptr);

    int Stsirano = 0;
    int FiyatTuru = 1;

    StokKartEtiketleri Kart;
    QToolButton* SBYenile;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BCikis;

    void BYeniClick();
    void BDuzeltClick();
    void BSilClick();

protected:
    void prepare() override;

private:
    // The dialog shown; on 1 its record saved in its mode and the list moved to it.
    void kaydet(TFStfiynew& F);
};

// The window for a card's purchase (1) or sale (2) prices, as the card list opens it.
void StokFiyatlariniGoster(QWidget* parent, int Stsirano, int FiyatTuru);
