#pragma once

// The controls and the state every document dialog over a line grid has (invoice, delivery
// note …): the header's number, date, account, delivery place, store and currency boxes, the
// discount and total boxes, the line grid with its status labels and the line entry. A dialog's
// own parts derive from it and add what is theirs.

#include "stock/belge_satir_girisi.h"

#include <QString>
#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

struct BelgePenceresiParcalari {
    QTabWidget* Sayfalar = nullptr;
    QWidget* TsDiger = nullptr;

    QLabel* LKayittip = nullptr;
    QLabel* LFistipi = nullptr;

    QLineEdit* Ebelgeno = nullptr;
    QToolButton* SbOnektanimla = nullptr;
    QLabel* LBelnoonek = nullptr;
    ormo::ui::DateEdit* ETarih = nullptr;
    QLineEdit* Esaat = nullptr;
    ormo::ui::DateEdit* EVade = nullptr;
    QLineEdit* EVadegun = nullptr;
    QLineEdit* Ecarikod = nullptr;
    QToolButton* SBCarikod = nullptr;
    QLineEdit* ECariunvan = nullptr;
    QToolButton* SBCariunvan = nullptr;
    QLabel* LSirano = nullptr;
    QLabel* LDepo = nullptr;
    QComboBox* EDepokod = nullptr;
    QLineEdit* EOzelkod = nullptr;
    QLineEdit* Epersonel = nullptr;
    QToolButton* SBPersonel = nullptr;
    QLabel* Psirano = nullptr;
    QLineEdit* Etescari = nullptr;
    QToolButton* SBTescari = nullptr;
    QLineEdit* ETesunvan = nullptr;
    QToolButton* SBTesunvan = nullptr;
    QLabel* Ltescrsira = nullptr;
    QComboBox* EDovcins = nullptr;
    ormo::ui::NumberEdit* EKur = nullptr;
    ormo::ui::NumberEdit* EDoviz = nullptr;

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
    QLabel* LSatirno = nullptr;
    QLabel* Lstokadi = nullptr;
    QLabel* Lmiktar = nullptr;
    QPushButton* BSiparis = nullptr;
    QPushButton* BSatiriskonto = nullptr;

    // Dialog state.
    bool Hazir = false;
    QString Tipprompt;
    int SatirSayaci = 1;
    QString SonAlan; // the grid column being edited
    std::unique_ptr<FaturaSatirGirisi> SatirGirisi;
};
