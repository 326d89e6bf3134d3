#pragma once

#include "platform/ui/list_window.h"

class QPushButton;

// "Para Hesabı ...": the cash counts by date; new counts are entered and stored ones shown or
// printed through a layout of kind 141. Counts are never changed or deleted.
class TFParahesabi : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFParahesabi(QWidget* parent = nullptr);

    QPushButton* BYeni;
    QPushButton* Bincele;
    QPushButton* BYazdir;
    QPushButton* BCikis;
    QPushButton* SBRefresh;

    void BYeniClick();
    void BinceleClick();
    // Prints (or, Tasarla, designs) the current count through a chosen layout.
    void Yazdir(bool Tasarla);

protected:
    void prepare() override;
    void showEvent(QShowEvent* event) override;
};
