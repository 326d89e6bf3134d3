#include "platform/db/work_claim.h"

#include "platform/db/whole_database.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace ormo::db {

WorkClaim::WorkClaim() = default;

WorkClaim::~WorkClaim() {
    release();
}

bool WorkClaim::take(const ConnectionTarget& work) {
    release();
    target_ = work;
    if (work.livesInFile()) {
        QDir().mkpath(QFileInfo(work.path).path());
        file_ = std::make_unique<QLockFile>(work.path + QStringLiteral(".lock"));
        // Held for the whole run: only a dead holder's file counts as stale, never an old one.
        file_->setStaleLockTime(0);
        held_ = file_->tryLock(0);
        if (!held_)
            file_.reset();
        return held_;
    }
    server_ = std::make_unique<Connection>(QStringLiteral("calisma-koltugu"));
    connectToServer(*server_, work);
    // The session does nothing but hold the lock: the server must not end it for idling.
    server_->exec(QStringLiteral("SET SESSION wait_timeout = 31536000"));
    // Schema names are unique on the server and no longer than its lock names may be.
    held_ =
        server_
            ->scalar(QStringLiteral("SELECT GET_LOCK(:Ad, 0)"), {{QStringLiteral("Ad"), work.path}})
            .toInt() == 1;
    if (!held_)
        server_.reset();
    return held_;
}

void WorkClaim::release() {
    if (file_)
        file_->unlock();
    file_.reset();
    // Ending the session lets the named lock go.
    server_.reset();
    held_ = false;
}

} // namespace ormo::db
