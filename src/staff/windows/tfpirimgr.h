#pragma once

#include "platform/ui/list_window.h"

// "Pirim Grubu": the bonus groups, edited in place: "Yeni" adds a row to type into, a changed
// or added row is written when the cursor leaves it, "Kaydet" writes the row being edited and
// closes with 1, "Çıkış" (Esc) closes without it.
class TFpirimgr : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFpirimgr(QWidget* parent = nullptr);

    QPushButton* BYeni;
    QPushButton* BKaydet;
    QPushButton* BCikis;

private:
    void satirYaz(int satir);
    void yeni();
};
