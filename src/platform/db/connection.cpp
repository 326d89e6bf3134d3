#include "platform/db/connection.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sqlite_extensions.h"
#include "platform/db/statement_pool.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <sqlite3.h>

namespace ormo::db {

Connection::Connection(const QString& role)
    : role_(role),
      connectionName_(role + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      pool_(std::make_shared<StatementPool>()) {}

Connection::~Connection() {
    disconnect();
    QSqlDatabase::removeDatabase(connectionName_);
}

void Connection::setTarget(const ConnectionTarget& target) {
    disconnect();
    target_ = target;
    dialect_ = Dialect(target.backend);
}

QSqlDatabase Connection::database() const {
    return QSqlDatabase::database(connectionName_, false);
}

bool Connection::connected() const {
    return QSqlDatabase::contains(connectionName_) && database().isOpen();
}

bool Connection::connect(QString* error) {
    disconnect();
    if (target_.backend == Backend::SqlServer) {
        if (error)
            *error = QStringLiteral("SQL Server bağlantısı bu sürümde yok");
        return false;
    }
    QSqlDatabase::removeDatabase(connectionName_);
    const bool maria = target_.backend == Backend::MariaDb;
    if (!maria)
        keepNoSqliteMemoryCount();
    QSqlDatabase db = QSqlDatabase::addDatabase(
        maria ? QStringLiteral("QMYSQL") : QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(target_.path);
    if (maria) {
        db.setHostName(target_.host.isEmpty() ? QStringLiteral("localhost") : target_.host);
        if (target_.port > 0)
            db.setPort(target_.port);
        db.setUserName(target_.user);
        db.setPassword(target_.password);
        QString options = QStringLiteral("MYSQL_OPT_RECONNECT=0");
        if (!target_.socket.isEmpty())
            options += QStringLiteral(";UNIX_SOCKET=") + target_.socket;
        db.setConnectOptions(options);
    } else {
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(target_.busyTimeoutMs));
    }
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        return false;
    }
    ++generation_;
    pool_->startOpening(generation_);
    try {
        configure();
    } catch (const DbError& e) {
        if (error)
            *error = e.message();
        disconnect();
        return false;
    }
    return true;
}

bool Connection::reopen() {
    if (!QSqlDatabase::contains(connectionName_))
        return false;
    const QString work = workTarget_;
    {
        QSqlDatabase db = database();
        db.close();
        if (!db.open()) {
            dropped_ = true;
            return false;
        }
    }
    dropped_ = false;
    depth_ = 0;
    rollbackOnly_ = false;
    inEngineTransaction_ = false;
    dropped_ = false;
    workSchema_.clear();
    workTarget_.clear();
    ++generation_;
    pool_->startOpening(generation_);
    try {
        configure();
        if (!work.isEmpty())
            attachWork(work);
    } catch (const DbError&) {
        return false;
    }
    return true;
}

bool Connection::restore() {
    // Pauses between the attempts: a server that restarts answers again within seconds, and a
    // statement does not wait longer than this for one that is away.
    constexpr int kPausesMs[] = {0, 150, 350, 700};
    if (connected())
        return true;
    if (!dropped_ || !QSqlDatabase::contains(connectionName_))
        return false;
    for (int pause : kPausesMs) {
        QThread::msleep(static_cast<unsigned long>(pause));
        if (reopen())
            return true;
    }
    return false;
}

void Connection::setStatementTimeLimit(int seconds) {
    const QString sql = dialect_.statementTimeLimitSql(seconds);
    if (!sql.isEmpty()) {
        exec(sql);
        return;
    }
    deadlineMs_ = seconds > 0 ? QDateTime::currentMSecsSinceEpoch() + qint64(seconds) * 1000 : 0;
}

void Connection::configure() {
    if (target_.backend == Backend::Sqlite)
        configureSqlite();
    for (const QString& setting : dialect_.sessionSettings())
        exec(setting);
}

void Connection::configureSqlite() {
    QVariant handle = database().driver()->handle();
    sqlite3* raw = nullptr;
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        raw = *static_cast<sqlite3* const*>(handle.data());
    if (raw) {
        registerSqliteExtensions(raw);
        waitForLocksInShortSteps(raw, &target_.busyTimeoutMs);
        stopStatementsPastDeadline(raw, &deadlineMs_);
    }
    // Opening a locked or foreign file fails here, not at the first statement.
    scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    QString error;
    if (raw && !sortTurkishIndexesAnew(raw, &error))
        throw DbError(error);
}

PreparedStatement Connection::takeStatement(const QString& sql, QSqlError* error) {
    if (PreparedStatement statement = pool_->take(sql); statement.query)
        return statement;
    return prepareStatement(sql, error);
}

PreparedStatement Connection::prepareStatement(const QString& sql, QSqlError* error) {
    auto statement = std::make_unique<QSqlQuery>(database());
    ++prepares_;
    if (!statement->prepare(sql)) {
        if (error)
            *error = statement->lastError();
        return {};
    }
    return {std::move(statement), std::make_shared<const Placeholders>(sql)};
}

void Connection::disconnect() {
    // The statements belong to the opening that ends here, and so do the rows of those still
    // open: a query that walks on finds its generation gone.
    pool_->startOpening(0);
    ++generation_;
    if (!QSqlDatabase::contains(connectionName_))
        return;
    {
        QSqlDatabase db = database();
        if (db.isOpen()) {
            if (depth_ > 0)
                db.rollback();
            db.close();
        }
    }
    depth_ = 0;
    rollbackOnly_ = false;
    inEngineTransaction_ = false;
    dropped_ = false;
    workSchema_.clear();
    workTarget_.clear();
}

int Connection::exec(const QString& sql, const QVariantMap& params) {
    Query q(*this);
    q.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.bind(it.key(), it.value());
    q.execSql();
    return q.rowsAffected();
}

QVariant Connection::scalar(const QString& sql, const QVariantMap& params) {
    Query q(*this);
    q.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    if (q.eof())
        return {};
    return q.value(0);
}

void Connection::attachWork(const QString& fileOrSchema) {
    detachWork();
    if (dialect_.isSqlite()) {
        exec(QStringLiteral("ATTACH DATABASE :File AS ") + dialect_.quote(workSchemaName()),
             {{QStringLiteral("File"), fileOrSchema}});
        // The rows of an emptied work table are overwritten only on the pages written anyway:
        // a report of 400,000 rows emptied in 0.4 s wrote every freed page over once more.
        exec(QStringLiteral("PRAGMA ") + dialect_.quote(workSchemaName()) +
             QStringLiteral(".secure_delete = FAST"));
        // Its log beside it, as the company's: a work table written on a second connection is
        // read on this one meanwhile (a file another connection holds open keeps its mode).
        exec(QStringLiteral("PRAGMA ") + dialect_.quote(workSchemaName()) +
             QStringLiteral(".journal_mode = WAL"));
        // Its commits are not synced to the disk one by one (its log is, at each checkpoint):
        // the work database is the seat's own scratch, every table in it emptied and written
        // again by the window that reads it, and a database lost or left behind is built
        // afresh at the next opening. A statement of a million rows emptied and written in
        // parts spent most of its seconds waiting for syncs.
        exec(QStringLiteral("PRAGMA ") + dialect_.quote(workSchemaName()) +
             QStringLiteral(".synchronous = NORMAL"));
        workSchema_ = workSchemaName();
    } else {
        exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + dialect_.quote(fileOrSchema) +
             dialect_.databaseOptions());
        workSchema_ = fileOrSchema;
    }
    workTarget_ = fileOrSchema;
}

void Connection::detachWork() {
    if (workSchema_.isEmpty())
        return;
    if (dialect_.isSqlite() && connected())
        exec(QStringLiteral("DETACH DATABASE ") + dialect_.quote(workSchema_));
    workSchema_.clear();
    workTarget_.clear();
}

QString Connection::work(const QString& table) const {
    if (workSchema_.isEmpty())
        throw DbError(QStringLiteral("Geçici veritabanı bağlı değil: ") + table);
    return dialect_.qualified(workSchema_, table);
}

namespace {

// What the catalogue holds of the connection's database (or of the named schema): the tables
// named :Name, or (`indexes`) the indexes of the table named so; with the values it binds.
QString catalogueSql(const Dialect& dialect, const QString& schema, bool indexes,
                     QVariantMap& values) {
    if (dialect.isSqlite()) {
        const QString master = schema.isEmpty()
                                   ? QStringLiteral("sqlite_master")
                                   : dialect.quote(schema) + QStringLiteral(".sqlite_master");
        return QStringLiteral("SELECT name FROM ") + master +
               (indexes ? QStringLiteral(" WHERE type = 'index' AND tbl_name = :Name")
                        : QStringLiteral(" WHERE type = 'table' AND name = :Name")) +
               QStringLiteral(" COLLATE NOCASE");
    }
    if (!schema.isEmpty())
        values.insert(QStringLiteral("Schema"), schema);
    return (indexes
                ? QStringLiteral("SELECT DISTINCT INDEX_NAME FROM information_schema.STATISTICS")
                : QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES")) +
           QStringLiteral(" WHERE TABLE_SCHEMA = ") +
           (schema.isEmpty() ? QStringLiteral("DATABASE()") : QStringLiteral(":Schema")) +
           QStringLiteral(" AND TABLE_NAME = :Name");
}

} // namespace

bool Connection::tableExists(const QString& table, bool inWork) {
    QVariantMap values{{QStringLiteral("Name"), table}};
    const QString sql = catalogueSql(dialect_, inWork ? workSchema_ : QString(), false, values);
    return scalar(sql, values).isValid();
}

QStringList Connection::indexesOf(const QString& table, bool inWork) {
    QVariantMap values{{QStringLiteral("Name"), table}};
    Query q(*this, catalogueSql(dialect_, inWork ? workSchema_ : QString(), true, values));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bind(it.key(), it.value());
    QStringList names;
    for (q.open(); !q.eof(); q.next())
        names << q.value(0).toString();
    return names;
}

void Connection::compact() {
    if (target_.livesInFile()) {
        exec(QStringLiteral("VACUUM"));
        // The rewrite lands in the write-ahead log; copying it back is what shrinks the file.
        exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
}

void Connection::beginTransaction() {
    if (workWritesOnly_) {
        beginWorkTransaction();
        return;
    }
    // IMMEDIATE takes the write lock at once, so two users never read the same maximum key.
    begin(dialect_.isSqlite() ? QStringLiteral("BEGIN IMMEDIATE")
                              : QStringLiteral("START TRANSACTION"));
}

void Connection::beginWorkTransaction() {
    begin(dialect_.isSqlite() ? QStringLiteral("BEGIN") : QStringLiteral("START TRANSACTION"));
}

void Connection::begin(const QString& statement) {
    if (depth_ > 0) {
        ++depth_;
        return;
    }
    rollbackOnly_ = false;
    // The depth counts only a transaction the engine has really begun.
    exec(statement);
    inEngineTransaction_ = true;
    ++transactions_;
    depth_ = 1;
}

bool Connection::beginSnapshotRead() {
    if (depth_ > 0 || inEngineTransaction_)
        return false;
    const QStringList begin = dialect_.beginSnapshotRead();
    if (begin.isEmpty())
        return false;
    for (const QString& statement : begin)
        exec(statement);
    inEngineTransaction_ = true;
    ++transactions_;
    return true;
}

void Connection::beginSharedRead() {
    if (depth_ > 0 || inEngineTransaction_)
        throw DbError(QStringLiteral("Ortak okuma bir işlemin içinde başlatılamaz"));
    for (const QString& statement : dialect_.beginSharedRead())
        if (statement.startsWith(QLatin1StringView("SELECT"), Qt::CaseInsensitive))
            scalar(statement);
        else
            exec(statement);
    inEngineTransaction_ = true;
    ++transactions_;
}

void Connection::endSharedRead() {
    endRead(dialect_.endSharedRead());
}

void Connection::endSnapshotRead() {
    endRead(dialect_.endSnapshotRead());
}

void Connection::endRead(const QString& statement) {
    try {
        endEngineTransaction(statement);
    } catch (...) {
        // Only reads were made: a dropped connection took them with it, and the next statement
        // may open it again.
        inEngineTransaction_ = false;
        throw;
    }
}

void Connection::keepKeyBlock(const QString& column, KeyBlock block) {
    if (!inEngineTransaction_)
        return; // taken in a transaction of its own, which has ended
    if (keyBlocksOf_ != transactions_) {
        keyBlocks_.clear();
        keyBlocksOf_ = transactions_;
    }
    keyBlocks_.insert(column, block);
}

std::optional<qint64> Connection::keysFromBlock(const QString& column, int count) {
    if (!inEngineTransaction_ || keyBlocksOf_ != transactions_)
        return std::nullopt;
    const auto it = keyBlocks_.find(column);
    if (it == keyBlocks_.end() || it->last - it->next + 1 < count)
        return std::nullopt;
    const qint64 first = it->next;
    it->next += count;
    return first;
}

void Connection::commitTransaction() {
    if (depth_ <= 0)
        throw DbError(QStringLiteral("Açık işlem yokken onay istendi"));
    if (--depth_ > 0)
        return;
    if (rollbackOnly_) {
        rollbackOnly_ = false;
        endEngineTransaction(QStringLiteral("ROLLBACK"));
        throw DbError(DbFailure::PartRefused,
                      QStringLiteral("İşlemin bir parçası hata verdi; kayıt geri alındı"),
                      QString());
    }
    try {
        endEngineTransaction(QStringLiteral("COMMIT"));
    } catch (...) {
        // A refused COMMIT (a reader still holding the file) leaves the engine's transaction
        // open; end it so the save is undone as a whole and the next one can begin.
        try {
            endEngineTransaction(QStringLiteral("ROLLBACK"));
        } catch (...) {
            inEngineTransaction_ = false; // gone with a dropped connection
        }
        throw;
    }
}

void Connection::endEngineTransaction(const QString& statement) {
    exec(statement);
    inEngineTransaction_ = false;
}

void Connection::rollbackTransaction() {
    if (depth_ <= 0)
        return;
    if (--depth_ > 0) {
        rollbackOnly_ = true;
        return;
    }
    rollbackOnly_ = false;
    if (!connected()) {
        inEngineTransaction_ = false;
        return;
    }
    try {
        endEngineTransaction(QStringLiteral("ROLLBACK"));
    } catch (...) {
        // A dropped connection took the transaction with it.
        inEngineTransaction_ = false;
        throw;
    }
}

} // namespace ormo::db
