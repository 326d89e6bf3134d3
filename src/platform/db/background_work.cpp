#include "platform/db/background_work.h"

#include "platform/db/background_count.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <exception>

namespace ormo::db {

namespace {
// The steps of about this long are committed together: each commit writes again every page the
// steps touched (a work table's indexes take rows all over), and the window sees what was
// written as often.
constexpr qint64 kCommitAfterMs = 1000;
} // namespace

bool connectLike(Connection& connection, const ConnectionTarget& target, const QString& workTarget,
                 QString* error) {
    connection.setTarget(target);
    if (!connection.connect(error))
        return false;
    if (!workTarget.isEmpty())
        connection.attachWork(workTarget);
    return true;
}

struct BackgroundWork::State {
    std::atomic<bool> stopped{false};
    QString error;          // written on the work's thread before it ends
    bool delivered = false; // on the context's thread: done has run
    Done done;
};

BackgroundWork::BackgroundWork() = default;

BackgroundWork::~BackgroundWork() {
    stop();
}

bool BackgroundWork::possible(const Connection& connection) {
    if (!BackgroundCount::possible(connection))
        return false;
    // A server's work schema, or no work database, is reached as the company is.
    const QString& work = connection.workTarget();
    return connection.target().backend != Backend::Sqlite || work.isEmpty() ||
           reachableFromAnotherConnection(work);
}

void BackgroundWork::start(const Connection& like, Step step, QObject* context, Done done) {
    stop();
    auto state = std::make_shared<State>();
    state->done = std::move(done);
    state_ = state;
    thread_ = std::thread([state, target = like.target(), workTarget = like.workTarget(),
                           step = std::move(step), guard = QPointer<QObject>(context)] {
        try {
            Connection c(QStringLiteral("work"));
            QString error;
            if (connectLike(c, target, workTarget, &error)) {
                for (bool finished = false; !finished && !state->stopped;) {
                    Transaction t(c, Transaction::WorkOnly{});
                    QElapsedTimer since;
                    since.start();
                    while (!state->stopped && !(finished = step(c)) &&
                           since.elapsed() < kCommitAfterMs) {
                    }
                    // Stopped: what this transaction wrote goes with it.
                    if (!state->stopped)
                        t.commit();
                }
            } else {
                state->error = error;
            }
        } catch (const std::exception& e) {
            state->error = QString::fromUtf8(e.what());
        }
        QCoreApplication* app = QCoreApplication::instance();
        if (state->stopped || !app)
            return;
        QMetaObject::invokeMethod(
            app,
            [state, guard] {
                if (guard && !state->stopped && !state->delivered) {
                    state->delivered = true;
                    state->done(state->error);
                }
            },
            Qt::QueuedConnection);
    });
}

bool BackgroundWork::running() const {
    return state_ && !state_->stopped && !state_->delivered;
}

void BackgroundWork::stop() {
    if (state_)
        state_->stopped = true;
    if (thread_.joinable())
        thread_.join();
}

void BackgroundWork::finish() {
    if (thread_.joinable())
        thread_.join();
    if (!running())
        return;
    state_->delivered = true;
    state_->done(state_->error);
}

} // namespace ormo::db
