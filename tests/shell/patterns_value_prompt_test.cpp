/*
 * Drives a prompt form through its GUI: each table row shows one kind of prompt, may change its
 * fields, presses F9 and expects either a close with result 1 or a warning with the form still
 * open. The kind and the limit are set before the form is shown, because showing it also fills in
 * the starting values. Two separate tests cover fields that were set before showing, and leaving
 * the prompt by cancelling.
 */
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/ui/birbilgial.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct PromptCase {
    const char* name;
    int kind;
    double limit;
    std::function<void(TFBirbilgial&)> fill; // after showing, on top of the starting values
    QString message;                         // empty: the prompt closes with 1
};

class ValuePrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(ValuePrompt, DevamRunsTheChecksOfItsKindOnly) {
    const PromptCase& c = GetParam();
    ScriptedMessages m;
    // Scripted before the form is driven, since the form shows the message in answer to F9.
    if (!c.message.isEmpty())
        m.expect(c.message);
    TFBirbilgial F;
    F.BilgiTuru = c.kind;
    F.UstSinir = c.limit;
    ASSERT_TRUE(showActive(&F));
    // Pages count from 0 and kinds from 1, so kind 3 shows the page at index 2 and hides the
    // others.
    for (int i = 0; i < F.Sayfalar->count(); ++i)
        EXPECT_EQ(F.Sayfalar->isTabVisible(i), i == c.kind - 1);
    // Runs after showing because the starting values would replace an earlier change, as happens
    // to the date of kind 9 in a later test.
    if (c.fill)
        c.fill(F);
    pressKey(Qt::Key_F9);
    EXPECT_EQ(F.isVisible(), !c.message.isEmpty());
    if (c.message.isEmpty())
        EXPECT_EQ(F.result(), 1);
    else
        EXPECT_EQ(m.shown().back().helpCode, 10001);
}

// Typed into the field that has the focus: the page's first field.
std::function<void(TFBirbilgial&)> typed(const char* text) {
    // The lambda keeps the bare pointer, so the text must outlive the table; the string literals
    // passed below do.
    return [text](TFBirbilgial&) { typeText(QString::fromUtf8(text)); };
}

// Kind 3 with limit 1180 accepts 1180 and 0 but refuses 1180,01, typed with a decimal comma. Kind
// 13 with limit 5 accepts 5 and refuses 6, and unlike kind 3 it also refuses an untouched field.
const PromptCase kCases[] = {
    {"DateStartsToday", 1, 0, {}, {}},
    {"EmptyDate", 1, 0, [](TFBirbilgial& F) { F.EBastar->clear(); },
     QStringLiteral("Tarihi Girmelisiniz !..")},
    {"ShiftStartsAtOne", 2, 0, {}, {}},
    {"ShiftZero", 2, 0, [](TFBirbilgial& F) { F.EVardiyano->setValue(0); },
     QStringLiteral("Vardiyayı Girmelisiniz !..")},
    {"AmountAtTheLimit", 3, 1180, typed("1180"), {}},
    {"AmountZero", 3, 1180, {}, {}},
    {"AmountAboveTheLimit", 3, 1180, typed("1180,01"),
     QStringLiteral("1.180,00 Değerinden Küçük Bir Değer Girmelisiniz !..")},
    {"NoFirstNumber", 4, 0, typed(""), QStringLiteral("Başlangıç Numarasını Girmelisiniz !..")},
    {"NoLastNumber", 4, 0, typed("A1"), QStringLiteral("Bitiş Numarasını Girmelisiniz !..")},
    {"BlankText", 5, 0, typed("  "), QStringLiteral("Açıklamayı Girmelisiniz !..")},
    {"NoLastCode", 6, 0, typed("100"), QStringLiteral("Bitiş Kodunu Girmelisiniz !..")},
    {"NoFirstName", 7, 0, {}, QStringLiteral("Başlangıç Stok Adını Girmelisiniz !..")},
    {"NoBarcode", 8, 0, {}, QStringLiteral("Barkodu Girmelisiniz !..")},
    {"InstalmentAmountBeforeDate", 9, 0, [](TFBirbilgial& F) { F.ETaktar->clear(); },
     QStringLiteral("Taksit Tutarını Girmelisiniz !..")},
    {"InstalmentWithoutDate", 9, 0,
     [](TFBirbilgial& F) {
         // With the date emptied and the amount filled, the amount check passes and the date check
         // is reached. The row before leaves both missing and gets the amount message, which fixes
         // the order of the two checks.
         F.ETaktar->clear();
         F.ETakmik->setValue(250);
     },
     QStringLiteral("Taksi Tarihini Girmelisiniz !..")},
    {"DateRangeStartsToday", 10, 0, {}, {}},
    {"NoEndDate", 10, 0, [](TFBirbilgial& F) { F.Eikibittar->clear(); },
     QStringLiteral("Bitiş Tarihini Girmelisiniz !..")},
    {"NoSpecialCode", 11, 0, {}, QStringLiteral("Özel Kodu Girmelisiniz !..")},
    {"NegativeRate", 12, 0, typed("-3,5"), {}},
    {"ZeroRate", 12, 0, {}, QStringLiteral("Oranı Girmelisiniz !..")},
    {"QuantityAtTheLimit", 13, 5, typed("5"), {}},
    {"QuantityAboveTheLimit", 13, 5, typed("6"),
     QStringLiteral("Girebileceğiniz En Büyük Miktar : 5")},
    {"NoQuantity", 13, 9999, {}, QStringLiteral("Miktarı Girmelisiniz !..")},
    {"NoTotal", 14, 0, {}, QStringLiteral("Tutarı Girmelisiniz !..")},
    {"NoWorkOrder", 15, 0, {}, QStringLiteral("İşemri Numarasını Girmelisiniz !..")},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, ValuePrompt, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ValuePromptShowing, StartingValuesOverrideOnlyTheFieldsTheyHave) {
    TFBirbilgial F;
    F.BilgiTuru = 9;
    F.ETaktar->setDate(QDate(2001, 1, 1)); // has a starting value: replaced
    F.ETakmik->setValue(99);               // has none: kept
    ASSERT_TRUE(showActive(&F));
    EXPECT_EQ(F.ETaktar->date(), QDate::currentDate());
    EXPECT_DOUBLE_EQ(F.ETakmik->value(), 99);
    EXPECT_EQ(QApplication::focusWidget(), F.ETaktar);
    EXPECT_EQ(F.Sayfalar->tabText(F.Sayfalar->currentIndex()), QStringLiteral("Taksit Girişi"));
}

TEST(ValuePromptShowing, CancelAfterTypingReturnsMinusOne) {
    TFBirbilgial F;
    F.BilgiTuru = 8;
    ASSERT_TRUE(showActive(&F));
    typeText(QStringLiteral("869"));
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(F.isVisible());
    EXPECT_EQ(F.result(), -1);
    // The same form is shown again, to check that the button gives the same result as Escape.
    ASSERT_TRUE(showActive(&F));
    typeText(QStringLiteral("1"));
    F.Biptal->click();
    EXPECT_EQ(F.result(), -1);
}

} // namespace
