// A long list let go as the program closes: a page read off the window's thread may still wait
// in the event queue with its copy of the list when the application is destroyed, and the list's
// directory of groups is freed then.

#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/test_backends.h"

#include <QCoreApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// More vouchers than a directory freed in place holds, one line each: the lines in the order of
// their vouchers' dates, counted at once, are grouped by voucher.
constexpr int kFisler = 25000;

// The file engine alone: what is tested is the program's ending, not the engine's; the child
// process ends without dropping a server's test database.
TEST(ListClosingTest, ALongListLetGoAsTheApplicationClosesEndsTheProgramCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TestDatabase db(TestBackend::Sqlite);
            const std::unique_ptr<ormo::db::Connection> c = db.connect();
            ormo::db::TableDef fis;
            fis.name = QStringLiteral("Fis");
            fis.integer(QStringLiteral("Sirano"))
                .integer(QStringLiteral("Tarih"))
                .index(QStringLiteral("TarihSirano"),
                       {QStringLiteral("Tarih"), QStringLiteral("Sirano")});
            ormo::db::createTable(*c, fis);
            ormo::db::TableDef satir;
            satir.name = QStringLiteral("Satir");
            satir.integer(QStringLiteral("Sirano"))
                .integer(QStringLiteral("Fis"))
                .index(QStringLiteral("Fis"), {QStringLiteral("Fis")});
            ormo::db::createTable(*c, satir);
            {
                ormo::db::Transaction t(*c);
                ormo::db::Query f(
                    *c, QStringLiteral("INSERT INTO Fis (Sirano, Tarih) VALUES (:S, :T)"));
                ormo::db::Query s(
                    *c, QStringLiteral("INSERT INTO Satir (Sirano, Fis) VALUES (:S, :S)"));
                for (int i = 1; i <= kFisler; ++i) {
                    f.bind(QStringLiteral("S"), i).bind(QStringLiteral("T"), i % 97).execSql();
                    s.bind(QStringLiteral("S"), i).execSql();
                }
                t.commit();
            }
            auto liste = std::make_shared<ormo::db::ListQuery>(
                *c,
                QStringLiteral("SELECT Satir.*, Fis.Tarih FROM Satir INNER JOIN Fis ON "
                               "Satir.Fis = Fis.Sirano WHERE Fis.Tarih >= :Gun"),
                QStringLiteral("Fis.Tarih, Fis.Sirano"), QStringLiteral("Sirano"),
                [](ormo::db::Query& q) { q.bind(QStringLiteral("Gun"), 1); });
            liste->setCountedAtOnce(kFisler * 2);
            const int n = liste->count();
            if (n != kFisler - kFisler / 97 || liste->readRows(n - 20, 20, n).rows.size() != 20)
                std::_Exit(2);
            // The list's last holder waits in the queue, as a page read off the thread does.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [held = std::move(liste)] {}, Qt::QueuedConnection);
            // The application ends (this child process ends with it).
            QCoreApplication::instance()->~QCoreApplication();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
