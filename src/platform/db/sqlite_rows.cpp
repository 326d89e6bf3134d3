#include "platform/db/sqlite_rows.h"

#include "platform/db/row_block.h"
#include "platform/db/serial_date.h"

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
    QVariantList row(count);
    QVariant* into = row.data();
    for (int i = 0; i < count; ++i) {
        // The value itself, asked once: each sqlite3_column_ call takes the connection's mutex
        // and checks for a failed allocation again, the value's own calls do neither. The
        // statement's connection is stepped by this thread alone while its row is read.
        sqlite3_value* value = sqlite3_column_value(statement, i);
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            into[i] = QVariant(static_cast<qint64>(sqlite3_value_int64(value)));
            break;
        case SQLITE_FLOAT:
            into[i] = QVariant(sqlite3_value_double(value));
            break;
        case SQLITE_NULL:
            into[i] = QVariant(QMetaType::fromType<QString>());
            break;
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
            into[i] = QVariant(QByteArray(data, sqlite3_value_bytes(value)));
            break;
        }
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            const int bytes = sqlite3_value_bytes(value);
            // The text of the row before in the same column (an account's name over each of its
            // movements, a kind's caption) is that row's string again, decoded once.
            if (bytes > 0 && previous && i < previous->size()) {
                const QVariant& was = previous->at(i);
                if (was.typeId() == QMetaType::QString) {
                    const auto* same = static_cast<const QString*>(was.constData());
                    // UTF-8 takes one to three bytes for each UTF-16 unit.
                    if (same->size() <= bytes && bytes <= 3 * same->size() &&
                        QAnyStringView::equal(QUtf8StringView(text, bytes), *same)) {
                        into[i] = was;
                        break;
                    }
                }
            }
            // An empty text is an empty string, not a null one: NULL alone reads as null.
            static const QChar none;
            into[i] = QVariant(bytes > 0 ? QString::fromUtf8(text, bytes) : QString(&none, 0));
            break;
        }
        }
    }
    return row;
}

namespace {

// Past the last row or where the engine fails: the statement reset, so that it holds no read of
// the file any longer, and the failure in *error as the driver would give it.
void endOfRows(sqlite3_stmt* statement, int step, QSqlError* error) {
    const int reset = sqlite3_reset(statement);
    if (step != SQLITE_DONE)
        *error = QSqlError(QStringLiteral("Unable to fetch row"),
                           QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement))),
                           QSqlError::ConnectionError,
                           QString::number(reset != SQLITE_OK ? reset : step));
}

} // namespace

int sqliteParameterIndex(sqlite3_stmt* statement, const QString& name) {
    return sqlite3_bind_parameter_index(statement, name.toUtf8().constData());
}

namespace {

// Binds `v` to the statement's place `at` as the query layer binds it.
int bindValue(sqlite3_stmt* statement, int at, const QVariant& v) {
    // A null text or blob is NULL, as the driver binds it.
    if (v.isNull() ||
        (v.typeId() == QMetaType::QString &&
         static_cast<const QString*>(v.constData())->isNull()) ||
        (v.typeId() == QMetaType::QByteArray &&
         static_cast<const QByteArray*>(v.constData())->isNull()))
        return sqlite3_bind_null(statement, at);
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(statement, at, v.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, at, v.toDouble());
    case QMetaType::QDate:
        return sqlite3_bind_double(statement, at, toSerial(v.toDate()));
    case QMetaType::QDateTime:
        return sqlite3_bind_double(statement, at, toSerial(v.toDateTime()));
    case QMetaType::QByteArray: {
        const auto* b = static_cast<const QByteArray*>(v.constData());
        return sqlite3_bind_blob64(statement, at, b->constData(),
                                   static_cast<sqlite3_uint64>(b->size()), SQLITE_TRANSIENT);
    }
    default: {
        const QString text = v.toString();
        return sqlite3_bind_text16(statement, at, text.utf16(), static_cast<int>(text.size() * 2),
                                   SQLITE_TRANSIENT);
    }
    }
}

// Steps the statement once where its values were bound (rc), and resets it.
bool stepWritten(sqlite3_stmt* statement, int rc, QSqlError* error) {
    const int step = rc == SQLITE_OK ? sqlite3_step(statement) : rc;
    const int reset = sqlite3_reset(statement);
    if (step == SQLITE_DONE)
        return true;
    *error =
        QSqlError(QStringLiteral("Unable to execute statement"),
                  QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement))),
                  QSqlError::StatementError, QString::number(reset != SQLITE_OK ? reset : step));
    return false;
}

} // namespace

bool sqliteWriteRow(sqlite3_stmt* statement, const std::vector<int>& places,
                    const QVariantList& values, QSqlError* error) {
    int rc = SQLITE_OK;
    for (size_t i = 0; i < places.size() && rc == SQLITE_OK; ++i)
        rc = bindValue(statement, places[i], values.at(static_cast<qsizetype>(i)));
    return stepWritten(statement, rc, error);
}

bool sqliteWriteRow(sqlite3_stmt* statement, const std::vector<int>& places, const RowBlock& block,
                    int row, QSqlError* error) {
    int rc = SQLITE_OK;
    for (size_t i = 0; i < places.size() && rc == SQLITE_OK; ++i) {
        const int column = static_cast<int>(i);
        const int at = places[i];
        switch (block.kind(row, column)) {
        case RowBlock::Whole:
        case RowBlock::Int:
            rc = sqlite3_bind_int64(statement, at, block.whole(row, column));
            break;
        case RowBlock::Real:
            rc = sqlite3_bind_double(statement, at, block.real(row, column));
            break;
        case RowBlock::Text: {
            // The block holds the text until the row is written.
            const QString& text = block.text(row, column);
            rc = sqlite3_bind_text16(statement, at, text.utf16(), static_cast<int>(text.size() * 2),
                                     SQLITE_STATIC);
            break;
        }
        case RowBlock::Null:
            rc = sqlite3_bind_null(statement, at);
            break;
        case RowBlock::Other:
            rc = bindValue(statement, at, block.value(row, column));
            break;
        }
    }
    return stepWritten(statement, rc, error);
}

bool sqliteNextRow(sqlite3_stmt* statement, QVariantList* row, QSqlError* error) {
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        *row = sqliteRowValues(statement, row);
        return true;
    }
    endOfRows(statement, step, error);
    return false;
}

bool sqliteNextRow(sqlite3_stmt* statement, RowBlock* block, QSqlError* error) {
    const int step = sqlite3_step(statement);
    if (step != SQLITE_ROW) {
        endOfRows(statement, step, error);
        return false;
    }
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i) {
        sqlite3_value* value = sqlite3_column_value(statement, i);
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            block->addWhole(sqlite3_value_int64(value));
            break;
        case SQLITE_FLOAT:
            block->addReal(sqlite3_value_double(value));
            break;
        case SQLITE_NULL:
            block->addNull(QMetaType::QString);
            break;
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
            block->add(QByteArray(data, sqlite3_value_bytes(value)));
            break;
        }
        default: {
            // The text first: its length is that of the text as it is then held.
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            block->addText(text, sqlite3_value_bytes(value));
            break;
        }
        }
    }
    return true;
}

} // namespace ormo::db
