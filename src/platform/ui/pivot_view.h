#pragma once

#include "platform/ui/pivot_model.h"

#include <QMarginsF>
#include <QWidget>
#include <functional>

class QMenu;
class QPainter;
class QPrinter;
class QTableView;

namespace ormo::ui {

class PivotToolbar;

// A pivot table with its toolbars: "Rapor Alanları" (the dimensions left out of the table),
// "Değerler" (the measures, each shown or not), "Sütunlar" and "Satırlar". Dimensions move
// between the toolbars by drag and drop or by their context menu, which also filters their
// members. A click on a row member or a column title collapses or opens it.
class PivotView : public QWidget {
    Q_OBJECT
public:
    enum class Export { Html, Xlsx };
    // Writes the grid under the title in that format; the program's exporter stands behind it.
    using Exporter = std::function<void(const QTableView& grid, const QString& title, Export)>;

    explicit PivotView(QWidget* parent = nullptr);

    PivotModel& model() const { return *model_; }
    QTableView* grid() const { return grid_; }
    PivotToolbar* toolbar(PivotArea area) const;
    PivotToolbar* measuresBar() const { return measures_; }

    // Captions and messages from the key=text lines of PivotMetinleriDoldur.
    void setTexts(const QStringList& lines);

    void setExporter(Exporter exporter) { exporter_ = std::move(exporter); }
    void exportAs(Export kind, const QString& title);

    // The print preview of the table under the title, with the page margins in millimetres.
    void printPreview(const QString& title, const QMarginsF& millimetres);
    // The table on the printer's pages.
    void paintPages(QPrinter& printer, const QString& title) const;

    // The context menu of a dimension: the toolbars it can move to, and its members' filter.
    QMenu* dimensionMenu(const QString& dimension);

private:
    void refreshBars();
    void cellClicked(const QModelIndex& index);
    void moveTo(const QString& dimension, PivotArea area, int position);
    QString areaCaption(PivotArea area) const;

    PivotModel* model_;
    QTableView* grid_;
    PivotToolbar* fields_;
    PivotToolbar* measures_;
    PivotToolbar* columns_;
    PivotToolbar* rows_;
    QMenu* menu_ = nullptr;
    Exporter exporter_;
    QString filtersCaption_ = QStringLiteral("Filitreler");
    QString filterError_ = QStringLiteral("En az bir boyut aktif olmalıdır !.");
    QString measureError_ = QStringLiteral("En az bir değer seçmelisiniz");
};

} // namespace ormo::ui
