/*
 * Holds two process-wide pointers and routes each request to the installed sink first, then to the
 * message windows, and throws when neither is set. The pointers are borrowed: nothing here deletes
 * what they point to.
 */
#include "platform/messages/message_sink.h"

namespace ormo::ui {

namespace {
MessageSink* g_sink = nullptr;
MessageSink* g_windows = nullptr;
} // namespace

MessageRequest noticeRequest(MessageKind kind, const QString& text, int helpCode) {
    MessageRequest request;
    request.kind = kind;
    request.text = text;
    request.helpCode = helpCode;
    request.buttonVisible = {true, false, false};
    request.buttonCaption = {QStringLiteral("Tamam"), QString(), QString()};
    return request;
}

MessageSink* messageSink() {
    return g_sink;
}

MessageSink* setMessageSink(MessageSink* sink) {
    // Handing the earlier sink back lets a caller restore it when its own is done.
    MessageSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

void setMessageWindows(MessageSink* windows) {
    g_windows = windows;
}

int deliverMessage(const MessageRequest& request) {
    if (g_sink)
        return g_sink->show(request);
    if (g_windows)
        return g_windows->show(request);
    throw std::logic_error("no message sink: " + request.text.toStdString());
}

} // namespace ormo::ui
