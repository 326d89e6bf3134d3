#pragma once

#include "platform/report_data/data_set.h"

namespace bench {

// Every value of every row of a set, taken as "Aktar" takes them (numbers and texts as the set
// holds them, anything else as its value): the values that were not zero, NULL or empty, and
// the characters of texts, as the bare walk counts them.
inline long long readEveryValue(const ormo::report::DataSet& rows) {
    long long filled = 0;
    const int columns = rows.columnCount();
    for (int r = 0;; ++r) {
        const ormo::report::DataSet::HeldRow held = rows.heldRow(r);
        if (!held.block)
            break;
        for (int c = 0; c < columns; ++c)
            switch (held.block->kind(held.index, c)) {
            case ormo::db::RowBlock::Null:
                break;
            case ormo::db::RowBlock::Whole:
            case ormo::db::RowBlock::Int:
                filled += held.block->whole(held.index, c) != 0;
                break;
            case ormo::db::RowBlock::Real:
                filled += held.block->real(held.index, c) != 0;
                break;
            case ormo::db::RowBlock::Text:
                filled += held.block->text(held.index, c).size();
                break;
            case ormo::db::RowBlock::Other:
                filled += held.block->value(held.index, c).isNull() ? 0 : 1;
                break;
            }
    }
    return filled;
}

} // namespace bench
