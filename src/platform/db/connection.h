#pragma once

#include "platform/db/dialect.h"
#include "platform/db/statement_pool.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class QSqlError;
class QSqlQuery;

namespace ormo::db {

class StatementPool;

// What the session working over a connection tells the code handed the connection (who works,
// with which settings): the program derives its session from it, this layer reads none of it.
class SessionValues {
public:
    virtual ~SessionValues() = default;
};

// Where a connection points. For SQLite `path` is the file; for MariaDB it is the database
// name on the server given by host/port or socket. A target left at its defaults is a file.
struct ConnectionTarget {
    Backend backend = Backend::Sqlite;
    QString path;
    QString host;
    int port = 0;
    QString socket;
    QString user;
    QString password;
    int busyTimeoutMs = 60000; // how long a second user waits for a lock

    bool livesInFile() const { return ormo::db::livesInFile(backend); }
    // Whether the work database beside this one is a schema on the same server (MariaDB);
    // otherwise it is a file of its own.
    bool keepsWorkInSchema() const { return backend == Backend::MariaDb; }
};

// One database connection, shared with other processes. Stands where the DAO database
// component stood: re-pointed, connected and disconnected by its owner.
class Connection {
public:
    explicit Connection(const QString& role);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& role() const { return role_; }
    void setTarget(const ConnectionTarget& target);
    const ConnectionTarget& target() const { return target_; }

    // Opens the connection; on failure returns false and leaves the driver's text in error.
    bool connect(QString* error = nullptr);
    void disconnect();
    bool connected() const;
    // Opens a connection the server dropped again, with its work database, outside any
    // transaction (the engine has already discarded it). False when the server cannot be reached.
    bool reopen();
    // A connection the server dropped and that could not be opened again yet: tries again a few
    // times, with short pauses, so the first statement after the server is back finds it open.
    // False when the server is still away, or when the connection was never open or was closed
    // on purpose.
    bool restore();
    bool dropped() const { return dropped_; }
    // Every later statement is stopped once it runs longer than Seconds (0: no limit).
    void setStatementTimeLimit(int seconds);
    // Counts the openings and the closings: a statement prepared under an older one is prepared
    // again, and the rows of one run under an older one are gone with it.
    quint64 generation() const { return generation_; }

    const Dialect& dialect() const { return dialect_; }
    Backend backend() const { return dialect_.backend(); }
    QSqlDatabase database() const;

    // Statement without result rows; named parameters ":Name" bound from params. The rows it
    // wrote, changed or deleted.
    int exec(const QString& sql, const QVariantMap& params = {});
    // First column of the first row, or an invalid QVariant without rows.
    QVariant scalar(const QString& sql, const QVariantMap& params = {});

    // The work (temporary) database beside this one: an attached SQLite file, or a schema on
    // the same MariaDB server. Tables in it are named only through work().
    void attachWork(const QString& fileOrSchema);
    void detachWork();
    bool hasWork() const { return !workSchema_.isEmpty(); }
    // What attachWork was given (empty: no work database attached).
    const QString& workTarget() const { return workTarget_; }
    QString work(const QString& table) const;
    static QString workSchemaName() { return QStringLiteral("Gecici"); }

    // A statement prepared from sql on this opening: one a query gave back to statementPool()
    // when there is one, else a new one (null, with the driver's text in error, when the engine
    // refuses it).
    PreparedStatement takeStatement(const QString& sql, QSqlError* error);
    // The same, always newly prepared.
    PreparedStatement prepareStatement(const QString& sql, QSqlError* error);
    // Where a query gives its statement back; it may outlive the connection object.
    std::weak_ptr<StatementPool> statementPool() const { return pool_; }
    // How many statements the engine has prepared on this connection object so far.
    quint64 statementsPrepared() const { return prepares_; }
    // Sees every statement of a query on this connection with its values, just before it runs:
    // what the check of the lists' query plans reads. Empty: nothing is watched.
    using StatementWatch = std::function<void(const QString& sql, const QVariantMap& values)>;
    void setStatementWatch(StatementWatch watch) { watch_ = std::move(watch); }
    const StatementWatch& statementWatch() const { return watch_; }

    // The session working over this connection, set by whoever opened it; it outlives the
    // connection's use. Null: none was set.
    void setSession(const SessionValues* session) { session_ = session; }
    const SessionValues* session() const { return session_; }

    bool tableExists(const QString& table, bool inWork = false);
    // The names of the table's indexes (of the work database's table: `inWork`).
    QStringList indexesOf(const QString& table, bool inWork = false);
    // Rewrites a file database in place without its free pages; nothing else may have the file
    // open. A database on a server is left to the server.
    void compact();

    // Transaction bookkeeping; use the Transaction guard rather than these.
    void beginTransaction();
    // A transaction that writes the work database alone: on SQLite it takes the work file's
    // write lock at its first write instead of every attached file's at once, so that the
    // company's users save meanwhile.
    void beginWorkTransaction();
    // Whether a transaction begun here is a work transaction whoever begins it (a save's
    // guard or retry inside a report's build): the WorkWritesOnly guard sets it.
    bool writesWorkOnly() const { return workWritesOnly_; }
    void setWritesWorkOnly(bool on) { workWritesOnly_ = on; }
    void commitTransaction();
    void rollbackTransaction();
    int transactionDepth() const { return depth_; }
    // A read as of one moment (the SnapshotRead guard): begun outside a transaction where the
    // engine needs one for it, and counted as the engine's transaction; false where none began.
    bool beginSnapshotRead();
    void endSnapshotRead();
    // A read of one moment that other connections share (Dialect::beginSharedRead), counted
    // as the engine's transaction until endSharedRead.
    void beginSharedRead();
    void endSharedRead();
    // Whether the engine holds a transaction of this connection, also while it ends one: a
    // statement then may not be repeated on a connection opened again.
    bool inEngineTransaction() const { return inEngineTransaction_; }
    // Which engine transaction is open: a number of its own for each, 0 outside one. What a
    // writer read once inside a transaction is known to hold for it alone.
    quint64 engineTransaction() const { return inEngineTransaction_ ? transactions_ : 0; }
    // Keys of one column ("Table.Column") that a batch took ahead in one step: the next to hand
    // out and the last of the block. They belong to the engine transaction that took them and
    // are gone with it, committed or not, so a save run again takes its keys again.
    struct KeyBlock {
        qint64 next = 0;
        qint64 last = -1;
    };
    void keepKeyBlock(const QString& column, KeyBlock block);
    // The first of the next `count` keys of the column's block of this transaction; nothing
    // when it has fewer left.
    std::optional<qint64> keysFromBlock(const QString& column, int count);

private:
    void configure();
    void configureSqlite();
    // BEGIN, or joins the transaction open.
    void begin(const QString& statement);
    // COMMIT or ROLLBACK; the engine's transaction counts as over only when it went through.
    void endEngineTransaction(const QString& statement);
    // The end of a read of one moment: over, also where the engine failed it.
    void endRead(const QString& statement);

    QString role_;
    QString connectionName_;
    ConnectionTarget target_;
    Dialect dialect_;
    QString workSchema_; // the qualifier of work tables: attach name or MariaDB schema
    QString workTarget_; // what attachWork was given, to attach again after a reopen
    quint64 generation_ = 0;
    quint64 prepares_ = 0;
    std::shared_ptr<StatementPool> pool_;
    StatementWatch watch_;
    const SessionValues* session_ = nullptr;
    int depth_ = 0;
    bool rollbackOnly_ = false;
    bool workWritesOnly_ = false;
    bool inEngineTransaction_ = false;
    quint64 transactions_ = 0; // engine transactions begun: the one a key block belongs to
    quint64 keyBlocksOf_ = 0;
    QHash<QString, KeyBlock> keyBlocks_;
    bool dropped_ = false;  // the server dropped it and it could not be opened again yet
    qint64 deadlineMs_ = 0; // SQLite: when the running statement must stop, 0 never
};

} // namespace ormo::db
