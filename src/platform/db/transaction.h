#pragma once

namespace ormo::db {

class Connection;

// All-or-nothing guard over one connection. A guard opened while another is open on the same
// connection joins it: its commit is the outer commit's business, and its failure makes the
// outer commit roll back. Leaving the scope without commit() rolls back.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    // One that writes the work database alone (Connection::beginWorkTransaction).
    struct WorkOnly {};
    Transaction(Connection& connection, WorkOnly);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
    bool done_ = false;
};

// Within its scope the connection's writes are the work database's alone (a report's build):
// every transaction begun on it meanwhile, a save's guard and retry included, is a work
// transaction (Connection::beginWorkTransaction). On SQLite a save's transaction holds the
// company's write lock from its start, so a build begun as one kept every other user's saves
// and builds waiting on it. Nested scopes restore what they found.
class WorkWritesOnly {
public:
    explicit WorkWritesOnly(Connection& connection);
    ~WorkWritesOnly();
    WorkWritesOnly(const WorkWritesOnly&) = delete;
    WorkWritesOnly& operator=(const WorkWritesOnly&) = delete;

private:
    Connection& connection_;
    bool was_;
};

// The reads of a connection from its making to end() as of one moment, where the connection is
// outside a transaction (inside one, they read as it does). The connection counts it as the
// engine's transaction while it is open; leaving the scope ends it.
class SnapshotRead {
public:
    explicit SnapshotRead(Connection& connection);
    ~SnapshotRead();
    SnapshotRead(const SnapshotRead&) = delete;
    SnapshotRead& operator=(const SnapshotRead&) = delete;

    void end();

private:
    Connection& connection_;
    bool open_ = false;
};

} // namespace ormo::db
