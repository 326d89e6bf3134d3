/*
 * Finds out whether a SQLite file can be used by opening it briefly and reading its schema, then
 * turns SQLite's result code and the file's permissions into one state. Missing and empty files
 * are settled before SQLite is involved. When the read meets a lock it is repeated once with a
 * wait, and if the lock outlasts that, the kernel's lock table is searched for the holder.
 */
#include "platform/db/file_check.h"

#include "platform/db/sqlite_extensions.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <sqlite3.h>
#include <sys/stat.h>

namespace ormo::db {

namespace {

// The process holding a lock on the file, from the kernel's lock table: "pid (name)".
QString lockHolder(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The leading colon makes the whole inode number match: ":131090" fits "08:02:131090", while
    // ":31090" does not.
    const QString inode = u':' + QString::number(st.st_ino);
    QTextStream in(&locks);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        // "1: POSIX  ADVISORY  WRITE 4711 08:02:131090 0 EOF"
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        // A line with "->" in second place is a process still waiting for the lock, not the one
        // holding it.
        if (f.size() < 6 || f.at(1) == QLatin1String("->") || !f.at(5).endsWith(inode))
            continue;
        const QString pid = f.at(4);
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        const QString name = comm.open(QIODevice::ReadOnly)
                                 ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                                 : QString();
        return name.isEmpty() ? pid : pid + QStringLiteral(" (") + name + u')';
    }
    return {};
}

// The owner, group and other bits; the user bit says what this process may, which the check
// above asks already (and which is always true for root).
bool hasWriteBit(const QFileInfo& file) {
    return (file.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) != 0;
}

} // namespace

FileCheck checkDatabaseFile(const QString& path, int waitMs,
                            const std::function<void(bool)>& waiting) {
    FileCheck check;
    const QFileInfo file(path);
    if (!file.isFile()) {
        check.state = FileState::Missing;
        return check;
    }
    // SQLite takes a zero-byte file for a valid new database, so the probe below would succeed on
    // it.
    if (file.size() == 0) {
        check.state = FileState::Empty;
        return check;
    }
    keepNoSqliteMemoryCount();
    sqlite3* handle = nullptr;
    // Without the CREATE flag no file is made. SQLite falls back to read-only opening when the
    // file is write-protected, so success here does not prove that writing works.
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE,
                             nullptr);
    // Opening alone does not read the file; this query makes SQLite take a read lock and parse the
    // header and schema.
    const auto probe = [handle] {
        return sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                            nullptr);
    };
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(handle, 0);
        rc = probe();
        // The low byte is the primary code: SQLITE_BUSY_RECOVERY, 261, masks to 5, SQLITE_BUSY.
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
            if (waiting)
                waiting(true);
            sqlite3_busy_timeout(handle, waitMs);
            rc = probe();
            if (waiting)
                waiting(false);
        }
    }
    // The message belongs to the handle, so it is copied before closing. The handle is null only
    // when SQLite could not allocate it.
    check.detail = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : "out of memory");
    sqlite3_close(handle);
    switch (rc & 0xff) {
    case SQLITE_OK:
        check.detail.clear();
        // The folder counts too, because SQLite creates its journal beside the database.
        if (!file.isWritable() || !hasWriteBit(file) ||
            !QFileInfo(file.absolutePath()).isWritable())
            check.state = FileState::ReadOnly;
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        check.state = FileState::Locked;
        check.detail.clear();
        check.holder = lockHolder(path);
        break;
    case SQLITE_READONLY:
        check.state = FileState::ReadOnly;
        break;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        // A readable file in a folder that may not be written: the log beside it cannot be made.
        check.state = file.isReadable() && !QFileInfo(file.absolutePath()).isWritable()
                          ? FileState::ReadOnly
                          : FileState::Unreadable;
        break;
    default:
        check.state = file.isReadable() && !QFileInfo(file.absolutePath()).isWritable()
                          ? FileState::ReadOnly
                          : FileState::Damaged;
        break;
    }
    return check;
}

} // namespace ormo::db
