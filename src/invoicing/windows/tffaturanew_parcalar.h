#pragma once

// The controls and the state of the invoice window, shared by its source files only.

#include "invoicing/windows/tffaturanew.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/ui/record_binding.h"
#include "stock/belge_hesap.h"
#include "stock/belge_satir_girisi.h"

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace ormo::ui {
class GridView;
} // namespace ormo::ui

struct TFFaturanew::Parcalar {
    // The header fields that edit columns of Fatura, with the columns' widths.
    ormo::ui::RecordBinding<FaturaBilgi> Baslik{FaturaAlanlari()};

    QTabWidget* Sayfalar = nullptr;
    QWidget* TsFatura = nullptr;
    QWidget* TsDiger = nullptr;
    QWidget* TsIhracat = nullptr;

    QLabel* LKayittip = nullptr;
    QLabel* LFistipi = nullptr;

    QLineEdit* Ebelgeno = nullptr;
    QToolButton* SBFatnover = nullptr;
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
    QComboBox* ESatfiy = nullptr;
    QLineEdit* Eaciklama1 = nullptr;
    QLineEdit* Eirsno = nullptr;
    ormo::ui::DateEdit* Eirstar = nullptr;
    QLabel* LDepo = nullptr;
    QComboBox* EDepokod = nullptr;
    QLineEdit* EOzelkod = nullptr;
    QLineEdit* Epersonel = nullptr;
    QToolButton* SBPersonel = nullptr;
    QToolButton* SBPersoneltemizle = nullptr;
    QLabel* Psirano = nullptr;
    QComboBox* Eiskodu = nullptr;
    ormo::ui::NumberEdit* EVersongid = nullptr;
    ormo::ui::NumberEdit* ETevkifator = nullptr;
    ormo::ui::NumberEdit* ETevkifpayda = nullptr;
    QLineEdit* Etescari = nullptr;
    QToolButton* SBTescari = nullptr;
    QLineEdit* ETesunvan = nullptr;
    QToolButton* SBTesunvan = nullptr;
    QLabel* Ltescrsira = nullptr;
    QComboBox* EDovcins = nullptr;
    ormo::ui::NumberEdit* EKur = nullptr;
    ormo::ui::NumberEdit* EDoviz = nullptr;
    QComboBox* EDovcins2 = nullptr;
    ormo::ui::NumberEdit* EKur2 = nullptr;
    ormo::ui::NumberEdit* EDoviz2 = nullptr;
    QComboBox* EPardovtip = nullptr;
    ormo::ui::DateEdit* EGumrukvertar = nullptr;

    QGroupBox* GrIskonto = nullptr;
    std::array<ormo::ui::NumberEdit*, 5> Fiskor{};
    std::array<ormo::ui::NumberEdit*, 5> Fisktop{};
    std::array<QLabel*, 5> Lsonisk{};

    QGroupBox* GrToplam = nullptr;
    QLabel* Ltopmiktar = nullptr;
    QLabel* Laratoplam = nullptr;
    QLabel* Lisktoplam = nullptr;
    QLabel* Lkdvtoplam = nullptr;
    QLabel* LOtvbaslik = nullptr;
    QLabel* Lotvtoplam = nullptr;
    QLabel* Lkdvtevkifat = nullptr;
    QLabel* Lgeneltoplam = nullptr;

    QLabel* LSatirno = nullptr;
    QLabel* LSatirsay = nullptr;
    QLabel* Lstokadi = nullptr;
    QLabel* Lmiktar = nullptr;
    QListWidget* LSecSiparis = nullptr;
    QListWidget* Lsecirs = nullptr;
    QPlainTextEdit* Eirsaliyeno = nullptr;

    QGroupBox* GrSatirlar = nullptr;
    ormo::ui::GridView* DBsatirlar = nullptr;
    QMenu* PopFiyat = nullptr; // "Stok Fiyat Seç": the card prices of the current line
    QGroupBox* GrDugmeler = nullptr;
    QPushButton* BSiparis = nullptr;
    QPushButton* BIrsaliye = nullptr;
    QPushButton* BSatiriskonto = nullptr;
    std::array<QPushButton*, 3> BKaydet{}; // BKaydet, Bkaydet2, BKaydet3
    std::array<QPushButton*, 3> BCikis{};

    // Window state.
    bool Hazir = false;
    int KaydetSayaci = 0;
    QString OnerilenBelgeno; // the number last proposed into Ebelgeno
    int SatirSayaci = 1;
    double FireOrani = 0;
    int FatirsnoSirano = 0;
    int FiyatSecimi = 3; // the type's choice of card price
    QString Tipprompt;
    QString SonAlan;               // the grid column being edited
    bool CariOnceYuklendi = false; // the opener looked the account up before showing
    FaturaToplamlari Toplam;
    std::unique_ptr<ormo::db::Query> K_Fattip;
    std::unique_ptr<FaturaSatirGirisi> SatirGirisi;
};

// A lookup box: an empty first entry (key 0), then one entry per row of a table that exists.
void tablodanDoldur(QComboBox* kutu, ormo::db::Query& q, const QString& tablo,
                    const QString& anahtar, const QString& gosterilen);
void anahtarSec(QComboBox* kutu, int anahtar);
int seciliAnahtar(const QComboBox* kutu);
