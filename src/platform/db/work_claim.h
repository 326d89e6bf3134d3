#pragma once

#include "platform/db/connection.h"

#include <QString>
#include <memory>

class QLockFile;

namespace ormo::db {

// One running copy of the program's hold on a work database, seen by every other copy on
// every machine: for a file a lock file beside it (process id, host and program inside; a
// holder that died holds nothing), for a schema a named lock on the server, which the server
// lets go with the session that took it. Held until release or destruction.
class WorkClaim {
public:
    WorkClaim();
    ~WorkClaim();
    WorkClaim(const WorkClaim&) = delete;
    WorkClaim& operator=(const WorkClaim&) = delete;

    // Takes the work database at the target, letting go of any other first. False when a live
    // copy of the program holds it. A server that cannot be reached raises DbError.
    bool take(const ConnectionTarget& work);
    void release();
    bool held() const { return held_; }
    const ConnectionTarget& target() const { return target_; }

private:
    ConnectionTarget target_;
    bool held_ = false;
    std::unique_ptr<QLockFile> file_;
    std::unique_ptr<Connection> server_; // the session the named lock lives with
};

} // namespace ormo::db
