/*
 * Fills a block value by value and gives whole rows back. Cells lie in one flat array, row after
 * row, and text or other values are held in side lists that the cells point into by index. Since a
 * row is always columns_ cells long, the cell above the next one is found by counting back that
 * many places, which is how addText shares a repeated string.
 */
#include "platform/db/row_block.h"

#include <QAnyStringView>
#include <QUtf8StringView>

namespace ormo::db {

// `rows` only reserves room; the block starts with no rows and may grow past it.
RowBlock::RowBlock(int columns, int rows) : columns_(columns) {
    cells_.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows));
}

QVariantList RowBlock::rowValues(int row) const {
    QVariantList values;
    values.reserve(columns_);
    for (int c = 0; c < columns_; ++c)
        values << value(row, c);
    return values;
}

const QString* RowBlock::textAbove() const {
    if (cells_.size() < static_cast<size_t>(columns_))
        return nullptr;
    // Holds only before the new cell is pushed: with 3 columns and 4 cells, the next is row 1,
    // column 1, and 4 - 3 = 1 is row 0, column 1.
    const Cell& above = cells_[cells_.size() - static_cast<size_t>(columns_)];
    return above.kind == Text ? &texts_[static_cast<size_t>(above.index)] : nullptr;
}

void RowBlock::addText(const char* utf8, qsizetype bytes) {
    // The text of the row before in the same column (an account's name over each of its
    // movements, a kind's caption) is that row's string again, decoded once.
    if (const QString* same = textAbove();
        same && !same->isNull() &&
        (bytes == 0 ? same->isEmpty()
                    // UTF-8 takes one to three bytes a UTF-16 unit.
                    : same->size() <= bytes && bytes <= 3 * same->size() &&
                          QAnyStringView::equal(QUtf8StringView(utf8, bytes), *same))) {
        // Copying the cell copies its index, so both rows point at one string.
        cells_.push_back(cells_[cells_.size() - static_cast<size_t>(columns_)]);
        return;
    }
    // A pointer that is not null with length 0 makes an empty string that is not a null one.
    static const QChar none;
    texts_.push_back(bytes > 0 ? QString::fromUtf8(utf8, bytes) : QString(&none, 0));
    cells_.push_back(Cell{Text, static_cast<qint32>(texts_.size() - 1), {0}});
}

void RowBlock::add(const QVariant& v) {
    // An invalid QVariant has no type to keep, so it goes on to the default case and is held
    // whole.
    if (v.isValid() && v.isNull()) {
        addNull(v.typeId());
        return;
    }
    switch (v.typeId()) {
    case QMetaType::LongLong:
        addWhole(v.toLongLong());
        return;
    case QMetaType::Int:
        addInt(v.toInt());
        return;
    case QMetaType::Double:
        addReal(v.toDouble());
        return;
    case QMetaType::QString:
        texts_.push_back(v.toString());
        cells_.push_back(Cell{Text, static_cast<qint32>(texts_.size() - 1), {0}});
        return;
    default:
        others_.push_back(v);
        cells_.push_back(Cell{Other, static_cast<qint32>(others_.size() - 1), {0}});
        return;
    }
}

void RowBlock::addRow(const QVariantList& values) {
    // Always adds columns_ cells, dropping surplus values, so that later rows stay aligned.
    for (int c = 0; c < columns_; ++c)
        add(c < values.size() ? values.at(c) : QVariant());
}

// Only cells are cut; the side lists stay, so the indexes of the kept cells remain valid.
void RowBlock::keepRows(int rows) {
    if (rows >= 0 && rows < rowCount())
        cells_.resize(static_cast<size_t>(rows) * static_cast<size_t>(columns_));
}

} // namespace ormo::db
