#pragma once

#include "platform/report_data/data_set.h"
#include "reporting/windows/report_window.h"

#include <QDate>

class QCheckBox;
class QLabel;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
} // namespace ormo::ui

// "Personel Ekstresi": the movements of one employee over a period in date order, with the
// carried-over balance when asked and the totals; a report window whose preview prints the
// statement (kind 96) with its running balance. The opener sets Persirano, the labels, the
// dates and "Devri Göster", shows it modally and frees it.
class TFPerekstre : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TFPerekstre(QWidget* parent = nullptr);
    ~TFPerekstre() override;

    int Persirano = 0;
    double Borc = 0, Alacak = 0, Bakiye = 0;

    QLabel* LPerkod;
    QLabel* Lperisim;
    ormo::ui::DateEdit* EBastar;
    ormo::ui::DateEdit* EBittar;
    QCheckBox* EDevir;
    QToolButton* SbOpenEkstre;
    QToolButton* SbTumareket;
    QWidget* SEkstre;
    ormo::ui::GridView* DbEkstre;
    QLabel* Rborctoplam;
    QLabel* RAlacaktoplam;
    QLabel* RBakiye;

    void SbTumareketClick();
    const ormo::report::DataSet& satirlar() const { return satirlar_; }
    const ormo::report::PreparedReport& hazirRapor() { return prepared(); }
    void BaktarClick() override;

protected:
    bool parametersComplete() override;
    void fillWorkTable() override;
    bool rowsComplete() const override { return !sonraki_.isValid(); }
    void moreRows() override;
    void showRows() override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void firstShown() override;

private:
    void parcaOku(const QDate& Bas, int Satir, bool Devir);

    ormo::report::DataSet satirlar_;
    QDate sonraki_; // the first day of the rows not read yet, if any
};
