#include "platform/db/background_work.h"

#include "platform/db/background_count.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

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

void onConnectionsOfTheirOwn(const QString& name, const ConnectionTarget& target,
                             const QString& workTarget, int from, int to,
                             const std::function<void(int, Connection&)>& work,
                             const std::function<void()>& here,
                             const std::function<void(const QString&, const QVariantMap&)>& watch) {
    std::vector<std::exception_ptr> failures(static_cast<size_t>(std::max(to - from, 0)));
    std::vector<std::thread> threads;
    for (int i = from; i < to; ++i)
        threads.emplace_back([&, i] {
            try {
                Connection c(name);
                if (watch)
                    c.setStatementWatch(watch);
                QString failure;
                if (!connectLike(c, target, workTarget, &failure))
                    throw DbError(failure);
                work(i, c);
            } catch (...) {
                failures[static_cast<size_t>(i - from)] = std::current_exception();
            }
        });
    std::exception_ptr own;
    try {
        if (here)
            here();
    } catch (...) {
        own = std::current_exception();
    }
    for (std::thread& t : threads)
        t.join();
    if (own)
        std::rethrow_exception(own);
    for (const std::exception_ptr& f : failures)
        if (f)
            std::rethrow_exception(f);
}

struct BackgroundWork::State {
    std::atomic<bool> stopped{false};
    QString error;          // written on the work's thread before it ends
    bool delivered = false; // on the context's thread: done has run
    Done done;
    // The steps asked for, and whether the work still takes them.
    struct Asked {
        std::function<void(Connection&)> step;
        std::function<void()> heard;
    };
    std::mutex mutex;
    std::vector<Asked> asked;
    bool closed = false;

    // Runs the first step asked for, if any, and keeps what is to be heard of it once the
    // transaction commits; false when none was waiting.
    bool runAsked(Connection& c, std::vector<std::function<void()>>& heard) {
        Asked next;
        {
            const std::lock_guard lock(mutex);
            if (asked.empty())
                return false;
            next = std::move(asked.front());
            asked.erase(asked.begin());
        }
        next.step(c);
        heard.push_back(std::move(next.heard));
        return true;
    }

    // A read ends on a pooled thread, which finish() waits for here.
    bool reading = false;
    bool readEnded = false;
    std::condition_variable readEnd;

    // Runs the action on the thread of the context, unless the work was stopped meanwhile or the
    // context is gone.
    static void post(const std::shared_ptr<State>& state, const QPointer<QObject>& guard,
                     std::function<void()> action) {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [state, guard, action = std::move(action)] {
                    if (guard && !state->stopped)
                        action();
                },
                Qt::QueuedConnection);
    }
    // The end of the work, with its error, heard on the thread of the context.
    static void postEnd(const std::shared_ptr<State>& state, const QPointer<QObject>& guard) {
        if (state->stopped)
            return;
        post(state, guard, [state] {
            if (!state->delivered) {
                state->delivered = true;
                state->done(state->error);
            }
        });
    }
    // Connects as `target` and `workTarget` name (watched by `watch`) and runs `work` over the
    // connection; a failure to connect, or an error thrown by the work, is the work's error.
    void overConnection(const QString& name, const ConnectionTarget& target,
                        const QString& workTarget, const Connection::StatementWatch& watch,
                        const std::function<void(Connection&)>& work) {
        try {
            Connection c(name);
            c.setStatementWatch(watch);
            QString failure;
            if (connectLike(c, target, workTarget, &failure))
                work(c);
            else
                error = failure;
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    }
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

void BackgroundWork::start(const Connection& like, Step step, QObject* context, Done done,
                           Before before) {
    stop();
    auto state = std::make_shared<State>();
    state->done = std::move(done);
    state_ = state;
    thread_ = std::thread([state, target = like.target(), workTarget = like.workTarget(),
                           watch = like.statementWatch(), step = std::move(step),
                           before = std::move(before), guard = QPointer<QObject>(context)] {
        state->overConnection(
            QStringLiteral("work"), target, workTarget, watch, [&](Connection& c) {
                const WorkWritesOnly workOnly(c);
                if (before && !state->stopped)
                    before(c);
                for (bool finished = false; !finished && !state->stopped;) {
                    Transaction t(c, Transaction::WorkOnly{});
                    std::vector<std::function<void()>> heard;
                    QElapsedTimer since;
                    since.start();
                    // A step asked for is heard as soon as it is committed.
                    while (!state->stopped && !state->runAsked(c, heard) && !(finished = step(c)) &&
                           since.elapsed() < kCommitAfterMs) {
                    }
                    if (finished) {
                        // Asked for while the last step ran: done before the end is heard.
                        {
                            const std::lock_guard lock(state->mutex);
                            state->closed = true;
                        }
                        while (!state->stopped && state->runAsked(c, heard)) {
                        }
                    }
                    // Stopped, the steps run stay written, unheard: each is whole, and taking
                    // back a second's rows held the window that stopped them (a new build of
                    // the same work table, which empties it again) a fifth of a second on the
                    // server.
                    t.commit();
                    if (!state->stopped)
                        for (std::function<void()>& h : heard)
                            State::post(state, guard, std::move(h));
                }
            });
        {
            // What was asked for and not done is not heard: the end (or its error) is.
            const std::lock_guard lock(state->mutex);
            state->closed = true;
            state->asked.clear();
        }
        State::postEnd(state, guard);
    });
}

void BackgroundWork::startReading(const Connection& like, Read read, QObject* context, Done done) {
    stop();
    auto state = std::make_shared<State>();
    state->done = std::move(done);
    state->reading = true;
    state->closed = true; // a read is asked for nothing
    state_ = state;
    QThreadPool::globalInstance()->start([state, target = like.target(),
                                          workTarget = like.workTarget(),
                                          watch = like.statementWatch(), read = std::move(read),
                                          guard = QPointer<QObject>(context)] {
        state->overConnection(QStringLiteral("read"), target, workTarget, watch,
                              [&](Connection& c) {
                                  if (!state->stopped)
                                      read(c);
                              });
        {
            const std::lock_guard lock(state->mutex);
            state->readEnded = true;
        }
        state->readEnd.notify_all();
        State::postEnd(state, guard);
    });
}

bool BackgroundWork::ask(std::function<void(Connection&)> step, std::function<void()> heard) {
    if (!running())
        return false;
    const std::lock_guard lock(state_->mutex);
    if (state_->closed)
        return false;
    state_->asked.push_back({std::move(step), std::move(heard)});
    return true;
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
    if (state_ && state_->reading) {
        std::unique_lock lock(state_->mutex);
        state_->readEnd.wait(lock, [this] { return state_->readEnded; });
    }
    if (!running())
        return;
    state_->delivered = true;
    state_->done(state_->error);
}

} // namespace ormo::db
