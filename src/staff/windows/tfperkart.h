#pragma once

#include "platform/ui/list_window.h"

class QPushButton;

// "Personel Kartları": the staff cards in code, name or job-title order, with the card dialog,
// the delete of a card without movements, the statement, the payment to the employee and the
// repair of the running totals.
class TFPerkart : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFPerkart(QWidget* parent = nullptr);
    ~TFPerkart() override;

    int SiralamaTuru = 1; // 1 code, 2 name, 3 job title

    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BIncele;
    QPushButton* BKopyala;
    QPushButton* BSil;
    QPushButton* BEkstre;
    QPushButton* BOdeme;
    QPushButton* BCikis;

    void BSilClick();
    void BakiyeKontrol(bool Tumu);
    void BOdemeClick();
    void BEkstreClick();

protected:
    void prepare() override;

private:
    void kartIslemi(QPushButton* dugme, int Islem);
};
