/*
 * Holds what a report is given before it is laid out (layout, data sets, row hooks, parameters)
 * and runs the queries the layout carries. The placeholders found in a query's SQL are bound to
 * parameter values, and the rows read become a data set like those handed in by a caller. Data
 * sets, hooks and set parameters are stored under upper-case names, so lookups ignore case. The
 * queries have to run before the engine compiles the bands, because bands look their data sets up
 * by name.
 */
#include "platform/report/report.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/report/layout_io.h"
#include "platform/report_data/report_error.h"

namespace ormo::report {

namespace {

// Collects the names after colons outside quotes, each once, in order of first use: "a = :from AND
// b = ':x' AND c < :to OR d = :from" gives from, to.
QStringList placeholders(const QString& sql) {
    QStringList out;
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            // A doubled quote inside a quoted text closes it and at once opens it again, so the
            // scan stays in step.
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`') {
            quote = c;
            continue;
        }
        if (c == u':' && i + 1 < sql.size() && (sql[i + 1].isLetter() || sql[i + 1] == u'_')) {
            int j = i + 1;
            while (j < sql.size() && (sql[j].isLetterOrNumber() || sql[j] == u'_'))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            if (!out.contains(name))
                out << name;
            // The loop's own increment then lands on the first character after the name.
            i = j - 1;
        }
    }
    return out;
}

} // namespace

void Report::load(const QString& path) {
    // A failed read throws before either member is assigned, so the earlier layout and its file
    // name stay paired.
    layout_ = loadLayoutFile(path);
    fileName_ = path;
}

void Report::save() {
    if (fileName_.isEmpty())
        throw ReportError(QStringLiteral("Rapor dosyasının adı yok."));
    saveLayoutFile(layout_, fileName_);
}

void Report::saveAs(const QString& path) {
    saveLayoutFile(layout_, path);
    // Taken over only after the write, so a failed one leaves save() pointing at the former file.
    fileName_ = path;
}

void Report::setDataSet(const QString& name, DataSet data) {
    dataSets_[name.toUpper()] = std::move(data);
    dataSetNames_[name.toUpper()] = name;
}

const DataSet* Report::dataSet(const QString& name) const {
    const auto it = dataSets_.find(name.toUpper());
    return it == dataSets_.end() ? nullptr : &it->second;
}

QStringList Report::dataSetNames() const {
    QStringList out;
    // The order is that of the upper-case keys, not of insertion; the engine takes the first name
    // for a detail band that names no data set.
    for (const auto& [key, name] : dataSetNames_)
        out << name;
    return out;
}

void Report::setRowHook(const QString& dataSet, RowHook hook) {
    hooks_[dataSet.toUpper()] = std::move(hook);
}

bool Report::hasParameter(const QString& name) const {
    for (const Parameter& p : layout_.parameters)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void Report::setParameter(const QString& name, const QVariant& value) {
    if (!hasParameter(name))
        throw ReportError(QStringLiteral("Belgede \"%1\" adlı parametre yok.").arg(name));
    parameters_[name.toUpper()] = value;
}

QVariant Report::parameter(const QString& name) const {
    const auto it = parameters_.find(name.toUpper());
    // A value set by the caller hides the layout's default without changing the layout, so saving
    // keeps the default.
    if (it != parameters_.end())
        return it.value();
    for (const Parameter& p : layout_.parameters)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return p.value;
    return {};
}

void Report::fillOwnDataSets() {
    for (const DataSetSource& src : layout_.dataSets) {
        db::Connection* c = resolver_ ? resolver_(src.connection) : nullptr;
        if (!c)
            throw ReportError(
                QStringLiteral("\"%1\" veri kümesinin bağlantısı (%2) kullanılamıyor.")
                    .arg(src.name, src.connection));
        db::Query q(*c, src.sql);
        for (const QString& p : placeholders(src.sql)) {
            // Checked first because parameter() answers an unknown name with an invalid value,
            // which would otherwise be bound without notice.
            if (!hasParameter(p))
                throw ReportError(QStringLiteral("\"%1\" veri kümesi tanımsız \"%2\" parametresini "
                                                 "kullanıyor.")
                                      .arg(src.name, p));
            q.bind(p, parameter(p));
        }
        // A layout may read data, never change it or the server's files: the engine judges
        // the statement (see Query::openReadOnly).
        try {
            q.openReadOnly();
            // Replaces a data set of the same name that the caller had set.
            setDataSet(src.name, DataSet::fromQuery(q));
        } catch (const db::StatementRefused&) {
            throw ReportError(
                QStringLiteral("\"%1\" veri kümesinin sorgusu yalnız okuyan tek bir SELECT olmalı.")
                    .arg(src.name));
        } catch (const db::DbError& e) {
            throw ReportError(
                QStringLiteral("\"%1\" veri kümesi okunamadı: %2").arg(src.name, e.message()));
        }
        q.close();
    }
}

QStringList PreparedReport::pageTexts(int index) const {
    QStringList out;
    if (index < 0 || index >= pageCount())
        return out;
    for (const PageItem& item : pages[static_cast<size_t>(index)].items)
        if (item.kind == ElementKind::Text)
            out << item.text;
    return out;
}

} // namespace ormo::report
