#pragma once

#include <QString>
#include <functional>

namespace ormo::db {

// What stands in the way of using a database file, found before the program connects to it,
// so that each case gets its own message instead of the engine's text at the first statement.
enum class FileState { Usable, Missing, Unreadable, Empty, Damaged, Locked, ReadOnly };

struct FileCheck {
    FileState state = FileState::Usable;
    QString detail; // the engine's own text, for Unreadable and Damaged
    QString holder; // for Locked: the process holding the lock, when the system tells
};

// Reads the file's header and schema (a journal a crash left behind is rolled back, as the
// first connection would). A file another program holds locked is
// waited for up to waitMs; `waiting` runs with true when that wait begins and with false when
// it ends (the caller shows that it waits). A usable file that this process may not write is
// ReadOnly, as is one without any write permission bit.
FileCheck checkDatabaseFile(const QString& path, int waitMs,
                            const std::function<void(bool)>& waiting = {});

} // namespace ormo::db
