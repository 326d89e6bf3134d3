#pragma once

#include "reporting/windows/report_window.h"
#include "stock/windows/stok_rapor_alanlari.h"

#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <vector>

class CariFiltreBlogu;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;

namespace ormo::ui {
class DateEdit;
}

// The filters the delivery-note reports share: note dates, document numbers, the account block,
// the stock codes of the line report, the note's special code, the note types and the invoiced
// notes. Each field left empty adds no condition; every value is a parameter.
class IrsaliyeRaporFiltresi {
public:
    // The line report has stock codes in place of the title range, and only the purchase and
    // sales types.
    IrsaliyeRaporFiltresi(QWidget* Sayfa, QFormLayout* Sol, QFormLayout* Sag, bool Satirlar);
    ~IrsaliyeRaporFiltresi();

    ormo::ui::DateEdit *Tarbas, *Tarbit;
    QLineEdit *Ebelbas, *Ebelbit;
    std::unique_ptr<CariFiltreBlogu> Cari;
    StokRaporAlani EStbas, EStbit; // the line report's
    QLineEdit* EIrsozkod;
    std::vector<QCheckBox*> ETurler; // " İrsaliye Türleri ", type 1 first
    QComboBox* RFaturali;            // " Faturalanmışları ": "Gösterme", "Göster"

    void Temizle();
    void Kosullar(QStringList& Kosul, QVariantMap& Parametre) const;
    bool Sec(QWidget* Alan, QWidget* parent);
};

// "İrsaliye Raporu": one row per delivery note (kind 32).
class TRIrsaliye : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRIrsaliye(QWidget* parent = nullptr);

    std::unique_ptr<IrsaliyeRaporFiltresi> Filtre;

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    bool firstPageOffThread() const override { return true; }
    QString gridTitle() const override { return QStringLiteral("İrsaliyeler"); }
    QString exportName() const override { return QStringLiteral("RIrsaliye"); }
    void resultShown() override;
    void pickFor(QWidget* field) override;
    QString captionFor(const QString& field) const override;
};

// "İrsaliye Satırları Raporu ...": one row per note line with the item's last purchase price
// in the report's dates (kind 37).
class TRIrssatir : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRIrssatir(QWidget* parent = nullptr);

    std::unique_ptr<IrsaliyeRaporFiltresi> Filtre;

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    bool firstPageOffThread() const override { return true; }
    QString gridTitle() const override { return QStringLiteral("İrsaliye Satırları"); }
    QString exportName() const override { return QStringLiteral("RIrssatir"); }
    void resultShown() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;
    QString captionFor(const QString& field) const override;
};
