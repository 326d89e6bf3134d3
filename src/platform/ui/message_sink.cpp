/*
 * Keeps one sink pointer for the whole program, null until set; setting returns the previous one
 * for restoring.
 */
#include "platform/ui/message_sink.h"

namespace ormo::ui {

namespace {
MessageSink* g_sink = nullptr;
}

MessageSink* messageSink() {
    return g_sink;
}

MessageSink* setMessageSink(MessageSink* sink) {
    MessageSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

} // namespace ormo::ui
