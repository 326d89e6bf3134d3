#pragma once

#include <QObject>
#include <functional>

namespace ormo::ui {

class NumberEdit;

// The currency fields of an entry dialog: an amount in the home currency, the rate and the
// amount in the foreign currency. Editing the rate recomputes the foreign amount from the
// amount; leaving an edited, non-zero foreign amount gives the amount back from the rate, or the
// rate from the amount when there is no rate. A field computed by another does not compute in
// turn, and nothing is computed while the dialog shows a record (setActive(false)).
class CurrencyFields : public QObject {
public:
    CurrencyFields(NumberEdit* amount, NumberEdit* rate, NumberEdit* foreign, QObject* parent);

    void setActive(bool on) { active_ = on; }
    // A rate looked up for the chosen currency and date; the foreign amount follows.
    void setRate(double rate);
    // The foreign amount as the amount over the rate, 0 without a rate.
    void computeForeign();
    // Called after the foreign amount set the amount or the rate, before the fields compute
    // again (the dialog's own totals).
    std::function<void()> afterForeign;

private:
    void foreignLeft();

    NumberEdit* amount_;
    NumberEdit* rate_;
    NumberEdit* foreign_;
    bool active_ = false;
};

} // namespace ormo::ui
