#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace ormo::db {

class Connection;

// What a user is told when another user has held what a save needs through every attempt.
QString anotherUserSavingMessage();

// Runs one save of several rows as one transaction on the connection. When the engine refuses
// it for another user's lock (busy, lock wait, deadlock) the transaction is rolled back and the
// whole attempt runs again, a few times with a short random pause; so an attempt reads
// everything it needs itself and changes nothing outside the database until it returns. Only
// then is the user asked (BusyText, else the general text) whether to try again; giving up
// throws a DbError with nothing written. A connection the server dropped is opened again and
// reported with the save rolled back. Inside a transaction already open the attempt joins it
// and the outer save retries as a whole.
void runSave(Connection& connection, const std::function<void()>& attempt,
             const QString& busyText = {});

// The same for an attempt with a result: the result of the attempt that was committed.
template <class Attempt>
auto inSave(Connection& connection, Attempt&& attempt, const QString& busyText = {}) {
    using Result = std::invoke_result_t<Attempt&>;
    if constexpr (std::is_void_v<Result>) {
        runSave(connection, std::function<void()>(attempt), busyText);
    } else {
        std::optional<Result> result;
        runSave(
            connection, [&] { result.emplace(attempt()); }, busyText);
        return std::move(*result);
    }
}

// For a save that fills in its record as it goes (new keys, links): each attempt works on a
// fresh copy of Record, and the copy of the committed attempt is handed back.
template <class Record, class Body>
void saveOnCopy(Connection& connection, Record& record, Body&& body, const QString& busyText = {}) {
    record = inSave(
        connection,
        [&] {
            Record copy = record;
            body(copy);
            return copy;
        },
        busyText);
}

} // namespace ormo::db
