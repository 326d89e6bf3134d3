/*
 * Exercises form building with real Qt widgets, in two parts. Binding tests create editors from a
 * record's column list, push a record into them with show() and read them back into a second
 * record with take(), so each value passes through its widget. Column names are plain strings
 * checked when an editor is created, so a wrong name or type throws there, before a record is
 * involved. Layout tests place fields in captioned rows, groups and frames without a record.
 */
#include "platform/db/record_fields.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/record_binding.h"
#include "support/gui/gui_driver.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

using ormo::ui::DateEdit;
using ormo::ui::Form;
using ormo::ui::NumberEdit;
using ormo::ui::RecordBinding;

namespace {

struct Parcel {
    QString Kod;
    QString Ad;
    QString Not; // long text
    int Adet = 0;
    double Tutar = 0;
    QDate Tarih;
};

// The number after a member is the column's width, which becomes the editor's length limit unless
// the dialog asks for less. The list is a function-local static, so the returned reference stays
// valid for every binding built from it.
const ormo::db::Fields<Parcel>& parcelFields() {
    static const ormo::db::Fields<Parcel> f = {
        {"Kod", &Parcel::Kod, 8}, {"Ad", &Parcel::Ad, 30},   {"Not", &Parcel::Not},
        {"Adet", &Parcel::Adet},  {"Tutar", &Parcel::Tutar}, {"Tarih", &Parcel::Tarih},
    };
    return f;
}

struct ParcelForm {
    // The binding must exist before the body runs, since each editor is created through it.
    explicit ParcelForm(QWidget* w) : binding(parcelFields()) {
        Kod = binding.text(w, QStringLiteral("EKod"), "Kod");
        Ad = binding.text(w, QStringLiteral("EAd"), "Ad", 20);
        Not = binding.text(w, QStringLiteral("ENot"), "Not");
        Adet = binding.number(w, QStringLiteral("EAdet"), "Adet", 0);
        Tutar = binding.number(w, QStringLiteral("ETutar"), "Tutar", 2);
        Tarih = binding.date(w, QStringLiteral("ETarih"), "Tarih");
    }
    RecordBinding<Parcel> binding;
    QLineEdit* Kod;
    QLineEdit* Ad;
    QLineEdit* Not;
    NumberEdit* Adet;
    NumberEdit* Tutar;
    DateEdit* Tarih;
};

TEST(RecordBinding, TextFieldsTakeTheirLengthFromTheColumnList) {
    QWidget w;
    ParcelForm f(&w);
    EXPECT_EQ(f.Kod->objectName(), QStringLiteral("EKod"));
    EXPECT_EQ(f.Kod->maxLength(), 8);
    EXPECT_EQ(f.Ad->maxLength(), 20); // the dialog offers less than the column holds
    // Compared with a fresh QLineEdit, so the test doesn't depend on the number Qt uses as its
    // default.
    EXPECT_EQ(f.Not->maxLength(), QLineEdit().maxLength()); // long text: no limit
    EXPECT_EQ(f.binding.width("Ad"), 30);
}

TEST(RecordBinding, MovesValuesFromTheRecordAndBack) {
    QWidget w;
    ParcelForm f(&w);
    Parcel in;
    in.Kod = QStringLiteral("P-1");
    in.Ad = QStringLiteral("Çınar Sokağı");
    // Longer than both listed widths (8 and 30), so a limit wrongly applied to this column would
    // cut the text and fail the comparison below.
    in.Not = QString(300, u'ş');
    in.Adet = 4;
    in.Tutar = 1250.5;
    in.Tarih = QDate(2026, 3, 9);
    f.binding.show(in);
    EXPECT_EQ(f.Ad->text(), in.Ad);
    EXPECT_EQ(f.Adet->value(), 4);
    EXPECT_EQ(f.Tarih->text(), QStringLiteral("09.03.2026"));

    f.Kod->setText(QStringLiteral("P-2"));
    // 6.6 must come back as 7; plain truncation to int would give 6.
    f.Adet->setValue(6.6); // a whole-number column takes the rounded value
    f.Tutar->setValue(99.25);
    f.Tarih->setDate({});
    Parcel out;
    f.binding.take(out);
    EXPECT_EQ(out.Kod, QStringLiteral("P-2"));
    EXPECT_EQ(out.Ad, in.Ad);
    EXPECT_EQ(out.Not, in.Not);
    EXPECT_EQ(out.Adet, 7);
    EXPECT_DOUBLE_EQ(out.Tutar, 99.25);
    EXPECT_FALSE(out.Tarih.isValid());
}

TEST(RecordBinding, ADateAndTimeColumnShowsItsDayAndTakesBackTheDaysStart) {
    struct Stamp {
        QDateTime Zaman;
    };
    static const ormo::db::Fields<Stamp> fields = {{"Zaman", &Stamp::Zaman}};
    QWidget w;
    RecordBinding<Stamp> b(fields);
    DateEdit* e = b.date(&w, QStringLiteral("EZaman"), "Zaman");
    Stamp in{QDateTime(QDate(2026, 3, 9), QTime(14, 30))};
    b.show(in);
    EXPECT_EQ(e->text(), QStringLiteral("09.03.2026"));
    Stamp out;
    // Nothing was edited, yet 14:30 comes back as 00:00: showing and taking such a column loses
    // the time of day.
    b.take(out);
    EXPECT_EQ(out.Zaman, QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
    e->setDate({});
    // The record still holds the valid midnight from the first take, so an invalid result proves
    // that an empty editor overwrites the old value.
    b.take(out);
    EXPECT_FALSE(out.Zaman.isValid());
}

TEST(RecordBinding, AColumnTheRecordDoesNotListOrOfAnotherTypeIsRefused) {
    QWidget w;
    RecordBinding<Parcel> b(parcelFields());
    // "Yok" is not in the column list; the three calls after it name listed columns whose member
    // type doesn't fit the editor: an int as text, a string as a number, a double as a date.
    EXPECT_THROW(b.text(&w, QStringLiteral("EYok"), "Yok"), std::invalid_argument);
    EXPECT_THROW(b.text(&w, QStringLiteral("EAdet"), "Adet"), std::invalid_argument);
    EXPECT_THROW(b.number(&w, QStringLiteral("EKod"), "Kod", 0), std::invalid_argument);
    EXPECT_THROW(b.date(&w, QStringLiteral("ETutar"), "Tutar"), std::invalid_argument);
}

TEST(Form, RowsShowTheirCaptionsAndTabFollowsTheRows) {
    QWidget window;
    auto* tabs = new QTabWidget(&window);
    (new QVBoxLayout(&window))->addWidget(tabs);
    Form page = Form::page(tabs, QStringLiteral("SGenel"), QStringLiteral("Genel"));
    QWidget* p = page.widget();
    QLineEdit* kod = ormo::ui::textField(p, QStringLiteral("EKod"), 10);
    QToolButton* sec = ormo::ui::toolButton(p, QStringLiteral("SbKod"), QStringLiteral("..."));
    QLineEdit* ad = ormo::ui::textField(p, QStringLiteral("EAd"));
    page.row(QStringLiteral("Kod"), {kod, sec}).row(QStringLiteral("Ad"), {ad});
    Form grup = page.group(QStringLiteral("GNot"), QStringLiteral(" Not "));
    QLineEdit* not1 = ormo::ui::textField(grup.widget(), QStringLiteral("ENot1"));
    QLineEdit* not2 = ormo::ui::textField(grup.widget(), QStringLiteral("ENot2"));
    // An empty caption creates no label at all, which is why labelForField() gives null for the
    // second field.
    grup.row(QStringLiteral("1"), {not1}).row(QString(), {not2});

    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Genel"));
    EXPECT_EQ(p->objectName(), QStringLiteral("SGenel"));
    EXPECT_EQ(qobject_cast<QGroupBox*>(grup.widget())->title(), QStringLiteral(" Not "));
    EXPECT_EQ(qobject_cast<QLabel*>(page.layout()->labelForField(ad))->text(),
              QStringLiteral("Ad"));
    EXPECT_EQ(grup.layout()->labelForField(not2), nullptr);

    // Tab moves focus only in an active window, and the loop below dereferences focusWidget(), so
    // the test stops here if activation fails.
    ASSERT_TRUE(showActive(&window));
    kod->setFocus();
    // Starting on EKod, three Tab presses collect four names; if the button took part in the
    // order, SbKod would come second and ENot2 would be missing.
    QStringList order{kod->objectName()};
    for (int i = 0; i < 3; ++i) {
        pressKey(Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    // The small button beside the code is passed by.
    EXPECT_EQ(order, (QStringList{"EKod", "EAd", "ENot1", "ENot2"}));
}

TEST(Form, AFramedFieldIsTakenIntoItsFrame) {
    QWidget w;
    // Created without a parent, the field has no owner until framed() puts it into the group box,
    // which is a child of the window and is deleted with it.
    QLineEdit* e = ormo::ui::textField(nullptr, QStringLiteral("EGrupadi"), 40);
    QGroupBox* g = ormo::ui::framed(&w, QStringLiteral("GGrupismi"), QStringLiteral(" Grup "), e);
    EXPECT_EQ(e->parentWidget(), g);
    EXPECT_EQ(g->parentWidget(), &w);
    EXPECT_EQ(g->objectName(), QStringLiteral("GGrupismi"));
}

} // namespace
