#pragma once

#include "platform/ui/list_window.h"

class QPushButton;
class QToolButton;
class TFRecetenew;

// "Üretim Reçeteleri": every recipe, sorted by its key, code, name or date and searched in the
// sorted column (by date: in the column searched before). Recipes are made, copied, edited,
// inspected and deleted through the recipe editor and the recipe service; "Maliyet" costs the
// current one. A recipe that a work order names is not deleted.
class TFRecete : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFRecete(QWidget* parent = nullptr);
    ~TFRecete() override;

    QToolButton* Sbrefresh;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* Bincele;
    QPushButton* BKopyala;
    QPushButton* BSil;
    QPushButton* BMaliyet;
    QPushButton* BCikis;

protected:
    void prepare() override;

private:
    void ac(QPushButton* Dugme, int Mod);
    bool ReceteKaydet(TFRecetenew& F);
    void BSilClick();
    void BMaliyetClick();
};
