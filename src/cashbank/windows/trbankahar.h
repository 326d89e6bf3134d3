#pragma once

#include "reporting/windows/report_window.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace ormo::ui {
class DateEdit;
}

// "Banka Hareketleri Raporu": bank movements by account code and name ranges, special codes,
// dates, staff member and types, with the transfers one account received; kind 22, with the
// money in and out of the listed accounts for the layout.
class TRBankahar : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRBankahar(QWidget* parent = nullptr);

    QLineEdit* EKodbas;
    QLineEdit* EKodbit;
    QLineEdit* EAdbas;
    QLineEdit* EAdbit;
    QLineEdit* EOzkod1;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QLineEdit* EFisOzkod;
    QComboBox* RPersonel;
    QListWidget* EHartip;

    double Girtop = 0;
    double Ciktop = 0;
    void BaktarClick() override;

protected:
    QueryParts buildQuery() override;
    QString gridTitle() const override { return QStringLiteral("Banka Hareket Kayıtları"); }
    void clearFilters() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void firstShown() override;
    void pickFor(QWidget* field) override;

private:
    // Conditions of the filter on the account joined as Bankalar; names end in Ek.
    QStringList kosullar(QVariantMap& p, const QString& Ek) const;
    bool devirlerDahil() const;
};

// "Banka Kartları Raporu": the bank account cards of a code range; kind 26.
class TRBanka : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRBanka(QWidget* parent = nullptr);

    QLineEdit* EKodbas;
    QLineEdit* EKodbit;

protected:
    QueryParts buildQuery() override;
    QString gridTitle() const override { return QStringLiteral("Banka Kayıtları"); }
    QString exportName() const override { return QStringLiteral("RBanka"); }
    void clearFilters() override;
    void pickFor(QWidget* field) override;
};
