#pragma once

#include "reporting/windows/parcali_ekstre.h"

#include <QDate>

class QLabel;
class QToolButton;

// "Banka Ekstresi...": the movements of one bank account over a period in date order, with
// carry-over rows for what came before and the totals up to the last date; a report window
// whose preview prints the statement (kind 100) with its running balance. The opener sets
// Sirano, the labels, the dates and "Devri Göster", shows it modally and frees it.
class TFBankaekstre : public ormo::reporting::ParcaliEkstre {
    Q_OBJECT
public:
    explicit TFBankaekstre(QWidget* parent = nullptr);
    ~TFBankaekstre() override;

    int Sirano = 0;
    double Yatan = 0, Cekilen = 0, Bakiye = 0;

    QLabel* LBankakod;
    QLabel* LBankaadi;
    QToolButton* SbAralik;
    QToolButton* SbTumu;
    QToolButton* SbYilbasi;
    QWidget* SEkstre;
    QLabel* Ryatantoplam;
    QLabel* Rcekilentoplam;
    QLabel* RBakiye;

    // Builds the statement for the entered dates.
    void BankaEkstreHazirla() { BSonraClick(); }
    void SbTumuClick();
    void SbYilbasiClick();

protected:
    bool parametersComplete() override;
    void fillWorkTable() override;
    void showRows() override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void firstShown() override;
    QDate parcaSonu(ormo::db::Query& Sorgu, const QDate& Bas, int Satir) override;
    void parcaAc(ormo::db::Query& Sorgu, const QDate& Bas, const QDate& Son, bool Devir) override;
};

// What the opener gives the statement: the account, its labels, zero totals, the first of
// Bugun's month to Bugun and the carry-over shown.
void BankaEkstresiniKur(TFBankaekstre& F, int Sirano, const QString& Bankakod,
                        const QString& Bankaadi, const QDate& Bugun);
// The statement of today's month as the account list and the picker open it, shown modally.
void BankaEkstresiAc(QWidget* parent, int Sirano, const QString& Bankakod, const QString& Bankaadi);
