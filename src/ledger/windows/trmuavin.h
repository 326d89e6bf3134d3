#pragma once

#include "ledger/muhasebe_raporlari.h"
#include "platform/report_data/data_set.h"
#include "reporting/windows/report_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Muavin Defter": the voucher lines of one account (and its sub-accounts) over a date range in
// date order, with the totals and the balance; its report (kind 161) prints a running balance,
// and "Düzelt" opens the voucher of the current line. The opener sets the account through
// MuavinKur (prepared at once), shows it modally, reads Degisti and frees it. At most one exists
// at a time (Acik).
class TRMuavin : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRMuavin(QWidget* parent = nullptr);
    ~TRMuavin() override;

    static TRMuavin* Acik;

    bool HemenHazirla = false;
    bool Degisti = false; // a voucher was saved from here

    QLineEdit* EHesapkod;
    QToolButton* BHesap;
    QLabel* LHesapadi;
    QLabel* LSirano;
    ormo::ui::DateEdit* EBastar;
    ormo::ui::DateEdit* Ebittar;
    QComboBox* EAylar;
    QCheckBox* ESadeceseciliay;
    QCheckBox* EAltHesaplar;
    QPushButton* BHazirla;
    QPushButton* BDuzelt;
    ormo::ui::NumberEdit* EBorc;
    ormo::ui::NumberEdit* EAlacak;
    ormo::ui::NumberEdit* EBakiye;
    QWidget* SMuavin;
    ormo::ui::GridView* DbMuavin;

    void MuavinHazirla();
    void BDuzeltClick();
    const ormo::report::DataSet& satirlar() const { return satirlar_; }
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
    MuavinIstegi istek() const;
    void parcaOku(const QDate& Bas, int Satir);
    void hesapSec();

    MuavinToplami toplam_;
    MuavinGunleri gunler_; // the days of the range with lines, which part it
    ormo::report::DataSet satirlar_;
    QDate sonraki_;
};

// The account the sub-ledger opens on, prepared at once when shown.
void MuavinKur(TRMuavin& F, const QString& Hesapkod, const QString& Hesapadi, int Sirano);
// The sub-ledger of an account as the chart list, the picker and the trial balance open it;
// true when a voucher was saved from it. Nothing opens while one is open already.
bool MuavinAc(QWidget* parent, const QString& Hesapkod, const QString& Hesapadi, int Sirano,
              bool DuzeltGizli = false);
