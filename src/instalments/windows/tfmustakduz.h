#pragma once

#include "platform/ui/entry_dialog.h"

class QLabel;
class QLineEdit;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Taksit Düzeltme": the due date, amount and note of one open instalment. A changed amount
// moves its difference over the customer's other open instalments, checked and saved by the
// contract service in one transaction. Viewing (Inspect) hides the save button.
class TFMustakduz : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFMustakduz(QWidget* parent = nullptr);

    int Sirano = 0;

    QLabel* Lsirano;
    QLabel* LKod;
    QLabel* LAd;
    ormo::ui::DateEdit* EVade;
    ormo::ui::NumberEdit* ETutar;
    QLineEdit* Eaciklama;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
};
