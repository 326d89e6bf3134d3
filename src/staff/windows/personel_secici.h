#pragma once

#include "platform/ui/list_window.h"

// A plain picker over the staff cards (Personel), by name: Enter or "Seç - Enter" chooses.
class TFPersonelSec : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFPersonelSec(QWidget* parent = nullptr);

    QPushButton* BSec;
    QPushButton* BCikis;
};

// True when a staff member was chosen: key, code and name of the picker's current row.
bool PersonelSec(QWidget* parent, int& Persirano, QString& Perkod, QString& Perissoy);
