/*
 * Counts a list, or finds a row's place in it, on a pooled thread over a second connection. The
 * constructor queues a job that connects, copies the list, runs the work and stores the outcome in
 * a shared State. It then posts deliver() to the application's thread, unless finish() waits and
 * delivers first or cancel() drops the callback. BackgroundCount discards its ListCopyWork at
 * once, as the job's own reference keeps State alive.
 */
#include "platform/db/background_count.h"

#include "platform/db/background_work.h"
#include "platform/db/connection.h"
#include "platform/db/count_in_parts.h"
#include "platform/db/dialect.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace ormo::db {

bool reachableFromAnotherConnection(const QString& sqlitePath) {
    // ":memory:" fails on its leading colon; the URI form "file::memory:?cache=shared" does not
    // begin with one, so it needs its own prefix test.
    return !sqlitePath.isEmpty() && !sqlitePath.startsWith(u':') &&
           !sqlitePath.startsWith(QStringLiteral("file::memory:"));
}

bool reachableFromAnotherConnection(const ConnectionTarget& target) {
    return target.backend == Backend::MariaDb ||
           (target.backend == Backend::Sqlite && reachableFromAnotherConnection(target.path));
}

bool BackgroundCount::possible(const Connection& connection) {
    // A second connection cannot see uncommitted rows. Snapshot and shared reads leave the depth
    // at 0, so the engine's flag is tested too.
    return connection.transactionDepth() == 0 && !connection.inEngineTransaction() &&
           reachableFromAnotherConnection(connection.target());
}

struct ListCopyWork::State {
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;  // the work has ended (on its thread)
    bool delivered = false; // on the context's thread: done has run, or was cancelled
    std::unique_ptr<ListQuery> copy;
    QString error;
    QPointer<QObject> context;
    Done done;

    // On the context's thread, once the work has ended.
    void deliver() {
        // Read without the mutex, so finish(), cancel() and pending() belong on the thread that
        // runs the queued delivery.
        if (delivered)
            return;
        // Set before the callback runs, so a callback that calls finish() again does not run
        // twice.
        delivered = true;
        Done d = std::move(done);
        if (context && d)
            d(std::move(copy), error);
    }
};

ListCopyWork::ListCopyWork(const ListQuery& list, QObject* context, Work work, Done done)
    : state_(std::make_shared<State>()) {
    state_->context = context;
    state_->done = std::move(done);
    // Everything taken from the list is read here, on the caller's thread; the job never touches
    // the list itself.
    QThreadPool::globalInstance()->start([state = state_, target = list.connection().target(),
                                          workTarget = list.connection().workTarget(),
                                          copier = list.copier(), work = std::move(work)] {
        std::unique_ptr<ListQuery> copy;
        QString error;
        try {
            Connection c(QStringLiteral("count"));
            if (connectLike(c, target, workTarget, &error)) {
                copy = copier(c);
                work(*copy);
            }
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
            // A copy whose work failed halfway is dropped, so the callback gets null with the
            // error.
            copy.reset();
        }
        if (!error.isEmpty())
            qWarning("%s", qPrintable(error));
        {
            const std::lock_guard lock(state->mutex);
            state->copy = std::move(copy);
            state->error = error;
            state->finished = true;
        }
        state->ended.notify_all();
        // The copy's connection is gone: only what it read is read from here on, until the
        // context's thread gives it its own. A program that is ending takes nothing.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [state] { state->deliver(); }, Qt::QueuedConnection);
    });
}

void ListCopyWork::finish() {
    const std::shared_ptr<State> state = state_; // done may end this object
    {
        std::unique_lock lock(state->mutex);
        state->ended.wait(lock, [&state] { return state->finished; });
    }
    state->deliver();
}

void ListCopyWork::cancel() {
    // The job still runs to its end and fills State, but its queued delivery returns at once.
    state_->delivered = true;
    state_->done = {};
}

bool ListCopyWork::pending() const {
    return !state_->delivered;
}

void BackgroundCount::start(const ListQuery& list, QObject* context, Done done) {
    // A grouped order's count kept from another order is not counted again for its directory.
    ListCopyWork(
        list, context,
        [known = list.knownCount()](ListQuery& copy) {
            // A known count of 500 is taken over as it stands, and countWhole() still follows; a
            // negative one means unknown.
            if (known >= 0)
                copy.takeCount(known);
            else if (copy.connection().dialect().countsFasterInParts() && countInParts(copy))
                return;
            copy.countWhole();
        },
        [done = std::move(done)](std::unique_ptr<ListQuery> copy, const QString&) {
            done(std::shared_ptr<const ListQuery>(std::move(copy)));
        });
}

void BackgroundCount::startPlace(const ListQuery& list, QObject* context, PlaceDone done) {
    auto place = std::make_shared<int>(-1);
    ListCopyWork(
        list, context,
        [place, found = list.lastFound(), total = list.knownCount()](ListQuery& copy) {
            *place = copy.placeBefore(found, total);
        },
        [place, done = std::move(done)](std::unique_ptr<ListQuery> copy, const QString&) {
            // A null copy means failure, whatever the shared place holds.
            done(copy ? *place : -1);
        });
}

} // namespace ormo::db
