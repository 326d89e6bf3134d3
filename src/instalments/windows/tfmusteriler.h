#pragma once

#include "platform/ui/list_window.h"

// "Müşteri İşlemleri": the instalment customers by code or by name, read only, with the
// search of the order shown; Enter opens the chosen customer's status window.
class TFMusteriler : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFMusteriler(QWidget* parent = nullptr);
    ~TFMusteriler() override;

    QPushButton* BDurum;
    QPushButton* BCikis;

    void BDurumClick();
};
