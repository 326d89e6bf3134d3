#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/ui/list_window.h"
#include "recording_hooks.h"
#include "support/db/test_backends.h"
#include "support/gui/gui_driver.h"

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

class Fruits : public ormo::ui::ListWindow {
public:
    explicit Fruits(ormo::ui::WindowHooks& hooks) : ListWindow(hooks) {
        addColumn(QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer);
        addColumn(QStringLiteral("Aciklama"), QStringLiteral("Açıklama"));
        addColumn(QStringLiteral("Tutar"), QStringLiteral("Tutar"), ColumnKind::Float);
        setQuery(QStringLiteral("Select Sirano, Aciklama, Tutar From Meyve"),
                 QStringLiteral("Sirano"));
        setDefaultOrder(QStringLiteral("Sirano"));
        addSortColumn(QStringLiteral("Aciklama"), QStringLiteral("Aciklama"));
        setSearchField(QStringLiteral("Aciklama"));
        const std::pair<ListAction, const char*> actions[] = {
            {ListAction::New, "BYeni"},    {ListAction::Copy, "BKopyala"},
            {ListAction::Edit, "BDuzelt"}, {ListAction::Inspect, "BIncele"},
            {ListAction::Delete, "BSil"},  {ListAction::Print, "BYazdir"},
            {ListAction::Exit, "BCikis"},
        };
        for (const auto& [action, name] : actions)
            buttons[action] =
                addAction(action, QString::fromLatin1(name), QString::fromLatin1(name),
                          [this, a = action] { pressed.push_back(a); });
        resize(500, 300);
    }

    std::map<ListAction, QPushButton*> buttons;
    std::vector<ListAction> pressed;
};

class ListWindowTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        ormo::db::TableDef t;
        t.name = QStringLiteral("Meyve");
        t.integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Aciklama"), 40)
            .real(QStringLiteral("Tutar"));
        ormo::db::createTable(*c_, t);
        add(1, "Zeytin", 10);
        add(2, "Armut", 1234.5);
        add(3, "Çilek", 0);
        hooks_ = std::make_unique<RecordingHooks>(*c_);
    }

    void add(int sirano, const char* name, double amount) {
        c_->exec(QStringLiteral("INSERT INTO Meyve (Sirano, Aciklama, Tutar) VALUES (:S, :A, :T)"),
                 {{QStringLiteral("S"), sirano},
                  {QStringLiteral("A"), QString::fromUtf8(name)},
                  {QStringLiteral("T"), amount}});
    }

    QStringList names(const Fruits& w) const {
        QStringList out;
        for (int r = 0; r < w.rows().rowCount(); ++r)
            out << w.rows().value(r, QStringLiteral("Aciklama")).toString();
        return out;
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
    std::unique_ptr<RecordingHooks> hooks_;
};

TEST_P(ListWindowTest, KeysPressOnlyVisibleAndEnabledButtons) {
    Fruits w(*hooks_);
    ASSERT_TRUE(showActive(&w));
    EXPECT_EQ(names(w), (QStringList{"Zeytin", "Armut", "Çilek"}));
    const std::pair<Qt::Key, ListAction> keys[] = {
        {Qt::Key_F7, ListAction::New},      {Qt::Key_F6, ListAction::Copy},
        {Qt::Key_F8, ListAction::Edit},     {Qt::Key_F4, ListAction::Inspect},
        {Qt::Key_F3, ListAction::Delete},   {Qt::Key_F2, ListAction::Print},
        {Qt::Key_Escape, ListAction::Exit},
    };
    for (const auto& [key, action] : keys) {
        QPushButton* b = w.buttons[action];
        w.pressed.clear();
        pressKey(key);
        b->hide();
        pressKey(key);
        b->show();
        b->setEnabled(false);
        pressKey(key);
        b->setEnabled(true);
        EXPECT_EQ(w.pressed, std::vector<ListAction>{action}) << b->objectName().toStdString();
    }
    EXPECT_EQ(hooks_->listsOpened, 1);
}

TEST_P(ListWindowTest, ARefusedRightStopsTheAction) {
    Fruits w(*hooks_);
    w.setRightsField(QStringLiteral("Cari"));
    w.setRight(w.buttons[ListAction::New], 2);
    ASSERT_TRUE(showActive(&w));
    hooks_->rightAnswer = false;
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(w.pressed.empty());
    hooks_->rightAnswer = true;
    pressKey(Qt::Key_F7);
    pressKey(Qt::Key_F8); // no right named: not asked
    EXPECT_EQ(w.pressed, (std::vector<ListAction>{ListAction::New, ListAction::Edit}));
    EXPECT_EQ(hooks_->rightsAsked, (QStringList{"Cari:2", "Cari:2"}));
}

TEST_P(ListWindowTest, RightsTheListReadsOpenTheirControlsSilently) {
    Fruits w(*hooks_);
    QPushButton* add = w.buttons[ListAction::New];
    QAction* addEntry = w.addButtonEntry(QStringLiteral("Yeni"), add);
    QAction* exportEntry = w.addPopupEntry(QStringLiteral("Aktar"), [] {});
    w.setRightsField(QStringLiteral("Cari"));
    w.setRight(2, {add, w.buttons[ListAction::Copy]});
    w.setRight(3, {w.buttons[ListAction::Edit]});
    w.setRight(8, {exportEntry}, ormo::ui::RightEffect::Show);
    hooks_->heldRights = QStringLiteral("0010000"); // ends before position 8
    w.applyRights();
    EXPECT_EQ(hooks_->rightsRead, (QStringList{"Cari:2", "Cari:3", "Cari:8"}));
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(w.buttons[ListAction::Copy]->isEnabled());
    EXPECT_FALSE(addEntry->isEnabled());
    EXPECT_TRUE(w.buttons[ListAction::Edit]->isEnabled());
    EXPECT_FALSE(exportEntry->isVisible());

    ASSERT_TRUE(showActive(&w));
    for (Qt::Key k : {Qt::Key_F7, Qt::Key_F6, Qt::Key_F8})
        pressKey(k);
    EXPECT_EQ(w.pressed, std::vector<ListAction>{ListAction::Edit});
    EXPECT_TRUE(hooks_->warnings.empty());
    EXPECT_TRUE(hooks_->rightsAsked.empty()); // nothing asked at a press

    // Read again (a list that reads them at every showing): the new text counts.
    hooks_->heldRights = QStringLiteral("01000001");
    w.applyRights();
    EXPECT_TRUE(addEntry->isEnabled());
    EXPECT_FALSE(w.buttons[ListAction::Edit]->isEnabled());
    EXPECT_TRUE(exportEntry->isVisible());
    addEntry->trigger();
    EXPECT_EQ(w.pressed, (std::vector<ListAction>{ListAction::Edit, ListAction::New}));
}

TEST_P(ListWindowTest, ComingBackToTheWindowReadsItAgain) {
    QMdiArea frame;
    frame.resize(800, 600);
    auto* list = new Fruits(*hooks_);
    int returns = 0;
    list->refreshOnReturn([&] {
        ++returns;
        list->refresh();
    });
    QMdiSubWindow* listWindow = frame.addSubWindow(list);
    QMdiSubWindow* other = frame.addSubWindow(new QWidget);
    ASSERT_TRUE(showActive(&frame));
    frame.setActiveSubWindow(listWindow);
    const int before = returns;
    add(4, "Elma", 2);
    frame.setActiveSubWindow(listWindow); // staying on it reads nothing
    EXPECT_EQ(list->rows().rowCount(), 3);
    frame.setActiveSubWindow(other);
    EXPECT_EQ(list->rows().rowCount(), 3);
    frame.setActiveSubWindow(listWindow);
    EXPECT_EQ(list->rows().rowCount(), 4);
    EXPECT_EQ(returns, before + 1);

    // Without an action of its own the list reads its rows again.
    auto* plain = new Fruits(*hooks_);
    plain->refreshOnReturn();
    QMdiSubWindow* plainWindow = frame.addSubWindow(plain);
    plainWindow->show();
    frame.setActiveSubWindow(plainWindow);
    add(5, "Kiraz", 3);
    frame.setActiveSubWindow(other);
    frame.setActiveSubWindow(plainWindow);
    EXPECT_EQ(plain->rows().rowCount(), 5);
}

TEST_P(ListWindowTest, AfterADeleteTheListStandsOnTheNeighbour) {
    Fruits w(*hooks_);
    ASSERT_TRUE(showActive(&w));
    // Rows by key 1, 2, 3: the next row, the previous one on the last row.
    const std::pair<int, int> cases[] = {{1, 2}, {2, 3}, {3, 2}};
    for (const auto& [current, neighbour] : cases) {
        ASSERT_TRUE(w.moveTo(QStringLiteral("Sirano"), current));
        EXPECT_EQ(w.neighbourKey().toInt(), neighbour) << current;
    }
    for (int key : {3, 2}) {
        ASSERT_TRUE(w.moveTo(QStringLiteral("Sirano"), key));
        const QVariant next = w.neighbourKey();
        c_->exec(QStringLiteral("DELETE FROM Meyve WHERE Sirano = :S"),
                 {{QStringLiteral("S"), key}});
        w.refreshAt(w.keyField(), next);
        EXPECT_EQ(w.currentKey(), next);
    }
    EXPECT_FALSE(w.neighbourKey().isValid()); // the one row left has none
}

TEST(ListWindowMenu, ALinkedItemFollowsItsButton) {
    QWidget bar;
    auto* button = new QPushButton(&bar);
    button->setEnabled(false);
    QAction item;
    ormo::ui::ListWindow::followButton(&item, button);
    EXPECT_FALSE(item.isEnabled()); // taken over when linked
    button->setEnabled(true);
    EXPECT_TRUE(item.isEnabled());
    bar.setEnabled(false); // the button goes off with its parent
    EXPECT_FALSE(item.isEnabled());
    bar.setEnabled(true);
    EXPECT_TRUE(item.isEnabled());
}

// What a window puts beside its grid stands at the grid's right, with the grid's frame or its
// pages, in the grid's place over the buttons; asked again, the row is the same.
TEST_P(ListWindowTest, TheRowBesideTheGridTakesTheGridsPlace) {
    for (bool pages : {false, true}) {
        SCOPED_TRACE(pages ? "pages" : "grid");
        Fruits w(*hooks_);
        QWidget* area = pages ? static_cast<QWidget*>(w.gridPages()) : w.gridBox();
        auto* yan = new QGroupBox(QStringLiteral("Yan"));
        QHBoxLayout* row = w.gridRow();
        row->addWidget(yan, 1);
        EXPECT_EQ(w.gridRow(), row);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(yan->parentWidget(), &w);
        EXPECT_EQ(yan->y(), area->y());
        EXPECT_GE(yan->x(), area->x() + area->width());
        EXPECT_LT(area->y() + area->height(), w.buttons.at(ListAction::New)->y());
    }
}

TEST_P(ListWindowTest, TitlesSortOnlyThroughTheWhitelist) {
    Fruits w(*hooks_);
    ASSERT_TRUE(showActive(&w));
    QHeaderView* header = w.grid()->horizontalHeader();
    const auto clickTitle = [&](int column) {
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    clickTitle(2); // Tutar is not offered for sorting
    EXPECT_EQ(w.currentOrder(), QStringLiteral("Sirano"));
    clickTitle(1);
    EXPECT_EQ(w.currentOrder(), QStringLiteral("Aciklama"));
    EXPECT_EQ(names(w), (QStringList{"Armut", "Çilek", "Zeytin"})); // Turkish order
    EXPECT_FALSE(w.sortBy(QStringLiteral("Aciklama; DROP TABLE Meyve")));
}

// A title clicked after the window has set other rows lists those: the count of the rows shown
// is another select's.
TEST_P(ListWindowTest, ATitleClickedAfterANewQueryCountsItsRows) {
    Fruits w(*hooks_);
    ASSERT_TRUE(showActive(&w));
    ASSERT_EQ(w.rows().rowCount(), 3);
    QHeaderView* header = w.grid()->horizontalHeader();
    const auto clickTitle = [&] {
        const QPoint at(header->sectionViewportPosition(1) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    add(4, "Ayva", 2);
    // Fewer rows than shown, then more.
    for (const auto& [where, expected] :
         {std::pair{"Sirano < 3", QStringList{"Armut", "Zeytin"}},
          std::pair{"Sirano >= 0", QStringList{"Armut", "Ayva", "Çilek", "Zeytin"}}}) {
        SCOPED_TRACE(where);
        w.setQuery(QStringLiteral("Select Sirano, Aciklama, Tutar From Meyve Where ") +
                       QLatin1String(where),
                   QStringLiteral("Sirano"));
        clickTitle();
        EXPECT_EQ(names(w), expected);
    }
    // The same rows in the same order again: their count is kept.
    clickTitle();
    EXPECT_EQ(w.rows().rowCount(), 4);
}

// An order no index serves: the list reads only its first rows in it, and says so while it
// lists them in that order.
TEST_P(ListWindowTest, ABoundedOrderListsItsFirstRowsAndSaysSo) {
    Fruits w(*hooks_);
    w.addSortColumn(QStringLiteral("Tutar"), QStringLiteral("Tutar"));
    w.boundOrder(QStringLiteral("Tutar"), 2);
    ASSERT_TRUE(showActive(&w));
    auto* note = w.findChild<QLabel*>(QStringLiteral("sinirliSira"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());
    QHeaderView* header = w.grid()->horizontalHeader();
    const auto clickTitle = [&](int column) {
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    clickTitle(2);
    EXPECT_EQ(w.currentOrder(), QStringLiteral("Tutar"));
    EXPECT_EQ(names(w), (QStringList{"Çilek", "Zeytin"}));
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Bu sıralamada yalnızca ilk 2 kayıt listelenir."));
    EXPECT_EQ(w.rowsIn(QStringLiteral("Tutar"))->count(), 2);
    // The search finds among the rows listed.
    w.grid()->setFocus();
    typeText(QStringLiteral("z"));
    EXPECT_EQ(w.currentKey().toInt(), 1);
    // Another order lists every row again.
    clickTitle(1);
    EXPECT_EQ(names(w), (QStringList{"Armut", "Çilek", "Zeytin"}));
    EXPECT_FALSE(note->isVisible());
}

TEST_P(ListWindowTest, RefreshKeepsTheRowByKey) {
    Fruits w(*hooks_);
    ASSERT_TRUE(showActive(&w));
    w.moveTo(QStringLiteral("Sirano"), 2);
    add(0, "Ayva", 1); // comes before the current row
    w.refresh();
    EXPECT_EQ(w.currentKey().toInt(), 2);
    EXPECT_EQ(w.grid()->currentRow(), 2);
    c_->exec(QStringLiteral("DELETE FROM Meyve WHERE Sirano = 2"));
    w.refresh(); // the row is gone: the cursor stays where it stood
    EXPECT_EQ(w.grid()->currentRow(), 2);
    EXPECT_EQ(w.currentKey().toInt(), 3);
    w.refreshAt(QStringLiteral("Aciklama"), QStringLiteral("Ayva"));
    EXPECT_EQ(w.currentKey().toInt(), 0);
}

TEST_P(ListWindowTest, TypingSearchesAndAKeyWithoutCharacterClears) {
    Fruits w(*hooks_);
    ASSERT_TRUE(showActive(&w));
    w.grid()->setFocus();
    typeText(QStringLiteral("çİ"));
    EXPECT_EQ(w.gridBox()->title(), QStringLiteral("Çİ"));
    EXPECT_EQ(w.currentKey().toInt(), 3);
    pressKey(Qt::Key_Backspace);
    typeText(QStringLiteral("a"));
    EXPECT_EQ(w.searchText(), QStringLiteral("ÇA")); // no such row: the cursor stays
    EXPECT_EQ(w.currentKey().toInt(), 3);
    pressKey(Qt::Key_F5);
    EXPECT_EQ(w.gridBox()->title(), QString());
    typeText(QStringLiteral("ar"));
    EXPECT_EQ(w.currentKey().toInt(), 2);
}

TEST_P(ListWindowTest, ShownModallyItReturnsWhatItLeftWith) {
    Fruits owner(*hooks_);
    ormo::ui::ListWindow w(*hooks_, &owner);
    QPushButton* choose = w.addAction(ListAction::Choose, QStringLiteral("BSec"),
                                      QStringLiteral("Seç - Enter"), [&w] { w.leave(1); });
    w.addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çık"), {});
    driveNextModal([](QDialog*) { pressKey(Qt::Key_Escape); });
    EXPECT_EQ(w.showModal(), -1);
    driveNextModal([](QDialog*) { pressKey(Qt::Key_Return); });
    EXPECT_EQ(w.showModal(), 1);
    choose->hide(); // Enter without the choose button does nothing
    driveNextModal([](QDialog* d) {
        pressKey(Qt::Key_Enter);
        EXPECT_TRUE(d->isVisible());
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(w.showModal(), -1);
}

TEST_P(ListWindowTest, AsAChildWindowItLeavesWithItsSubWindowAndKeepsItsPlace) {
    QMdiArea frame;
    frame.resize(800, 600);
    auto* list = new ormo::ui::ListWindow(*hooks_);
    list->setPlacementSection(QStringLiteral("Meyveler"));
    list->addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çık"), {});
    QMdiSubWindow* sub = frame.addSubWindow(list);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> guard(sub);
    ASSERT_TRUE(showActive(&frame));
    sub->setGeometry(20, 30, 300, 200);
    list->grid()->setFocus();
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }));
    QSettings placement(hooks_->placementFile(), QSettings::IniFormat);
    EXPECT_TRUE(placement.contains(QStringLiteral("Meyveler/Geometry")));
    // Opened again it takes that place; closed maximized, it opens maximized next time and
    // keeps the place to return to.
    EXPECT_EQ(placement.value(QStringLiteral("Meyveler/Geometry")).toRect(),
              QRect(20, 30, 300, 200));
    const auto reopen = [&] {
        auto* again = new ormo::ui::ListWindow(*hooks_);
        again->setPlacementSection(QStringLiteral("Meyveler"));
        QMdiSubWindow* s = frame.addSubWindow(again);
        s->show();
        return std::unique_ptr<QMdiSubWindow>(s);
    };
    std::unique_ptr<QMdiSubWindow> second = reopen();
    EXPECT_FALSE(second->isMaximized());
    EXPECT_EQ(second->geometry(), QRect(20, 30, 300, 200));
    second->showMaximized();
    second->close();
    second.reset();
    std::unique_ptr<QMdiSubWindow> third = reopen();
    EXPECT_TRUE(third->isMaximized());
    EXPECT_EQ(third->geometry(), frame.viewport()->rect());
    third->showNormal();
    EXPECT_EQ(third->geometry(), QRect(20, 30, 300, 200));
}

TEST_P(ListWindowTest, EditedRowsAreWrittenWhenTheCursorLeavesThem) {
    Fruits w(*hooks_);
    std::vector<int> written;
    w.grid()->setRowWriter([&](int row) { written.push_back(row); });
    ASSERT_TRUE(showActive(&w));
    w.grid()->setCurrentRow(0);
    w.rows().setValue(0, QStringLiteral("Tutar"), 11.0);
    w.grid()->setCurrentRow(1);
    EXPECT_EQ(written, std::vector<int>{0});
    w.grid()->setCurrentRow(0); // unchanged: nothing to write
    EXPECT_EQ(written, std::vector<int>{0});

    const int added = w.rows().appendRow();
    w.grid()->setCurrentRow(added);
    w.grid()->setCurrentRow(0); // an added row nobody typed into is dropped
    EXPECT_EQ(w.rows().rowCount(), 3);
    EXPECT_EQ(written, std::vector<int>{0});
}

// A list of many items by number, sorted by name on a title's click; `below` lists only the items
// numbered under it.
class Items : public ormo::ui::ListWindow {
public:
    Items(ormo::ui::WindowHooks& hooks, int below) : ListWindow(hooks) {
        addColumn(QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer);
        addColumn(QStringLiteral("Ad"), QStringLiteral("Ad"));
        setQuery(QStringLiteral("Select Sirano, Ad From Kalem Where Sirano < :Ust"),
                 QStringLiteral("Sirano"),
                 [below](ormo::db::Query& q) { q.bind(QStringLiteral("Ust"), below); });
        setDefaultOrder(QStringLiteral("Sirano"));
        static const SortColumn kSorts[] = {{"Sirano", "Sirano", true}, {"Ad", "Ad", true}};
        addSortColumns(kSorts);
        resize(500, 300);
    }

    void clickTitle(const QString& field) {
        QHeaderView* header = grid()->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(rows().columnOf(field)) + 5,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    // Until the rows read in the new order are shown (a guard against a hang, not a timing).
    bool sorted() {
        return QTest::qWaitFor([this] { return !sorting(); }, 60000);
    }
};

// Items numbered 0..n-1 whose names run in another order: item i is named by the number
// (i * 7) % n spelt in four letters (n = 2500: item 10 is AAHA, 0070; the item named AAAB, 0001,
// is 2143).
class ListSortTest : public ListWindowTest {
protected:
    static constexpr int kItems = 2500;

    void SetUp() override {
        ListWindowTest::SetUp();
        if (IsSkipped())
            return;
        ormo::db::TableDef t;
        t.name = QStringLiteral("Kalem");
        t.integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Ad"), 20)
            .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
            .index(QStringLiteral("Ad"), {QStringLiteral("Ad")});
        ormo::db::createTable(*c_, t);
        ormo::db::Transaction tx(*c_);
        for (int i = 0; i < kItems; ++i)
            c_->exec(QStringLiteral("INSERT INTO Kalem (Sirano, Ad) VALUES (:S, :A)"),
                     {{QStringLiteral("S"), i}, {QStringLiteral("A"), name(i)}});
        tx.commit();
    }

    static QString name(int item) { return spelt(item * 7 % kItems); }
    // A number of four digits in the letters A (0) to J (9), which a search key types.
    static QString spelt(int number) {
        QString text = QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
        for (QChar& c : text)
            c = QChar(u'A' + c.digitValue());
        return text;
    }
    // The place of an item among the first `below` by name.
    static int placeByName(int item, int below = kItems) {
        int place = 0;
        for (int i = 0; i < below; ++i)
            place += name(i) < name(item) ? 1 : 0;
        return place;
    }
};

// Many rows are read in the new order off the window's thread: the rows before stay until they
// arrive, and the list then stands on the row it stood on, in its new place. Fewer than the list
// reads at once are sorted within the click.
TEST_P(ListSortTest, ATitleClickReadsManyRowsInTheNewOrderOffTheWindowsThread) {
    for (const auto& [below, offThread] :
         {std::pair{ormo::ui::ListWindow::kSortedAtOnce - 1, false}, std::pair{kItems, true}}) {
        SCOPED_TRACE(below);
        Items w(*hooks_, below);
        ASSERT_TRUE(showActive(&w));
        ASSERT_TRUE(w.moveTo(QStringLiteral("Sirano"), 10));
        w.clickTitle(QStringLiteral("Ad"));
        EXPECT_EQ(w.currentOrder(), QStringLiteral("Ad"));
        EXPECT_EQ(w.sorting(), offThread);
        if (offThread) {
            // Still the rows by number, on the same row.
            EXPECT_EQ(w.rows().value(0, QStringLiteral("Sirano")).toInt(), 0);
            EXPECT_EQ(w.rows().value(1, QStringLiteral("Sirano")).toInt(), 1);
            EXPECT_EQ(w.grid()->currentRow(), 10);
        }
        ASSERT_TRUE(w.sorted());
        EXPECT_EQ(w.rows().rowCount(), below);
        QStringList names;
        for (int i = 0; i < below; ++i)
            names << name(i);
        names.sort();
        for (int r : {0, 1, below / 2, below - 1})
            EXPECT_EQ(w.rows().value(r, QStringLiteral("Ad")).toString(), names[r]) << r;
        EXPECT_EQ(w.currentKey().toInt(), 10);
        EXPECT_EQ(w.grid()->currentRow(), placeByName(10, below));
        EXPECT_TRUE(hooks_->errors.isEmpty()) << hooks_->errors.join(u'\n').toStdString();
    }
}

// What comes while the rows are read in the new order: another click takes the read's place, a key
// in the grid waits for the rows and moves among them, a search key seeks in the new order, and a
// window that goes to the last row meanwhile stands there once they arrive.
TEST_P(ListSortTest, WhatComesDuringTheReadActsOnTheNewOrder) {
    Items w(*hooks_, kItems);
    ASSERT_TRUE(showActive(&w));
    ASSERT_TRUE(w.moveTo(QStringLiteral("Sirano"), 10));
    const int place = placeByName(10);
    ASSERT_GT(place, 10);

    // By name, then by number at once: by number it stays.
    w.clickTitle(QStringLiteral("Ad"));
    ASSERT_TRUE(w.sorting());
    w.clickTitle(QStringLiteral("Sirano"));
    ASSERT_TRUE(w.sorted());
    QTest::qWait(50); // the read superseded, if it ended meanwhile, shows nothing
    EXPECT_EQ(w.currentOrder(), QStringLiteral("Sirano"));
    EXPECT_EQ(w.rows().value(1, QStringLiteral("Sirano")).toInt(), 1);
    EXPECT_EQ(w.grid()->currentRow(), 10);

    // A key down while the rows are read by name: the row after item 10 by name.
    w.clickTitle(QStringLiteral("Ad"));
    ASSERT_TRUE(w.sorting());
    w.grid()->setFocus();
    pressKey(Qt::Key_Down);
    EXPECT_FALSE(w.sorting());
    EXPECT_EQ(w.grid()->currentRow(), place + 1);
    EXPECT_EQ(w.currentValue(QStringLiteral("Ad")).toString(), spelt(10 * 7 + 1));

    // Typed at once after the click by name, from the rows by number: the search seeks among
    // the rows by name.
    w.clickTitle(QStringLiteral("Sirano"));
    ASSERT_TRUE(w.sorted());
    w.clickTitle(QStringLiteral("Ad"));
    ASSERT_TRUE(w.sorting());
    w.grid()->setFocus();
    typeText(spelt(3));
    EXPECT_EQ(w.grid()->currentRow(), 3);
    EXPECT_EQ(w.currentValue(QStringLiteral("Ad")).toString(), spelt(3));

    // Gone to the last row meanwhile: there once the rows arrive.
    w.clickTitle(QStringLiteral("Sirano"));
    ASSERT_TRUE(w.sorting());
    w.moveToLast();
    ASSERT_TRUE(w.sorted());
    EXPECT_EQ(w.grid()->currentRow(), kItems - 1);
    EXPECT_EQ(w.currentKey().toInt(), kItems - 1);
    EXPECT_TRUE(hooks_->errors.isEmpty()) << hooks_->errors.join(u'\n').toStdString();
}

// An order no index serves, over many rows, is read off the window's thread however the read
// comes (a title's click, a read again, a read at a row), its first rows only, said under the
// grid once they arrive; a row the window moves to meanwhile is that row of them.
TEST_P(ListSortTest, ABoundedOrderOverManyRowsIsReadOffTheWindowsThread) {
    Items w(*hooks_, kItems);
    w.boundOrder(QStringLiteral("Ad"), 1000);
    ASSERT_TRUE(showActive(&w));
    auto* note = w.findChild<QLabel*>(QStringLiteral("sinirliSira"));
    ASSERT_NE(note, nullptr);
    QStringList names;
    for (int i = 0; i < kItems; ++i)
        names << name(i);
    names.sort();
    ASSERT_LT(placeByName(10), 1000);
    const struct {
        const char* how;
        const char* from; // the order the list stands in first, on item 10
        std::function<void()> read;
        int row; // where the list stands once the rows arrive
    } reads[] = {
        {"title", "Sirano", [&] { w.clickTitle(QStringLiteral("Ad")); }, placeByName(10)},
        {"sorted", "Sirano", [&] { w.sortBy(QStringLiteral("Ad")); }, placeByName(10)},
        {"again", "Ad", [&] { w.refresh(); }, placeByName(10)},
        {"at a row", "Ad", [&] { w.refreshAt(QStringLiteral("Sirano"), 2143); }, placeByName(2143)},
        {"moved meanwhile", "Ad",
         [&] {
             w.refresh();
             w.moveToRow(0);
         },
         0},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.how);
        ASSERT_TRUE(w.sortBy(QLatin1String(r.from)));
        ASSERT_TRUE(w.sorted());
        ASSERT_TRUE(w.moveTo(QStringLiteral("Sirano"), 10));
        EXPECT_EQ(note->isVisible(), w.currentOrder() == QStringLiteral("Ad"));
        r.read();
        EXPECT_TRUE(w.sorting());
        ASSERT_TRUE(w.sorted());
        EXPECT_EQ(w.currentOrder(), QStringLiteral("Ad"));
        ASSERT_EQ(w.rows().rowCount(), 1000);
        for (int row : {0, 1, 500, 999})
            EXPECT_EQ(w.rows().value(row, QStringLiteral("Ad")).toString(), names[row]) << row;
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(w.grid()->currentRow(), r.row);
    }
    EXPECT_TRUE(hooks_->errors.isEmpty()) << hooks_->errors.join(u'\n').toStdString();
}

// Ordered by a joined table's column, the rows are read group by group: the rows read off the
// window's thread come with the groups read for them, and the list goes on over those on the
// window's connection, a search in that order included.
TEST_P(ListSortTest, AnOrderByAJoinedTableComesWithItsGroups) {
    ormo::db::TableDef t;
    t.name = QStringLiteral("Grup");
    t.integer(QStringLiteral("Kod"))
        .text(QStringLiteral("Ad"), 10)
        .index(QStringLiteral("Kod"), {QStringLiteral("Kod")}, true)
        .index(QStringLiteral("Ad"), {QStringLiteral("Ad"), QStringLiteral("Kod")});
    ormo::db::createTable(*c_, t);
    // Group k is named by the letter E - k: by name the groups run from the last.
    for (int k = 0; k < 5; ++k)
        c_->exec(QStringLiteral("INSERT INTO Grup (Kod, Ad) VALUES (:K, :A)"),
                 {{QStringLiteral("K"), k}, {QStringLiteral("A"), QString(QChar(u'E' - k))}});
    c_->exec(QStringLiteral("ALTER TABLE Kalem ADD Grupkod INTEGER"));
    c_->exec(QStringLiteral("UPDATE Kalem SET Grupkod = Sirano % 5"));
    c_->exec(QStringLiteral("CREATE INDEX Kalem_Grupkod ON Kalem (Grupkod, Sirano)"));

    ormo::ui::ListWindow w(*hooks_);
    w.addColumn(QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer);
    w.addColumn(QStringLiteral("Grupadi"), QStringLiteral("Grup"));
    w.setQuery(QStringLiteral("Select Kalem.Sirano, Grup.Ad As Grupadi From Kalem Inner Join Grup "
                              "On Kalem.Grupkod = Grup.Kod"),
               QStringLiteral("Sirano"));
    w.setDefaultOrder(QStringLiteral("Kalem.Sirano"));
    static const ormo::ui::ListWindow::SortColumn kSorts[] = {
        {"Grupadi", "Grup.Ad, Kalem.Sirano", true}};
    w.addSortColumns(kSorts);
    w.resize(500, 300);
    ASSERT_TRUE(showActive(&w));
    ASSERT_TRUE(w.moveTo(QStringLiteral("Sirano"), 10));

    QHeaderView* header = w.grid()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    ASSERT_TRUE(w.sorting());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.sorting(); }, 60000));
    // Item 10 is the third of group 0, named E, after the 2,000 items of the others.
    EXPECT_EQ(w.currentKey().toInt(), 10);
    EXPECT_EQ(w.grid()->currentRow(), 2002);
    EXPECT_EQ(w.rows().rowCount(), kItems);
    for (const auto& [row, key] : {std::pair{0, 4}, std::pair{1, 9}, std::pair{499, 2499},
                                   std::pair{500, 3}, std::pair{2499, 2495}})
        EXPECT_EQ(w.rows().value(row, QStringLiteral("Sirano")).toInt(), key) << row;
    // The first item of group 3, named B.
    w.grid()->setFocus();
    typeText(QStringLiteral("B"));
    EXPECT_EQ(w.grid()->currentRow(), 500);
    EXPECT_EQ(w.currentKey().toInt(), 3);
    EXPECT_TRUE(hooks_->errors.isEmpty()) << hooks_->errors.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, ListSortTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

INSTANTIATE_TEST_SUITE_P(Backends, ListWindowTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
