#pragma once

#include "platform/ui/entry_dialog.h"
#include "stock/card_extras_records.h"
#include "stock/windows/stok_kart_etiketleri.h"

#include <array>

class QLabel;

// "Stok Ek Alanları": the fifteen free texts of one card (Stsirano, set by the opener) under
// the captions the company gave them in its settings. The first save creates the card's row,
// later ones change it; fifteen empty texts are saved as well.
class TFStokekalan : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFStokekalan(QWidget* parent = nullptr);

    int Stsirano = 0;
    StekalanBilgi Kayit;
    int Kayittipi = 1; // read at the showing: 1 the card has no row yet, 2 it has

    StokKartEtiketleri Kart;
    std::array<QLabel*, 15> LAlan{};
    std::array<QLineEdit*, 15> EAlan{};
    QLabel* LKayittip;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
};
