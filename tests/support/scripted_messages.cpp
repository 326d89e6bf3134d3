/*
 * Two message sinks that install themselves on construction and put the earlier sink back on
 * destruction, so they must be destroyed in reverse order of creation. The scripted one consumes
 * its expectations from the front, one per message; the recording one checks nothing.
 */
#include "support/scripted_messages.h"

#include <QStringList>
#include <gtest/gtest.h>

ScriptedMessages::ScriptedMessages() : previous_(ormo::ui::setMessageSink(this)) {}

ScriptedMessages::~ScriptedMessages() {
    ormo::ui::setMessageSink(previous_);
    for (const Expectation& e : expected_)
        ADD_FAILURE() << "expected message never shown: " << e.text.toStdString();
}

ScriptedMessages& ScriptedMessages::expect(const QString& text, int answer) {
    expected_.push_back({text, answer});
    return *this;
}

int ScriptedMessages::show(const ormo::ui::MessageRequest& request) {
    shown_.push_back(request);
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected message: " << request.text.toStdString();
        return 3;
    }
    // Copied, since pop_front() destroys the element that front() refers to.
    const Expectation e = expected_.front();
    expected_.pop_front();
    // A wrong text still uses up its expectation and gets that answer, so one mismatch does not
    // fail the messages after it.
    EXPECT_EQ(request.text.toStdString(), e.text.toStdString());
    return e.answer;
}

QStringList ScriptedMessages::shownTexts() const {
    QStringList texts;
    for (const auto& r : shown_)
        texts << r.text;
    return texts;
}

RecordedMessages::RecordedMessages() : previous_(ormo::ui::setMessageSink(this)) {}

RecordedMessages::~RecordedMessages() {
    ormo::ui::setMessageSink(previous_);
}

int RecordedMessages::show(const ormo::ui::MessageRequest& request) {
    texts << request.text;
    return 1;
}
