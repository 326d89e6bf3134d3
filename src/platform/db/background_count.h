#pragma once

#include "platform/db/list_query.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QObject;

namespace ormo::db {

class Connection;
struct ConnectionTarget;

// Whether a second connection opened on this file (SQLite) reaches the same database: not one in
// memory, which is the opening connection's alone.
bool reachableFromAnotherConnection(const QString& sqlitePath);
// Whether a connection of its own reaches the company `target` names: a server's, or a file.
bool reachableFromAnotherConnection(const ConnectionTarget& target);

// Work over a copy of a list (ListQuery::copier()) on a connection of its own to the same company,
// on a pooled thread, while the window goes on: its `done` runs later on the thread of the context,
// while it lives, with the copy the work read (its connection gone: ListQuery::moveTo() gives it
// the caller's), or with no copy and the error the work ended on. The caller may wait for the work
// instead (finish) or leave it (cancel).
class ListCopyWork {
public:
    using Work = std::function<void(ListQuery& copy)>;
    using Done = std::function<void(std::unique_ptr<ListQuery> copy, const QString& error)>;

    ListCopyWork(const ListQuery& list, QObject* context, Work work, Done done);
    // Waits until the work is done and runs its `done` here and now, unless it has run already.
    void finish();
    // Its `done` never runs; the work ends on its own.
    void cancel();
    // Whether `done` has neither run nor been cancelled.
    bool pending() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// A list's count, or the place of a row in it, that may take long runs on a thread of its own,
// over a second connection to the same company, while the window goes on: it sees what the window's
// connection sees when the data it reads is committed (a database in a file or on a server, the
// connection outside a transaction).
class BackgroundCount {
public:
    // Whether a second connection reads what this one reads now.
    static bool possible(const Connection& connection);
    // Counts a copy of the list (with the directory of its groups); `done` runs later on the
    // thread of `context`, while it lives, with the counted copy, or null when the count failed.
    using Done = std::function<void(std::shared_ptr<const ListQuery>)>;
    static void start(const ListQuery& list, QObject* context, Done done);
    // Counts the place of the list's row last found (its estimate lastFound()); `done` runs
    // as above with the place, or -1 when the count failed.
    using PlaceDone = std::function<void(int place)>;
    static void startPlace(const ListQuery& list, QObject* context, PlaceDone done);
};

} // namespace ormo::db
