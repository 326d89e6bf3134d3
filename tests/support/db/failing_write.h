#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// While it lives, every `event` (INSERT, UPDATE or DELETE) on `table` fails with an engine
// error ("deneme hatasi"), only where `when` holds when it is given (a condition on NEW or OLD):
// the way a save test makes one step of a save fail and checks that nothing of it stays.
// `inWork`: the table is one of the connection's work database.
class FailingWrite {
public:
    FailingWrite(ormo::db::Connection& connection, const QString& table, const QString& event,
                 const QString& when = {}, bool inWork = false);
    ~FailingWrite();
    FailingWrite(const FailingWrite&) = delete;
    FailingWrite& operator=(const FailingWrite&) = delete;

private:
    ormo::db::Connection& connection_;
    QString trigger_;
};
