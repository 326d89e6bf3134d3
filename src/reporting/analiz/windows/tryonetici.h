#pragma once

#include "reporting/analiz/windows/analiz_penceresi.h"

class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace ormo::ui {
class BarChart;
}

// "Yönetici ...": four monthly bar charts of one calendar year for the manager: purchases
// against sales, collections and payments by means of payment, and collections against
// payments. Nothing is written.
class TRYonetici : public AnalizPenceresi {
    Q_OBJECT
public:
    explicit TRYonetici(QWidget* parent = nullptr);

    QSpinBox* EYillar;
    QTabWidget* Sayfalar;
    QToolButton* SbAyTopsat;
    QToolButton* SbTahsilat;
    QToolButton* SbOdeme;
    QToolButton* SbTahOde;
    ormo::ui::BarChart* RGrafik;
    QPushButton* BYazdir;
    QPushButton* BKopyala;
    QPushButton* BCikis;

    void AlisSatisGrafigi();
    void TahsilatGrafigi();
    void OdemeGrafigi();
    void TahsilatOdemeGrafigi();

protected:
    void IlkGosterim() override;

private:
    template <class Hazirla> void ciz(QToolButton* dugme, Hazirla hazirla);
};
