#include "platform/db/transaction.h"

#include "platform/db/connection.h"

namespace ormo::db {

Transaction::Transaction(Connection& connection) : connection_(connection) {
    connection_.beginTransaction();
}

Transaction::Transaction(Connection& connection, WorkOnly) : connection_(connection) {
    connection_.beginWorkTransaction();
}

Transaction::~Transaction() {
    if (done_)
        return;
    try {
        connection_.rollbackTransaction();
    } catch (...) {
        // A failed rollback leaves the engine to discard the transaction on disconnect.
    }
}

void Transaction::commit() {
    done_ = true;
    connection_.commitTransaction();
}

WorkWritesOnly::WorkWritesOnly(Connection& connection)
    : connection_(connection), was_(connection.writesWorkOnly()) {
    connection_.setWritesWorkOnly(true);
}

WorkWritesOnly::~WorkWritesOnly() {
    connection_.setWritesWorkOnly(was_);
}

SnapshotRead::SnapshotRead(Connection& connection)
    : connection_(connection), open_(connection.beginSnapshotRead()) {}

SnapshotRead::~SnapshotRead() {
    try {
        end();
    } catch (...) {
        // Only reads were made: the engine lets the transaction go with the connection.
    }
}

void SnapshotRead::end() {
    if (!open_)
        return;
    open_ = false;
    connection_.endSnapshotRead();
}

} // namespace ormo::db
