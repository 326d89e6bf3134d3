#pragma once

#include "ledger/muhasebe_raporlari.h"
#include "reporting/windows/report_window.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace ormo::ui {
class DateEdit;
}

// "Mizan ...": the trial balance of the accounts a filter chooses over the vouchers of a date
// range, every account carrying the totals of the accounts below it by code; report kind 159,
// export "RMizan", and the sub-ledger of the current account ("Muavin"). Shown modally, at most
// one at a time (Acik).
class TRMuhmizan : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRMuhmizan(QWidget* parent = nullptr);
    ~TRMuhmizan() override;

    static TRMuhmizan* Acik;

    QLineEdit* EKodbas;
    QLineEdit* EKodbit;
    QLineEdit* EAdbas;
    QLineEdit* EAdbit;
    QLineEdit* EOzkod1;
    QLineEdit* EOzkod2;
    QLineEdit* EOzkod3;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QComboBox* EAylar;
    QCheckBox* ESadeceseciliay;
    QLineEdit* EFisOzkod;
    QGroupBox* RMizanbilgi;
    QGroupBox* RHargormeyen;
    QGroupBox* Rbakiyesifir;
    QGroupBox* Ranahesap;
    QPushButton* BMuavin;

    MizanFiltresi Filtre() const;
    // A choice of one of the radio groups above (0, 1, 2).
    static int Secim(const QGroupBox* Grup);
    static void Sec(QGroupBox* Grup, int Secim);
    void BMuavinClick();

protected:
    QueryParts buildQuery() override;
    QString gridTitle() const override;
    QString exportName() const override { return QStringLiteral("RMizan"); }
    void clearFilters() override;
    void fillWorkTable() override;
    bool rowsComplete() const override;
    void moreRows() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;

private:
    void ayUygula();
    bool yenidenListele_ = false; // the next build lists the rows brought up to date
    std::unique_ptr<MizanHazirlayici> hazirlayici_; // a build whose rest is not written yet
};
