#pragma once

#include <QDate>
#include <QLineEdit>
#include <QStringList>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;

namespace ormo::ui {

// A date typed as dd.MM.yyyy that may stay empty; an incomplete or impossible date reads as
// empty (an invalid QDate).
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    QDate date() const;
    void setDate(const QDate& date); // an invalid date empties the field
    bool isEmpty() const { return !date().isValid(); }
};

// A number field: shown grouped with fixed decimals (",0.00", ",0") while it does not have the
// focus, typed plainly; "." typed on the keypad or the keyboard stands for the decimal comma.
class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    // decimals < 0: shown as typed, without grouping.
    explicit NumberEdit(int decimals = 2, QWidget* parent = nullptr);

    double value() const { return value_; }
    void setValue(double value);
    int decimals() const { return decimals_; }
    // Shown with at least this many of its decimals, the others only where they are not zero
    // (a price of seven decimals shows 1.800,00); by default every decimal shows.
    void setShownDecimals(int atLeast);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showValue(bool editing);

    int decimals_;
    int shownDecimals_;
    double value_ = 0;
};

// The fields and buttons of the windows, each with its object name (the key handling and the
// tests find them by it), owned by parent.

template <class W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// A maxLength of 0 leaves the length free.
QLineEdit* textField(QWidget* parent, const QString& name, int maxLength = 0);
NumberEdit* numberField(QWidget* parent, const QString& name, int decimals = 2);
DateEdit* dateField(QWidget* parent, const QString& name);
QComboBox* comboField(QWidget* parent, const QString& name, const QStringList& items = {});
QCheckBox* checkField(QWidget* parent, const QString& name, const QString& caption);
// A push button that Enter in a field does not press; the caption names its key where it has
// one ("F8 - Kod Ver").
QPushButton* button(QWidget* parent, const QString& name, const QString& caption);
// A small button beside a field ("...", "X") that does not take the focus.
QToolButton* toolButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& toolTip = {});

// The widgets in one row without margins, the first one taking the width; owned by parent,
// else by the first widget's parent.
QWidget* sideBySide(std::initializer_list<QWidget*> widgets, QWidget* parent = nullptr);

} // namespace ormo::ui
