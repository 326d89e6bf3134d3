/*
 * Checks the layout and the sums of the pivot model on the five-row cube that is loaded afresh for
 * each test. The tests move dimensions, hide members, fold groups or switch measures off, and then
 * look cells up by their member names, because row and column numbers can shift with such a step.
 * A lookup that gives -1 means that the row or column is not laid out at present. The last test
 * needs no model and checks the list of interface texts.
 */
#include "pivot_fixture.h"
#include "platform/ui/pivot_model.h"
#include "platform/ui/pivot_texts.h"
#include "support/gui/model_checks.h"

#include <gtest/gtest.h>

using ormo::ui::PivotArea;
using ormo::ui::PivotModel;

namespace {

// Five rows: two experts with two statuses, one customer empty, one missing, one without text.
// Qt's model tester watches the model from before it is built to the end of each test.
class Pivot : public ::testing::Test {
protected:
    void SetUp() override { fillCube(m); }
    // Finds the cell by names and returns its raw number. The checks are EXPECT because a fatal
    // assertion needs a function that returns void.
    double at(const QStringList& row, const QStringList& column, const char* measure) {
        const int r = m.rowOf(row), c = m.columnOf(column, QString::fromLatin1(measure));
        EXPECT_GE(r, 0) << row.join(u'/').toStdString();
        EXPECT_GE(c, 0) << column.join(u'/').toStdString();
        return m.value(r, c);
    }
    // Reads the display role, so number format and blanked zeros are part of what is compared,
    // unlike in at().
    QString shown(const QStringList& row, const QStringList& column, const char* measure) {
        return m.index(m.rowOf(row), m.columnOf(column, QString::fromLatin1(measure)))
            .data()
            .toString();
    }
    // Lists one header column from top to bottom, so a comparison covers the order of the rows and
    // the place of the totals row as well as the names.
    QStringList rowHeaders(int column = 0) {
        QStringList out;
        for (int r = 0; r < m.rowCount(); ++r)
            out << m.index(r, column).data(Qt::EditRole).toString();
        return out;
    }
    QString total() const { return m.columnTotalName(); }
    QString rowTotal() const { return m.rowTotalName(); }
    PivotModel m;
    // Declared after m, so it is built on an existing model and destroyed before it.
    const ModelChecks checks{&m};
};

TEST_F(Pivot, RowsColumnsAndBothTotals) {
    // The first dimension opens down the rows, in Turkish order; the totals row closes them.
    EXPECT_EQ(m.dimensionsIn(PivotArea::Rows), QStringList{QStringLiteral("Eksper")});
    EXPECT_EQ(rowHeaders(), (QStringList{QStringLiteral("Ali"), QStringLiteral("İlker"),
                                         QStringLiteral("Şule"), total()}));
    // Column 0 holds the row headers, so the first measure stands in column 1.
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Sayı"));
    EXPECT_EQ(at({QStringLiteral("Şule")}, {}, "Sayi"), 2);
    // 10 + 1234.5 = 1244.5, written with the point between thousands and the comma before
    // decimals.
    EXPECT_EQ(shown({QStringLiteral("Şule")}, {}, "Tutar"), QStringLiteral("1.244,50"));
    EXPECT_EQ(at({total()}, {}, "Sayi"), 5);

    // From here each status has its own columns for the measures, followed by the row totals, so a
    // column is named by its status as well.
    m.moveDimension(QStringLiteral("Durum"), PivotArea::Columns);
    struct Case {
        QStringList row, column;
        const char* measure;
        double value;
    };
    // The totals by hand: Açık counts one row of Şule and two of Ali, 3; Kapalı sums 1234.5 + 7 =
    // 1241.5; and the whole cube sums 10 + 1234.5 + 0 + 0 + 7 = 1251.5.
    const Case cases[] = {
        {{QStringLiteral("Şule")}, {QStringLiteral("Açık")}, "Tutar", 10},
        {{QStringLiteral("Şule")}, {QStringLiteral("Kapalı")}, "Tutar", 1234.5},
        {{QStringLiteral("Şule")}, {rowTotal()}, "Sayi", 2},
        {{QStringLiteral("Ali")}, {QStringLiteral("Açık")}, "Sayi", 2},
        {{total()}, {QStringLiteral("Açık")}, "Sayi", 3},
        {{total()}, {QStringLiteral("Kapalı")}, "Tutar", 1241.5},
        {{total()}, {rowTotal()}, "Sayi", 5},
        {{total()}, {rowTotal()}, "Tutar", 1251.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(at(c.row, c.column, c.measure), c.value)
            << c.row.join(u'/').toStdString() << " " << c.column.join(u'/').toStdString();
    // No row falls in İlker/Açık: blank, and no value for an export either.
    const QModelIndex bos = m.index(m.rowOf({QStringLiteral("İlker")}),
                                    m.columnOf({QStringLiteral("Açık")}, QStringLiteral("Sayi")));
    EXPECT_TRUE(bos.data().toString().isEmpty());
    EXPECT_FALSE(bos.data(Qt::EditRole).isValid());
    // A sum of zero shows until zeros are blanked.
    EXPECT_EQ(shown({QStringLiteral("Ali")}, {QStringLiteral("Açık")}, "Tutar"),
              QStringLiteral("0,00"));
    // Ali has two rows under Açık whose amounts sum to 0, so here the cell goes blank because of
    // its value and not for want of rows.
    m.setShowZeros(false);
    EXPECT_TRUE(shown({QStringLiteral("Ali")}, {QStringLiteral("Açık")}, "Tutar").isEmpty());
}

TEST_F(Pivot, EmptyAndUnresolvedMembers) {
    // Position 0 puts the customer before the expert, so it becomes the outer level and comes
    // first in the row keys below.
    m.moveDimension(QStringLiteral("Musteri"), PivotArea::Rows, 0);
    EXPECT_EQ(m.dimensionsIn(PivotArea::Rows),
              (QStringList{QStringLiteral("Musteri"), QStringLiteral("Eksper")}));
    // An empty text and a missing value are one member ".".
    EXPECT_EQ(m.members(QStringLiteral("Musteri")).size(), 3);
    // Ali's two rows differ just in the customer, one empty and one missing. Were these separate
    // members, each would count 1.
    EXPECT_EQ(at({QStringLiteral("."), QStringLiteral("Ali")}, {}, "Sayi"), 2);
    // A customer that cannot be turned into text gets a member of its own, and its amount is still
    // summed.
    EXPECT_EQ(at({QStringLiteral("(Bilinmiyor)"), QStringLiteral("İlker")}, {}, "Tutar"), 7);
    EXPECT_EQ(at({QStringLiteral("M1"), QStringLiteral("Şule")}, {}, "Sayi"), 2);
    // A member is written once for its group.
    const int m1 = m.rowOf({QStringLiteral("M1"), QStringLiteral("Şule")});
    EXPECT_EQ(m.index(m1, 0).data().toString(), QStringLiteral("M1"));
}

TEST_F(Pivot, FiltersLeaveRowsOutAndKeepOneMember) {
    m.moveDimension(QStringLiteral("Durum"), PivotArea::Columns);
    // Returns whether the change was accepted, which the refusal further down relies on.
    ASSERT_TRUE(m.setMemberShown(QStringLiteral("Durum"), QStringLiteral("Kapalı"), false));
    EXPECT_EQ(m.columnOf({QStringLiteral("Kapalı")}, QStringLiteral("Sayi")), -1);
    EXPECT_EQ(m.rowOf({QStringLiteral("İlker")}), -1); // nothing left in its row
    // Açık alone is left: one row of Şule and two of Ali.
    EXPECT_EQ(at({total()}, {rowTotal()}, "Sayi"), 3);
    // The last shown member stays.
    EXPECT_FALSE(m.setMemberShown(QStringLiteral("Durum"), QStringLiteral("Açık"), false));
    EXPECT_TRUE(m.memberShown(QStringLiteral("Durum"), QStringLiteral("Açık")));
    // A dimension among the report fields filters too.
    ASSERT_TRUE(m.setMemberShown(QStringLiteral("Musteri"), QStringLiteral("M1"), false));
    // With Kapalı hidden, Şule has a single row left, and its customer is M1. Hiding M1 takes that
    // row too, and Ali's two remain.
    EXPECT_EQ(m.rowOf({QStringLiteral("Şule")}), -1);
    EXPECT_EQ(at({total()}, {rowTotal()}, "Sayi"), 2);
}

TEST_F(Pivot, MembersCollapseToTheirTotals) {
    // Without a position the dimension goes after those already there, so Eksper is level 0 and
    // Durum level 1.
    m.moveDimension(QStringLiteral("Durum"), PivotArea::Rows);
    const int sule = m.rowOf({QStringLiteral("Şule"), QStringLiteral("Açık")});
    ASSERT_GE(sule, 0);
    EXPECT_FALSE(m.toggleRow(sule, 1)); // the innermost level has nothing to fold
    // Level 0 folds the expert: both status rows give way to one row whose key is the expert alone
    // and which carries 10 + 1234.5.
    ASSERT_TRUE(m.toggleRow(sule, 0));
    EXPECT_EQ(m.rowOf({QStringLiteral("Şule"), QStringLiteral("Açık")}), -1);
    EXPECT_EQ(at({QStringLiteral("Şule")}, {}, "Tutar"), 1244.5);
    // The row is looked up again because folding has changed the numbering. The same call opens
    // the group.
    ASSERT_TRUE(m.toggleRow(m.rowOf({QStringLiteral("Şule")}), 0));
    EXPECT_EQ(at({QStringLiteral("Şule"), QStringLiteral("Kapalı")}, {}, "Sayi"), 1);

    m.moveDimension(QStringLiteral("Durum"), PivotArea::Columns);
    m.moveDimension(QStringLiteral("Musteri"), PivotArea::Columns);
    const int c =
        m.columnOf({QStringLiteral("Kapalı"), QStringLiteral("M1")}, QStringLiteral("Sayi"));
    // Folds the outer member Kapalı for the whole table, not just for the customer the column was
    // found by. İlker's 7 belongs to another customer and still appears under Kapalı below.
    ASSERT_TRUE(m.toggleColumn(c));
    EXPECT_EQ(at({QStringLiteral("Şule")}, {QStringLiteral("Kapalı")}, "Tutar"), 1234.5);
    EXPECT_EQ(at({QStringLiteral("İlker")}, {QStringLiteral("Kapalı")}, "Tutar"), 7);
    EXPECT_EQ(m.columnOf({QStringLiteral("Kapalı"), QStringLiteral("M1")}, QStringLiteral("Sayi")),
              -1);
    // A totals column has no group to fold, so the call is refused.
    EXPECT_FALSE(m.toggleColumn(m.columnOf({rowTotal()}, QStringLiteral("Sayi"))));
}

TEST_F(Pivot, OneMeasureStaysActive) {
    ASSERT_TRUE(m.setMeasureActive(QStringLiteral("Sayi"), false));
    EXPECT_EQ(m.columnOf({}, QStringLiteral("Sayi")), -1);
    // The column of row headers and the one for Tutar.
    EXPECT_EQ(m.columnCount(), 2);
    EXPECT_FALSE(m.setMeasureActive(QStringLiteral("Tutar"), false));
    EXPECT_TRUE(m.measureActive(QStringLiteral("Tutar")));
}

TEST(PivotTexts, TheListHoldsEveryLineInItsOrder) {
    // The old entry must be gone afterwards: the function replaces the contents of the list and
    // does not append to them.
    QStringList lines{QStringLiteral("left over")};
    PivotMetinleriDoldur(lines);
    ASSERT_EQ(lines.size(), 267);
    EXPECT_EQ(lines.first(), QStringLiteral("RowTotalName=Satır Toplamı"));
    EXPECT_EQ(lines.at(1), QStringLiteral("ColumnTotalName=Sütun Toplamı"));
    EXPECT_EQ(lines.last().section(u'=', 0, 0), QStringLiteral("dimAutoFilter7"));
    // Greater than 0, not just found: every line needs a key before its equals sign.
    for (const QString& line : lines)
        EXPECT_GT(line.indexOf(u'='), 0) << line.toStdString();
    // One key occurs twice with different texts. The list keeps both in their order, which a map
    // by key would not.
    EXPECT_EQ(lines.filter(QStringLiteral("uXLSActionLabel2=")),
              (QStringList{QStringLiteral("uXLSActionLabel2=Action progress"),
                           QStringLiteral("uXLSActionLabel2=Full progress")}));
    // pivotText() finds a line by its key and returns the text after the equals sign.
    EXPECT_EQ(ormo::ui::pivotText(lines, QStringLiteral("dimFilterError")),
              QStringLiteral("En az bir boyut aktif olmalıdır !."));
    EXPECT_EQ(ormo::ui::pivotText(lines, QStringLiteral("pvMeasureCommon13")),
              QStringLiteral("Filitreler"));
}

} // namespace
