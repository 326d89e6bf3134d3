#include "platform/db/one_moment.h"

#include "platform/db/background_count.h"
#include "platform/db/background_work.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace ormo::db {

namespace {

// How long the hold waits for a writer's lock on a file before the caller reads otherwise (a
// server's lock is had at once or not at all).
constexpr int kHoldWaitMs = 200;
// How long the parts may take to connect and open their reads.
constexpr auto kSetUp = std::chrono::seconds(20);
// The most connections that read statements side by side.
constexpr int kReaders = 4;

} // namespace

bool whileCommitsHeld(const Connection& like, const QStringList& tables,
                      const std::function<void()>& during) {
    QStringList company;
    for (const QString& t : tables)
        if (!t.contains(u'.')) // the work database's tables are the seat's own
            company << t;
    const QStringList hold = like.dialect().holdCommits(company);
    if (hold.isEmpty()) {
        during();
        return true;
    }
    Connection holder(QStringLiteral("an tutucu"));
    ConnectionTarget target = like.target();
    target.busyTimeoutMs = kHoldWaitMs;
    QString text;
    if (!connectLike(holder, target, {}, &text))
        return false;
    try {
        for (const QString& statement : hold)
            holder.exec(statement);
    } catch (const DbError&) {
        return false; // a writer mid-save
    }
    const auto release = [&] {
        try {
            holder.exec(like.dialect().releaseCommits());
        } catch (const DbError&) {
            // The hold goes with its connection, closed below.
        }
        holder.disconnect();
    };
    try {
        during();
    } catch (...) {
        release();
        throw;
    }
    release();
    return true;
}

bool inOneMoment(const Connection& like, const QStringList& tables, int parts,
                 const std::function<void(int, Connection&)>& work,
                 const std::function<void()>& inTheMoment) {
    if (parts <= 0 || !reachableFromAnotherConnection(like.target()))
        return false;
    struct {
        std::mutex m;
        std::condition_variable changed;
        int connected = 0;
        int opened = 0;
        bool go = false;       // the hold is had: the parts open their reads
        bool released = false; // every part opened its read in the moment: the work runs
        bool stop = false;     // no moment: the parts end without work
        bool refused = false;  // a part's connection or read could not be had
    } s;
    const ConnectionTarget target = like.target();
    std::vector<std::exception_ptr> failures(static_cast<size_t>(parts));
    const auto arrive = [&](int& count, const bool& next) {
        std::unique_lock l(s.m);
        ++count;
        s.changed.notify_all();
        s.changed.wait(l, [&] { return next || s.stop; });
        return !s.stop;
    };
    const auto refuse = [&] {
        std::lock_guard l(s.m);
        s.refused = true;
        s.changed.notify_all();
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(parts));
    for (int i = 0; i < parts; ++i)
        threads.emplace_back([&, i] {
            Connection c(QStringLiteral("an"));
            c.setStatementWatch(like.statementWatch());
            QString text;
            if (!connectLike(c, target, {}, &text)) {
                refuse();
                return;
            }
            if (!arrive(s.connected, s.go))
                return;
            try {
                c.beginSharedRead();
            } catch (const DbError&) {
                refuse();
                return;
            }
            if (arrive(s.opened, s.released)) {
                try {
                    work(i, c);
                } catch (...) {
                    failures[static_cast<size_t>(i)] = std::current_exception();
                }
            }
            try {
                c.endSharedRead();
            } catch (const DbError&) {
                // Only reads were made: the engine lets them go with the connection.
            }
        });
    const auto ready = [&](const int& count) {
        std::unique_lock l(s.m);
        return s.changed.wait_for(l, kSetUp, [&] { return s.refused || count == parts; }) &&
               !s.refused;
    };
    bool opened = false;
    std::exception_ptr ownFailure; // of inTheMoment: the parts end without work
    if (ready(s.connected))
        whileCommitsHeld(like, tables, [&] {
            {
                std::lock_guard l(s.m);
                s.go = true;
                s.changed.notify_all();
            }
            opened = ready(s.opened);
            if (opened && inTheMoment)
                try {
                    inTheMoment();
                } catch (...) {
                    ownFailure = std::current_exception();
                    opened = false;
                }
        });
    {
        std::lock_guard l(s.m);
        (opened ? s.released : s.stop) = true;
        s.changed.notify_all();
    }
    for (std::thread& t : threads)
        t.join();
    if (ownFailure)
        std::rethrow_exception(ownFailure);
    if (!opened)
        return false;
    for (const std::exception_ptr& f : failures)
        if (f)
            std::rethrow_exception(f);
    return true;
}

std::vector<QVariantList> rowsOf(Connection& c, const MomentStatement& statement) {
    Query q(c, statement.sql);
    for (auto i = statement.values.cbegin(); i != statement.values.cend(); ++i)
        q.bind(i.key(), i.value());
    q.setReadStraightThrough(true);
    std::vector<QVariantList> rows;
    for (q.open(); !q.eof(); q.next())
        rows.push_back(q.rowValues());
    return rows;
}

bool eachInOneMoment(const Connection& like, const QStringList& tables, int connections,
                     const std::vector<MomentWork>& work,
                     const std::function<void()>& inTheMoment) {
    const int n = static_cast<int>(work.size());
    std::atomic<int> next{0};
    return inOneMoment(
        like, tables, std::min(connections, n),
        [&](int, Connection& on) {
            for (int i = next++; i < n; i = next++)
                work[static_cast<size_t>(i)](on);
        },
        inTheMoment);
}

void runEach(Connection& c, const std::vector<MomentWork>& work, const QStringList& tables) {
    const int n = static_cast<int>(work.size());
    const int readers =
        std::min({kReaders, n, static_cast<int>(std::thread::hardware_concurrency())});
    if (readers >= 2 && eachInOneMoment(c, tables, readers, work))
        return;
    // Outside a transaction, the pieces one after another read one moment of their own.
    const bool ownRead = n >= 2 && c.transactionDepth() == 0 && !c.inEngineTransaction();
    if (ownRead)
        c.beginSharedRead();
    try {
        for (const MomentWork& w : work)
            w(c);
    } catch (...) {
        if (ownRead)
            try {
                c.endSharedRead();
            } catch (const DbError&) {
                // Only reads were made: the engine lets them go with the connection.
            }
        throw;
    }
    if (ownRead)
        c.endSharedRead();
}

std::vector<std::vector<QVariantList>>
readEach(Connection& c, const std::vector<MomentStatement>& statements, const QStringList& tables) {
    std::vector<std::vector<QVariantList>> rows(statements.size());
    std::vector<MomentWork> work;
    work.reserve(statements.size());
    for (size_t i = 0; i < statements.size(); ++i)
        work.push_back([&, i](Connection& on) { rows[i] = rowsOf(on, statements[i]); });
    runEach(c, work, tables);
    return rows;
}

} // namespace ormo::db
