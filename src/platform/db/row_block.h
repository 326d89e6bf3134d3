#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

namespace ormo::db {

// Rows of one result held compactly, for a long read handed from a reader to the one who takes
// its values: each value a typed cell in one array, the texts decoded once into strings the
// block holds (a text equal to the one of the row before in its column shares its string), a
// QVariant made only when a value is asked. value() gives each value as the row reader it came
// from gives it (Query::value); a reader of many values (an export) may take them as held,
// kind() and whole(), real() or text(), without a QVariant made for each.
class RowBlock {
public:
    // What a value holds: a whole number (Whole, Int: whole()), a real (real()), a text
    // (text()), or something else (value()); a NULL is a null value of a type.
    enum Kind : qint32 { Null, Whole, Int, Real, Text, Other };

    explicit RowBlock(int columns, int rows = 0);

    int columnCount() const { return columns_; }
    int rowCount() const { return columns_ > 0 ? static_cast<int>(cells_.size()) / columns_ : 0; }

    QVariant value(int row, int column) const { return valueOf(cell(row, column)); }
    QVariantList rowValues(int row) const;
    Kind kind(int row, int column) const { return cell(row, column).kind; }
    qint64 whole(int row, int column) const { return cell(row, column).whole; }
    double real(int row, int column) const { return cell(row, column).real; }
    const QString& text(int row, int column) const {
        return texts_[static_cast<size_t>(cell(row, column).index)];
    }

    // A row's values, one after another in the order of the columns; a row is whole once it
    // has a value for every column.
    void addWhole(qint64 v) { cells_.push_back(Cell{Whole, 0, {v}}); }
    void addInt(int v) { cells_.push_back(Cell{Int, 0, {v}}); }
    void addReal(double v) {
        Cell c{Real, 0, {0}};
        c.real = v;
        cells_.push_back(c);
    }
    // A NULL, as a null value of the type (QMetaType id) the reader gives it.
    void addNull(int typeId) { cells_.push_back(Cell{Null, typeId, {0}}); }
    // A text as the engine holds it (UTF-8); an empty one is an empty string, not a null one.
    void addText(const char* utf8, qsizetype bytes);
    void add(const QVariant& v);
    void addRow(const QVariantList& values); // missing trailing values are empty
    // The first `rows` rows kept, the rest dropped.
    void keepRows(int rows);

private:
    struct Cell {
        Kind kind;
        qint32 index; // a text's or another value's place in its list; a null's type
        union {
            qint64 whole;
            double real;
        };
    };

    const Cell& cell(int row, int column) const {
        return cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) +
                      static_cast<size_t>(column)];
    }
    QVariant valueOf(const Cell& c) const {
        switch (c.kind) {
        case Whole:
            return QVariant(static_cast<qlonglong>(c.whole));
        case Real:
            return QVariant(c.real);
        case Int:
            return QVariant(static_cast<int>(c.whole));
        case Text:
            return QVariant(texts_[static_cast<size_t>(c.index)]);
        case Null:
            return QVariant(QMetaType(c.index));
        case Other:
            break;
        }
        return others_[static_cast<size_t>(c.index)];
    }
    // The string of the cell of the same column in the row before, when it is a text.
    const QString* textAbove() const;

    int columns_;
    std::vector<Cell> cells_;
    std::vector<QString> texts_;
    std::vector<QVariant> others_;
};

// Rows [first, first + count) of a block.
struct RowSpan {
    std::shared_ptr<const RowBlock> block;
    int first = 0;
    int count = 0;
};

} // namespace ormo::db
