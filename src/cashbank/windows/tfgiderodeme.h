#pragma once

#include "cashbank/gider_odeme.h"
#include "platform/ui/entry_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace ormo::ui {
class DateEdit;
}

// "Gider Ödeme ...": pays one expense slip of kind 2 or invoice of kind 10 out of a cash box.
// The opener fills Odeme (entry, kind, amount, key) and the three labels; the dialog writes the
// payment itself and closes with 1.
class TFGiderodeme : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFGiderodeme(QWidget* parent = nullptr);

    GiderOdemesi Odeme;

    QLabel* LGider;
    QLabel* LTarih;
    QLabel* LMiktar;
    ormo::ui::DateEdit* ETarih;
    QLineEdit* Esaat;
    QComboBox* EKasakod;
    QLineEdit* EAciklama;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
};
