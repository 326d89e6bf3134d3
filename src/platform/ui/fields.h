#pragma once

#include <QDate>
#include <QLineEdit>
#include <initializer_list>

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

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showValue(bool editing);

    int decimals_;
    double value_ = 0;
};

// A text field with its object name; a maxLength of 0 leaves the length free.
QLineEdit* textField(QWidget* parent, const QString& name, int maxLength = 0);

// The widgets in one row without margins, the first one taking the width; owned by parent,
// else by the first widget's parent.
QWidget* sideBySide(std::initializer_list<QWidget*> widgets, QWidget* parent = nullptr);

} // namespace ormo::ui
