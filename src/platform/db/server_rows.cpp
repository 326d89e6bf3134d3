#include "platform/db/server_rows.h"

#include "platform/db/row_block.h"

#include "platform/db/statement_pool.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QString>
#include <QUtf8StringView>
#include <charconv>
#include <cstring>
#include <mysql.h>
#include <optional>
#include <vector>

namespace ormo::db {

namespace {

// The type the driver gives a column's values; an invalid one for a column this read leaves to
// the driver (dates and times it builds from the engine's time structure, bits, years).
QMetaType valueType(const MYSQL_FIELD& field) {
    const bool unsignedValue = field.flags & UNSIGNED_FLAG;
    switch (field.type) {
    case MYSQL_TYPE_TINY:
        return QMetaType(unsignedValue ? QMetaType::UChar : QMetaType::Char);
    case MYSQL_TYPE_SHORT:
        return QMetaType(unsignedValue ? QMetaType::UShort : QMetaType::Short);
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
        return QMetaType(unsignedValue ? QMetaType::UInt : QMetaType::Int);
    case MYSQL_TYPE_LONGLONG:
        return QMetaType(unsignedValue ? QMetaType::ULongLong : QMetaType::LongLong);
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
        return QMetaType(QMetaType::Double);
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_VARCHAR:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_JSON:
        return QMetaType(field.flags & BINARY_FLAG ? QMetaType::QByteArray : QMetaType::QString);
    case MYSQL_TYPE_TIME: // hours past 24 too: a text
    case MYSQL_TYPE_ENUM:
    case MYSQL_TYPE_SET:
        return QMetaType(QMetaType::QString);
    default:
        return {};
    }
}

bool isBlob(enum_field_types type) {
    return type == MYSQL_TYPE_TINY_BLOB || type == MYSQL_TYPE_BLOB ||
           type == MYSQL_TYPE_MEDIUM_BLOB || type == MYSQL_TYPE_LONG_BLOB ||
           type == MYSQL_TYPE_JSON;
}

bool isInteger(QMetaType type) {
    switch (type.id()) {
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

QSqlError statementError(const char* what, MYSQL_STMT* statement) {
    return QSqlError(QStringLiteral("QMYSQL: ") + QLatin1StringView(what),
                     QString::fromLatin1(mysql_stmt_error(statement)), QSqlError::StatementError,
                     QString::number(mysql_stmt_errno(statement)));
}

// A bound value as the driver sends it.
struct Parameter {
    QByteArray bytes;
    qint32 word = 0;
    qint64 whole = 0;
    double real = 0;
    bool truth = false;
    my_bool null = 0;
};

void point(MYSQL_BIND& bind, enum_field_types type, void* buffer, size_t length,
           bool unsignedValue = false) {
    bind.buffer_type = type;
    bind.buffer = buffer;
    bind.buffer_length = static_cast<unsigned long>(length);
    bind.is_unsigned = unsignedValue;
}

// Lays out value in bind as the driver does; false for a kind the driver sends otherwise (a
// date or a time as the engine's time structure).
bool bindParameter(const QVariant& value, Parameter& p, MYSQL_BIND& bind) {
    const int type = value.typeId();
    p.null = value.isNull() || (type == QMetaType::QString && value.toString().isNull()) ||
             (type == QMetaType::QByteArray && value.toByteArray().isNull());
    bind.is_null = &p.null;
    switch (type) {
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return false;
    case QMetaType::QByteArray:
        p.bytes = value.toByteArray();
        point(bind, MYSQL_TYPE_BLOB, p.bytes.data(), p.bytes.size());
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
        p.word = type == QMetaType::Int ? value.toInt() : static_cast<qint32>(value.toUInt());
        point(bind, MYSQL_TYPE_LONG, &p.word, sizeof(p.word), type == QMetaType::UInt);
        return true;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        p.whole = type == QMetaType::LongLong ? value.toLongLong()
                                              : static_cast<qint64>(value.toULongLong());
        point(bind, MYSQL_TYPE_LONGLONG, &p.whole, sizeof(p.whole), type == QMetaType::ULongLong);
        return true;
    case QMetaType::Bool:
        p.truth = value.toBool();
        point(bind, MYSQL_TYPE_TINY, &p.truth, sizeof(p.truth));
        return true;
    case QMetaType::Double:
        p.real = value.toDouble();
        point(bind, MYSQL_TYPE_DOUBLE, &p.real, sizeof(p.real));
        return true;
    default:
        p.bytes = value.toString().toUtf8();
        point(bind, MYSQL_TYPE_STRING, p.bytes.data(), p.bytes.size());
        return true;
    }
}

MYSQL* connectionOf(const QSqlQuery& query) {
    const QSqlDriver* driver = query.driver();
    const QVariant handle = driver ? driver->handle() : QVariant();
    // The driver names the type by the client library's structure.
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "MYSQL*") != 0 && qstrcmp(handle.typeName(), "st_mysql*") != 0))
        return nullptr;
    return *static_cast<MYSQL* const*>(handle.constData());
}

} // namespace

struct ServerRows::Column {
    QMetaType type;
    std::vector<char> buffer;
    unsigned long length = 0;
    my_bool null = 0;
    my_bool truncated = 0;
};

struct ServerRows::Statement {
    MYSQL_STMT* statement = nullptr;
    MYSQL_RES* fields = nullptr;
    std::vector<Column> columns;
    std::vector<MYSQL_BIND> binds;
    QSql::NumericalPrecisionPolicy precision = QSql::LowPrecisionDouble;

    ~Statement() {
        if (fields)
            mysql_free_result(fields);
        // Freeing the result reads what the server has left to send; only then does the
        // connection take another command.
        if (statement) {
            if (connectionOpen())
                mysql_stmt_free_result(statement);
            mysql_stmt_close(statement);
        }
    }

    // Closing the connection lets go of its statements: the rows end there.
    bool connectionOpen() const { return statement->mysql != nullptr; }

    void bindColumns() {
        for (size_t i = 0; i < columns.size(); ++i) {
            binds[i].buffer = columns[i].buffer.data();
            binds[i].buffer_length = static_cast<unsigned long>(columns[i].buffer.size());
        }
    }

    // The text of a column of a text type, as the engine sent it.
    static bool isText(const Column& c) { return !c.null && c.type.id() == QMetaType::QString; }

    // Sets *v to the value of c, leaving it as it is where it is already that value: the text of
    // the row before in the same column (an account's name over each of its lines) is that row's
    // string again, decoded once.
    void take(QVariant* v, const Column& c) const {
        if (!isText(c) || !sameText(*v, c))
            *v = value(c);
    }

    // Whether `v` is the text c holds (c a text).
    static bool sameText(const QVariant& v, const Column& c) {
        if (v.typeId() != QMetaType::QString)
            return false;
        const auto* was = static_cast<const QString*>(v.constData());
        const auto bytes = static_cast<qsizetype>(c.length);
        // UTF-8 takes one to three bytes for each UTF-16 unit.
        return !was->isNull() && was->size() <= bytes && bytes <= 3 * was->size() &&
               QAnyStringView::equal(QUtf8StringView(c.buffer.data(), bytes), *was);
    }

    // The engine's text of a number (a real column's value) read straight from its bytes, as
    // the driver's reading of the same text gives it (both round to the nearest double); none
    // for any other text, which goes the driver's way.
    static std::optional<double> numberText(const Column& c) {
        double number = 0;
        const char* end = c.buffer.data() + c.length;
        const auto [past, failure] = std::from_chars(c.buffer.data(), end, number);
        if (failure == std::errc() && past == end && c.length > 0)
            return number;
        return std::nullopt;
    }

    // Adds a value (not NULL) to `block` as add(value(c)) holds it, where it is a number held as
    // one: a signed whole number of four or eight bytes, or a real under the default precision
    // read from its text. No QVariant is made for it (a print of every card made 156 million).
    // False for any other value.
    bool addNumber(RowBlock* block, const Column& c) const {
        switch (c.type.id()) {
        case QMetaType::Int: {
            qint32 v = 0;
            std::memcpy(&v, c.buffer.data(), sizeof v);
            block->addInt(v);
            return true;
        }
        case QMetaType::LongLong: {
            qint64 v = 0;
            std::memcpy(&v, c.buffer.data(), sizeof v);
            block->addWhole(v);
            return true;
        }
        case QMetaType::Double:
            if (precision == QSql::LowPrecisionDouble)
                if (const std::optional<double> number = numberText(c)) {
                    block->addReal(*number);
                    return true;
                }
            return false;
        default:
            return false;
        }
    }

    QVariant value(const Column& c) const {
        if (c.null)
            return QVariant(c.type);
        if (isInteger(c.type)) {
            const QVariant whole(c.type, c.buffer.data());
            // A one-byte number reads as a number, not a character.
            if (c.type.id() == QMetaType::UChar)
                return whole.toUInt();
            if (c.type.id() == QMetaType::Char)
                return whole.toInt();
            return whole;
        }
        if (c.type.id() == QMetaType::QByteArray)
            return QByteArray(c.buffer.data(), static_cast<qsizetype>(c.length));
        if (c.type.id() == QMetaType::Double && precision != QSql::HighPrecision) {
            if (const std::optional<double> number = numberText(c)) {
                if (precision == QSql::LowPrecisionInt32)
                    return QVariant(*number).toInt();
                if (precision == QSql::LowPrecisionInt64)
                    return QVariant(*number).toLongLong();
                return *number;
            }
        }
        const QString text = QString::fromUtf8(c.buffer.data(), static_cast<qsizetype>(c.length));
        if (c.type.id() != QMetaType::Double)
            return text;
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (precision == QSql::HighPrecision)
            return text;
        if (!ok)
            return {};
        if (precision == QSql::LowPrecisionInt32)
            return QVariant(number).toInt();
        if (precision == QSql::LowPrecisionInt64)
            return QVariant(number).toLongLong();
        return number;
    }
};

ServerRows::ServerRows() = default;

ServerRows::~ServerRows() = default;

std::unique_ptr<ServerRows> ServerRows::open(const QSqlQuery& query, const QString& sql,
                                             const Placeholders& places, const QVariantList& values,
                                             QSqlError* error) {
    MYSQL* connection = connectionOf(query);
    if (!connection)
        return nullptr;
    auto s = std::make_unique<Statement>();
    s->precision = query.numericalPrecisionPolicy();
    s->statement = mysql_stmt_init(connection);
    if (!s->statement) {
        *error = QSqlError(QStringLiteral("QMYSQL: Unable to prepare statement"),
                           QString::fromUtf8(mysql_error(connection)), QSqlError::StatementError,
                           QString::number(mysql_errno(connection)));
        return nullptr;
    }
    const QByteArray text = places.positional(sql).toUtf8();
    if (mysql_stmt_prepare(s->statement, text.constData(),
                           static_cast<unsigned long>(text.size()))) {
        *error = statementError("Unable to prepare statement", s->statement);
        return nullptr;
    }
    s->fields = mysql_stmt_result_metadata(s->statement);
    if (!s->fields)
        return nullptr;

    auto rows = std::unique_ptr<ServerRows>(new ServerRows);
    const unsigned int count = mysql_num_fields(s->fields);
    s->columns.resize(count);
    s->binds.assign(count, MYSQL_BIND{});
    for (unsigned int i = 0; i < count; ++i) {
        const MYSQL_FIELD& field = *mysql_fetch_field_direct(s->fields, i);
        Column& c = s->columns[i];
        c.type = valueType(field);
        if (!c.type.isValid())
            return nullptr;
        MYSQL_BIND& bind = s->binds[i];
        bind.is_null = &c.null;
        bind.length = &c.length;
        bind.error = &c.truncated;
        bind.is_unsigned = field.flags & UNSIGNED_FLAG ? 1 : 0;
        if (isBlob(field.type)) {
            // Its length is known row by row: a longer value is fetched again whole.
            bind.buffer_type = field.type;
            c.buffer.resize(256);
        } else if (isInteger(c.type)) {
            bind.buffer_type = field.type;
            c.buffer.resize(8);
        } else {
            // As text, in a buffer as long as the driver's: the engine writes a real number to
            // the width it is given.
            bind.buffer_type = MYSQL_TYPE_STRING;
            c.buffer.resize(field.length + 1);
        }
        rows->record_.append(
            QSqlField(QString::fromUtf8(field.name), c.type, QString::fromUtf8(field.table)));
    }
    s->bindColumns();

    const QList<Placeholders::Use>& uses = places.uses();
    std::vector<Parameter> parameters(uses.size());
    std::vector<MYSQL_BIND> parameterBinds(uses.size(), MYSQL_BIND{});
    for (qsizetype i = 0; i < uses.size(); ++i)
        if (!bindParameter(values.value(uses.at(i).place), parameters[i], parameterBinds[i]))
            return nullptr;
    if (!uses.isEmpty() && mysql_stmt_bind_param(s->statement, parameterBinds.data())) {
        *error = statementError("Unable to bind value", s->statement);
        return nullptr;
    }
    if (mysql_stmt_execute(s->statement)) {
        *error = statementError("Unable to execute statement", s->statement);
        return nullptr;
    }
    if (mysql_stmt_bind_result(s->statement, s->binds.data())) {
        *error = statementError("Unable to bind outvalues", s->statement);
        return nullptr;
    }
    rows->statement_ = std::move(s);
    return rows;
}

bool ServerRows::fetch(QSqlError* error) {
    Statement& s = *statement_;
    if (!s.connectionOpen())
        return false;
    const int fetched = mysql_stmt_fetch(s.statement);
    if (fetched == MYSQL_NO_DATA)
        return false;
    if (fetched != 0 && fetched != MYSQL_DATA_TRUNCATED) {
        *error = statementError("Unable to fetch data", s.statement);
        return false;
    }
    bool grown = false;
    for (size_t i = 0; i < s.columns.size(); ++i) {
        Column& c = s.columns[i];
        if (c.null || c.length <= c.buffer.size())
            continue;
        // Longer than its buffer: the buffer grows to it, and the value is read again whole.
        c.buffer.resize(c.length);
        MYSQL_BIND whole = s.binds[i];
        whole.buffer = c.buffer.data();
        whole.buffer_length = c.length;
        if (mysql_stmt_fetch_column(s.statement, &whole, static_cast<unsigned int>(i), 0)) {
            *error = statementError("Unable to fetch data", s.statement);
            return false;
        }
        grown = true;
    }
    if (grown) {
        s.bindColumns();
        if (mysql_stmt_bind_result(s.statement, s.binds.data())) {
            *error = statementError("Unable to bind outvalues", s.statement);
            return false;
        }
    }
    return true;
}

bool ServerRows::next(RowBlock* block, QSqlError* error) {
    if (!fetch(error))
        return false;
    const Statement& s = *statement_;
    for (const Column& c : s.columns) {
        if (c.null)
            block->addNull(c.type.id());
        else if (Statement::isText(c))
            block->addText(c.buffer.data(), static_cast<qsizetype>(c.length));
        else if (!s.addNumber(block, c))
            block->add(s.value(c));
    }
    return true;
}

bool ServerRows::next(QVariantList* row, QSqlError* error) {
    if (!fetch(error))
        return false;
    Statement& s = *statement_;
    const auto count = static_cast<qsizetype>(s.columns.size());
    if (row->isDetached() && row->size() == count) {
        // The row before's values are replaced where they changed.
        QVariant* values = row->data();
        for (qsizetype i = 0; i < count; ++i)
            s.take(&values[i], s.columns[static_cast<size_t>(i)]);
        return true;
    }
    // The row before is held elsewhere too (its values handed on whole): a new row, rather
    // than a copy of every value of the one before only to replace most of them.
    QVariantList fresh(count);
    QVariant* values = fresh.data();
    for (qsizetype i = 0; i < count; ++i) {
        const Column& c = s.columns[static_cast<size_t>(i)];
        if (i < row->size() && Statement::isText(c) && s.sameText(row->at(i), c))
            values[i] = row->at(i);
        else
            values[i] = s.value(c);
    }
    *row = std::move(fresh);
    return true;
}

} // namespace ormo::db
