#pragma once

#include "platform/report_data/data_set.h"
#include "reporting/windows/report_window.h"

#include <QDate>

#include <initializer_list>

class QCheckBox;
class QHBoxLayout;
class QLabel;

namespace ormo::db {
class Query;
}

namespace ormo::ui {
class DateEdit;
class GridView;
} // namespace ormo::ui

namespace ormo::reporting {

// A statement window whose rows are read in parts of days: the first part when the statement is
// built (from EBastar, with the carry-over when EDevir is ticked), the rest while the window
// answers, each part into both the grid and the report's rows. The window creates the date
// fields, the tick and the grid; it says how a part ends and how its rows are opened.
class ParcaliEkstre : public ReportWindow {
    Q_OBJECT
public:
    ormo::ui::DateEdit* EBastar = nullptr;
    ormo::ui::DateEdit* EBittar = nullptr;
    QCheckBox* EDevir = nullptr;
    ormo::ui::GridView* DbEkstre = nullptr;

    const ormo::report::DataSet& satirlar() const { return satirlar_; }
    const ormo::report::PageSource& hazirRapor() { return prepared(); }
    // Every row to a file the user names, offered as Dosyaadi.
    void BaktarClick() override;

protected:
    ParcaliEkstre(const Shape& Bicim, QString TarihAlani, QString Dosyaadi, QWidget* parent);

    // The last day of the part from Bas up to EBittar that holds about Satir rows.
    virtual QDate parcaSonu(ormo::db::Query& Sorgu, const QDate& Bas, int Satir) = 0;
    // Opens the rows from Bas to Son on Sorgu, after the carry-over rows when Devir.
    virtual void parcaAc(ormo::db::Query& Sorgu, const QDate& Bas, const QDate& Son,
                         bool Devir) = 0;

    // The rows and the grid emptied, then the first part read.
    void ilkParcayiOku();
    bool rowsComplete() const override { return !sonraki_.isValid(); }
    void moreRows() override;

    // One total of the row below the grid: its title, the name of its label and where the new
    // label goes.
    struct Toplam {
        const char* baslik;
        const char* ad;
        QLabel** etiket;
    };
    // A right-aligned row of totals on Sahip: each title followed by its new label.
    static QHBoxLayout* toplamSatiri(QWidget* Sahip, std::initializer_list<Toplam> Toplamlar);

private:
    void parcaOku(const QDate& Bas, int Satir, bool Devir);

    QString tarihAlani_;
    QString dosyaadi_;
    ormo::report::DataSet satirlar_; // the rows read so far
    QDate sonraki_;                  // the first day of the rows not read yet, if any
};

} // namespace ormo::reporting
