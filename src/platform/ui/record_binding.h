#pragma once

#include "platform/db/record_fields.h"
#include "platform/ui/fields.h"

#include <QtGlobal>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace ormo::ui {

// The fields of an entry dialog that edit columns of one record type. Each field is made from
// the record's column list, so a text field's maximum length is the width the record layer
// declares and is stated nowhere else; show() and take() move the bound values between the
// record and the fields.
template <class R> class RecordBinding {
public:
    explicit RecordBinding(const db::Fields<R>& fields) : fields_(fields) {}

    // The column's declared field; a column the record does not list is a programming error.
    const db::Field<R>& field(const char* column) const {
        for (const db::Field<R>& f : fields_)
            if (std::strcmp(f.name, column) == 0)
                return f;
        throw std::invalid_argument(std::string("no column ") + column);
    }
    int width(const char* column) const { return field(column).width; }

    // A text column's field. `shownWidth` lets the user type fewer characters than the column
    // holds, where the dialog has always offered less; the value is cut to the column's width.
    QLineEdit* text(QWidget* parent, const QString& name, const char* column, int shownWidth = 0) {
        const db::Field<R>& f = field(column);
        expect<QString>(f, column);
        QLineEdit* e = textField(parent, name, shownWidth > 0 ? shownWidth : f.width);
        bound_.push_back({e, &f});
        return e;
    }
    // A numeric column's field; a whole-number column takes the rounded value.
    NumberEdit* number(QWidget* parent, const QString& name, const char* column, int decimals) {
        const db::Field<R>& f = field(column);
        if (!std::holds_alternative<double R::*>(f.member))
            expect<int>(f, column);
        NumberEdit* e = numberField(parent, name, decimals);
        bound_.push_back({e, &f});
        return e;
    }
    // A date-and-time column shows its day and takes back the day's start.
    DateEdit* date(QWidget* parent, const QString& name, const char* column) {
        const db::Field<R>& f = field(column);
        if (!std::holds_alternative<QDateTime R::*>(f.member))
            expect<QDate>(f, column);
        DateEdit* e = dateField(parent, name);
        bound_.push_back({e, &f});
        return e;
    }

    void show(const R& r) const {
        for (const Bound& b : bound_)
            std::visit(
                [&](auto member) {
                    using T = std::remove_cv_t<std::remove_reference_t<decltype(r.*member)>>;
                    if constexpr (std::is_same_v<T, QString>)
                        static_cast<QLineEdit*>(b.widget)->setText(r.*member);
                    else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>)
                        static_cast<NumberEdit*>(b.widget)->setValue(r.*member);
                    else if constexpr (std::is_same_v<T, QDate>)
                        static_cast<DateEdit*>(b.widget)->setDate(r.*member);
                    else if constexpr (std::is_same_v<T, QDateTime>)
                        static_cast<DateEdit*>(b.widget)->setDate((r.*member).date());
                },
                b.field->member);
    }

    // Texts are cut to their columns' widths.
    void take(R& r) const {
        for (const Bound& b : bound_)
            std::visit(
                [&](auto member) {
                    using T = std::remove_cv_t<std::remove_reference_t<decltype(r.*member)>>;
                    if constexpr (std::is_same_v<T, QString>) {
                        const QString t = static_cast<QLineEdit*>(b.widget)->text();
                        r.*member = b.field->width > 0 ? t.left(b.field->width) : t;
                    } else if constexpr (std::is_same_v<T, int>) {
                        r.*member = qRound(static_cast<NumberEdit*>(b.widget)->value());
                    } else if constexpr (std::is_same_v<T, double>) {
                        r.*member = static_cast<NumberEdit*>(b.widget)->value();
                    } else if constexpr (std::is_same_v<T, QDate>) {
                        r.*member = static_cast<DateEdit*>(b.widget)->date();
                    } else if constexpr (std::is_same_v<T, QDateTime>) {
                        const QDate d = static_cast<DateEdit*>(b.widget)->date();
                        r.*member = d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
                    }
                },
                b.field->member);
    }

private:
    struct Bound {
        QWidget* widget;
        const db::Field<R>* field;
    };
    template <class T> static void expect(const db::Field<R>& f, const char* column) {
        if (!std::holds_alternative<T R::*>(f.member))
            throw std::invalid_argument(std::string("column of another type: ") + column);
    }

    const db::Fields<R>& fields_;
    std::vector<Bound> bound_;
};

} // namespace ormo::ui
