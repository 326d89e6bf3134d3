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

// "Banka Ekstresi...": the movements of one bank account over a period in date order, with
// carry-over rows for what came before and the totals up to the last date; a report window
// whose preview prints the statement (kind 100) with its running balance. The opener sets
// Sirano, the labels, the dates and "Devri Göster", shows it modally and frees it.
class TFBankaekstre : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TFBankaekstre(QWidget* parent = nullptr);
    ~TFBankaekstre() override;

    int Sirano = 0;
    double Yatan = 0, Cekilen = 0, Bakiye = 0;

    QLabel* LBankakod;
    QLabel* LBankaadi;
    ormo::ui::DateEdit* EBastar;
    ormo::ui::DateEdit* EBittar;
    QCheckBox* EDevir;
    QToolButton* SbAralik;
    QToolButton* SbTumu;
    QToolButton* SbYilbasi;
    QWidget* SEkstre;
    ormo::ui::GridView* DbEkstre;
    QLabel* Ryatantoplam;
    QLabel* Rcekilentoplam;
    QLabel* RBakiye;

    // Builds the statement for the entered dates.
    void BankaEkstreHazirla() { BSonraClick(); }
    void SbTumuClick();
    void SbYilbasiClick();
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
    // One part of the rows from Bas: read into the rows and the grid; the next part's first day
    // is kept while days are left.
    void parcaOku(const QDate& Bas, int Satir, bool Devir);

    ormo::report::DataSet satirlar_; // the rows read so far
    QDate sonraki_;                  // the first day of the rows not read yet, if any
};

// What the opener gives the statement: the account, its labels, zero totals, the first of
// Bugun's month to Bugun and the carry-over shown.
void BankaEkstresiniKur(TFBankaekstre& F, int Sirano, const QString& Bankakod,
                        const QString& Bankaadi, const QDate& Bugun);
// The statement of today's month as the account list and the picker open it, shown modally.
void BankaEkstresiAc(QWidget* parent, int Sirano, const QString& Bankakod, const QString& Bankaadi);
