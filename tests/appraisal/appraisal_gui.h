#pragma once

#include "appraisal/degertalep.h"
#include "appraisal_fixture.h"

#include <QString>
#include <functional>

class TFDegerteklif;

// The appraisal windows driven offscreen: the list shown, the account picker scripted.
class AppraisalWindows : public AppraisalTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The next account picker call chooses this card.
    void accountPickerChooses(int crsirano, const QString& title);
    // The definition or staff picker that the next key opens: the search text, then Enter.
    static void pickerChooses(const QString& search);
    // Runs the action; a modal window it opens fails the test and is closed.
    static void withoutModal(const std::function<void()>& action);
    // Replaces the field's text by typing (a date as its digits, the mask keeps the dots).
    static void typeInto(QWidget* field, const QString& text);
    QStringList column(const QString& sql);

    // The current month's numbers, as RaporNoUret writes them for today.
    static QString thisMonth(const QString& code);
};
