#pragma once

#include "platform/ui/list_window.h"

class QLabel;
class QPushButton;

// "Çek Seçimi": received cheques in the portfolio, listed straight from it, where the user
// ticks them (F8, a double click) into the picker's work table; "Aktar - F9" closes with 1 and
// the bordereau reads the ticked rows itself. Carisirano limits it to one account's cheques (0
// every account); Acik leaves out the cheques that are lines of the bordereau being entered.
class TFceksec : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFceksec(QWidget* parent = nullptr);

    int Carisirano = 0;
    bool Acik = false;

    QPushButton* BSec;
    QPushButton* BAktar;
    QPushButton* BCikis;
    QLabel* LToplam;
    QLabel* LOrtvade;
    QLabel* LAdet;

    void SecBirak();

protected:
    void prepare() override;

private:
    void toplamlar();
};
