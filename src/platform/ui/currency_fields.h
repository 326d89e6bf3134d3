#pragma once

#include <QObject>
#include <functional>

namespace ormo::ui {

class NumberEdit;

// The currency fields of an entry dialog: an amount in the home currency, the rate and the
// amount in the foreign currency. Editing the rate recomputes the foreign amount from the
// amount. What a typed foreign amount gives is the dialog's rule (ForeignGives). A field
// computed by another does not compute in turn, and nothing is computed while the dialog shows
// a record (setActive(false)).
class CurrencyFields : public QObject {
public:
    enum class ForeignGives {
        // Leaving an edited, non-zero foreign amount gives the amount back from the rate, or the
        // rate from the amount when there is no rate.
        AmountOrRate,
        // As it is typed, the foreign amount gives the rate from an amount; leaving it without
        // an amount gives the amount from the rate.
        RateOrAmount,
    };
    CurrencyFields(NumberEdit* amount, NumberEdit* rate, NumberEdit* foreign, QObject* parent,
                   ForeignGives gives = ForeignGives::AmountOrRate);

    void setActive(bool on) { active_ = on; }
    bool active() const { return active_; }
    // A rate looked up for the chosen currency and date; the foreign amount follows.
    void setRate(double rate);
    // The foreign amount as the amount over the rate, 0 without a rate.
    void computeForeign();
    // Called after the foreign amount set the amount or the rate, before the fields compute
    // again (the dialog's own totals).
    std::function<void()> afterForeign;

private:
    void foreignTyped();
    void foreignLeft();

    NumberEdit* amount_;
    NumberEdit* rate_;
    NumberEdit* foreign_;
    ForeignGives gives_;
    bool active_ = false;
};

} // namespace ormo::ui
