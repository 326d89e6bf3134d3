/*
 * Makes writes to one table fail by means of a trigger that the constructor creates and the
 * destructor drops. The trigger's name is fixed, so one database holds one FailingWrite at a time,
 * and the connection must outlive it.
 */
#include "support/db/failing_write.h"

#include "platform/db/connection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Trigger bodies are not statements the prepared protocol takes: they go to the driver as
// they are.
void run(ormo::db::Connection& connection, const QString& sql) {
    QSqlQuery q(connection.database());
    EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << '\n' << sql.toStdString();
}

} // namespace

FailingWrite::FailingWrite(ormo::db::Connection& connection, const QString& table,
                           const QString& event, const QString& when, bool inWork)
    : connection_(connection), trigger_(inWork ? connection.work(QStringLiteral("ormo_test_hata"))
                                               : QStringLiteral("ormo_test_hata")) {
    const bool mariaDb = connection.dialect().isMariaDb();
    // RAISE(ABORT) undoes the failing statement alone and leaves SQLite's transaction open, so
    // rolling back the earlier steps stays with the code under test.
    const QString raise =
        mariaDb ? QStringLiteral("SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'deneme hatasi'")
                : QStringLiteral("BEGIN SELECT RAISE(ABORT, 'deneme hatasi'); END");
    // A trigger lives in its table's database; SQLite names the table alone there.
    const QString on = inWork && mariaDb ? connection.work(table) : table;
    // For INSERT on Kasa when NEW.X > 5, MariaDB gets "... FOR EACH ROW IF NEW.X > 5 THEN SIGNAL
    // ...; END IF" and SQLite "... WHEN NEW.X > 5 BEGIN ... END".
    QString sql = QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 ").arg(trigger_, event, on);
    if (mariaDb)
        sql += when.isEmpty()
                   ? QStringLiteral("FOR EACH ROW ") + raise
                   : QStringLiteral("FOR EACH ROW IF %1 THEN %2; END IF").arg(when, raise);
    else
        sql += when.isEmpty() ? raise : QStringLiteral("WHEN %1 %2").arg(when, raise);
    run(connection_, sql);
}

FailingWrite::~FailingWrite() {
    run(connection_, QStringLiteral("DROP TRIGGER ") + trigger_);
}
