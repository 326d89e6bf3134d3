/*
 * Defers an action until a zero-interval timer, polling on each pass, first fires inside a running
 * event loop.
 */
#include "support/event_loop.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

bool eventLoopRunning() {
    return QThread::currentThread()->loopLevel() > 0;
}

void whenLoopRuns(std::function<void()> action) {
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (!eventLoopRunning())
            return;
        // Stopped before the action, which may run a nested loop where the timer would fire again.
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start();
}
