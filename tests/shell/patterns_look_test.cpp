/*
 * Checks the look and keyboard helpers shared by the program's windows: colour numbers, the text
 * and painting of grid cells, row styles, characters typed into a search text, focus colours, and
 * values handed over by the calculator. The grids are filled in memory, and the helpers are called
 * directly with a column, an index or a key, so one wrong rule shows up as one wrong row of a
 * table. Several helpers read process-wide settings such as KullaniciAyarlari, ProgramAyarlari and
 * EkranRenkleri, which the tests overwrite and the fixture therefore resets. The last two tests go
 * wider: one drives a real entry dialog through its hooks, the other looks up tables in the
 * company schema.
 */
#include "platform/ui/entry_dialog.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/windows_colour.h"
#include "shell/core/process_values.h"
#include "shell/definitions/tip_turleri.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/calculator_value.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/key_map.h"
#include "shell/ui/shell_hooks.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using ormo::ui::ColumnKind;

namespace {

class Look : public ::testing::Test {
protected:
    // Resetting on both sides matters: a test outside this fixture may have left values behind,
    // and the settings written here must not reach the next test.
    void SetUp() override { SurecDegerleriniSifirla(); }
    void TearDown() override { SurecDegerleriniSifirla(); }

    // A grid of stored rows (not being added) with the given values in one column.
    static void fill(ormo::ui::GridView& grid, ColumnKind kind, const QVariantList& values) {
        // The first string is the field name by which setValue finds the column, the second is the
        // caption shown to the user.
        grid.gridModel().setColumns({{QStringLiteral("Deger"), QStringLiteral("Değer"), kind}});
        for (const QVariant& v : values) {
            const int row = grid.gridModel().appendRow();
            grid.gridModel().setValue(row, QStringLiteral("Deger"), v);
            // Appending leaves a row in the state of being added; posting it makes it count as
            // stored, which is what the row colours depend on.
            grid.gridModel().markPosted(row);
        }
    }
};

TEST_F(Look, ColourNumbersAreBlueGreenRedOrSystemColours) {
    // The lowest byte is red and the third is blue. 8454143 is 0x80FFFF, so red is 0xFF, green
    // 0xFF and blue 0x80, giving (255, 255, 128). Reading the bytes in the usual RGB order would
    // swap red and blue.
    EXPECT_EQ(ormo::ui::colourFromWindows(8454143), QColor(255, 255, 128));
    EXPECT_EQ(ormo::ui::colourFromWindows(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ormo::ui::colourFromWindows(16304805), QColor(165, 202, 248));
    // The way back must give the same number: 248 * 65536 + 202 * 256 + 165 = 16304805.
    EXPECT_EQ(ormo::ui::windowsFromColour(QColor(165, 202, 248)), 16304805u);
    EXPECT_EQ(ormo::ui::colourFromWindows(ormo::ui::kButtonFace),
              QApplication::palette().color(QPalette::Active, QPalette::Button));
    // A top byte of FF marks a system colour chosen by the low byte, here 5, which resolves to the
    // palette's Base. Comparing with the live palette keeps the check independent of the desktop
    // theme.
    EXPECT_EQ(ormo::ui::colourFromWindows(0xFF000005),
              QApplication::palette().color(QPalette::Active, QPalette::Base));
}

TEST_F(Look, CellTextsOfTheSharedPainting) {
    struct Case {
        ColumnKind kind;
        QVariant value;
        QString text;
        // With -1 the column names no decimals of its own, and a float then shows two: 1234567.891
        // becomes "1.234.567,89".
        int decimals = -1;
    };
    // An empty expected text means the helper leaves the cell to the default drawing. A zero date
    // is different: it yields ten blanks, as many characters as "15.03.2024", so the cell looks
    // empty instead of showing a date for serial 0.
    const Case cases[] = {
        {ColumnKind::Float, 1234567.891, QStringLiteral("1.234.567,89")},
        {ColumnKind::Float, -0.5, QStringLiteral("-0,50")},
        {ColumnKind::Float, 32.123456, QStringLiteral("32,123456"), 6}, // a rate's own decimals
        {ColumnKind::Float, 1750.0, QStringLiteral("1.750,00"), 2},
        {ColumnKind::Integer, 1234567, QStringLiteral("1.234.567")},
        {ColumnKind::Date, 0.0, QString(10, u' ')},
        {ColumnKind::Date, 45366.0, QString()}, // a real date keeps the default drawing
        {ColumnKind::Currency, 12.5, QString()},
        {ColumnKind::SmallInt, 12, QString()},
        {ColumnKind::Text, QStringLiteral("x"), QString()},
    };
    for (const Case& c : cases) {
        ormo::ui::GridColumn column;
        column.kind = c.kind;
        column.decimals = c.decimals;
        EXPECT_EQ(GridHucreMetni(column, c.value), c.text) << c.value.toString().toStdString();
    }
}

// The result of GridHucreCiz tells whether it painted the cell; on false the cell is left to the
// ordinary drawing.
TEST_F(Look, NumberCellsAreDrawnAgainOnlyWhenTheyFit) {
    ormo::ui::GridView grid;
    fill(grid, ColumnKind::Float, {1234567.891});
    QImage image(300, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const ormo::ui::CellStyle style{grid.font(), Qt::black, QColor(255, 255, 128)};
    const QModelIndex cell = grid.gridModel().index(0, 0);
    // Twenty pixels cannot hold "1.234.567,89", so the number is refused rather than cut, since a
    // cut number would read as a different one.
    EXPECT_FALSE(GridHucreCiz(p, grid, QRect(0, 0, 20, 20), cell, style));
    EXPECT_TRUE(GridHucreCiz(p, grid, QRect(0, 20, 300, 20), cell, style));
    // Painting must end before the pixels are read and before a second painter opens on the same
    // image, because Qt allows one active painter per image.
    p.end();
    // Right-aligned: the left part of the cell holds only the background.
    EXPECT_EQ(image.pixelColor(3, 30), QColor(255, 255, 128));
    // Looks for a single pixel that differs from the background between x 200 and 297. Which
    // pixels a digit covers depends on the font, so no exact position is checked.
    bool drawnRight = false;
    for (int x = 200; x < 298 && !drawnRight; ++x)
        for (int y = 21; y < 39 && !drawnRight; ++y)
            drawnRight = image.pixelColor(x, y) != QColor(255, 255, 128);
    EXPECT_TRUE(drawnRight);

    ormo::ui::GridView empty;
    empty.gridModel().setColumns({{QStringLiteral("Deger"), {}, ColumnKind::Float}});
    QPainter q(&image);
    // This grid has the float column but no rows, and the index belongs to the other grid's model;
    // the call must return false.
    EXPECT_FALSE(GridHucreCiz(q, empty, QRect(0, 0, 300, 20), cell, style));
}

TEST_F(Look, RowsAlternateByRecordNumberAndTheSelectionHasItsColours) {
    KullaniciAyarlari.Gridcol1 = 0x0000FF;       // red
    KullaniciAyarlari.Gridcol2 = 0xFF0000;       // blue
    KullaniciAyarlari.GridhBackcol = 0xFF00000D; // the selection's system colour
    KullaniciAyarlari.Gridhcol = 0x00FFFF;       // yellow
    ormo::ui::GridView grid;
    fill(grid, ColumnKind::Text, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    grid.gridModel().appendRow(); // being added: no record number yet
    // Starts from black on white, so a colour that comes back different was set by styleCell. The
    // selection is passed as a flag and need not exist in the grid.
    const auto background = [&](int row, bool selected, QColor* text = nullptr) {
        ormo::ui::CellStyle s{grid.font(), Qt::black, Qt::white};
        OrtakGridGorunumu().styleCell(grid, grid.gridModel().index(row, 0), selected, s);
        if (text)
            *text = s.text;
        return s.background;
    };
    EXPECT_EQ(background(0, false), QColor(255, 0, 0));
    EXPECT_EQ(background(1, false), QColor(0, 0, 255));
    EXPECT_EQ(background(2, false), QColor(255, 0, 0));
    // The row being added has no record number and takes Gridcol2, which is also what alternation
    // gives a fourth row.
    EXPECT_EQ(background(3, false), QColor(0, 0, 255));
    QColor text;
    // The selection's colours win over the row's own blue. 0x00FFFF has red and green at full and
    // no blue, hence the yellow text.
    EXPECT_EQ(background(1, true, &text),
              QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(text, QColor(255, 255, 0));
}

// Feeds bare key numbers to the overload that has no event text, so the character must come from
// the number itself.
TEST_F(Look, KeyCodesEditTheSearchText) {
    struct Case {
        int key;
        const char* before;
        const char* after;
        // The flag is not the same as "text changed": keys 9, 0 and 16 leave the text alone yet
        // report true, while 18, 20, 91, 92 and 112 report false.
        bool hasCharacter;
    };
    // Key 8 removes the last character, so "AB" becomes "A", and on an empty text it does nothing
    // but still reports true.
    const Case cases[] = {
        {186, "", "Ş", true},  {221, "A", "AÜ", true}, {192, "", "\"", true}, {107, "", "+", true},
        {65, "", "A", true},   {90, "", "Z", true},    {48, "", "0", true},   {96, "", "0", true},
        {105, "", "9", true},  {8, "AB", "A", true},   {8, "", "", true},     {9, "A", "A", true},
        {0, "A", "A", true},   {18, "A", "A", false},  {20, "A", "A", false}, {91, "A", "A", false},
        {92, "A", "A", false}, {112, "A", "A", false}, {16, "A", "A", true},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.before);
        // Starts as false so that a true can only come from the call.
        bool ok = false;
        TusKarakteriEkle(c.key, Qt::NoModifier, text, ok);
        EXPECT_EQ(text, QString::fromUtf8(c.after)) << c.key;
        EXPECT_EQ(ok, c.hasCharacter) << c.key;
    }
    // An entry is the character followed by its key number and a semicolon, so "Q186;" makes key
    // 186 type Q.
    ProgramAyarlari.Tuslar = QStringLiteral("Q186;"); // the user's own map
    QString text;
    EXPECT_TRUE(TusHaritasiKarakteri(text, 186));
    EXPECT_EQ(text, QStringLiteral("Q"));
    ProgramAyarlari.Tuslar.clear();
    // TusHaritasiKarakteri consults just the user's map: with that map empty it finds nothing for
    // 186, although TusKarakteriEkle turned the same key into "Ş" above.
    EXPECT_FALSE(TusHaritasiKarakteri(text, 186));
}

TEST_F(Look, KeysAsTheyArriveTakeTheirLettersFromTheirText) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        const char* result;
        bool hasCharacter;
    };
    // Both "i" and "ı" arrive as Key_I, so the key code cannot tell them apart. The event's text
    // decides, and capitals follow Turkish: "i" gives "İ" and "ı" gives "I". Control with F adds
    // nothing, but Control and Alt together still type "@", since that pair is how AltGr can
    // arrive.
    const Case cases[] = {
        {Qt::Key_I, Qt::NoModifier, "i", "İ", true},
        {Qt::Key_I, Qt::NoModifier, "ı", "I", true},
        {static_cast<Qt::Key>(0x15E), Qt::NoModifier, "ş", "Ş", true},
        {Qt::Key_5, Qt::KeypadModifier, "5", "5", true},
        {Qt::Key_Plus, Qt::KeypadModifier, "+", "+", true},
        {Qt::Key_Period, Qt::NoModifier, ".", ".", true},
        {Qt::Key_QuoteDbl, Qt::NoModifier, "\"", "\"", true},
        // Characters the key map does not name type as themselves, on any keyboard.
        {Qt::Key_Semicolon, Qt::NoModifier, ";", ";", true},
        {Qt::Key_Apostrophe, Qt::NoModifier, "'", "'", true},    // US keyboard
        {Qt::Key_2, Qt::ShiftModifier, "'", "'", true},          // Turkish keyboard
        {Qt::Key_Apostrophe, Qt::ShiftModifier, "'", "'", true}, // Turkish keyboard, X11
        {Qt::Key_Colon, Qt::ShiftModifier, ":", ":", true},
        {Qt::Key_Period, Qt::ShiftModifier, ":", ":", true}, // the key named, shifted
        {Qt::Key_At, Qt::GroupSwitchModifier, "@", "@", true},
        {Qt::Key_Space, Qt::NoModifier, " ", " ", true},
        {Qt::Key_Period, Qt::KeypadModifier, ".", ".", true},
        {Qt::Key_F, Qt::ControlModifier, "f", "", true},
        {Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", "@", true},
        {Qt::Key_Alt, Qt::AltModifier, "", "", false},
        {Qt::Key_CapsLock, Qt::NoModifier, "", "", false},
        {Qt::Key_Meta, Qt::MetaModifier, "", "", false},
        {Qt::Key_Down, Qt::NoModifier, "", "", false},
    };
    for (const Case& c : cases) {
        const QKeyEvent key(QEvent::KeyRelease, c.key, c.modifiers, QString::fromUtf8(c.text));
        QString text;
        bool ok = false;
        TusKarakteriEkle(key, text, ok);
        EXPECT_EQ(text, QString::fromUtf8(c.result)) << c.text;
        EXPECT_EQ(ok, c.hasCharacter) << c.text;
    }
    // The keys held to type a character, released alone, keep the text.
    for (const Qt::Key held : {Qt::Key_Shift, Qt::Key_AltGr}) {
        const QKeyEvent key(QEvent::KeyRelease, held, Qt::NoModifier);
        // The text is not empty here, so a release that cleared or shortened it would be noticed.
        // The flag must be true, unlike for Key_Alt in the table.
        QString text = QStringLiteral("O'");
        bool ok = false;
        TusKarakteriEkle(key, text, ok);
        EXPECT_EQ(text, QStringLiteral("O'")) << held;
        EXPECT_TRUE(ok) << held;
    }
}

TEST_F(Look, FocusedFieldsTakeTheActiveColour) {
    EkranRenkleri.Aktedrenk = 8454143;
    QLineEdit text;
    ormo::ui::NumberEdit number;
    QLabel label;
    // The casts give the list one element type; three different pointer types would not compile.
    for (QWidget* w : {static_cast<QWidget*>(&text), static_cast<QWidget*>(&number),
                       static_cast<QWidget*>(&label)})
        AlanGirisRengi(w);
    EXPECT_EQ(text.palette().color(QPalette::Base), QColor(255, 255, 128));
    EXPECT_TRUE(text.font().bold());
    EXPECT_EQ(number.palette().color(QPalette::Base), QColor(255, 255, 128));
    EXPECT_FALSE(number.font().bold()); // number fields are coloured, not bold
    // Qt sets this attribute once a widget is given a palette of its own, so false shows that the
    // label was left alone.
    EXPECT_FALSE(label.testAttribute(Qt::WA_SetPalette));
    AlanCikisRengi(&text);
    EXPECT_EQ(text.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_FALSE(text.font().bold());
}

TEST_F(Look, CalculatorValuesGoIntoNumberFieldsAndFloatCells) {
    ormo::ui::NumberEdit number;
    EXPECT_TRUE(HesapMakinesiDegerAta(&number, 12.5));
    EXPECT_DOUBLE_EQ(number.value(), 12.5);
    QLineEdit text;
    // A plain text field is not a target for the calculator, and the result says so.
    EXPECT_FALSE(HesapMakinesiDegerAta(&text, 1));

    ormo::ui::GridView grid;
    grid.gridModel().setColumns({{QStringLiteral("Miktar"), {}, ColumnKind::Integer},
                                 {QStringLiteral("Fiyat"), {}, ColumnKind::Float}});
    grid.gridModel().markPosted(grid.gridModel().appendRow());
    // The current cell is the target, so the cursor is put on row 0 of "Fiyat", the float column.
    grid.setCurrentIndex(grid.gridModel().index(0, 1));
    EXPECT_FALSE(HesapMakinesiDegerAta(&grid, 3)); // a grid that does not edit
    int writes = 0;
    // Having a row writer is what makes the grid accept values; the same call without one was
    // refused just before. The counter shows that one assignment writes the row once.
    grid.setRowWriter([&](int) { ++writes; });
    EXPECT_TRUE(HesapMakinesiDegerAta(&grid, 3.25));
    EXPECT_DOUBLE_EQ(grid.gridModel().value(0, QStringLiteral("Fiyat")).toDouble(), 3.25);
    EXPECT_EQ(writes, 1);
    grid.setCurrentIndex(grid.gridModel().index(0, 0));
    EXPECT_FALSE(HesapMakinesiDegerAta(&grid, 7)); // not a float column: nothing changes
    // The cell was never given a value, so an invalid QVariant proves that the refused 7 did not
    // slip in.
    EXPECT_EQ(grid.gridModel().value(0, QStringLiteral("Miktar")), QVariant());
    EXPECT_EQ(writes, 1);
}

TEST(ShellHooks, EntryDialogsAskAndColourThroughTheProgramsWindows) {
    // This test does not use the Look fixture, so it resets the settings itself before relying on
    // the colours.
    SurecDegerleriniSifirla();
    ScriptedMessages m;
    ormo::ui::EntryDialog d(ormo::ui::shellHooks());
    auto* field = new QLineEdit(d.body());
    (new QVBoxLayout(d.body()))->addWidget(field);
    d.addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    d.setUnsavedQuestion(20000);
    d.setFirstField(field);
    ASSERT_TRUE(showActive(&d));
    // Compares with the setting rather than a fixed colour, so changing the default does not break
    // the test.
    EXPECT_EQ(field->palette().color(QPalette::Base),
              ormo::ui::colourFromWindows(EkranRenkleri.Aktedrenk));
    // Typing makes the dialog count as changed; without that, Escape would have no unsaved data to
    // ask about.
    typeText(QStringLiteral("a"));
    const QString question = QStringLiteral("Bilgileri Kaydetmeden Çıkmak İstiyor musunuz ?..");
    // Answers are used in order: 2 refuses to leave, so the dialog stays open after the first
    // Escape, and 1 lets the second one close it.
    m.expect(question, 2).expect(question, 1);
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    // Must be an ASSERT, because the next lines index into the list.
    ASSERT_EQ(m.shown().size(), 2u);
    EXPECT_EQ(m.shown()[0].helpCode, 20000);
    EXPECT_EQ(m.shown()[0].defaultButton, 2); // the focus starts on "Hayır"
}

TEST(DefinitionTables, TheCompanyDatabaseDeclaresThem) {
    const ormo::db::Schema schema = SirketVeritabaniSemasi();
    QStringList tables = {"Stokgrup", "Carigrup", "Stokaltgr", "Kdvorans", "Depolar", "EkranAlan"};
    // Adds the table of each defined kind, so a new kind whose table the schema lacks fails here
    // without a change to this test.
    for (const TipTuru& tur : TipTurleri())
        tables << tur.Tablo;
    for (const QString& t : tables)
        EXPECT_NE(schema.find(t), nullptr) << t.toStdString();
}

} // namespace
