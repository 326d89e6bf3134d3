#pragma once

#include "platform/ui/entry_dialog.h"

class QComboBox;
class QLineEdit;

// "Özel Kod Seçim": the warehouse, three special codes and a stock group (or every card, key
// -2) a new stock count takes its cards by. "Devam - F9" closes with 1, "İptal -ESC" with -1; the
// opener reads the fields.
class TFOzelKodSec : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFOzelKodSec(QWidget* parent = nullptr);

    QComboBox* EDepo;
    QLineEdit *Eozekod1, *Eozekod2, *Eozekod3;
    QComboBox* EStokgrubu;
    QPushButton* BDevam;
    QPushButton* BIptal;

    int Depo() const; // 0 when none is chosen
    int Grup() const; // -2 every card, 0 when none is chosen

protected:
    void prepareFields() override;
};
