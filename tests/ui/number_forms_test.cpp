// One form of every number and date in a grid cell, an edit field and a printed field, whatever
// the system's locale; and what the user types into them read the Turkish way.

#include "platform/numeric/number_text.h"
#include "platform/report_data/format.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "support/gui/gui_driver.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

using ormo::ui::ColumnKind;

// The system's locale as C.UTF-8 gives it (no decimal comma, no thousands point) or as
// tr_TR.UTF-8 does, for the test's lifetime.
class NumberForms : public ::testing::TestWithParam<QLocale::Language> {
protected:
    void SetUp() override {
        old_ = QLocale();
        QLocale::setDefault(GetParam() == QLocale::C ? QLocale::c()
                                                     : QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    void TearDown() override { QLocale::setDefault(old_); }
    QLocale old_;
};

TEST_P(NumberForms, AmountsRatesAndEmptyDatesShowAlikeInGridEditAndPrint) {
    const struct {
        double value;
        int decimals;
        const char* pattern; // the printed field's display format
        const char* text;
    } cases[] = {
        {0, 2, "#,0.00", "0,00"},
        {9300, 2, "#,0.00", "9.300,00"},
        {1750, 2, "#,0.00", "1.750,00"},
        {32.123456, 6, "#,0.000000", "32,123456"}, // an exchange rate
        {-1750.5, 2, "#,0.00", "-1.750,50"},
        {-0.004, 2, "#,0.00", "0,00"},
        {1234567.891, 2, "#,0.00", "1.234.567,89"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        ormo::ui::GridColumn column;
        column.kind = ColumnKind::Float;
        column.decimals = c.decimals;
        EXPECT_EQ(ormo::ui::GridModel::displayText(column, c.value), text) << c.value;
        ormo::ui::NumberEdit edit(c.decimals);
        edit.setValue(c.value);
        EXPECT_EQ(edit.text(), text) << c.value;
        EXPECT_EQ(ormo::report::formatNumber(c.value, QString::fromLatin1(c.pattern)), text)
            << c.value;
    }
    // Prices and quantities with the patterns their lists give them (the stock card list's
    // prices two to seven decimals, its quantities as many as the stock decimals setting), a
    // price edit of seven decimals showing the same: what a double's last bits add never shows.
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } patterned[] = {
        {1800, ",0.00#####", "1.800,00"},
        {1500.12345, ",0.00#####", "1.500,12345"},
        {118 * 100 / 118.0 + 1e-12, ",0.00#####", "100,00"},
        {0.1 + 0.2, ",0.00#####", "0,30"},
        {-2.5, ",0.00#####", "-2,50"},
        {12.5, ",0.000", "12,500"},
        {-7, ",0.", "-7"},
    };
    ormo::ui::NumberEdit price(7);
    price.setShownDecimals(2);
    for (const auto& c : patterned) {
        const QString pattern = QString::fromLatin1(c.pattern);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(ormo::report::formatNumber(c.value, pattern), text)
            << c.value << " " << c.pattern;
        if (pattern != QLatin1String(",0.00#####"))
            continue;
        price.setValue(c.value);
        EXPECT_EQ(price.text(), text) << c.value;
    }
    // An empty date is blank everywhere, never the engine's day 0.
    ormo::ui::GridColumn date;
    date.kind = ColumnKind::Date;
    EXPECT_EQ(ormo::ui::GridModel::displayText(date, 0.0), QString());
    EXPECT_EQ(ormo::ui::GridModel::displayText(date, QVariant()), QString());
    EXPECT_EQ(ormo::report::formatDateTime(QDateTime(), QStringLiteral("dd.mm.yyyy")), QString());
    ormo::ui::DateEdit day;
    day.setDate(QDate());
    EXPECT_EQ(day.date(), QDate());
}

TEST_P(NumberForms, TypedNumbersAreReadTheTurkishWay) {
    const struct {
        const char* typed;
        double value;
    } cases[] = {{"12,5", 12.5},     {"12.5", 12.5}, {"1.250,75", 1250.75},   {"-3,25", -3.25},
                 {"0,000001", 1e-6}, {"", 0},        {"32,123456", 32.123456}};
    for (const auto& c : cases) {
        double v = -1;
        EXPECT_TRUE(ormo::numeric::parseNumber(QString::fromLatin1(c.typed), v)) << c.typed;
        EXPECT_DOUBLE_EQ(v, c.value) << c.typed;
    }
    double v = 0;
    EXPECT_FALSE(ormo::numeric::parseNumber(QStringLiteral("12a"), v));

    // Typed into an editable grid's price cell and into an amount field.
    ormo::ui::GridView grid;
    ormo::ui::GridColumn price;
    price.field = QStringLiteral("Fiyat");
    price.kind = ColumnKind::Float;
    price.decimals = 2;
    grid.gridModel().setColumns({price});
    grid.setRowWriter([](int) {});
    grid.gridModel().appendRow();
    grid.resize(300, 200);
    grid.show();
    QApplication::setActiveWindow(&grid);
    grid.setFocus();
    grid.setCurrentIndex(grid.gridModel().index(0, 0));
    typeText(QStringLiteral("12,5"));
    grid.postPending();
    EXPECT_DOUBLE_EQ(grid.gridModel().value(0, QStringLiteral("Fiyat")).toDouble(), 12.5);

    ormo::ui::NumberEdit edit(2);
    edit.show();
    QApplication::setActiveWindow(&edit);
    edit.setFocus();
    typeText(QStringLiteral("1250,5"));
    EXPECT_DOUBLE_EQ(edit.value(), 1250.5);
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberForms, ::testing::Values(QLocale::C, QLocale::Turkish),
                         [](const auto& p) {
                             return p.param == QLocale::C ? std::string("C")
                                                          : std::string("Turkish");
                         });

} // namespace
