#pragma once

#include "platform/db/query.h"
#include "platform/db/table_def.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <type_traits>
#include <variant>
#include <vector>

namespace ormo::db {

// One column of a record layer: its name, the record member that holds it and, for text, the
// width the record carries (0: long text). A record layer lists its columns once; the table
// declaration, the statements, the reads and the binds all follow that list, so they cannot
// drift apart. A QDate member is a date stored without time, a QDateTime one keeps the time.
template <class R> struct Field {
    using Member = std::variant<QString R::*, int R::*, double R::*, QDate R::*, QDateTime R::*>;
    const char* name;
    Member member;
    int width = 0;

    QString column() const { return QString::fromLatin1(name); }
};

template <class R> using Fields = std::vector<Field<R>>;

// Declares the columns in list order; `counterKey`, when given, becomes the engine's counter.
template <class R>
void declareColumns(TableDef& table, const Fields<R>& fields, const QString& counterKey = {}) {
    for (const Field<R>& f : fields) {
        const QString c = f.column();
        if (!counterKey.isEmpty() && c == counterKey) {
            table.counter(c);
            continue;
        }
        switch (f.member.index()) {
        case 0:
            if (f.width > 0)
                table.text(c, f.width);
            else
                table.memo(c);
            break;
        case 1:
            table.integer(c);
            break;
        case 2:
            table.real(c);
            break;
        default:
            table.date(c);
            break;
        }
    }
}

template <class R> QStringList columnNames(const Fields<R>& fields, const QString& except = {}) {
    QStringList names;
    for (const Field<R>& f : fields)
        if (f.column() != except)
            names << f.column();
    return names;
}

// Copies the query's current row into the record: texts cut to their widths, NULL read as 0,
// empty text or no date.
template <class R> void readFields(const Query& q, const Fields<R>& fields, R& r) {
    for (const Field<R>& f : fields) {
        const QString c = f.column();
        std::visit(
            [&](auto member) {
                using Uye = std::remove_reference_t<decltype(r.*member)>;
                if constexpr (std::is_same_v<Uye, QString>)
                    r.*member = q.asText(c, f.width);
                else if constexpr (std::is_same_v<Uye, int>)
                    r.*member = q.asInt(c);
                else if constexpr (std::is_same_v<Uye, double>)
                    r.*member = q.asDouble(c);
                else if constexpr (std::is_same_v<Uye, QDate>)
                    r.*member = q.asDate(c);
                else
                    r.*member = q.asDateTime(c);
            },
            f.member);
    }
}

// Binds every member to the parameter of its column name (followed by `suffix`, for one row of
// a statement of several). Texts are cut to their widths, as the server refuses longer ones;
// dates go as serial numbers.
template <class R>
void bindFields(Query& q, const Fields<R>& fields, const R& r, const QString& suffix = {}) {
    for (const Field<R>& f : fields) {
        const QString c = f.column() + suffix;
        std::visit(
            [&](auto member) {
                using Uye = std::remove_cv_t<std::remove_reference_t<decltype(r.*member)>>;
                if constexpr (std::is_same_v<Uye, QString>)
                    q.bind(c, f.width > 0 ? (r.*member).left(f.width) : r.*member);
                else if constexpr (std::is_same_v<Uye, QDate>)
                    q.bindDate(c, r.*member);
                else
                    q.bind(c, r.*member);
            },
            f.member);
    }
}

// "INSERT INTO T (a, b, ...) VALUES (:a, :b, ...)" with fixed trailing values such as a state.
// For several rows: "VALUES (:a_0, :b_0, ...), (:a_1, ...)".
inline QString insertStatement(const QString& table, const QStringList& columns,
                               const QStringList& fixedColumns = {},
                               const QStringList& fixedValues = {}, int rows = 1) {
    QStringList tuples;
    for (int i = 0; i < rows; ++i) {
        QStringList marks;
        for (const QString& c : columns)
            marks << u':' + c + (rows > 1 ? u'_' + QString::number(i) : QString());
        tuples << u'(' + (marks + fixedValues).join(QStringLiteral(", ")) + u')';
    }
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
           (columns + fixedColumns).join(QStringLiteral(", ")) + QStringLiteral(") VALUES ") +
           tuples.join(QStringLiteral(", "));
}

// "UPDATE T SET a = :a, ... WHERE key = :key" with fixed values such as a state.
inline QString updateStatement(const QString& table, const QStringList& columns, const QString& key,
                               const QStringList& fixedColumns = {},
                               const QStringList& fixedValues = {}) {
    QStringList sets;
    for (const QString& c : columns)
        sets << c + QStringLiteral(" = :") + c;
    for (qsizetype i = 0; i < fixedColumns.size(); ++i)
        sets << fixedColumns.at(i) + QStringLiteral(" = ") + fixedValues.at(i);
    return QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
           sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + key +
           QStringLiteral(" = :") + key;
}

// "SELECT * FROM T WHERE key = :key", opened; true when the row is there.
inline bool openByKey(Query& q, const QString& table, const QString& key, const QVariant& value) {
    q.setSql(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + key +
             QStringLiteral(" = :") + key);
    q.bind(key, value);
    q.open();
    return !q.eof();
}

// Reads one record by its key through the record layer's own field reader; a missing row
// leaves the record's found marker at -1 so callers tell "not there" from an empty record.
template <class R, class Reader>
void readByKey(Query& q, const QString& table, const QString& key, const QVariant& value, R& r,
               Reader readRow) {
    if (openByKey(q, table, key, value))
        readRow(q, r);
    else
        r.Bulundu = -1;
    q.close();
}

// "DELETE FROM T WHERE key = :key".
inline void deleteByKey(Query& q, const QString& table, const QString& key, const QVariant& value) {
    q.setSql(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + key +
             QStringLiteral(" = :") + key);
    q.bind(key, value);
    q.execSql();
}

} // namespace ormo::db
