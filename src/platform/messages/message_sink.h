#pragma once

#include <QString>
#include <array>

namespace ormo::ui {

// Every message, question and confirmation of the program is described by one request and
// answered with the number of the button pressed.
enum class MessageKind {
    Error = 1,
    Warning = 2,
    Question = 3,
    ErrorTextFocused = 4,
    DeleteConfirmation = 5, // answers 1 delete, 2 do not delete, 3 go back
    TextWindow = 6,         // answers -1 ("Devam")
};

struct MessageRequest {
    MessageKind kind = MessageKind::Warning;
    QString text;
    int helpCode = 0;
    std::array<bool, 3> buttonVisible{true, true, true};
    std::array<QString, 3> buttonCaption;
    int defaultButton = 1;
};

// An error or warning with the one button "Tamam".
MessageRequest noticeRequest(MessageKind kind, const QString& text, int helpCode);

// Stands in front of the message windows: while one is installed, requests go to it instead of
// a window. Tests install a scripted sink that states the answers and records what was shown.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual int show(const MessageRequest& request) = 0;
};

MessageSink* messageSink();
// Returns the sink that was installed before; nullptr restores the windows.
MessageSink* setMessageSink(MessageSink* sink);

// The message windows themselves, installed once by the program (and by GUI tests). Services
// know only this interface; the windows live in a widget library above them.
void setMessageWindows(MessageSink* windows);

// Shows the request on the installed sink, else on the message windows. With neither (a
// program without a user interface) it is a programming error: nothing may answer for a person.
int deliverMessage(const MessageRequest& request);

} // namespace ormo::ui
