#include "platform/db/dialect.h"

#include "platform/db/serial_date.h"

#include <QStringList>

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
        return {QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_turkish_ci")};
    // The log is kept in the file itself, so every later opening finds it in WAL already.
    return {QStringLiteral("PRAGMA main.journal_mode=WAL"),
            QStringLiteral("PRAGMA main.synchronous=FULL"),
            QStringLiteral("PRAGMA foreign_keys=OFF")};
}

bool Dialect::tableCreationIsTransactional() const {
    return backend_ == Backend::Sqlite;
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

} // namespace ormo::db
