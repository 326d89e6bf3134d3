#pragma once

#include "platform/messages/message_sink.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

// Answers the program's messages in a test. Installed for its lifetime; each expected text is
// answered in order; a message that was not expected fails the test (and is answered 3, the
// cancel button, so the code under test goes the cautious way).
class ScriptedMessages : public ormo::ui::MessageSink {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;

    // The next message must have exactly this text; it is answered with `answer`.
    ScriptedMessages& expect(const QString& text, int answer = 1);

    int show(const ormo::ui::MessageRequest& request) override;

    const std::vector<ormo::ui::MessageRequest>& shown() const { return shown_; }
    QStringList shownTexts() const;
    bool allAnswered() const { return expected_.empty(); }

private:
    struct Expectation {
        QString text;
        int answer;
    };
    std::deque<Expectation> expected_;
    std::vector<ormo::ui::MessageRequest> shown_;
    ormo::ui::MessageSink* previous_;
};

// Answers every message with the first button and keeps what was shown: for a message whose
// text is the engine's own (it differs between engines).
class RecordedMessages : public ormo::ui::MessageSink {
public:
    RecordedMessages();
    ~RecordedMessages() override;
    int show(const ormo::ui::MessageRequest& request) override;
    QStringList texts;

private:
    ormo::ui::MessageSink* previous_;
};
