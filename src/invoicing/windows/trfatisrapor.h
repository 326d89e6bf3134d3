#pragma once

#include "reporting/windows/report_window.h"

class QComboBox;
class QToolButton;

// "Fatura Bazlı İş Takip Raporu": per job of a range its purchases, sales, last cheques,
// expenses and profit, from the work table Rapis; "Excel" opens the rows as a workbook.
class TRFatisrapor : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRFatisrapor(QWidget* parent = nullptr);

    QComboBox* ESirabas;
    QComboBox* ESirabit;
    QToolButton* BSirabasTemizle;
    QToolButton* BSirabitTemizle;
    // The workbook "Excel" wrote last.
    QString SonDosya;

    void BaktarClick() override; // "Excel"

protected:
    void firstShown() override;
    void fillWorkTable() override;
    QueryParts buildQuery() override;
    QString gridTitle() const override;
    QString captionFor(const QString& field) const override;
};
