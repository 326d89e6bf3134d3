/*
 * Drives the pivot view as a user would, with drops, menus, clicks and keys, and reads the outcome
 * mostly from the model behind it. The toolbars hold a button for each dimension in their area, so
 * a move must show both in the model and in where the button is found. Refused changes must bring
 * up their message and leave the button or menu entry checked.
 */
#include "pivot_fixture.h"
#include "platform/ui/pivot_look.h"
#include "platform/ui/pivot_texts.h"
#include "platform/ui/pivot_toolbar.h"
#include "platform/ui/pivot_view.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using ormo::ui::PivotArea;
using ormo::ui::PivotFieldButton;
using ormo::ui::PivotView;

namespace {

class PivotViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        fillCube(view.model());
        view.resize(900, 600);
        // The key presses below need an active window with focus. A fatal failure here keeps the
        // test body from running.
        ASSERT_TRUE(showActive(&view));
    }
    // Null when the area has no button of that name, which the tests use to see that a button has
    // left.
    PivotFieldButton* button(PivotArea area, const char* name) {
        return view.toolbar(area)->button(QString::fromLatin1(name));
    }
    // A button's drag entering the toolbar and dropped at `at`.
    static void dropOn(QWidget* bar, const QMimeData& data, const QPointF& at) {
        // The events go straight to the toolbar in the order of a real drag: enter, move, drop. No
        // drag loop runs, which would block the test, and the data stays the caller's.
        QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &drop);
    }
    // The menu key on the dimension's button, then the entry chosen with Enter.
    static void chooseFromMenu(PivotFieldButton* b, const QString& entry) {
        // A fatal assertion leaves just this helper; the test that called it goes on and is marked
        // as failed.
        ASSERT_NE(b, nullptr);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Menu);
        // The menu is looked for after keyClick() returns, so it has to open without waiting there
        // for a choice.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->text() == entry) {
                // Return triggers the active entry, so the wanted one is made active first.
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        // An open popup would take the input meant for later steps.
        menu->close();
        FAIL() << "no entry " << entry.toStdString();
    }
    PivotView view;
};

TEST_F(PivotViewTest, DimensionsMoveByDropAndByTheirMenu) {
    QStringList texts;
    PivotMetinleriDoldur(texts);
    view.setTexts(texts);
    EXPECT_EQ(view.toolbar(PivotArea::Columns)->title(), QStringLiteral("Sütunlar"));
    EXPECT_EQ(view.toolbar(PivotArea::Fields)->title(), QStringLiteral("Rapor Alanları"));
    EXPECT_EQ(view.measuresBar()->title(), QStringLiteral("Değerler"));
    ASSERT_NE(button(PivotArea::Rows, "Eksper"), nullptr);

    QMimeData data;
    // The payload is the dimension's name; the drop finds the dimension by it.
    data.setData(PivotFieldButton::mimeType(), QByteArrayLiteral("Durum"));
    dropOn(view.toolbar(PivotArea::Columns), data, QPointF(5, 5));
    EXPECT_EQ(view.model().area(QStringLiteral("Durum")), PivotArea::Columns);
    ASSERT_NE(button(PivotArea::Columns, "Durum"), nullptr);
    EXPECT_EQ(button(PivotArea::Fields, "Durum"), nullptr);

    // Dropped before the button it lands on.
    data.setData(PivotFieldButton::mimeType(), QByteArrayLiteral("Musteri"));
    // At x = 1 the drop lands on the left edge of Eksper's button, so Musteri takes the first
    // place.
    dropOn(view.toolbar(PivotArea::Rows), data, QPointF(1, 5));
    EXPECT_EQ(view.model().dimensionsIn(PivotArea::Rows),
              (QStringList{QStringLiteral("Musteri"), QStringLiteral("Eksper")}));

    // The menu offers the areas under their titles, so the entry has to match the texts set above.
    chooseFromMenu(button(PivotArea::Rows, "Musteri"), QStringLiteral("Rapor Alanları"));
    EXPECT_EQ(view.model().area(QStringLiteral("Musteri")), PivotArea::Fields);
    chooseFromMenu(button(PivotArea::Columns, "Durum"), QStringLiteral("Satırlar"));
    EXPECT_EQ(view.model().dimensionsIn(PivotArea::Rows),
              (QStringList{QStringLiteral("Eksper"), QStringLiteral("Durum")}));
    // The row that closes the table carries the name of the column totals, as it holds the total
    // of each column.
    EXPECT_EQ(view.model().rowOf({QStringLiteral("Sütun Toplamı")}), view.model().totalRow());
}

TEST_F(PivotViewTest, TheMenuFiltersAndTheLastMemberAndMeasureStay) {
    ScriptedMessages m;
    QMenu* menu = view.dimensionMenu(QStringLiteral("Durum"));
    QMenu* filter = nullptr;
    // The filter is recognised as the entry that has a submenu.
    for (QAction* a : menu->actions())
        if (a->menu())
            filter = a->menu();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->title(), QStringLiteral("Filitreler"));
    ASSERT_EQ(filter->actions().size(), 2);
    filter->actions().at(0)->trigger(); // "Açık" off
    EXPECT_FALSE(view.model().memberShown(QStringLiteral("Durum"), QStringLiteral("Açık")));
    // Both of Ali's rows are Açık, so his row goes with that status.
    EXPECT_EQ(view.model().rowOf({QStringLiteral("Ali")}), -1);
    // The message has to be announced before the action that raises it.
    m.expect(QStringLiteral("En az bir boyut aktif olmalıdır !."));
    // Triggering a checkable entry unchecks it before the model refuses, so the check has to be
    // put back, as the next line verifies.
    filter->actions().at(1)->trigger();
    EXPECT_TRUE(filter->actions().at(1)->isChecked());
    EXPECT_TRUE(view.model().memberShown(QStringLiteral("Durum"), QStringLiteral("Kapalı")));

    auto* sayi = view.measuresBar()->button(QStringLiteral("Sayi"));
    auto* tutar = view.measuresBar()->button(QStringLiteral("Tutar"));
    ASSERT_TRUE(sayi && tutar);
    QTest::mouseClick(sayi, Qt::LeftButton);
    EXPECT_FALSE(view.model().measureActive(QStringLiteral("Sayi")));
    m.expect(QStringLiteral("En az bir değer seçmelisiniz"));
    // The button is fetched again, so the click does not depend on the earlier pointer outliving
    // the change of measures.
    QTest::mouseClick(view.measuresBar()->button(QStringLiteral("Tutar")), Qt::LeftButton);
    EXPECT_TRUE(view.model().measureActive(QStringLiteral("Tutar")));
    EXPECT_TRUE(view.measuresBar()->button(QStringLiteral("Tutar"))->isChecked());
    // Fails if one of the two announced messages never came up.
    EXPECT_TRUE(m.allAnswered());
}

TEST_F(PivotViewTest, TheSharedLookBlanksZerosAndCollapsesByClickAndKey) {
    view.model().moveDimension(QStringLiteral("Durum"), PivotArea::Rows);
    // Applies the shared look, which blanks zeros and puts fold signs before the names; the checks
    // below rest on both.
    PivotGridAyarla(view);
    ormo::ui::PivotModel& m = view.model();
    const int ali = m.rowOf({QStringLiteral("Ali"), QStringLiteral("Açık")});
    const int tutar = m.columnOf({}, QStringLiteral("Tutar"));
    // Ali's amounts under Açık are 0 and 0, so the cell has rows but shows nothing.
    EXPECT_TRUE(m.index(ali, tutar).data().toString().isEmpty());
    EXPECT_EQ(m.index(ali, 0).data().toString(), QStringLiteral("⊟ Ali"));
    EXPECT_EQ(view.grid()->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);

    QTableView* grid = view.grid();
    const int sule = m.rowOf({QStringLiteral("Şule"), QStringLiteral("Açık")});
    // An item view takes mouse events on its viewport, and visualRect() gives coordinates of that
    // viewport.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(m.index(sule, 0)).center());
    // Once folded, the group is found by the expert alone; the row number from before the click
    // may no longer fit.
    const int kapali = m.rowOf({QStringLiteral("Şule")});
    ASSERT_GE(kapali, 0);
    EXPECT_EQ(m.index(kapali, 0).data().toString(), QStringLiteral("⊞ Şule"));
    // The folded row still counts both of Şule's rows.
    EXPECT_EQ(m.value(kapali, m.columnOf({}, QStringLiteral("Sayi"))), 2);

    grid->setFocus();
    // The key acts on the current cell, so it is set to the folded expert first.
    grid->setCurrentIndex(m.index(kapali, 0));
    QTest::keyClick(grid, Qt::Key_Space);
    // The status row is back, so Space has opened what the click folded.
    EXPECT_GE(m.rowOf({QStringLiteral("Şule"), QStringLiteral("Kapalı")}), 0);
}

} // namespace
