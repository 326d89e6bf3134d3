#pragma once

#include "reporting/babs_raporu.h"
#include "reporting/windows/report_window.h"

class QComboBox;
class QLineEdit;
class QTableView;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Ba-Bs Formu Raporu ...": the period's purchases (Ba, kind 149) or sales (Bs, kind 150) per
// tax number that reach the limit, the rest on one row, the documents of the current row on
// "Faturalar" and those of no row on "Limit Altındakiler".
class TRBsformu : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRBsformu(QWidget* parent = nullptr);

    QLineEdit* EKodbas;
    QLineEdit* EKodbit;
    ormo::ui::DateEdit* ETarbas;
    ormo::ui::DateEdit* ETarbit;
    QComboBox* EAylar;
    ormo::ui::NumberEdit* EUstlimit;
    QComboBox* ERaportipi;
    QLineEdit* EOzkod[3];
    QLineEdit* ENozkod[3];
    QComboBox* ECarihesdur;
    QComboBox* ECarigrubu;
    QComboBox* ECarigidfat;
    QComboBox* EGiderfis;
    QPushButton* BMutabakat;
    QWidget* SMutabakat;
    QWidget* SLimitalti;
    QTableView* DBRapAyr;
    QTableView* DBLimalti;

    ormo::report::DataSet belgeler() const { return rowsOf(*DBRapAyr); }
    ormo::report::DataSet limitAltindakiler() const { return rowsOf(*DBLimalti); }
    void BaktarClick() override;
    BaBsFiltresi filtre() const;

protected:
    QueryParts buildQuery() override;
    QString gridTitle() const override { return QStringLiteral("Cari Kayıtları"); }
    void clearFilters() override; // the defaults of "Filitre Temizle"
    void fillWorkTable() override;
    void resultShown() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void firstShown() override;
    void pickFor(QWidget* field) override;
    QString captionFor(const QString& field) const override;

private:
    QueryParts belgeSatirlari(const QString& kosul) const;
    void satirBelgeleri();
    void aySecildi(int ay);
    QMetaObject::Connection satirDegisti_;
};
