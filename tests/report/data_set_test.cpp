// A data set held in memory gives each value as it was added, by rawValue() and as a row held
// (the way an export takes every value), and a head of it only its first rows.

#include "platform/report_data/data_set.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace ormo::report;
using ormo::db::RowBlock;

namespace {

// A value taken from a held row as an export takes it, made a QVariant again.
QVariant heldValue(const DataSet::HeldRow& held, int c) {
    switch (held.block->kind(held.index, c)) {
    case RowBlock::Whole:
        return QVariant(static_cast<qlonglong>(held.block->whole(held.index, c)));
    case RowBlock::Int:
        return QVariant(static_cast<int>(held.block->whole(held.index, c)));
    case RowBlock::Real:
        return QVariant(held.block->real(held.index, c));
    case RowBlock::Text:
        return QVariant(held.block->text(held.index, c));
    case RowBlock::Null:
    case RowBlock::Other:
        break;
    }
    return held.block->value(held.index, c);
}

} // namespace

TEST(DataSetRows, GiveEachValueAsAddedAndAsHeld) {
    const QVariantList values[] = {
        {qlonglong{-7}, 42, 1234.5, QStringLiteral("Şükrü Öztürk"), QDate(2024, 2, 29)},
        {QVariant(QMetaType::fromType<qlonglong>()), QVariant(QMetaType::fromType<int>()),
         QVariant(QMetaType::fromType<double>()), QString(QLatin1StringView("")), true},
        {qlonglong{0}, 0, -0.25, QStringLiteral("Şükrü Öztürk"), QVariant()},
        {qlonglong{9007199254740993}}, // the rest missing: empty
    };
    DataSet d({QStringLiteral("Kod"), QStringLiteral("Adet"), QStringLiteral("Tutar"),
               QStringLiteral("Adi"), QStringLiteral("Tarih")});
    for (const QVariantList& row : values)
        d.addRow(row);
    ASSERT_EQ(d.rowCount(), 4);
    for (int r = 0; r < d.rowCount(); ++r) {
        const DataSet::HeldRow held = d.heldRow(r);
        ASSERT_TRUE(held.block) << r;
        for (int c = 0; c < d.columnCount(); ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            const QVariant added = values[r].value(c);
            const QVariant raw = d.rawValue(r, c);
            EXPECT_EQ(raw.typeId(), added.typeId());
            EXPECT_EQ(raw.isNull(), added.isNull());
            EXPECT_EQ(raw, added);
            const QVariant taken = heldValue(held, c);
            EXPECT_EQ(taken.typeId(), raw.typeId());
            EXPECT_EQ(taken.isNull(), raw.isNull());
            EXPECT_EQ(taken, raw);
        }
    }
    // An empty text is held as a text, not as a NULL.
    EXPECT_EQ(d.heldRow(1).block->kind(d.heldRow(1).index, 3), RowBlock::Text);
    EXPECT_FALSE(d.heldRow(-1).block);
    EXPECT_FALSE(d.heldRow(4).block);
    EXPECT_FALSE(d.rawValue(4, 0).isValid());
    EXPECT_FALSE(d.rawValue(0, 5).isValid());

    const DataSet head = d.head(2);
    ASSERT_EQ(head.rowCount(), 2);
    EXPECT_EQ(head.rawValue(1, 2), d.rawValue(1, 2));
    EXPECT_FALSE(head.heldRow(2).block);
    EXPECT_FALSE(head.rawValue(2, 0).isValid());
    EXPECT_EQ(d.rowCount(), 4); // the set itself keeps its rows
    EXPECT_EQ(d.rawValue(3, 0), values[3].value(0));
}
