/*
 * Ties three number fields together so that the amount is the rate times the foreign amount,
 * working out one from the other two. active_ starts false, so nothing is computed before
 * setActive(true); each computation clears it while it writes and sets it again at the end.
 */
#include "platform/ui/currency_fields.h"

#include "platform/ui/fields.h"

namespace ormo::ui {

CurrencyFields::CurrencyFields(NumberEdit* amount, NumberEdit* rate, NumberEdit* foreign,
                               QObject* parent, ForeignGives gives)
    : QObject(parent), amount_(amount), rate_(rate), foreign_(foreign), gives_(gives) {
    connect(rate_, &QLineEdit::textEdited, this, &CurrencyFields::computeForeign);
    if (gives_ == ForeignGives::RateOrAmount)
        connect(foreign_, &QLineEdit::textEdited, this, &CurrencyFields::foreignTyped);
    connect(foreign_, &QLineEdit::editingFinished, this, &CurrencyFields::foreignLeft);
}

void CurrencyFields::setRate(double rate) {
    rate_->setValue(rate);
    computeForeign();
}

void CurrencyFields::computeForeign() {
    if (!active_)
        return;
    active_ = false;
    // An amount of 300 at a rate of 30 gives 10.
    foreign_->setValue(rate_->value() != 0 ? amount_->value() / rate_->value() : 0);
    active_ = true;
}

void CurrencyFields::foreignTyped() {
    if (!active_ || amount_->value() == 0)
        return;
    active_ = false;
    rate_->setValue(foreign_->value() != 0 ? amount_->value() / foreign_->value() : 0);
    active_ = true;
}

void CurrencyFields::foreignLeft() {
    if (gives_ == ForeignGives::RateOrAmount) {
        if (!active_ || amount_->value() != 0)
            return;
        active_ = false;
        amount_->setValue(foreign_->value() * rate_->value());
        // active_ is still false here, so a setRate from the callback writes the rate but leaves
        // the foreign amount alone.
        if (afterForeign)
            afterForeign();
        active_ = true;
        return;
    }
    if (!active_ || foreign_->value() == 0)
        return;
    active_ = false;
    // An existing rate wins: 30 and 10 overwrite the amount with 300. Without one, 300 and 10 give
    // the rate 30.
    if (rate_->value() != 0)
        amount_->setValue(rate_->value() * foreign_->value());
    else
        rate_->setValue(amount_->value() / foreign_->value());
    if (afterForeign)
        afterForeign();
    active_ = true;
}

} // namespace ormo::ui
