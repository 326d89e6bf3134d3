#pragma once

#include "platform/report/layout.h"
#include "platform/report/prepared_report.h"
#include "platform/report_data/data_set.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <map>

namespace ormo::db {
class Connection;
}

namespace ormo::report {

// Called for every row of a data set just before the row is printed; it may set report
// variables (running balances and the like) that the row's band then prints. A page laid out
// alone (a preview's) calls it again for its rows, the variables as they stood before them:
// what a hook carries from row to row it keeps in the variables, not in itself.
using RowHook = std::function<void(const DataSet& data, int row, QVariantMap& variables)>;
// The connection behind a role named in a layout ("company", "temporary", "till"); null when
// the role is not available.
using ConnectionResolver = std::function<db::Connection*(const QString& role)>;

// A layout with its data: named data sets (frDbRapor and the others), report variables, row
// hooks and, for layouts that read their own data, parameters and connections.
// Names are resolved in this order: PAGE, PAGES, LINE, DATE, TIME; a column of the data set
// being printed; the report's variables; the engine's global variables; parameters.
class Report {
public:
    Report() = default;
    explicit Report(Layout layout) : layout_(std::move(layout)) {}

    void load(const QString& path); // throws ReportError; keeps the file name
    void save();                    // to the file it was loaded from; throws ReportError
    void saveAs(const QString& path);
    const QString& fileName() const { return fileName_; }

    Layout& layout() { return layout_; }
    const Layout& layout() const { return layout_; }
    void setLayout(Layout layout) { layout_ = std::move(layout); }

    void setDataSet(const QString& name, DataSet data);
    const DataSet* dataSet(const QString& name) const; // without regard to case
    QStringList dataSetNames() const;

    QVariantMap& variables() { return variables_; }
    void setVariable(const QString& name, const QVariant& value) { variables_[name] = value; }
    void setRowHook(const QString& dataSet, RowHook hook);

    bool hasParameter(const QString& name) const;
    // Sets a parameter the layout declares; a name it lacks is refused (ReportError).
    void setParameter(const QString& name, const QVariant& value);
    QVariant parameter(const QString& name) const;
    void setConnectionResolver(ConnectionResolver resolver) { resolver_ = std::move(resolver); }

    // Fills the data sets the layout reads itself and lays out the pages. Throws ReportError.
    PreparedReport prepare();

private:
    friend class Engine;
    friend class ReportRun;
    void fillOwnDataSets();

    Layout layout_;
    QString fileName_;
    std::map<QString, DataSet> dataSets_; // keys in upper case
    std::map<QString, QString> dataSetNames_;
    std::map<QString, RowHook> hooks_; // keys in upper case
    QVariantMap variables_;
    QVariantMap parameters_; // keys in upper case
    ConnectionResolver resolver_;
};

} // namespace ormo::report
