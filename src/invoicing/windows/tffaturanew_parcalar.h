#pragma once

// The controls and the state of the invoice window, shared by its source files only.

#include "invoicing/windows/tffaturanew.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/ui/record_binding.h"
#include "stock/belge_hesap.h"
#include "stock/windows/belge_penceresi_parcalari.h"

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QToolButton;

struct TFFaturanew::Parcalar : BelgePenceresiParcalari {
    // The header fields that edit columns of Fatura, with the columns' widths.
    ormo::ui::RecordBinding<FaturaBilgi> Baslik{FaturaAlanlari()};

    QWidget* TsFatura = nullptr;
    QWidget* TsIhracat = nullptr;

    QToolButton* SBFatnover = nullptr;
    QComboBox* ESatfiy = nullptr;
    QLineEdit* Eaciklama1 = nullptr;
    QLineEdit* Eirsno = nullptr;
    ormo::ui::DateEdit* Eirstar = nullptr;
    QToolButton* SBPersoneltemizle = nullptr;
    QComboBox* Eiskodu = nullptr;
    ormo::ui::NumberEdit* EVersongid = nullptr;
    ormo::ui::NumberEdit* ETevkifator = nullptr;
    ormo::ui::NumberEdit* ETevkifpayda = nullptr;
    QComboBox* EDovcins2 = nullptr;
    ormo::ui::NumberEdit* EKur2 = nullptr;
    ormo::ui::NumberEdit* EDoviz2 = nullptr;
    QComboBox* EPardovtip = nullptr;
    ormo::ui::DateEdit* EGumrukvertar = nullptr;

    std::array<ormo::ui::NumberEdit*, 5> Fiskor{};
    std::array<ormo::ui::NumberEdit*, 5> Fisktop{};

    QLabel* LOtvbaslik = nullptr;
    QLabel* Lotvtoplam = nullptr;
    QLabel* Lkdvtevkifat = nullptr;

    QLabel* LSatirsay = nullptr;
    QListWidget* LSecSiparis = nullptr;
    QListWidget* Lsecirs = nullptr;
    QPlainTextEdit* Eirsaliyeno = nullptr;

    QMenu* PopFiyat = nullptr; // "Stok Fiyat Seç": the card prices of the current line
    QGroupBox* GrDugmeler = nullptr;
    QPushButton* BIrsaliye = nullptr;
    std::array<QPushButton*, 3> BKaydet{}; // BKaydet, Bkaydet2, BKaydet3
    std::array<QPushButton*, 3> BCikis{};

    // Window state.
    int KaydetSayaci = 0;
    QString OnerilenBelgeno; // the number last proposed into Ebelgeno
    double FireOrani = 0;
    int FatirsnoSirano = 0;
    int FiyatSecimi = 3;           // the type's choice of card price
    bool CariOnceYuklendi = false; // the opener looked the account up before showing
    FaturaToplamlari Toplam;
    std::unique_ptr<ormo::db::Query> K_Fattip;
};

// A lookup box: an empty first entry (key 0), then one entry per row of a table that exists.
void tablodanDoldur(QComboBox* kutu, ormo::db::Query& q, const QString& tablo,
                    const QString& anahtar, const QString& gosterilen);
void anahtarSec(QComboBox* kutu, int anahtar);
int seciliAnahtar(const QComboBox* kutu);
