#pragma once

#include "platform/ui/entry_dialog.h"

class QLineEdit;

// "Stok Ürün Aralığı Seçimi": three special codes and a barcode range the scale transfer takes
// its cards by. "Devam - F9" closes with 1, "İptal -ESC" with -1; the opener reads the fields.
class TFStokaraliksec : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFStokaraliksec(QWidget* parent = nullptr);

    QLineEdit *EOzelkod1, *EOzelkod2, *EOzelkod3;
    QLineEdit *EBarbas, *EBarbit;
    QPushButton* BDevam;
    QPushButton* BIptal;
};
