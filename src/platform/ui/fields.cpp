/*
 * Provides date and number line edits and small helpers that make the usual dialog widgets. A
 * number field keeps its value apart from its text: typing and setValue change the value, while
 * focus changes only rewrite the text, plain for editing and grouped for reading. The grouped text
 * is therefore never parsed back.
 */
#include "platform/ui/fields.h"

#include "platform/numeric/number_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace ormo::ui {

namespace {
const QString kDateFormat = QStringLiteral("dd.MM.yyyy");
}

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("99.99.9999"));
}

// Gives an invalid date for an empty or half-typed field and for an impossible day such as
// 31.02.2024, so callers have to check isValid.
QDate DateEdit::date() const {
    return QDate::fromString(text(), kDateFormat);
}

void DateEdit::setDate(const QDate& date) {
    if (date.isValid())
        setText(date.toString(kDateFormat));
    else
        clear();
}

NumberEdit::NumberEdit(int decimals, QWidget* parent)
    : QLineEdit(parent), decimals_(decimals), shownDecimals_(decimals) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Allows a minus, digits and one comma, each optional so that a half-typed number passes.
    // Grouping points do not fit it, which is why editing uses the plain text.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9]*,?[0-9]*")), this));
    // textEdited does not come from setText, so showValue cannot change the value. Text that
    // parseNumber refuses counts as 0.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        double v = 0;
        value_ = numeric::parseNumber(t, v) ? v : 0;
    });
    showValue(false);
}

void NumberEdit::setValue(double value) {
    value_ = value;
    // While the field has the focus the new value appears in its editing form, so that typing can
    // go on.
    showValue(hasFocus());
}

void NumberEdit::setShownDecimals(int atLeast) {
    shownDecimals_ = atLeast;
    showValue(hasFocus());
}

void NumberEdit::showValue(bool editing) {
    // Negative decimals mean a plain number even without the focus. A zero is blank only while
    // editing, so that typing starts in an empty field.
    if (editing || decimals_ < 0)
        setText(value_ == 0 && editing ? QString() : numeric::plainNumber(value_));
    else
        setText(numeric::groupedNumber(value_, shownDecimals_, decimals_));
}

void NumberEdit::focusInEvent(QFocusEvent* event) {
    // The text is set before selectAll because setText drops the selection.
    showValue(true);
    selectAll();
    QLineEdit::focusInEvent(event);
}

void NumberEdit::focusOutEvent(QFocusEvent* event) {
    showValue(false);
    QLineEdit::focusOutEvent(event);
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    // A typed point becomes the decimal comma: 12 and a point give "12,". With a comma already
    // there the point goes on unchanged and the validator refuses it.
    if (event->text() == QStringLiteral(".") && !text().contains(u',')) {
        QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(), QStringLiteral(","));
        QLineEdit::keyPressEvent(&comma);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QLineEdit* textField(QWidget* parent, const QString& name, int maxLength) {
    auto* e = named(new QLineEdit(parent), name);
    // Zero or less keeps Qt's own limit.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

NumberEdit* numberField(QWidget* parent, const QString& name, int decimals) {
    return named(new NumberEdit(decimals, parent), name);
}

DateEdit* dateField(QWidget* parent, const QString& name) {
    return named(new DateEdit(parent), name);
}

QComboBox* comboField(QWidget* parent, const QString& name, const QStringList& items) {
    auto* c = named(new QComboBox(parent), name);
    c->addItems(items);
    return c;
}

QCheckBox* checkField(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QCheckBox(caption, parent), name);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = named(new QPushButton(caption, parent), name);
    // Keeps Enter in a dialog from pressing the button.
    b->setAutoDefault(false);
    return b;
}

QToolButton* toolButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& toolTip) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(caption);
    b->setToolTip(toolTip);
    // A click leaves the focus in the field being edited, and Tab passes the button by.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QWidget* sideBySide(std::initializer_list<QWidget*> widgets, QWidget* parent) {
    // Without a parent the first widget's parent is taken, so the list must then start with a
    // widget that is not null.
    auto* w = new QWidget(parent ? parent : (*widgets.begin())->parentWidget());
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    bool first = true;
    for (QWidget* x : widgets) {
        if (!x)
            continue;
        // The first widget that is not null takes the spare width: of a field, a null and a
        // button, the field gets stretch 1 and the button 0.
        l->addWidget(x, first ? 1 : 0);
        first = false;
    }
    return w;
}

} // namespace ormo::ui
