#pragma once

#include "platform/ui/list_window.h"
#include "stock/windows/stok_kart_etiketleri.h"

class QPushButton;

// "Stok Fiyat Değişimi ...": the list-price changes the card dialog logged for one card
// (Stsirano, set by the opener), oldest first.
class TFStokfiydeg : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFStokfiydeg(QWidget* parent = nullptr);

    int Stsirano = 0;

    StokKartEtiketleri Kart;
    QPushButton* BCikis;

protected:
    void prepare() override;
};
