#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace ormo::db {

class Connection;
class Query;

// One list's query read in slices: a SELECT without ORDER BY, the order a window chose and the
// record key, which breaks ties so that the order is total. Slices near the end are read in
// the reversed order, so the last row costs as little as the first; the row count and the
// place of a row in the order are counted by the database. Both engines take this SQL as it
// is: it adds only LIMIT/OFFSET, COUNT and comparisons to the window's own text.
class ListQuery {
public:
    using Binder = std::function<void(Query&)>;

    ListQuery(Connection& connection, QString select, const QString& order, const QString& keyField,
              Binder bind = {});

    Connection& connection() const { return *connection_; }
    // A select that groups or merges rows is read whole: its count and places cannot be
    // counted over its tables.
    bool canSlice() const { return sliced_; }
    const QString& orderBy() const { return order_; }

    int count() const;
    // One field of every row, in the order: what an action over the whole list needs.
    QVariantList values(const QString& field) const;
    // Opens every row in the order (a select that cannot be read in slices).
    void openWhole(Query& query) const;
    // Opens the rows [first, first + limit) of the order; `reversed` reads them from the end
    // (the caller turns them round). `total` is count().
    void openSlice(Query& query, int first, int limit, int total) const;
    static bool readsReversed(int first, int limit, int total);

    // The place in the order of the first row whose field has the value, -1 when none.
    int placeOf(const QString& field, const QVariant& value) const;
    // Whether the field is the first of the order, ascending.
    bool leads(const QString& field) const;
    // The place of the first row at or after the text in the order, when the field leads the
    // order (-1: it does not lead it, or no row is at or after the text).
    int placeAtOrAfter(const QString& field, const QString& text) const;
    // The place of the first row meeting a condition over the field's expression (written
    // with %1 for it and :Gm1, :Gm2... for the values), -1 when none.
    int placeWhere(const QString& field, const QString& condition,
                   const QVariantList& values) const;

private:
    struct Term {
        QString expression; // as a condition reads it (an alias of the select list resolved)
        QString sortText;   // as the ORDER BY of the select names it
        QString name;       // lower-cased column name of a plain column term
        bool descending = false;
    };
    QString where(const QString& extra) const;
    QString fieldExpression(const QString& field) const;
    QString ordered(bool reversed, bool byExpression = false) const;
    int placeOfFirst(const QString& condition, const QVariantList& values) const;
    void bindAll(Query& query, const QVariantList& values) const;

    Connection* connection_;
    QString select_;
    QString columns_; // the select list
    QString from_;    // FROM ... up to WHERE (or the end)
    QString where_;   // the condition after WHERE, empty when none
    QString mainTable_;
    QString keyField_;
    QString order_;
    Binder bind_;
    std::vector<Term> terms_;
    QHash<QString, QString> aliases_; // lower-cased alias -> its expression
    bool sliced_ = true;
};

} // namespace ormo::db
