#pragma once

// The controls and the state of the delivery-note dialog, shared by its source files only.

#include "orders/windows/tfirsaliyenew.h"
#include "stock/windows/belge_penceresi_parcalari.h"
#include "stock/windows/belge_satir_komutlari.h"

#include <array>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ormo::ui {
class NumberEdit;
} // namespace ormo::ui

struct TFirsaliyenew::Parcalar : BelgePenceresiParcalari {
    QWidget* TsIrsaliye = nullptr;

    QLabel* LBelgeno = nullptr;
    QToolButton* SBBelgeno = nullptr;
    QLineEdit* Edakika = nullptr;
    QLabel* LYetkili = nullptr;
    QGroupBox* GrTip = nullptr;

    std::array<QLineEdit*, 5> EAciklama{};
    std::array<QLabel*, 4> LAdres{}; // LAdres1 … 3, Lsehir

    QPushButton* BKaydet = nullptr;
    QPushButton* BKaydet2 = nullptr;

    // Dialog state.
    int Irstip = 0;
    int FiyatSeviyesi = 3; // 0 to 5 the card's Fiyat1 … Fiyat6; any other by the side
    std::unique_ptr<BelgeSatirKomutlari> Komutlar;
    std::vector<int> SecilenSiparisler; // LSecSiparis
};
