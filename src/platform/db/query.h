#pragma once

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>

namespace ormo::db {

class Connection;

// A statement on one connection, used as the original used its query components: fill the
// text, bind the named parameters (":Name"), open or execute, walk the rows, close.
// Dates bound as QDate/QDateTime become serial numbers; reads of NULL give 0, "" or no date.
class Query {
public:
    explicit Query(Connection& connection, const QString& sql = {});
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Connection& connection() const { return *connection_; }

    void close();
    void clear();                  // close and empty the text
    void add(const QString& line); // append a line to the text
    void setSql(const QString& sql);
    const QString& sql() const { return sql_; }

    Query& bind(const QString& name, const QVariant& value);
    Query& bindDate(const QString& name, const QDate& date);
    Query& bindNull(const QString& name);

    void open();    // a statement with result rows; positions on the first row
    void execSql(); // a statement without result rows
    int rowsAffected() const;
    QVariant lastInsertId() const;

    bool isOpen() const { return open_; }
    bool eof() const { return !onRow_; }
    void next();
    void first();
    int recordCount();

    QVariant value(const QString& field) const;
    QVariant value(int index) const;
    bool isNull(const QString& field) const;
    int fieldCount() const;
    QString fieldName(int index) const;
    int asInt(const QString& field) const;
    qint64 asInt64(const QString& field) const;
    double asDouble(const QString& field) const;
    // Text cut to the member width (0: whole), as the record layers hold fixed widths.
    QString asText(const QString& field, int width = 0) const;
    double asSerial(const QString& field) const;
    QDate asDate(const QString& field) const;
    QDateTime asDateTime(const QString& field) const;

private:
    void prepareIfNeeded();
    void run(bool withRows);
    int fieldIndex(const QString& field) const;
    [[noreturn]] void fail(bool preparing) const;

    Connection* connection_;
    QString sql_;
    std::unique_ptr<QSqlQuery> query_;
    QVariantMap pending_;
    bool prepared_ = false;
    quint64 preparedGeneration_ = 0;
    bool open_ = false;
    bool onRow_ = false;
};

} // namespace ormo::db
