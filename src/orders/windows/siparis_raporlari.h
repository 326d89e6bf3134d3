#pragma once

#include "reporting/windows/report_window.h"
#include "stock/windows/stok_rapor_alanlari.h"

#include <QStringList>
#include <QVariantMap>
#include <memory>

class CariFiltreBlogu;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QListWidget;
struct PersonelSecimi;
struct TeslimYeriSecimi;

namespace ormo::ui {
class DateEdit;
}

// The filters the order reports share: order and delivery dates, the account block, the
// order's special code, staff member, delivery place, order types and the invoiced state. Each
// field left empty adds no condition; every value is a parameter.
class SiparisRaporFiltresi {
public:
    // The line report has the stock fields between the account codes and the special codes,
    // and no title range.
    SiparisRaporFiltresi(QWidget* Sayfa, QFormLayout* Sol, QFormLayout* Sag, bool Satirlar);
    ~SiparisRaporFiltresi();

    ormo::ui::DateEdit *Tarbas, *Tarbit, *EVadebas, *EVadebit;
    std::unique_ptr<CariFiltreBlogu> Cari;      // codes, and titles in the order report
    std::unique_ptr<CariFiltreBlogu> CariOzkod; // the account's special codes
    StokRaporAlani EStbas, EStbit;              // the line report's
    QLineEdit* Estozkod[3] = {};                // the line report's
    QLineEdit* ESipozkod;
    std::unique_ptr<PersonelSecimi> Personel;
    std::unique_ptr<TeslimYeriSecimi> Teslim; // the delivery place, by its code
    QListWidget* EHartip;
    QComboBox* RSiptipi; // "Tümü", "Faturalanmışlar", "Faturalanmamışlar"

    void Ac();
    void Temizle();
    void Kosullar(QStringList& Kosul, QVariantMap& Parametre) const;
    // F10: the picker of an account, title, delivery-place or stock field; false otherwise.
    bool Sec(QWidget* Alan, QWidget* parent);
    // The order-date range for the layouts, empty where a bound is blank.
    void TarihDegiskenleri(ormo::report::Report& Rapor) const;
};

// "Sipariş Raporu": one row per order or quotation (kind 29).
class TRSiparis : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRSiparis(QWidget* parent = nullptr);

    std::unique_ptr<SiparisRaporFiltresi> Filtre;

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    bool firstPageOffThread() const override { return true; }
    QString gridTitle() const override { return QStringLiteral("Siparişler"); }
    QString exportName() const override { return QStringLiteral("RSiparis"); }
    void setVariables(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;
};

// "Sipariş Satırları Raporu": one row per order line (kind 40) or, grouped by stock, one row
// per item with its stock on hand less the quantity ordered (kind 41).
class TRSipsatir : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRSipsatir(QWidget* parent = nullptr);

    std::unique_ptr<SiparisRaporFiltresi> Filtre;
    QComboBox* RUrun;     // " Ürüne Göre ": "Gruplama", "Grupla"
    QComboBox* RDurum;    // " Durumu ": "Hepsi", "Sipariş Karşılamayanlar", "Sipariş Fazlası"
    QComboBox* RSipdurum; // " Sipariş Durumu "
    QWidget* LDurum;

    bool gruplu() const;

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    bool firstPageOffThread() const override { return true; }
    QString gridTitle() const override { return QStringLiteral("Sipariş Satırları"); }
    QString exportName() const override { return QStringLiteral("RSipsatir"); }
    void setVariables(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;

private:
    QFormLayout* sag_ = nullptr;
    void urunSecildi();
    void kosullar(QStringList& Kosul, QVariantMap& Parametre) const;
    // Under the quantity order over a period from a first date: the lines kept to those of
    // orders from the period's least key on.
    void donemSiparisleri(QueryParts& q) const;
};
