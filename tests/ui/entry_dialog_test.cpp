/*
 * Drives small dialogs built on EntryDialog and FilterDialog with key presses and reads the
 * outcome from focus, visibility, result() and the recording hooks. Constructors register fields,
 * checks and buttons; a test then shows the dialog before pressing keys, since these go to
 * whatever has the focus. In these tests a dialog ends with 1 after saving or confirming and with
 * -1 after leaving. The last suite needs no window: it compares texts with table rows on each
 * backend.
 */
#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "platform/ui/entry_dialog.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_dialog.h"
#include "recording_hooks.h"
#include "support/db/test_backends.h"
#include "support/gui/gui_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using ormo::ui::EntryMode;

namespace {

// An entry dialog with one required field, one with a forbidden value and one for numbers, whose
// save only counts. The counter tells a save that reached write() from one stopped by a check.
class Person : public ormo::ui::EntryDialog {
public:
    explicit Person(ormo::ui::WindowHooks& hooks) : EntryDialog(hooks) {
        EAd = new QLineEdit(body());
        EAd->setObjectName(QStringLiteral("EAd"));
        ESoyad = new QLineEdit(body());
        ESoyad->setObjectName(QStringLiteral("ESoyad"));
        ETutar = new ormo::ui::NumberEdit(2, body());
        ETutar->setObjectName(QStringLiteral("ETutar"));
        auto* form = new QFormLayout(body());
        form->addRow(QStringLiteral("Ad"), EAd);
        form->addRow(QStringLiteral("Soyad"), ESoyad);
        form->addRow(QStringLiteral("Tutar"), ETutar);
        BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
        addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - Esc"));
        setFirstField(EAd);
        setUnsavedQuestion(20000);
        // Registration order is checking order: with EAd empty and ESoyad "X", EAd is reported
        // first.
        requireText(EAd, QStringLiteral("Adı Girmelisiniz !.."));
        // The predicate returns true for an acceptable value, so only exactly "X" fails; 20005 is
        // the help code its warning carries.
        addCheck(
            ESoyad, [this] { return ESoyad->text() != QStringLiteral("X"); },
            QStringLiteral("X Olmaz !.."), 20005);
    }

    QLineEdit* EAd;
    QLineEdit* ESoyad;
    ormo::ui::NumberEdit* ETutar;
    QPushButton* BKaydet;
    int writes = 0;

protected:
    // Returning true reports the save as done, and the dialog then closes with result 1.
    bool write() override {
        ++writes;
        return true;
    }
};

class EntryDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        db_ = std::make_unique<TestDatabase>(TestBackend::Sqlite);
        c_ = db_->connect();
        hooks_ = std::make_unique<RecordingHooks>(*c_);
    }
    // Empty when nothing has the focus, and also when the focused widget has no object name.
    QString focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Members are destroyed in reverse order, so the hooks go before the connection they were
    // given, and the connection before its database. Keep this order.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
    std::unique_ptr<RecordingHooks> hooks_;
};

// Both checks fail at first, yet each F9 gives a single warning, because checking stops at the
// first failure.
TEST_F(EntryDialogTest, TheFirstFailingCheckWarnsAndTakesTheFocus) {
    Person d(*hooks_);
    ASSERT_TRUE(showActive(&d));
    EXPECT_EQ(focused(), QStringLiteral("EAd"));
    d.ESoyad->setText(QStringLiteral("X"));
    d.ESoyad->setFocus();
    pressKey(Qt::Key_F9);
    ASSERT_EQ(hooks_->warnings.size(), 1u);
    EXPECT_EQ(hooks_->warnings[0].text, QStringLiteral("Adı Girmelisiniz !.."));
    // The dialog passed no help code to requireText(), so 10001 is the one that call supplies by
    // itself.
    EXPECT_EQ(hooks_->warnings[0].helpCode, 10001);
    EXPECT_EQ(focused(), QStringLiteral("EAd"));

    // No setFocus() here: the text reaches EAd because the failed check moved the focus there from
    // ESoyad.
    typeText(QStringLiteral("Ayşe"));
    pressKey(Qt::Key_F9);
    ASSERT_EQ(hooks_->warnings.size(), 2u);
    EXPECT_EQ(hooks_->warnings[1].helpCode, 20005);
    EXPECT_EQ(focused(), QStringLiteral("ESoyad"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.writes, 0);

    d.ESoyad->setText(QStringLiteral("Yılmaz"));
    pressKey(Qt::Key_F9);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.writes, 1);
}

TEST_F(EntryDialogTest, InspectModeHidesSavingAndEditing) {
    Person d(*hooks_);
    d.setMode(EntryMode::Inspect);
    ASSERT_TRUE(showActive(&d));
    EXPECT_FALSE(d.BKaydet->isVisible());
    EXPECT_TRUE(d.EAd->isReadOnly());
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(d.isVisible());
    // EAd is empty, so a check run by F9 would have left a warning here.
    EXPECT_TRUE(hooks_->warnings.empty());
    pressKey(Qt::Key_Escape); // nothing to save: no question
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(hooks_->leaveQuestions.empty());
}

TEST_F(EntryDialogTest, LeavingAfterTypingAsksWithTheDialogsHelpCode) {
    Person d(*hooks_);
    ASSERT_TRUE(showActive(&d));
    pressKey(Qt::Key_Escape); // untouched: leaves at once
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), -1);
    EXPECT_TRUE(hooks_->leaveQuestions.empty());

    ASSERT_TRUE(showActive(&d));
    EXPECT_FALSE(d.changed()); // showing clears what the last showing typed
    typeText(QStringLiteral("A"));
    // A refused leave keeps the dialog and its typed text, so the second attempt has to ask again.
    hooks_->leaveAnswer = false;
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    hooks_->leaveAnswer = true;
    // close() asks the same question as Escape, which is why 20000 is recorded twice.
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), -1);
    EXPECT_EQ(hooks_->leaveQuestions, (std::vector<int>{20000, 20000}));
    EXPECT_EQ(d.writes, 0);
}

TEST_F(EntryDialogTest, EnterMovesOnAndFieldsTakeTheEntryLook) {
    Person d(*hooks_);
    ASSERT_TRUE(showActive(&d));
    pressKey(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("ESoyad"));
    pressKey(Qt::Key_Enter);
    EXPECT_EQ(focused(), QStringLiteral("ETutar"));
    EXPECT_TRUE(d.isVisible()); // Enter never saves
    EXPECT_EQ(hooks_->fieldsEntered, (QStringList{"EAd", "ESoyad", "ETutar"}));
    // ETutar is missing because it still holds the focus.
    EXPECT_EQ(hooks_->fieldsLeft, (QStringList{"EAd", "ESoyad"}));
}

TEST_F(EntryDialogTest, AKeptPlacementIsSavedWhenFreedAndTakenByTheNextOne) {
    {
        // The inner scope frees this dialog before the next one is made; its size is stored at
        // that moment.
        Person d(*hooks_);
        d.keepPlacement(QStringLiteral("Kisi"));
        ASSERT_TRUE(showActive(&d));
        d.resize(333, 222);
    }
    Person again(*hooks_);
    // A size unlike the stored one, set before keepPlacement(), shows that the call itself brings
    // back 333×222.
    again.resize(100, 100);
    again.keepPlacement(QStringLiteral("Kisi"));
    EXPECT_EQ(again.size(), QSize(333, 222));
}

TEST_F(EntryDialogTest, NumberFieldsTypePlainAndShowGrouped) {
    Person d(*hooks_);
    ASSERT_TRUE(showActive(&d));
    d.ETutar->setFocus();
    typeText(QStringLiteral("1234.5"));
    EXPECT_DOUBLE_EQ(d.ETutar->value(), 1234.5);
    // Formatting waits until the field loses the focus: 1234.5, typed with a decimal point,
    // becomes "1.234,50", with a point for thousands and the two decimals the constructor asked
    // for.
    d.EAd->setFocus();
    EXPECT_EQ(d.ETutar->text(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(d.changed());
}

// Two pages, each with its own save and leave buttons, a choice, a grid and arrow keys.
class Pages : public ormo::ui::EntryDialog {
public:
    explicit Pages(ormo::ui::WindowHooks& hooks) : EntryDialog(hooks) {
        Tabs = new QTabWidget(body());
        (new QVBoxLayout(body()))->addWidget(Tabs);
        // Object names end in the page number, so the two pages' fields and buttons can be looked
        // up apart, as in BKaydet1 and BKaydet2.
        for (int i = 1; i <= 2; ++i) {
            auto* page = new QWidget;
            Tabs->addTab(page, QString::number(i));
            auto* rows = new QVBoxLayout(page);
            const QString n = QString::number(i);
            rows->addWidget(ormo::ui::textField(page, QStringLiteral("EBir") + n));
            rows->addWidget(ormo::ui::comboField(page, QStringLiteral("ESecim") + n,
                                                 {QStringLiteral("A"), QStringLiteral("B")}));
            rows->addWidget(ormo::ui::textField(page, QStringLiteral("EIki") + n));
            auto* buttons = new QHBoxLayout;
            rows->addLayout(buttons);
            addSaveButton(QStringLiteral("BKaydet") + n, QStringLiteral("Kaydet - F9"), buttons);
            addLeaveButton(QStringLiteral("BCikis") + n, QStringLiteral("Çıkış - ESC"), buttons);
        }
        // A cell editor already open when the dialog is shown.
        Grid = new QTableWidget(1, 1, Tabs->widget(0));
        Tabs->widget(0)->layout()->addWidget(Grid);
        Grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("hücre")));
        Grid->openPersistentEditor(Grid->item(0, 0));
        // Found by object name, so this must come after the loop that creates EBir1.
        setFirstField(child<QLineEdit>(this, QStringLiteral("EBir1")));
        setUnsavedQuestion(50000);
        setArrowKeysMoveFocus(true);
    }
    QTabWidget* Tabs;
    QTableWidget* Grid;
    int writes = 0;

protected:
    bool write() override {
        ++writes;
        return true;
    }
};

TEST_F(EntryDialogTest, EachPageSavesByItsOwnButtonAndLeavingAsksOnEveryPage) {
    Pages d(*hooks_);
    ASSERT_TRUE(showActive(&d));
    d.Tabs->setCurrentIndex(1);
    child<QLineEdit>(&d, QStringLiteral("EBir2"))->setFocus();
    typeText(QStringLiteral("x"));
    pressKey(Qt::Key_Escape); // the first page's save button is not shown, yet saving is open
    EXPECT_TRUE(d.isVisible());
    // The hooks' initial answer keeps the dialog open, so the F9 below still has something to
    // save.
    EXPECT_EQ(hooks_->leaveQuestions, (std::vector<int>{50000}));
    pressKey(Qt::Key_F9);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.writes, 1);

    Pages inspected(*hooks_);
    inspected.setMode(EntryMode::Inspect);
    ASSERT_TRUE(showActive(&inspected));
    // isVisible() would prove nothing for BKaydet2, whose page is not the current one; isHidden()
    // is true only for a button that is itself hidden.
    for (const char* b : {"BKaydet1", "BKaydet2"})
        EXPECT_TRUE(child<QPushButton>(&inspected, QString::fromLatin1(b))->isHidden());
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(inspected.isVisible());
}

TEST_F(EntryDialogTest, ArrowsWalkTextFieldsWhileChoicesAndGridEditorsKeepTheirKeys) {
    Pages d(*hooks_);
    ASSERT_TRUE(showActive(&d));
    EXPECT_EQ(focused(), QStringLiteral("EBir1"));
    pressKey(Qt::Key_Down);
    EXPECT_EQ(focused(), QStringLiteral("ESecim1"));
    pressKey(Qt::Key_Down); // the choice takes it for its items
    EXPECT_EQ(focused(), QStringLiteral("ESecim1"));
    // The choice went from A (0) to B (1), so the key reached the box and was not merely
    // swallowed.
    EXPECT_EQ(child<QComboBox>(&d, QStringLiteral("ESecim1"))->currentIndex(), 1);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("EIki1"));
    // An arrow reported with the keypad modifier must move the focus just as a plain one does.
    pressKey(Qt::Key_Up, Qt::KeypadModifier);
    EXPECT_EQ(focused(), QStringLiteral("ESecim1"));
    pressKey(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(focused(), QStringLiteral("EIki1"));

    // The persistent editor opened in the constructor; it is a widget inside the grid, with no
    // object name set here.
    QWidget* editor = d.Grid->indexWidget(d.Grid->model()->index(0, 0));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    pressKey(Qt::Key_Return);
    // isAncestorOf() is false for the grid itself and for null, so the focus must be on a widget
    // inside the grid.
    EXPECT_TRUE(d.Grid->isAncestorOf(QApplication::focusWidget())) << focused().toStdString();
}

// One field of each kind that clearing has to handle: text, date, check box and choice.
class Filter : public ormo::ui::FilterDialog {
public:
    explicit Filter(ormo::ui::WindowHooks& hooks) : FilterDialog(hooks) {
        EKod = new QLineEdit(body());
        ETarih = new ormo::ui::DateEdit(body());
        EPasif = new QCheckBox(QStringLiteral("Pasif"), body());
        EDurum = new QComboBox(body());
        EDurum->addItems({QStringLiteral("Hepsi"), QStringLiteral("Aktif")});
        auto* form = new QFormLayout(body());
        form->addRow(EKod);
        form->addRow(ETarih);
        form->addRow(EPasif);
        form->addRow(EDurum);
        setFirstField(EKod);
    }
    QLineEdit* EKod;
    ormo::ui::DateEdit* ETarih;
    QCheckBox* EPasif;
    QComboBox* EDurum;
};

TEST_F(EntryDialogTest, FilterConfirmsClearsOrLeavesUnchanged) {
    Filter f(*hooks_);
    // Called once only: the three showings share these values, so the F9 step also proves that
    // Escape left the date alone.
    const auto fill = [&] {
        f.EKod->setText(QStringLiteral("120"));
        f.ETarih->setDate(QDate(2024, 2, 29));
        f.EPasif->setChecked(true);
        f.EDurum->setCurrentIndex(1);
    };
    fill();
    ASSERT_TRUE(showActive(&f));
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(f.result(), -1);
    EXPECT_EQ(f.EKod->text(), QStringLiteral("120"));

    ASSERT_TRUE(showActive(&f));
    pressKey(Qt::Key_F9);
    EXPECT_EQ(f.result(), 1);
    EXPECT_EQ(f.ETarih->date(), QDate(2024, 2, 29));

    ASSERT_TRUE(showActive(&f));
    pressKey(Qt::Key_F4);
    // Clearing also confirms with 1, so the result does not tell F4 from F9; the emptied fields
    // do.
    EXPECT_EQ(f.result(), 1);
    EXPECT_TRUE(f.EKod->text().isEmpty());
    EXPECT_TRUE(f.ETarih->isEmpty());
    EXPECT_FALSE(f.EPasif->isChecked());
    // A choice clears to its first item, "Hepsi", not to no selection (-1).
    EXPECT_EQ(f.EDurum->currentIndex(), 0);
}

class UniqueTextTest : public ::testing::TestWithParam<TestBackend> {};

TEST_P(UniqueTextTest, TextsCompareTheTurkishWayWithoutCase) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    ormo::db::TableDef t;
    t.name = QStringLiteral("Renk");
    t.integer(QStringLiteral("Sirano")).text(QStringLiteral("Aciklama"), 40);
    ormo::db::createTable(*c, t);
    c->exec(QStringLiteral("INSERT INTO Renk (Sirano, Aciklama) VALUES (1, 'IŞIK'), (2, 'Mavi')"));
    // Null at first, so no row is left out as the record's own. The lambda holds it by reference,
    // so the later assignment takes effect although rows is const.
    QVariant own;
    const ormo::ui::UniqueText rows{QStringLiteral("Select Sirano, Aciklama From Renk"),
                                    {},
                                    QStringLiteral("Aciklama"),
                                    QStringLiteral("Sirano"),
                                    [&own] { return own; }};
    struct Case {
        const char* text;
        bool taken;
    };
    const Case cases[] = {{"ışık", true}, {"IŞIK ", true}, {"isik", false},
                          {"MAVİ", true}, {"mavı", false}, {"Yeşil", false}};
    for (const Case& k : cases)
        EXPECT_EQ(ormo::ui::textInUse(*c, rows, QString::fromUtf8(k.text)), k.taken) << k.text;
    // Row 1 alone holds IŞIK, so leaving it out frees the text that was taken above.
    own = 1; // the record itself does not count
    EXPECT_FALSE(ormo::ui::textInUse(*c, rows, QStringLiteral("ışık")));
}

// The backend's name becomes part of the test name, so a failure shows which engine it came from.
INSTANTIATE_TEST_SUITE_P(Backends, UniqueTextTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
