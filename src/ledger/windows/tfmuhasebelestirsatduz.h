#pragma once

#include "platform/ui/entry_dialog.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::ui {
class NumberEdit;
}

// "Satır Düzenle ...": one line of the draft voucher. The opener fills the fields; on result 1
// they hold the line's account (LSirano the key, "0" none), amounts and description.
class TFMuhasebelestirsatduz : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFMuhasebelestirsatduz(QWidget* parent = nullptr);

    QLineEdit* EHesapkod;
    QToolButton* SbHesapkod;
    QLabel* LHesapadi;
    QLabel* LSirano;
    ormo::ui::NumberEdit* EBorc;
    ormo::ui::NumberEdit* EAlacak;
    QLineEdit* EAciklama;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    void EHesapkodButtonClick();

protected:
    bool write() override;
};
