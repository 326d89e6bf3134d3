#include "platform/db/dialect.h"

#include "platform/db/serial_date.h"
#include "platform/db/sqlite_rows.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <limits>
#include <sqlite3.h>

namespace ormo::db {

QString Dialect::quote(const QString& identifier) const {
    if (backend_ == Backend::MariaDb) {
        QString escaped = identifier;
        escaped.replace(u'`', QStringLiteral("``"));
        return u'`' + escaped + u'`';
    }
    QString escaped = identifier;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QString Dialect::qualified(const QString& schema, const QString& table) const {
    if (schema.isEmpty())
        return quote(table);
    return quote(schema) + u'.' + quote(table);
}

QString Dialect::columnType(const ColumnDef& column) const {
    const bool maria = backend_ == Backend::MariaDb;
    switch (column.type) {
    case ColumnType::Integer:
        return maria ? QStringLiteral("INT") : QStringLiteral("INTEGER");
    case ColumnType::Smallint:
        return maria ? QStringLiteral("SMALLINT") : QStringLiteral("INTEGER");
    case ColumnType::Double:
    case ColumnType::Currency:
    case ColumnType::Date:
        return maria ? QStringLiteral("DOUBLE") : QStringLiteral("REAL");
    case ColumnType::Text:
        return maria ? QStringLiteral("VARCHAR(%1)").arg(column.width > 0 ? column.width : 255)
                     : QStringLiteral("TEXT COLLATE TRCI");
    case ColumnType::Memo:
        return maria ? QStringLiteral("MEDIUMTEXT") : QStringLiteral("TEXT COLLATE TRCI");
    case ColumnType::YesNo:
        return maria ? QStringLiteral("TINYINT") : QStringLiteral("INTEGER");
    case ColumnType::Counter:
        return maria ? QStringLiteral("INT AUTO_INCREMENT PRIMARY KEY")
                     : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    return {};
}

namespace {

// The expression over the columns of its own table, as an index or a column of the table
// declares it.
QString ownExpression(const DerivedDef& value) {
    return QString(value.expression).replace(QStringLiteral("%1."), QString());
}

} // namespace

QString Dialect::derivedColumn(const DerivedDef& value) const {
    if (backend_ != Backend::MariaDb)
        return {};
    QString expression = ownExpression(value);
    if (value.type == ColumnType::Text || value.type == ColumnType::Memo)
        expression = QStringLiteral("LEFT(%1, %2)").arg(expression).arg(value.width);
    return quote(value.name) + u' ' + columnType({value.name, value.type, value.width}) +
           QStringLiteral(" AS (") + expression + QStringLiteral(") VIRTUAL INVISIBLE");
}

QString Dialect::derivedIndexTerm(const DerivedDef& value) const {
    if (backend_ == Backend::MariaDb)
        return quote(value.name);
    return u'(' + ownExpression(value) + u')';
}

QString Dialect::derivedTerm(const DerivedDef& value, const QString& table) const {
    if (backend_ == Backend::MariaDb)
        return table + u'.' + value.name;
    return QString(value.expression).replace(QStringLiteral("%1"), table);
}

QString Dialect::derivedCatalogueName(const DerivedDef& value) const {
    if (backend_ == Backend::MariaDb)
        return value.name.toLower();
    static const QRegularExpression column(QStringLiteral("^\\w+$"));
    const QString own = ownExpression(value).trimmed();
    return column.match(own).hasMatch() ? own.toLower() : QString();
}

QString Dialect::tableOptions() const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci");
    return {};
}

QString Dialect::databaseOptions() const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral(" CHARACTER SET utf8mb4 COLLATE utf8mb4_turkish_ci");
    return {};
}

QStringList Dialect::sessionSettings() const {
    if (backend_ == Backend::MariaDb)
        // Each statement reads what others have committed and locks only the rows it touches,
        // no gaps between them: the checks a save repeats see the other users' saves, and
        // inserts of several users into one table do not lock each other out.
        // Lists join small lookup tables (rates, groups) by LEFT JOIN: buffering such a join
        // gives up the index that orders the list, and a slice of a page would sort every row.
        return {QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_turkish_ci"),
                QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"),
                QStringLiteral("SET SESSION optimizer_switch = 'outer_join_with_cache=off'")};
    // The log is kept in the file itself, so every later opening finds it in WAL already.
    return {QStringLiteral("PRAGMA main.journal_mode=WAL"),
            QStringLiteral("PRAGMA main.synchronous=FULL"),
            QStringLiteral("PRAGMA foreign_keys=OFF")};
}

bool Dialect::tableCreationIsTransactional() const {
    return backend_ == Backend::Sqlite;
}

bool Dialect::reusedStatementsReadIndexesAlone() const {
    return backend_ == Backend::Sqlite;
}

QString Dialect::readOverIndex(const QString& index) const {
    if (backend_ == Backend::MariaDb)
        return {};
    return QStringLiteral(" INDEXED BY ") + quote(index);
}

QString Dialect::pageOverIndex(const QString& index) const {
    return lookUpOverIndex(index);
}

QString Dialect::lookUpOverIndex(const QString& index) const {
    // Each engine's hint that reads the table over that index alone.
    if (backend_ == Backend::MariaDb)
        return QStringLiteral(" FORCE INDEX (") + quote(index) + u')';
    return QStringLiteral(" INDEXED BY ") + quote(index);
}

QString Dialect::lookedUpJoin(const QString& table, const QString& index) const {
    if (backend_ == Backend::MariaDb)
        return orderKeepingJoin() + u' ' + table + lookUpOverIndex(index);
    return QStringLiteral("INNER JOIN ") + table;
}

QString Dialect::overIndexOnServer(const QString& index) const {
    if (backend_ == Backend::MariaDb)
        return lookUpOverIndex(index);
    return {};
}

const QStringList& Dialect::wordsAfterATable() {
    static const QStringList words = {orderKeepingJoin(),    QStringLiteral("INDEXED"),
                                      QStringLiteral("NOT"), QStringLiteral("FORCE"),
                                      QStringLiteral("USE"), QStringLiteral("IGNORE")};
    return words;
}

QString Dialect::orderKeepingJoin() {
    return QStringLiteral("STRAIGHT_JOIN");
}

QString Dialect::lookedUpJoinHint() {
    return QStringLiteral("\\s+FORCE\\s+INDEX\\s*\\([^)]*\\)");
}

qsizetype Dialect::indexHintsAt(const QString& from, qsizetype end) {
    static const QRegularExpression hint(
        QStringLiteral("^\\s+(?:INDEXED\\s+BY|NOT\\s+INDEXED|(?:FORCE|USE|IGNORE)\\s+INDEX)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression hints(
        QStringLiteral("^(?:\\s+(?:INDEXED\\s+BY\\s+(?:\"(?:[^\"]|\"\")*\"|\\w+)|NOT\\s+INDEXED|"
                       "(?:FORCE|USE|IGNORE)\\s+INDEX\\s*\\((?:`(?:[^`]|``)*`|[^()`])*\\)))+"),
        QRegularExpression::CaseInsensitiveOption);
    const QString after = from.mid(end);
    if (!hint.match(after).hasMatch())
        return 0;
    const QRegularExpressionMatch m = hints.match(after);
    return m.hasMatch() ? m.capturedLength(0) : -1;
}

QString Dialect::narrowBound(const QString& bound) const {
    if (backend_ == Backend::MariaDb)
        return bound;
    return QStringLiteral("likelihood(") + bound + QStringLiteral(", 0.0001)");
}

QString Dialect::everyNthValue(const QString& term, const QString& table, qint64 step,
                               qint64 most) const {
    if (backend_ != Backend::MariaDb)
        return {};
    // The counter starts anew with each run: the one-row select is read before the table.
    return QStringLiteral("SELECT ") + term + QStringLiteral(" FROM ") + table +
           QStringLiteral(" CROSS JOIN (SELECT @Gmsira := 0) Gmsayac WHERE ") + term +
           QStringLiteral(" IS NOT NULL AND MOD(@Gmsira := @Gmsira + 1, %1) = 0 ORDER BY ")
               .arg(step) +
           term + QStringLiteral(" LIMIT %1").arg(most);
}

QString Dialect::estimatedRowsSql(const QString& table, QVariantMap& values) const {
    if (backend_ != Backend::MariaDb)
        return {};
    // The parts of the name, unquoted: `schema`.`table`, schema.table or the table alone.
    QStringList parts{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QChar ch = table[i];
        if (ch == u'`' && quoted && i + 1 < table.size() && table[i + 1] == u'`') {
            parts.back() += ch;
            ++i;
        } else if (ch == u'`') {
            quoted = !quoted;
        } else if (ch == u'.' && !quoted) {
            parts << QString();
        } else {
            parts.back() += ch;
        }
    }
    values.insert(QStringLiteral("Tablo"), parts.back());
    QString schema = QStringLiteral("DATABASE()");
    if (parts.size() > 1) {
        values.insert(QStringLiteral("Kume"), parts.front());
        schema = QStringLiteral(":Kume");
    }
    return QStringLiteral(
               "SELECT TABLE_ROWS FROM information_schema.TABLES WHERE TABLE_SCHEMA = ") +
           schema + QStringLiteral(" AND TABLE_NAME = :Tablo");
}

QString Dialect::tablesAsWritten() const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral("STRAIGHT_JOIN ");
    return {};
}

bool Dialect::groupedPassBeatsCorrelatedSums() const {
    return backend_ == Backend::MariaDb;
}

bool Dialect::statementsRunInProcess() const {
    return backend_ == Backend::Sqlite;
}

bool Dialect::openReadHoldsItsConnectionsMoment() const {
    return backend_ == Backend::Sqlite;
}

int Dialect::wholeReadInRangesFrom() const {
    return backend_ == Backend::MariaDb ? 10000 : 50000;
}

bool Dialect::filtersWithinIndexOnlyOverRange() const {
    return backend_ == Backend::MariaDb;
}

QString Dialect::rangeOfEveryRow(const QString& column) const {
    if (!filtersWithinIndexOnlyOverRange())
        return {};
    return u'(' + column + QStringLiteral(" IS NULL OR ") + column +
           QStringLiteral(" IS NOT NULL)");
}

bool Dialect::sortsEveryJoinedRowForAnOrderAcrossTables() const {
    return backend_ == Backend::MariaDb;
}

QString Dialect::someRowOf(const QString& select) const {
    if (backend_ == Backend::MariaDb)
        return u'(' + select + QStringLiteral(" LIMIT 1) IS NOT NULL");
    return QStringLiteral("EXISTS (") + select + u')';
}

bool Dialect::walksPastARangeAfterAnEquality() const {
    return backend_ == Backend::MariaDb;
}

bool Dialect::sortsTheTableForAFarOffset() const {
    return backend_ == Backend::MariaDb;
}

bool Dialect::countsFasterInParts() const {
    return backend_ == Backend::MariaDb;
}

QString Dialect::rowsFrom(qint64 offset, qint64 count) const {
    // Neither engine takes an OFFSET without a LIMIT; the server's has no "all" but its largest.
    const QString all = backend_ == Backend::MariaDb ? QStringLiteral("18446744073709551615")
                                                     : QStringLiteral("-1");
    return QStringLiteral(" LIMIT %1 OFFSET %2")
        .arg(count < 0 ? all : QString::number(count))
        .arg(offset);
}

QString Dialect::catalogueColumnsSql() const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, COLUMN_TYPE FROM "
                              "information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE()");
    return QStringLiteral("SELECT m.name, p.name, p.type FROM sqlite_master AS m, "
                          "pragma_table_info(m.name) AS p WHERE m.type = 'table'");
}

QString Dialect::catalogueIndexesSql(bool ofOneTable, const QString& schema) const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral("SELECT TABLE_NAME, INDEX_NAME, COLUMN_NAME, 1 - NON_UNIQUE, "
                              "SEQ_IN_INDEX FROM information_schema.STATISTICS WHERE "
                              "TABLE_SCHEMA = ") +
               (schema.isEmpty() ? QStringLiteral("DATABASE()") : QStringLiteral(":Sema")) +
               (ofOneTable ? QStringLiteral(" AND TABLE_NAME = :Tablo") : QString());
    // The catalogue of an attached database is its own; its pragmas name it as their schema.
    const QString in = schema.isEmpty() ? QString() : QStringLiteral(", :Sema");
    return QStringLiteral("SELECT m.tbl_name, m.name, i.name, l.\"unique\", i.seqno FROM ") +
           (schema.isEmpty() ? QString() : quote(schema) + u'.') +
           QStringLiteral("sqlite_master AS m, pragma_index_list(m.tbl_name") + in +
           QStringLiteral(") AS l, pragma_index_info(m.name") + in +
           QStringLiteral(") AS i WHERE m.type = 'index' AND l.name = m.name") +
           (ofOneTable ? QStringLiteral(" AND m.tbl_name = :Tablo COLLATE NOCASE") : QString());
}

Dialect::StoredType Dialect::storedType(const QString& type) const {
    const QString t = type.trimmed().toLower();
    const auto width = [&t](qint64 otherwise) {
        const qsizetype open = t.indexOf(u'(');
        bool ok = false;
        const qint64 n = open < 0 ? 0 : t.mid(open + 1, t.indexOf(u')') - open - 1).toLongLong(&ok);
        return ok ? n : otherwise;
    };
    if (backend_ == Backend::Sqlite) {
        // The engine's own rules for the affinity of a declared type.
        if (t.contains(QLatin1String("int")))
            return {StoredType::Whole, 8};
        if (t.contains(QLatin1String("char")) || t.contains(QLatin1String("clob")) ||
            t.contains(QLatin1String("text")))
            return {StoredType::Text, std::numeric_limits<qint64>::max()};
        if (t.contains(QLatin1String("real")) || t.contains(QLatin1String("floa")) ||
            t.contains(QLatin1String("doub")))
            return {StoredType::Real, 8};
        return {};
    }
    const QString name = t.section(QRegularExpression(QStringLiteral("[^a-z]")), 0, 0);
    static const QHash<QString, StoredType> kinds = {
        {QStringLiteral("tinyint"), {StoredType::Whole, 1}},
        {QStringLiteral("smallint"), {StoredType::Whole, 2}},
        {QStringLiteral("mediumint"), {StoredType::Whole, 3}},
        {QStringLiteral("int"), {StoredType::Whole, 4}},
        {QStringLiteral("integer"), {StoredType::Whole, 4}},
        {QStringLiteral("bigint"), {StoredType::Whole, 8}},
        {QStringLiteral("float"), {StoredType::Real, 4}},
        {QStringLiteral("double"), {StoredType::Real, 8}},
        {QStringLiteral("real"), {StoredType::Real, 8}},
        {QStringLiteral("decimal"), {StoredType::Real, 8}},
        {QStringLiteral("tinytext"), {StoredType::Text, 255}},
        {QStringLiteral("text"), {StoredType::Text, 65535}},
        {QStringLiteral("mediumtext"), {StoredType::Text, 16777215}},
        {QStringLiteral("longtext"), {StoredType::Text, 4294967295}},
    };
    if (name == QLatin1String("varchar") || name == QLatin1String("char"))
        return {StoredType::Text, width(1)};
    return kinds.value(name);
}

QString Dialect::changeColumnTypeSql(const QString& table, const ColumnDef& column,
                                     const QString& emptyValue) const {
    if (backend_ != Backend::MariaDb)
        return {};
    return QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" MODIFY COLUMN ") +
           quote(column.name) + u' ' + columnType(column) + QStringLiteral(" DEFAULT ") +
           emptyValue;
}

QString Dialect::indexStatementsSql() const {
    if (backend_ == Backend::MariaDb)
        return {};
    return QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                          ":Table AND sql IS NOT NULL");
}

QString Dialect::dropIndexSql(const QString& index, const QString& table) const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral("DROP INDEX ") + index + QStringLiteral(" ON ") + table;
    return QStringLiteral("DROP INDEX ") + index;
}

QString Dialect::upgradeLockSql() const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral("SELECT GET_LOCK(SHA1(CONCAT('ormo-sema:', DATABASE())), :Seconds)");
    return {};
}

QString Dialect::upgradeUnlockSql() const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral("SELECT RELEASE_LOCK(SHA1(CONCAT('ormo-sema:', DATABASE())))");
    return {};
}

QString Dialect::forUpdate() const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral(" FOR UPDATE");
    return {};
}

QString Dialect::collateTurkish(const QString& expression) const {
    if (backend_ == Backend::Sqlite)
        return expression + QStringLiteral(" COLLATE TRCI");
    return expression;
}

QString Dialect::filterOnly(const QString& column) const {
    // SQLite's unary plus: the term no longer constrains an index.
    if (backend_ == Backend::Sqlite)
        return u'+' + column;
    return column;
}

QString Dialect::notAllDigits(const QString& expression) const {
    if (backend_ == Backend::MariaDb)
        return expression + QStringLiteral(" NOT REGEXP '^[0-9]+$'");
    return expression + QStringLiteral(" GLOB '*[^0-9]*'");
}

QString Dialect::textToInteger(const QString& expression) const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral("CAST(") + expression + QStringLiteral(" AS UNSIGNED)");
    return QStringLiteral("CAST(") + expression + QStringLiteral(" AS INTEGER)");
}

namespace {

// The day of a serial date as the engine's own date: day 0 is 30 December 1899.
QString calendarDay(Backend backend, const QString& expression) {
    if (backend == Backend::MariaDb)
        return QStringLiteral("DATE_ADD('1899-12-30', INTERVAL FLOOR(") + expression +
               QStringLiteral(") DAY)");
    return QStringLiteral("DATE(2415018.5 + FLOOR(") + expression + QStringLiteral("))");
}

// The sizes a MariaDB statement's temporary tables may take in memory before they go to disk,
// and the buffer its sorts take: with the server's usual 2 MB, sorting the entries of every card
// for a running sum wrote them out in runs and merged them back.
const QString kRoomToSort =
    QStringLiteral("max_heap_table_size = 268435456, tmp_memory_table_size = 268435456, "
                   "sort_buffer_size = 67108864");

// A MariaDB statement run with the settings for it alone; one that has settings of its own
// already takes these with them, as a second SET STATEMENT before it would be ignored.
QString withSettings(const QString& settings, const QString& statement) {
    static const QString kSet = QStringLiteral("SET STATEMENT ");
    if (statement.startsWith(kSet))
        return kSet + settings + QStringLiteral(", ") + statement.mid(kSet.size());
    return kSet + settings + QStringLiteral(" FOR ") + statement;
}

} // namespace

QString Dialect::yearOfDate(const QString& expression) const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral("YEAR(") + calendarDay(backend_, expression) + u')';
    return QStringLiteral("CAST(strftime('%Y', ") + calendarDay(backend_, expression) +
           QStringLiteral(") AS INTEGER)");
}

QString Dialect::roundHalfEven(const QString& expression, int decimals) const {
    // The file's engine has a function of its own, one call a value: its ROUND takes a tie away
    // from zero.
    if (backend_ == Backend::Sqlite)
        return QStringLiteral("roundhalfeven(") + expression + QStringLiteral(", ") +
               QString::number(decimals) + u')';
    // The server's ROUND of a double takes the scaled value to the nearest whole number, a tie
    // to the even one (the C library's rint), which is what comparing it with its FLOOR gives,
    // bit for bit, at a third of the work a value; the CAST keeps a whole number or a decimal
    // from the decimal ROUND, which takes a tie away from zero.
    return QStringLiteral("ROUND(CAST((") + expression + QStringLiteral(") AS DOUBLE), ") +
           QString::number(decimals) + u')';
}

QString Dialect::monthOfDate(const QString& expression) const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral("MONTH(") + calendarDay(backend_, expression) + u')';
    return QStringLiteral("CAST(strftime('%m', ") + calendarDay(backend_, expression) +
           QStringLiteral(") AS INTEGER)");
}

QString Dialect::dateLiteral(const QDate& date) const {
    return numberLiteral(toSerial(date));
}

QString Dialect::numberLiteral(double value) const {
    return QString::number(value, 'g', 17);
}

QString Dialect::concat(const QStringList& parts) const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral("CONCAT(") + parts.join(QStringLiteral(", ")) + u')';
    return u'(' + parts.join(QStringLiteral(" || ")) + u')';
}

QString Dialect::leftText(const QString& expression, int count) const {
    const QString bas =
        backend_ == Backend::MariaDb ? QStringLiteral("SUBSTRING(") : QStringLiteral("substr(");
    return bas + expression + QStringLiteral(", 1, ") + QString::number(count) + u')';
}

bool Dialect::statementOnlyReads(const QSqlQuery& prepared) const {
    if (backend_ == Backend::MariaDb)
        return prepared.isSelect();
    sqlite3_stmt* statement = sqliteStatementOf(prepared);
    return statement && sqlite3_stmt_readonly(statement) != 0 &&
           sqlite3_column_count(statement) > 0;
}

QString Dialect::beginReadOnly() const {
    return backend_ == Backend::MariaDb ? QStringLiteral("START TRANSACTION READ ONLY") : QString();
}

QStringList Dialect::beginSnapshotRead() const {
    if (backend_ != Backend::MariaDb)
        return {};
    // The session reads each statement as others have committed by then; this transaction
    // alone reads them all as of its first read.
    return {QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ"),
            QStringLiteral("START TRANSACTION")};
}

QStringList Dialect::holdCommits(const QStringList& tables) const {
    if (backend_ != Backend::MariaDb)
        return {QStringLiteral("BEGIN IMMEDIATE")};
    if (tables.isEmpty())
        return {};
    // A table locked for reading takes no write of another session, which waits for it at
    // its first write; one a session has written in a transaction still open refuses the lock.
    QStringList read;
    for (const QString& t : tables)
        read << t + QStringLiteral(" READ");
    return {QStringLiteral("LOCK TABLES ") + read.join(QStringLiteral(", ")) +
            QStringLiteral(" NOWAIT")};
}

QString Dialect::releaseCommits() const {
    return backend_ == Backend::MariaDb ? QStringLiteral("UNLOCK TABLES")
                                        : QStringLiteral("ROLLBACK");
}

QStringList Dialect::beginSharedRead() const {
    if (backend_ != Backend::MariaDb)
        return {QStringLiteral("BEGIN"), QStringLiteral("SELECT COUNT(*) FROM sqlite_master")};
    return {QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ"),
            QStringLiteral("START TRANSACTION WITH CONSISTENT SNAPSHOT")};
}

QString Dialect::endSnapshotRead() const {
    return backend_ == Backend::MariaDb ? QStringLiteral("COMMIT") : QString();
}

QString Dialect::joinedUpdate(const QString& table, const QString& source, const QString& on,
                              const QStringList& assignments) const {
    if (backend_ == Backend::MariaDb) {
        QStringList set;
        for (const QString& a : assignments)
            set << QStringLiteral("t.") + a;
        return QStringLiteral("UPDATE ") + table + QStringLiteral(" t INNER JOIN ") + source +
               QStringLiteral(" s ON ") + on + QStringLiteral(" SET ") +
               set.join(QStringLiteral(", "));
    }
    return QStringLiteral("UPDATE ") + table + QStringLiteral(" AS t SET ") +
           assignments.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + source +
           QStringLiteral(" s WHERE ") + on;
}

QString Dialect::onePassGroupKey(const QString& expression) const {
    return outOfIndexOnMariaDb(expression);
}

QString Dialect::readInOwnOrder(const QString& column) const {
    return outOfIndexOnMariaDb(column);
}

QString Dialect::outOfIndexOnMariaDb(const QString& expression) const {
    // An expression of the column reaches no index of it.
    if (backend_ == Backend::MariaDb)
        return expression + QStringLiteral(" + 0");
    return expression;
}

QString Dialect::fillingEmptyTable(const QString& statement, bool roomToSort) const {
    // InnoDB takes an insert into an empty table as a bulk load only without these checks.
    if (backend_ == Backend::MariaDb)
        return withSettings(QStringLiteral("unique_checks = 0, foreign_key_checks = 0") +
                                (roomToSort ? QStringLiteral(", ") + kRoomToSort : QString()),
                            statement);
    return statement;
}

QString Dialect::workedOutOnce(const QString& select) const {
    // Neither engine merges a subquery with a LIMIT into the select around it.
    return select + rowsFrom(0, -1);
}

QString Dialect::groupingInIndexOrder(const QString& statement) const {
    if (backend_ == Backend::MariaDb)
        return withSettings(QStringLiteral("optimizer_switch = 'split_materialized=off'"),
                            statement);
    return statement;
}

QString Dialect::groupedWholeRead(const QString& select) const {
    if (backend_ == Backend::MariaDb)
        return withSettings(kRoomToSort, groupingInIndexOrder(select));
    return select;
}

QString Dialect::existsAskedPerRow(const QString& statement) const {
    if (backend_ == Backend::MariaDb)
        return withSettings(QStringLiteral("optimizer_switch = 'semijoin=off'"), statement);
    return statement;
}

QString Dialect::joiningPartnersByHash(const QString& statement) const {
    // Hash joins on; a buffer of 4 MB met the rows faster than larger ones (fewer cache misses
    // in its hash), room for a buffer for each partner table.
    if (backend_ == Backend::MariaDb)
        return withSettings(QStringLiteral("join_cache_level = 4, join_buffer_size = 4194304, "
                                           "join_buffer_space_limit = 16777216"),
                            statement);
    return statement;
}

QString Dialect::insertUnlessPresent() const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral("INSERT IGNORE INTO ");
    return QStringLiteral("INSERT OR IGNORE INTO ");
}

QString Dialect::steppedValue(const QString& value) const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral("LAST_INSERT_ID(") + value + u')';
    return value;
}

QString Dialect::returningColumns(const QStringList& columns) const {
    if (backend_ == Backend::MariaDb)
        return {};
    QStringList quoted;
    for (const QString& column : columns)
        quoted << quote(column);
    return QStringLiteral(" RETURNING ") + quoted.join(QStringLiteral(", "));
}

QString Dialect::greaterOf(const QString& first, const QString& second) const {
    return (backend_ == Backend::MariaDb ? QStringLiteral("GREATEST(") : QStringLiteral("MAX(")) +
           first + QStringLiteral(", ") + second + u')';
}

QString Dialect::emptyTable(const QString& table, bool inTransaction) const {
    if (backend_ == Backend::MariaDb && !inTransaction)
        return QStringLiteral("TRUNCATE TABLE ") + table;
    return QStringLiteral("DELETE FROM ") + table;
}

QString Dialect::sortHelpersSql(int helpers) const {
    if (backend_ == Backend::Sqlite)
        return QStringLiteral("PRAGMA threads = %1").arg(helpers);
    return {};
}

QString Dialect::explainSql(const QString& select) const {
    return (backend_ == Backend::MariaDb ? QStringLiteral("EXPLAIN ")
                                         : QStringLiteral("EXPLAIN QUERY PLAN ")) +
           select;
}

QString Dialect::explainedTable(const QVariantList& row) const {
    if (backend_ == Backend::MariaDb) // id, select_type, table, type, ...
        return row.size() > 2 ? row[2].toString() : QString();
    // id, parent, notused, detail: "SCAN name ..." or "SEARCH name ..." (older releases put
    // TABLE before the name).
    static const QRegularExpression read(
        QStringLiteral("^(?:SCAN|SEARCH)\\s+(?:TABLE\\s+)?(\\S+)"));
    const QRegularExpressionMatch m = read.match(row.size() > 3 ? row[3].toString() : QString());
    return m.hasMatch() ? m.captured(1) : QString();
}

bool Dialect::explainedWholeSort(const QVariantList& row) const {
    if (backend_ == Backend::MariaDb)
        return false;
    return row.size() > 3 && row[3].toString() == QLatin1String("USE TEMP B-TREE FOR ORDER BY");
}

bool Dialect::explainedWholeRead(const QVariantList& row) const {
    if (backend_ == Backend::MariaDb)
        return false;
    const QString detail = row.size() > 3 ? row[3].toString() : QString();
    return detail.startsWith(QLatin1String("SCAN ")) ||
           detail.contains(QLatin1String(" USING AUTOMATIC "));
}

bool Dialect::explainedNoRows(const QVariantList& row) const {
    // id, select_type, table, type, possible_keys, key, key_len, ref, rows, Extra
    return backend_ == Backend::MariaDb && row.size() > 9 &&
           row[9].toString().startsWith(QLatin1String("Impossible WHERE"));
}

QString Dialect::statementTimeLimitSql(int seconds) const {
    if (backend_ == Backend::MariaDb)
        return QStringLiteral("SET SESSION max_statement_time = %1").arg(seconds);
    return {};
}

DbFailure Dialect::failureOf(const QSqlError& error) const {
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    const QString text = error.databaseText().toLower() + u' ' + error.driverText().toLower();
    if (backend_ == Backend::MariaDb) {
        // 1021 disk full, 1114 table full, errno 28 (no space) in a write error; 1036 table
        // read only, 1290 server running read-only; 1969 and 3024 a statement past its time.
        if (numeric && (code == 1021 || code == 1114))
            return DbFailure::DiskFull;
        if (text.contains(QStringLiteral("errno: 28")) ||
            text.contains(QStringLiteral("no space left")))
            return DbFailure::DiskFull;
        if (numeric && (code == 1036 || code == 1290))
            return DbFailure::ReadOnly;
        if (numeric && (code == 1969 || code == 3024))
            return DbFailure::TimeLimit;
        // 1205 lock wait timeout, 1213 deadlock; 2006 gone away, 2013 and 2055 lost during a
        // query, 1927 killed, 4031 disconnected for inactivity.
        if (numeric && (code == 1205 || code == 1213))
            return DbFailure::LockConflict;
        if (numeric &&
            (code == 2006 || code == 2013 || code == 2055 || code == 1927 || code == 4031))
            return DbFailure::ConnectionLost;
        if (text.contains(QStringLiteral("lock wait timeout")) ||
            text.contains(QStringLiteral("deadlock")))
            return DbFailure::LockConflict;
        if (text.contains(QStringLiteral("gone away")) ||
            text.contains(QStringLiteral("lost connection")) ||
            text.contains(QStringLiteral("connection was killed")))
            return DbFailure::ConnectionLost;
        return DbFailure::Other;
    }
    // SQLITE_BUSY 5 and SQLITE_LOCKED 6, with their extended codes in the high bits; SQLITE_FULL
    // 13, SQLITE_READONLY 8 (a file or folder that may not be written), SQLITE_INTERRUPT 9 (the
    // time limit).
    if (numeric && ((code & 0xff) == 5 || (code & 0xff) == 6))
        return DbFailure::LockConflict;
    if (numeric && (code & 0xff) == 13)
        return DbFailure::DiskFull;
    if (numeric && (code & 0xff) == 8)
        return DbFailure::ReadOnly;
    if (numeric && (code & 0xff) == 9)
        return DbFailure::TimeLimit;
    if (text.contains(QStringLiteral("database or disk is full")))
        return DbFailure::DiskFull;
    if (text.contains(QStringLiteral("readonly database")))
        return DbFailure::ReadOnly;
    if (text.contains(QStringLiteral("database is locked")) ||
        text.contains(QStringLiteral("database table is locked")))
        return DbFailure::LockConflict;
    return DbFailure::Other;
}

} // namespace ormo::db
