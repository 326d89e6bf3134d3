#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>

class QObject;

namespace ormo::db {

class Connection;
struct ConnectionTarget;

// Opens `connection` on the target with the work database attached as another connection has
// it: a connection of its own for work on another thread. False, with the reason, when it cannot.
bool connectLike(Connection& connection, const ConnectionTarget& target, const QString& workTarget,
                 QString* error);

// Runs work(i, connection) for each i from `from` up to `to` at once, each on a thread and a
// connection of its own opened like connectLike (named `name`, watched by `watch` where given),
// while `here` runs on the caller's thread; returns once all are done. The first failure of a
// part (its connection refused, or what it raised) is raised then, after `here`'s own.
void onConnectionsOfTheirOwn(
    const QString& name, const ConnectionTarget& target, const QString& workTarget, int from,
    int to, const std::function<void(int, Connection&)>& work,
    const std::function<void()>& here = {},
    const std::function<void(const QString&, const QVariantMap&)>& watch = {});

// Work done in steps on a thread and a connection of its own while the window goes on, such as
// the rest of a work table written while the window lists the rows already in it. The steps
// write the work database alone, in transactions of about a second's steps each: the window's
// connection sees their rows as each commits; stopped, what the steps run wrote stays.
// A read (startReading) writes nothing: stopped, it is left to end on its own, not waited for.
class BackgroundWork {
public:
    // Runs the steps, one after another, until one returns true (the work is done).
    using Step = std::function<bool(Connection&)>;
    // Runs on the thread of the context once the work is done: with an empty text, or with the
    // error it ended on.
    using Done = std::function<void(const QString& error)>;
    // Runs once over the work's connection before the first step, outside any transaction:
    // what a transaction must not hold, such as a work table emptied at once (the server's
    // TRUNCATE commits the transaction it is in; inside one, a table is emptied row by row).
    using Before = std::function<void(Connection&)>;

    BackgroundWork();
    ~BackgroundWork(); // stops the work
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Whether work over this connection can run beside it: what a second connection reads is
    // what this one reads, and its work database lives where another connection reaches it.
    static bool possible(const Connection& connection);
    // Stops any work still running, then starts `step` over a connection like `like`; `done`
    // runs later on the thread of `context`, while it lives. The statement watch `like` has
    // sees the work's statements too, on the work's thread (while the caller waits for them).
    // `before`, when given, runs first; an error in it ends the work as a step's would.
    void start(const Connection& like, Step step, QObject* context, Done done, Before before = {});
    // Reads what a window shows beside its rows, such as a cash box's totals.
    using Read = std::function<void(Connection&)>;
    // Stops any work still running, then runs `read` once over a connection like `like` on a
    // pooled thread, outside any transaction; `done` runs as start()'s does. Stopped (by stop(),
    // a new start or the end of this object) a read is not waited for, since it has nothing to
    // take back: a window closed mid-read closes at once, the read ends on its own and its `done`
    // never runs. So `read` holds nothing of the caller's that may go before it ends.
    void startReading(const Connection& like, Read read, QObject* context, Done done);
    // What a window shows beside its rows, read as startReading() reads it where work can run
    // beside `like`, else here and now: `shown` gets what `read` returned, on the thread of the
    // context; `failed` the error a read off the thread ended on (here and now, a read's error is
    // the caller's, as any statement's).
    template <class Reading, class Shown>
    void readThenShow(Connection& like, Reading read, QObject* context, Shown shown, Done failed) {
        using Value = std::invoke_result_t<Reading&, Connection&>;
        if (!possible(like)) {
            shown(read(like));
            return;
        }
        auto held = std::make_shared<Value>();
        startReading(
            like, [read = std::move(read), held](Connection& c) { *held = read(c); }, context,
            [held, shown = std::move(shown), failed = std::move(failed)](const QString& error) {
                if (!error.isEmpty())
                    failed(error);
                else
                    shown(std::move(*held));
            });
    }
    // Runs `step` once on the work's thread before the work's next step of its own (a user's
    // request that needs the work's connection, such as an index over the rows written so far),
    // commits at once what the work wrote, and then runs `heard` on the thread of the context,
    // while it lives. False where the work has ended or is ending: the caller does it otherwise.
    bool ask(std::function<void(Connection&)> step, std::function<void()> heard);
    // Whether work started has not yet come to its `done` nor been stopped.
    bool running() const;
    // Asks the work to end after the step it is in and waits for it (a read: leaves it to end on
    // its own): its `done` never runs.
    void stop();
    // Waits until the work is done and runs its `done` here and now.
    void finish();

private:
    struct State;
    std::shared_ptr<State> state_;
    std::thread thread_;
};

} // namespace ormo::db
