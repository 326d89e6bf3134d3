#pragma once

#include "platform/ui/list_window.h"

class QPushButton;
class TFAracTanNew;

// "Araç Tanımları ...": the vehicle cards with the account each is hired from; new and changed
// cards through the card dialog, the delete of a card without movements, and the vehicle's
// expenses in the expense window.
class TFAractanim : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFAractanim(QWidget* parent = nullptr);
    ~TFAractanim() override;

    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BGider;
    QPushButton* BCikis;

    void BYeniClick();
    void BDuzeltClick();
    void BSilClick();
    void BGiderClick();

private:
    void kaydedildi(const TFAracTanNew& F);
};
