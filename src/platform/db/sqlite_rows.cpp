#include "platform/db/sqlite_rows.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QString>
#include <QUtf8StringView>
#include <sqlite3.h>

namespace ormo::db {

sqlite3_stmt* sqliteStatementOf(const QSqlQuery& query) {
    const QSqlResult* result = query.result();
    const QVariant handle = result ? result->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(handle.constData());
}

QVariantList sqliteRowValues(sqlite3_stmt* statement, const QVariantList* previous) {
    const int count = sqlite3_column_count(statement);
    QVariantList row;
    row.reserve(count);
    for (int i = 0; i < count; ++i) {
        switch (sqlite3_column_type(statement, i)) {
        case SQLITE_INTEGER:
            row.append(QVariant(static_cast<qint64>(sqlite3_column_int64(statement, i))));
            break;
        case SQLITE_FLOAT:
            row.append(QVariant(sqlite3_column_double(statement, i)));
            break;
        case SQLITE_NULL:
            row.append(QVariant(QMetaType::fromType<QString>()));
            break;
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, i));
            row.append(QVariant(QByteArray(data, sqlite3_column_bytes(statement, i))));
            break;
        }
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            const int bytes = sqlite3_column_bytes(statement, i);
            // The text of the row before in the same column (an account's name over each of its
            // movements, a kind's caption) is that row's string again, decoded once.
            if (bytes > 0 && previous && i < previous->size()) {
                const QVariant& was = previous->at(i);
                if (was.typeId() == QMetaType::QString) {
                    const auto* same = static_cast<const QString*>(was.constData());
                    // UTF-8 takes one to three bytes for each UTF-16 unit.
                    if (same->size() <= bytes && bytes <= 3 * same->size() &&
                        QAnyStringView::equal(QUtf8StringView(text, bytes), *same)) {
                        row.append(was);
                        break;
                    }
                }
            }
            // An empty text is an empty string, not a null one: NULL alone reads as null.
            static const QChar none;
            row.append(QVariant(bytes > 0 ? QString::fromUtf8(text, bytes) : QString(&none, 0)));
            break;
        }
        }
    }
    return row;
}

bool sqliteNextRow(sqlite3_stmt* statement, QVariantList* row, QSqlError* error) {
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        *row = sqliteRowValues(statement, row);
        return true;
    }
    const int reset = sqlite3_reset(statement);
    if (step != SQLITE_DONE)
        *error = QSqlError(QStringLiteral("Unable to fetch row"),
                           QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement))),
                           QSqlError::ConnectionError,
                           QString::number(reset != SQLITE_OK ? reset : step));
    return false;
}

} // namespace ormo::db
