#pragma once

#include "platform/ui/list_window.h"

// The VAT rates, edited in place: "Yeni" adds a row to type into, a changed or added row is
// written when the cursor leaves it, "Kaydet" writes the row being edited and closes with 1,
// "Sil" deletes the current row after the confirmation, "Çıkış" (Esc) closes with -1.
class TFKdvtanim : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFKdvtanim(QWidget* parent = nullptr);

    ormo::ui::GridView* DbKdvtanim;
    QPushButton* BYeni;
    QPushButton* BKaydet;
    QPushButton* BSil;
    QPushButton* Bcik;

private:
    void satirYaz(int satir);
    void yeni();
    void kaydet();
    void sil();
};
