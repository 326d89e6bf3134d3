#pragma once

#include "platform/ui/list_window.h"

class QKeyEvent;
class QPushButton;
class QToolButton;
class TFSerinew;

// "Seri No Takip": every serial number with its card, the accounts it was bought from and sold
// to and their invoice numbers, sorted by a column title (SiralamaKodu, which the typed search
// text also seeks in); serials are added, changed, inspected and deleted through TFSerinew, and
// the purchase or sale invoice of a row is shown for inspection.
class TFSerino : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFSerino(QWidget* parent = nullptr);

    int SiralamaKodu = 1;

    QToolButton* SBYenile;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BIncele;
    QPushButton* BSil;
    QPushButton* BAlisFaturasi;
    QPushButton* BSatisFaturasi;
    QPushButton* BCikis;

    // Sets SiralamaKodu and reads the list again in the order of the code.
    void SerinoListesiAc(int Kod);
    void BYeniClick();
    void BDuzeltClick();
    void BInceleClick();
    void BSilClick();
    // The row's purchase (1) or sale (2) invoice, when its document is one.
    void FaturaGoster(int Tip);

private:
    void kaydet(TFSerinew& F);
    bool oku(TFSerinew& F);
    void SerinoAra(QKeyEvent* Tus);
};
