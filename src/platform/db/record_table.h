#pragma once

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"

#include <QString>
#include <QStringList>
#include <span>
#include <utility>
#include <variant>
#include <vector>

namespace ormo::db {

// A column the record does not carry that a statement sets to a literal, such as a state.
struct FixedValue {
    QString column;
    QString value;
};

// The table of one record layer: from its name, key and field list follow the table
// declaration, the insert and update statements, the reads, the writes and the delete. The
// statements are plain texts that callers prepare once and run for every row of a save; the
// writes bind whichever of the two the caller prepared.
template <class R> class RecordTable {
public:
    struct Spec {
        QString table;
        QString key; // the column reads, updates and deletes go by
        Fields<R> fields;
        bool uniqueKey = false; // the declaration indexes the key as unique, under its name
        // The engine's counter column. Inside `fields` the engine numbers the rows: the insert
        // leaves it out. Outside, it is only declared, ahead of the fields.
        QString counter = {};
        // Written by the insert only; reads and updates leave them alone.
        Fields<R> insertOnly = {};
        std::vector<FixedValue> onInsert = {};
        std::vector<FixedValue> onUpdate = {};
        // Carried columns the update leaves to other writers, such as running totals.
        QStringList keptOnUpdate = {};
        int notFound = -1; // Bulundu after a read by key that finds no row
        // The layer's own part of reading a row (read-back values, derived fields).
        void (*afterRead)(const Query&, R&) = nullptr;
        // The next free key of a column of a table, taken under the lock the following insert
        // of the same transaction needs; for writeWithNewKey() and newKey().
        int (*nextKey)(Query&, const QString& column, const QString& table) = nullptr;
    };

    explicit RecordTable(Spec description) : s_(std::move(description)) {
        QStringList inserted;
        QStringList updated;
        for (const Field<R>& f : s_.fields) {
            const QString c = f.column();
            if (c == s_.key && std::holds_alternative<int R::*>(f.member))
                keyMember_ = std::get<int R::*>(f.member);
            if (c == s_.counter)
                counterMember_ = std::get<int R::*>(f.member);
            else
                inserted << c;
            if (c != s_.key && c != s_.counter && !s_.keptOnUpdate.contains(c))
                updated << c;
        }
        inserted << columnNames(s_.insertOnly);
        inserted_ = inserted;
        insertSql_ = insertStatement(s_.table, inserted, fixedColumns(s_.onInsert),
                                     fixedValues(s_.onInsert));
        updateSql_ = updateStatement(s_.table, updated, s_.key, fixedColumns(s_.onUpdate),
                                     fixedValues(s_.onUpdate));
    }

    const QString& name() const { return s_.table; }
    const QString& key() const { return s_.key; }

    // Every carried column with the fixed insert values; a key the engine numbers is left out.
    const QString& insertSql() const { return insertSql_; }
    // The insert of `rows` records in one statement, for a rebuild that writes thousands: a
    // server's round trip costs more than a row. The keys the engine gives are not read back.
    QString insertManySql(int rows) const {
        return insertStatement(s_.table, inserted_, fixedColumns(s_.onInsert),
                               fixedValues(s_.onInsert), rows);
    }
    // By key: every carried column but the key, the counter and the kept ones, with the fixed
    // update values.
    const QString& updateSql() const { return updateSql_; }

    void clear(R& r) const { r = R{}; }

    // The query's current row into the record; Bulundu 1.
    void readRow(const Query& q, R& r) const {
        readFields(q, s_.fields, r);
        if (s_.afterRead)
            s_.afterRead(q, r);
        if constexpr (requires { r.Bulundu; })
            r.Bulundu = 1;
    }

    // Runs on q and leaves it closed; a missing row only sets Bulundu to the not-found marker.
    void read(const QVariant& keyValue, Query& q, R& r) const {
        if (openByKey(q, s_.table, s_.key, keyValue)) {
            readRow(q, r);
        } else {
            if constexpr (requires { r.Bulundu; })
                r.Bulundu = s_.notFound;
        }
        q.close();
    }

    // Some columns of the row by key, read under the lock the following write of the same
    // transaction takes, so that what the write undoes is what is stored. False without a row.
    template <class S>
    bool readLocked(Query& q, const QVariant& keyValue, const Fields<S>& columns, S& into) const {
        const QString sql =
            QStringLiteral("SELECT ") + columnNames(columns).join(QStringLiteral(", ")) +
            QStringLiteral(" FROM ") + s_.table + QStringLiteral(" WHERE ") + s_.key +
            QStringLiteral(" = :") + s_.key + q.connection().dialect().forUpdate();
        if (q.sql() != sql)
            q.setSql(sql);
        q.bind(s_.key, keyValue);
        q.open();
        const bool found = !q.eof();
        if (found)
            readFields(q, columns, into);
        q.close();
        return found;
    }

    // Binds every column of the prepared insert (the key as the record holds it) or update and
    // executes it.
    void write(Query& statement, const R& r) const {
        bind(statement, r);
        statement.execSql();
        statement.close();
    }

    // Binds the records to a statement of insertManySql(rows.size()) and executes it.
    void insertMany(Query& statement, std::span<const R> rows) const {
        statement.close();
        for (size_t i = 0; i < rows.size(); ++i) {
            const QString suffix = rows.size() > 1 ? u'_' + QString::number(i) : QString();
            bindFields(statement, s_.fields, rows[i], suffix);
            bindFields(statement, s_.insertOnly, rows[i], suffix);
        }
        statement.execSql();
        statement.close();
    }

    // Executes the prepared insert and leaves the key the engine gave the row in the record's
    // counter field.
    void insertNumbered(Query& insert, R& r) const {
        bind(insert, r);
        insert.execSql();
        r.*counterMember_ = insert.lastInsertId().toInt();
        insert.close();
    }

    // The next free key, from the layer's numbering.
    int newKey(Query& q) const { return s_.nextKey(q, s_.key, s_.table); }

    // In one save (retried whole on another user's lock): a new record without a key takes the
    // next free one, then the record is written through the prepared insert or update.
    void writeWithNewKey(Query& statement, R& r, bool isNew) const {
        saveOnCopy(statement.connection(), r, [&](R& copy) {
            if (isNew && copy.*keyMember_ == 0) {
                Query numbering(statement.connection());
                copy.*keyMember_ = newKey(numbering);
            }
            write(statement, copy);
        });
    }

    // Runs on q and leaves it closed.
    void remove(const QVariant& keyValue, Query& q) const {
        deleteByKey(q, s_.table, s_.key, keyValue);
        q.close();
    }

    // Declares the carried columns in order; the layer adds its other columns and indexes.
    TableDef& declare(Schema& schema) const {
        TableDef& t = schema.table(s_.table);
        if (!s_.counter.isEmpty() && !columnNames(s_.fields).contains(s_.counter))
            t.counter(s_.counter);
        declareColumns(t, s_.fields, s_.counter);
        declareColumns(t, s_.insertOnly);
        if (s_.uniqueKey)
            t.index(s_.key, {s_.key}, true);
        return t;
    }

private:
    void bind(Query& statement, const R& r) const {
        statement.close();
        bindFields(statement, s_.fields, r);
        bindFields(statement, s_.insertOnly, r);
    }

    static QStringList fixedColumns(const std::vector<FixedValue>& values) {
        QStringList s;
        for (const FixedValue& v : values)
            s << v.column;
        return s;
    }

    static QStringList fixedValues(const std::vector<FixedValue>& values) {
        QStringList s;
        for (const FixedValue& v : values)
            s << v.value;
        return s;
    }

    Spec s_;
    int R::*counterMember_ = nullptr;
    int R::*keyMember_ = nullptr;
    QStringList inserted_;
    QString insertSql_;
    QString updateSql_;
};

} // namespace ormo::db
