#pragma once

#include "platform/ui/list_window.h"

class QPushButton;
class TFGuzergahnew;

// "Güzergahlar ...": the routes; new, changed and copied routes through the route dialog, the
// delete of a route with its accounts, and the accounts of a route in their window.
class TFGuzergah : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFGuzergah(QWidget* parent = nullptr);
    ~TFGuzergah() override;

    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BKopyala;
    QPushButton* BSil;
    QPushButton* BMusteri;
    QPushButton* BCikis;

    void BYeniClick();
    void BDuzeltClick(int Kayittip);
    void BSilClick();
    void BMusteriClick();

private:
    void kaydedildi(const TFGuzergahnew& F);
};
