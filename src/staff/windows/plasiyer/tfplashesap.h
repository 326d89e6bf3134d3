#pragma once

#include "platform/ui/list_window.h"

class QPushButton;

// "Plasiyer Hesabı": the representatives' daily settlements by date. "Yeni - F7" and
// "Düzelt - F8" open the settlement dialog, which saves with the postings; "Sil - F3" deletes a
// settlement with every posting it wrote.
class TFplashesap : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFplashesap(QWidget* parent = nullptr);
    ~TFplashesap() override;

    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BCikis;

    void BYeniClick();
    void BDuzeltClick();
    void BSilClick();
};
