#pragma once

#include "cashbank/raporlar/banka_hareket_raporu.h"
#include "reporting/windows/report_window.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace ormo::ui {
class DateEdit;
}

// "Banka Hareketleri Raporu": bank movements by account code and name ranges, special codes,
// dates, staff member and types, with the transfers one account received; kind 22, with the
// money in and out of the listed accounts for the layout. The rows are written to the work
// table Bankaharrap in the order chosen and listed a page at a time as the grid shows them; the
// first part is written off the window's thread, and a long report lists its first rows from it
// and writes the rest off the window's thread too while the window answers.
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

    // The money in and out of the rows written (every row's once the rest is in).
    double Girtop = 0;
    double Ciktop = 0;
    void BaktarClick() override;

protected:
    QueryParts buildQuery() override;
    QString gridTitle() const override { return QStringLiteral("Banka Hareket Kayıtları"); }
    void clearFilters() override;
    std::optional<OffThreadBuild> offThreadBuild() override;
    void resultShown() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void firstShown() override;
    void pickFor(QWidget* field) override;
    bool rowsComplete() const override { return yazici_->bitti(); }
    void moreRows() override;
    RestStep restStep() override;
    void restOfRows() override;
    std::optional<QueryParts> unbuiltRows() override;

private:
    BankaharRaporFiltresi filtre() const;
    void toplamlar();
    // The work table's rows under a condition, in their order.
    QueryParts satirlar(const QString& kosul) const;
    // Shared with the build and the rest written off the window's thread, which may outlive
    // this part of the window where it is deleted without being closed.
    std::shared_ptr<BankaharRaporYazici> yazici_ = std::make_shared<BankaharRaporYazici>();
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
