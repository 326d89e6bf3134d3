#pragma once

#include "platform/ui/entry_dialog.h"

class QLineEdit;

// "Önek Seçimi ...": the prefix whose notes of the day are printed; 1 after "Bas - F9".
class TFIrsoneksec : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFIrsoneksec(QWidget* parent = nullptr);

    QLineEdit* EOnek;
};
