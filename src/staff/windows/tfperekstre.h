#pragma once

#include "reporting/windows/parcali_ekstre.h"

class QLabel;
class QToolButton;

// "Personel Ekstresi": the movements of one employee over a period in date order, with the
// carried-over balance when asked and the totals; a report window whose preview prints the
// statement (kind 96) with its running balance. The opener sets Persirano, the labels, the
// dates and "Devri Göster", shows it modally and frees it.
class TFPerekstre : public ormo::reporting::ParcaliEkstre {
    Q_OBJECT
public:
    explicit TFPerekstre(QWidget* parent = nullptr);
    ~TFPerekstre() override;

    int Persirano = 0;
    double Borc = 0, Alacak = 0, Bakiye = 0;

    QLabel* LPerkod;
    QLabel* Lperisim;
    QToolButton* SbOpenEkstre;
    QToolButton* SbTumareket;
    QWidget* SEkstre;
    QLabel* Rborctoplam;
    QLabel* RAlacaktoplam;
    QLabel* RBakiye;

    void SbTumareketClick();

protected:
    bool parametersComplete() override;
    void fillWorkTable() override;
    void showRows() override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void firstShown() override;
    QDate parcaSonu(ormo::db::Query& Sorgu, const QDate& Bas, int Satir) override;
    void parcaAc(ormo::db::Query& Sorgu, const QDate& Bas, const QDate& Son, bool Devir) override;
};
