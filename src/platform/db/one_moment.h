#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <vector>

namespace ormo::db {

class Connection;

// Holds every writer's commit to `tables` of the company `like` reads (a work table needs none)
// over a connection of its own while `during` runs, and lets go once it has: the reads other
// connections open meanwhile (Connection::beginSharedRead) read one moment. False, `during` not
// run, where the hold cannot be had at once: a writer mid-save keeps the file's lock past a short
// wait, or the server a table's.
bool whileCommitsHeld(const Connection& like, const QStringList& tables,
                      const std::function<void()>& during);

// Runs work(i, connection) for each i from 0 up to `parts` at once, each on a thread and a
// connection of its own to the company `like` reads (no work database), every one reading the
// company as of one moment: a sum of one table agrees with every other's. Returns once all are
// done. False, no work run, where no other connection reaches the company (a database in memory),
// a connection is refused or the moment cannot be had at once (whileCommitsHeld): the caller
// reads otherwise. The first failure of a part is raised then. `inTheMoment`, where given, runs
// on the caller's thread once every part has opened its read, before commits are let go: a read
// there opens the caller's own transaction in the same moment, where that reads as of its first
// read (a transaction on SQLite, a snapshot read on the server) and has read nothing yet. What
// it raises is raised, no work run.
bool inOneMoment(const Connection& like, const QStringList& tables, int parts,
                 const std::function<void(int, Connection&)>& work,
                 const std::function<void()>& inTheMoment = {});

// A piece of work over a connection (reads only, as of the moment the connection reads).
using MomentWork = std::function<void(Connection&)>;

// Runs each piece of work once, several at once: up to `connections` connections of their own to
// the company `like` reads, every one reading it as of one moment (inOneMoment over `tables`),
// each taking the next piece as it is free, so that pieces of unequal lengths share them out
// evenly (the longest named first). Returns once all are done. False, none run, where the moment
// cannot be had (inOneMoment). The first failure of a piece is raised then. `inTheMoment` as
// inOneMoment runs it.
bool eachInOneMoment(const Connection& like, const QStringList& tables, int connections,
                     const std::vector<MomentWork>& work,
                     const std::function<void()>& inTheMoment = {});

// Each piece of work, in the order given: several at once in one moment (eachInOneMoment over a
// few connections, `tables` every table they read); one, or where that cannot be, one after
// another over `c`: as its transaction reads where it is in one, else in one moment of its own.
// Side by side they read the company as committed, never what a transaction of `c` wrote and has
// not committed (the moment is not had while it holds such a write). Raises what a piece raised.
void runEach(Connection& c, const std::vector<MomentWork>& work, const QStringList& tables);

// A statement with its values bound by name, and its rows, each its values in the statement's
// order.
struct MomentStatement {
    QString sql;
    QVariantMap values;
};
std::vector<QVariantList> rowsOf(Connection& c, const MomentStatement& statement);

// The rows of each statement, in the statements' order, read as runEach runs its work. Raises a
// DbError where one failed.
std::vector<std::vector<QVariantList>>
readEach(Connection& c, const std::vector<MomentStatement>& statements, const QStringList& tables);

} // namespace ormo::db
