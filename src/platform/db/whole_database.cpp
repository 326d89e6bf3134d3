/*
 * Tests for, makes and removes whole databases, each by one of two paths: a target in a file is
 * handled through the file system alone, any other through a Connection local to the call, opened
 * by connectToServer before its statement runs.
 */
#include "platform/db/whole_database.h"

#include "platform/db/db_error.h"

#include <QFile>
#include <QFileInfo>

namespace ormo::db {

void connectToServer(Connection& connection, const ConnectionTarget& target) {
    ConnectionTarget server = target;
    // On a server the path is the database's name; only the copy loses it, so callers still name
    // the database from their own target.
    server.path.clear();
    connection.setTarget(server);
    QString error;
    if (!connection.connect(&error))
        throw DbError(error);
}

bool databaseExists(const ConnectionTarget& target) {
    if (target.livesInFile())
        return QFileInfo::exists(target.path);
    Connection server(QStringLiteral("sunucu-var"));
    connectToServer(server, target);
    return server
        .scalar(QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA "
                               "WHERE SCHEMA_NAME = :Ad"),
                {{QStringLiteral("Ad"), target.path}})
        .isValid();
}

void createDatabase(const ConnectionTarget& target) {
    if (target.livesInFile())
        return;
    Connection server(QStringLiteral("sunucu-yarat"));
    connectToServer(server, target);
    // An identifier cannot be a bound value, so the name is quoted into the statement, unlike in
    // databaseExists.
    server.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") +
                server.dialect().quote(target.path) + server.dialect().databaseOptions());
}

void dropDatabase(const ConnectionTarget& target) {
    // The side files go only after the main file: if its removal fails, the database keeps the
    // journal it may need to recover.
    if (target.livesInFile()) {
        // A journal left beside the old file would be played back into a new one.
        if (QFile::remove(target.path))
            for (const char* suffix : {"-journal", "-wal", "-shm"})
                QFile::remove(target.path + QString::fromLatin1(suffix));
        return;
    }
    Connection server(QStringLiteral("sunucu-sil"));
    // Outside the try, so a failed connection reaches the caller while a refused DROP does not.
    connectToServer(server, target);
    try {
        server.exec(QStringLiteral("DROP DATABASE ") + server.dialect().quote(target.path));
    } catch (const DbError&) {
        // Judged by the caller from whether it is still there.
    }
}

} // namespace ormo::db
