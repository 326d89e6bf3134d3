#pragma once

#include "platform/ui/list_window.h"

class QGroupBox;
class QKeyEvent;
class QPushButton;

// "Güzergahtaki Cari Hesaplar...": every account by title on the left, with its search, and the
// accounts of one route on the right in visiting order; accounts are added last, removed (the
// later ones move up) and moved up or down one place.
class TFGuzercari : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFGuzercari(int Gbsirano, QWidget* parent = nullptr);

    ormo::ui::GridView* DbGuzersat; // the route's accounts
    QGroupBox* GGuzersat;
    QPushButton* BEkle;
    QPushButton* BCikar;
    QPushButton* BYukari;
    QPushButton* BAsagi;
    QPushButton* BCikis;

    void BEkleClick();
    void BCikarClick();
    void sirala(bool Yukari);

private:
    // The route's accounts read again, standing on the row with key Sirano (else on Satir).
    void guzergahListesi(int Sirano, int Satir = 0);
    int seciliSatir() const;

    int Gbsirano_;
};
