#pragma once

#include "platform/ui/entry_dialog.h"
#include "platform/ui/list_window.h"
#include "stock/windows/stok_kart_etiketleri.h"

class QPushButton;

// "Yeni Barkod Ekle": the barcode for a new extra barcode of a card (Stsirano, set by the opener).
// "Kaydet" adds it at once and closes with 1; an empty barcode or one that any card carries is
// refused and the dialog stays open with the text.
class TFStekbarekle : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFStekbarekle(QWidget* parent = nullptr);

    int Stsirano = 0;
    int Sirano = 0; // the new row's key after 1

    StokKartEtiketleri Kart;
    QLineEdit* EBarkod;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
};

// "Ek Barkodlar ...": the extra barcodes of one card (StokNo, set by the opener), added through
// TFStekbarekle and deleted after the confirmation.
class TFStekbarkod : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFStekbarkod(QWidget* parent = nullptr);

    int StokNo = 0;

    StokKartEtiketleri Kart;
    QPushButton* BEkle;
    QPushButton* BSil;
    QPushButton* BCik;

    void BEkleClick();
    void BSilClick();

protected:
    void prepare() override;
};
