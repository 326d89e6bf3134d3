#include "platform/db/sqlite_extensions.h"

#include "platform/db/turkish_text.h"
#include "platform/messages/lock_wait.h"
#include "platform/numeric/decimal_round.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace ormo::db {

namespace {

QString textArg(sqlite3_value* v) {
    const auto* data = static_cast<const char16_t*>(sqlite3_value_text16(v));
    if (!data)
        return {};
    return QString(reinterpret_cast<const QChar*>(data), sqlite3_value_bytes16(v) / 2);
}

// Registered for UTF-8, the company files' encoding, so SQLite hands the stored bytes over
// without converting them for every comparison.
int collateTrci(void*, int lenA, const void* a, int lenB, const void* b) {
    return trCompareUtf8(static_cast<const char*>(a), lenA, static_cast<const char*>(b), lenB);
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QChar escape;
    if (argc == 3) {
        const QString e = textArg(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e.at(0);
    }
    // like(X, Y) is "Y LIKE X".
    sqlite3_result_int(ctx, trLike(textArg(argv[0]), textArg(argv[1]), escape) ? 1 : 0);
}

void jroundFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const int decimals = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
    sqlite3_result_double(ctx, numeric::roundDecimal(sqlite3_value_double(argv[0]), decimals,
                                                     numeric::HalfRule::ToEven));
}

// roundhalfeven(X, D): X rounded to D decimals, a value exactly halfway going to the even
// neighbour, step by step as the engine computes the CASE the server runs for it
// (Dialect::roundHalfEven): S = X * 10^D in X's own kind (a whole number times a whole number
// stays whole unless it overflows), F = FLOOR(S), then F + 1 above the half, F below it, and at
// the half the even of F and F + 1, divided by 10^D as a real. One call a value, where the CASE
// computes S up to nine times.
void roundHalfEvenFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value* x = argv[0];
    if (sqlite3_value_type(x) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const int decimals = sqlite3_value_int(argv[1]);
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    if (sqlite3_value_numeric_type(x) == SQLITE_INTEGER) {
        // Whole: S is its own floor, and no half is left.
        const qint64 whole = sqlite3_value_int64(x);
        if (whole <= std::numeric_limits<qint64>::max() / scale &&
            whole >= std::numeric_limits<qint64>::min() / scale) {
            sqlite3_result_double(ctx,
                                  static_cast<double>(whole * scale) / static_cast<double>(scale));
            return;
        }
    }
    const double s = sqlite3_value_double(x) * static_cast<double>(scale);
    const double f = std::floor(s);
    double r = f;
    if (s - f > 0.5)
        r = f + 1;
    else if (s - f < 0.5)
        r = f;
    else if (f - 2 * std::floor(f / 2) != 0)
        r = f + 1;
    sqlite3_result_double(ctx, r / static_cast<double>(scale));
}

// The order of TRCI a file's indexes over texts were sorted by, kept as the file's user
// version: 1 since the signs order as on the MariaDB server.
constexpr int kTurkishOrder = 1;

int userVersion(sqlite3* handle) {
    sqlite3_stmt* st = nullptr;
    int version = 0;
    if (sqlite3_prepare_v2(handle, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return version;
}

bool run(sqlite3* handle, const char* sql, QString* error) {
    if (sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    *error = QString::fromUtf8(sqlite3_errmsg(handle));
    return false;
}

} // namespace

void waitForLocksInShortSteps(sqlite3* handle, const int* timeoutMs) {
    sqlite3_busy_handler(
        handle,
        [](void* limit, int tries) -> int {
            // The time waited is read from the clock: under load a step sleeps longer than asked.
            thread_local QElapsedTimer since;
            if (tries == 0)
                since.start();
            const qint64 waited = since.elapsed();
            if (waited >= *static_cast<const int*>(limit) || !ormo::ui::reportLockWait(waited)) {
                ormo::ui::endLockWait();
                return 0;
            }
            // One millisecond a step; a sleep that runs longer only makes the wait longer.
            QThread::usleep(1000);
            return 1;
        },
        const_cast<int*>(timeoutMs));
}

void stopStatementsPastDeadline(sqlite3* handle, const qint64* deadlineMs) {
    // Asked every few thousand steps of a statement, cheap while no limit is set.
    sqlite3_progress_handler(
        handle, 4000,
        [](void* deadline) -> int {
            const qint64 d = *static_cast<const qint64*>(deadline);
            return d != 0 && QDateTime::currentMSecsSinceEpoch() > d ? 1 : 0;
        },
        const_cast<qint64*>(deadlineMs));
}

void keepNoSqliteMemoryCount() {
    // Refused, and harmless, once the engine is initialised.
    static const int once = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(once);
}

void registerSqliteExtensions(sqlite3* handle) {
    sqlite3_create_collation_v2(handle, "TRCI", SQLITE_UTF8, nullptr, collateTrci, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(handle, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_function(handle, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_function(handle, "jround", 1, flags, nullptr, jroundFunction, nullptr, nullptr);
    sqlite3_create_function(handle, "jround", 2, flags, nullptr, jroundFunction, nullptr, nullptr);
    sqlite3_create_function(handle, "roundhalfeven", 2, flags, nullptr, roundHalfEvenFunction,
                            nullptr, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

bool sortTurkishIndexesAnew(sqlite3* handle, QString* error) {
    if (sqlite3_db_readonly(handle, "main") == 1 || userVersion(handle) >= kTurkishOrder)
        return true;
    if (!run(handle, "BEGIN IMMEDIATE", error))
        return false;
    // Another connection may have done it while this one waited for the lock.
    const bool ok =
        userVersion(handle) >= kTurkishOrder ||
        (run(handle, "REINDEX TRCI", error) && run(handle, "PRAGMA user_version = 1", error));
    if (ok && run(handle, "COMMIT", error))
        return true;
    sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

} // namespace ormo::db
