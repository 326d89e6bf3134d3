#pragma once

#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/report_data/data_set.h"

#include <QVariantMap>
#include <QWidget>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace ormo::reporting {

// The pattern every report window follows: page "Filitre" with the filter fields, " Sıralama "
// and "Rapor", "Çık", "Filitre Temizle"; page "Rapor" with the result grid, "Raporla",
// "Tasarla", "Aktar", "Çık" and the " Rapor Şablonu " combo with "Düzenle". A concrete window
// states only its filters (added to filterForm()), its query, its variables and its kind.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    struct QueryParts {
        QString select;         // "SELECT ... "
        QString from;           // "FROM ... "
        QStringList conditions; // joined with AND; empty fields add nothing
        QVariantMap parameters; // bound by name
        QString orderBy;        // "" or "ORDER BY ..."
    };
    struct Ordering {
        QString caption;
        QString orderBy;
    };

    ReportWindow(const QString& caption, int kind, QWidget* parent = nullptr);
    ~ReportWindow() override;

    int reportKind() const { return kind_; }
    // Windows with a " Rapor Tipi " choice change the kind; the layout list follows.
    void setReportKind(int kind);

    const ormo::report::DataSet& result() const { return result_; }
    ormo::report::Report& report() { return FrRapor; }

    QTabWidget* Sayfalar;
    QWidget* Sayfa1;
    QWidget* Sayfa2;
    QGroupBox* RSiralama;
    QPushButton* BSonra;
    QPushButton* BCikis;
    QPushButton* BFilTemizle;
    QGroupBox* Gridgrup;
    QTableView* RxRapor;
    QGroupBox* GRapbut;
    QPushButton* Bonizle;
    QPushButton* BTasarla;
    QPushButton* Baktar;
    QPushButton* BCikis2;
    QGroupBox* Rapors;
    QComboBox* Rapcombo;
    QPushButton* BDuzenle;

    void BSonraClick();   // build the result
    void BonizleClick();  // preview
    void BTasarlaClick(); // designer
    void BaktarClick();   // export
    void BDuzenleClick(); // layout catalogue

protected:
    // What a concrete window states.
    virtual QueryParts buildQuery() = 0;
    virtual QString gridTitle() const = 0;  // " <title> (n Kayıt) "
    virtual QString exportName() const = 0; // proposed file name of "Aktar"
    virtual void clearFilters() {}
    // Report variables after the shared ones (company, user, KayitSayisi): dates, totals.
    virtual void setVariables(ormo::report::Report&) {}
    // Further data sets or row hooks of the window's layouts.
    virtual void prepareReport(ormo::report::Report&) {}
    // F10 on a code or name field: open the picker. Nothing by default.
    virtual void pickFor(QWidget*) {}
    virtual QString captionFor(const QString& field) const { return field; }
    QStringList dateColumns_;

    QFormLayout* filterForm() const { return filters_; }
    void setOrderings(const std::vector<Ordering>& orderings);
    QString chosenOrder() const;
    // Call after adding the filter fields: keys, colours and the first focus.
    void finishFilters();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildResult();
    void fillLayouts();
    bool loadChosenLayout();
    void fillGrid();

    int kind_;
    QFormLayout* filters_;
    std::vector<Ordering> orderings_;
    std::vector<QRadioButton*> orderButtons_;
    ormo::db::Query R_Rapor;
    ormo::report::DataSet result_;
    ormo::report::Report FrRapor;
    QStandardItemModel* model_;
    bool built_ = false;
    bool shown_ = false;
};

} // namespace ormo::reporting
