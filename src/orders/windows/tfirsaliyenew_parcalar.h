#pragma once

// The controls and the state of the delivery-note dialog, shared by its source files only.

#include "orders/windows/tfirsaliyenew.h"
#include "stock/belge_satir_girisi.h"

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

struct TFirsaliyenew::Parcalar {
    QTabWidget* Sayfalar = nullptr;
    QWidget* TsIrsaliye = nullptr;
    QWidget* TsDiger = nullptr;

    QLabel* LBelgeno = nullptr;
    QLineEdit* Ebelgeno = nullptr;
    QToolButton* SBBelgeno = nullptr;
    QToolButton* SbOnektanimla = nullptr;
    QLabel* LBelnoonek = nullptr;
    ormo::ui::DateEdit* ETarih = nullptr;
    QLineEdit* Esaat = nullptr;
    QLineEdit* Edakika = nullptr;
    QLineEdit* Ecarikod = nullptr;
    QToolButton* SBCarikod = nullptr;
    QLineEdit* ECariunvan = nullptr;
    QToolButton* SBCariunvan = nullptr;
    QLabel* LSirano = nullptr;
    QLabel* LYetkili = nullptr;
    ormo::ui::DateEdit* EVade = nullptr;
    QLineEdit* EVadegun = nullptr;
    QLineEdit* EOzelkod = nullptr;
    QLabel* LDepo = nullptr;
    QComboBox* EDepokod = nullptr;
    QComboBox* EDovcins = nullptr;
    ormo::ui::NumberEdit* EKur = nullptr;
    ormo::ui::NumberEdit* EDoviz = nullptr;
    QGroupBox* GrTip = nullptr;
    QLabel* LFistipi = nullptr;
    QLabel* LKayittip = nullptr;

    std::array<QLineEdit*, 5> EAciklama{};
    QLineEdit* Epersonel = nullptr;
    QToolButton* SBPersonel = nullptr;
    QLabel* Psirano = nullptr;
    QLineEdit* Etescari = nullptr;
    QToolButton* SBTescari = nullptr;
    QLineEdit* ETesunvan = nullptr;
    QToolButton* SBTesunvan = nullptr;
    QLabel* Ltescrsira = nullptr;
    std::array<QLabel*, 4> LAdres{}; // LAdres1 … 3, Lsehir

    QGroupBox* GrIskonto = nullptr;
    std::array<ormo::ui::NumberEdit*, 5> Siskor{};
    std::array<ormo::ui::NumberEdit*, 5> Sisktop{};
    std::array<QLabel*, 5> Lsonisk{};
    QGroupBox* GrToplam = nullptr;
    QLabel* Ltopmiktar = nullptr;
    QLabel* Laratoplam = nullptr;
    QLabel* Lisktoplam = nullptr;
    QLabel* Lkdvtoplam = nullptr;
    QLabel* Lgeneltoplam = nullptr;

    QGroupBox* GrSatirlar = nullptr;
    ormo::ui::GridView* DBsatirlar = nullptr;
    QLabel* Lstokadi = nullptr;
    QLabel* Lmiktar = nullptr;
    QLabel* LSatirno = nullptr;
    QPushButton* BKaydet = nullptr;
    QPushButton* BKaydet2 = nullptr;
    QPushButton* BSiparis = nullptr;
    QPushButton* BSatiriskonto = nullptr;

    // Dialog state.
    bool Hazir = false;
    int Irstip = 0;
    QString Tipprompt;
    int FiyatSeviyesi = 3; // 0 to 5 the card's Fiyat1 … Fiyat6; any other by the side
    int SatirSayaci = 1;
    QString SonAlan; // the grid column being edited
    std::unique_ptr<FaturaSatirGirisi> SatirGirisi;
};
