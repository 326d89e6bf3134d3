#pragma once

#include "platform/ui/list_window.h"

class QPushButton;
class QToolButton;

// "Kasa": the cash boxes the user may see, with the totals of their movements. Boxes are
// created, copied, edited and deleted through TFKasanew; F4 or Enter opens the movements of
// the current box (TFKasahar) when the user may use it.
class TFKasa : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFKasa(QWidget* parent = nullptr);
    ~TFKasa() override;

    QToolButton* SBRefresh;
    QPushButton* BYeni;
    QPushButton* BKopyala;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BKasahar;
    QPushButton* BCikis;

    void KasaListesiDoldur();
    void BKasaharClick();
    void BalkmYap1Click();

protected:
    void prepare() override;

private:
    void kartIslemi(QPushButton* Dugme, int Islem);
    void BSilClick();
};
