#include "platform/db/sqlite_extensions.h"

#include "platform/db/turkish_text.h"

#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>
#include <string>

namespace ormo::db {

namespace {

QString textArg(sqlite3_value* v) {
    const auto* data = static_cast<const char16_t*>(sqlite3_value_text16(v));
    if (!data)
        return {};
    return QString(reinterpret_cast<const QChar*>(data), sqlite3_value_bytes16(v) / 2);
}

int collateTrci(void*, int lenA, const void* a, int lenB, const void* b) {
    return trCompare(static_cast<const QChar*>(a), lenA / 2, static_cast<const QChar*>(b),
                     lenB / 2);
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
    sqlite3_result_double(ctx, roundHalfEven(sqlite3_value_double(argv[0]), decimals));
}

} // namespace

double roundHalfEven(double x, int decimals) {
    if (!std::isfinite(x) || decimals > 15 || decimals < -15)
        return x;
    // The decimal form the user sees: 15 significant digits.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", x);
    const bool negative = buf[0] == '-';
    const char* p = buf + (negative ? 1 : 0);
    std::string digits;
    digits.push_back(p[0]);
    const char* dot = std::strchr(p, '.');
    const char* e = std::strchr(p, 'e');
    digits.append(dot + 1, e);
    const int exponent = std::atoi(e + 1);
    // digits[0] stands at 10^exponent; keep positions up to 10^-decimals.
    const int keep = exponent + 1 + decimals;
    if (keep >= static_cast<int>(digits.size()))
        return x;
    if (keep < 0)
        return negative ? -0.0 : 0.0;
    const std::string rest = digits.substr(keep);
    std::string kept = digits.substr(0, keep);
    bool up = false;
    if (rest[0] > '5')
        up = true;
    else if (rest[0] == '5') {
        const bool exactHalf = rest.find_first_not_of('0', 1) == std::string::npos;
        if (!exactHalf)
            up = true;
        else
            up = !kept.empty() && ((kept.back() - '0') % 2 == 1);
    }
    long double value = kept.empty() ? 0.0L : std::strtold(kept.c_str(), nullptr);
    if (up)
        value += 1;
    const int scale = keep - (exponent + 1); // == decimals
    const double result = static_cast<double>(value / std::pow(10.0L, scale));
    return negative ? -result : result;
}

void registerSqliteExtensions(sqlite3* handle) {
    sqlite3_create_collation_v2(handle, "TRCI", SQLITE_UTF16_ALIGNED, nullptr, collateTrci,
                                nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(handle, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_function(handle, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_function(handle, "jround", 1, flags, nullptr, jroundFunction, nullptr, nullptr);
    sqlite3_create_function(handle, "jround", 2, flags, nullptr, jroundFunction, nullptr, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

} // namespace ormo::db
