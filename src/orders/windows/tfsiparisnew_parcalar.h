#pragma once

// The controls and the state of the order dialog, shared by its source files only.

#include "orders/windows/tfsiparisnew.h"
#include "stock/windows/belge_penceresi_parcalari.h"
#include "stock/windows/belge_satir_komutlari.h"

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace ormo::ui {
class NumberEdit;
} // namespace ormo::ui

struct TFSiparisnew::Parcalar : BelgePenceresiParcalari {
    QWidget* Sayfa1 = nullptr;
    QWidget* SOdeme = nullptr;

    QToolButton* SBSipnover = nullptr;
    QLabel* LYetkili = nullptr;
    QLabel* Likincisayfa = nullptr;
    QLineEdit* EReferansno = nullptr;
    std::array<QLineEdit*, 5> EAciklama{};
    QPushButton* BKaydet = nullptr;
    QPushButton* BKaydet2 = nullptr;
    QPushButton* Bsatbil = nullptr;
    QTableWidget* DbOdeme = nullptr;
    std::unique_ptr<BelgeSatirKomutlari> Komutlar;

    // Dialog state.
    int Siptip = 0;
    int Calistipi = 0;
    int FiyatSeviyesi = 0; // 0 to 5 the card's Fiyat1 … Fiyat6; any other by the side
    bool SatisBilgisi = false;
    int SonCari = 0; // the account the discount and representative were last taken from
    // Settings read on showing.
    bool Alfatasagi = false, Satfatasagi = false, Risklisatis = false, Riskcekdahil = false;
    bool OnekliNumara = false;
    bool FiyatAnalizi = false;
    QString SecilenOnek; // the prefix F8 took in this dialog
};
