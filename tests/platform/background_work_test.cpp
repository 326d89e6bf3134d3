// Work off the program's thread on a connection of its own: its rows reach the first connection
// as its transactions commit, the company stays open to other writers meanwhile, its end is
// heard on the program's thread, and a stop waits for it and hears nothing more, what its steps
// wrote kept. A read writes nothing: a stop leaves it to end on its own.

#include "platform/db/background_work.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/test_backends.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace ormo::db;

namespace {

class BackgroundWorkTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        TableDef ornek;
        ornek.name = QStringLiteral("Ornek");
        ornek.counter(QStringLiteral("Sirano")).integer(QStringLiteral("Adet"));
        createTable(*c_, ornek);
        c_->attachWork(db_->workLocation());
        TableDef work;
        work.name = QStringLiteral("Dornek");
        work.counter(QStringLiteral("Sirano")).integer(QStringLiteral("Adet"));
        createTable(*c_, work, true);
    }

    // A step that writes one row of the work table.
    static bool satirYaz(Connection& c) {
        c.exec(QStringLiteral("INSERT INTO ") + c.work(QStringLiteral("Dornek")) +
               QStringLiteral(" (Adet) VALUES (1)"));
        return false;
    }
    int yazilan() {
        return c_
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + c_->work(QStringLiteral("Dornek")))
            .toInt();
    }
    // The program's events until `ready`, for at most a minute.
    static bool bekle(const std::function<bool()>& ready) {
        QElapsedTimer t;
        t.start();
        while (!ready() && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return ready();
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
    QObject context_;
};

TEST_P(BackgroundWorkTest, StepsRunToTheirEndAndTheEndIsHeardOnTheProgramsThread) {
    ASSERT_TRUE(BackgroundWork::possible(*c_));
    BackgroundWork w;
    int adim = 0;
    std::atomic<int> adimlar{0};
    QThread* duyulan = nullptr;
    QString hata = QStringLiteral("-");
    w.start(
        *c_,
        [&adimlar](Connection& c) {
            satirYaz(c);
            return ++adimlar == 5;
        },
        &context_,
        [&](const QString& e) {
            ++adim;
            hata = e;
            duyulan = QThread::currentThread();
        });
    EXPECT_TRUE(w.running());
    ASSERT_TRUE(bekle([&] { return adim > 0; }));
    EXPECT_EQ(adim, 1);
    EXPECT_TRUE(hata.isEmpty());
    EXPECT_EQ(duyulan, QCoreApplication::instance()->thread());
    EXPECT_FALSE(w.running());
    EXPECT_EQ(yazilan(), 5);

    // finish() waits and hears the end at once; a failing step ends the work with its error.
    w.start(
        *c_,
        [](Connection& c) {
            c.exec(QStringLiteral("INSERT INTO Olmayan (Adet) VALUES (1)"));
            return true;
        },
        &context_, [&](const QString& e) { hata = e; });
    w.finish();
    EXPECT_FALSE(w.running());
    EXPECT_FALSE(hata.isEmpty());
    QCoreApplication::processEvents();
}

// What runs before the steps runs once, outside their transaction, so that it may empty a work
// table at once (a server's TRUNCATE would commit the transaction it is in); the steps then
// write into the table it emptied. An error in it ends the work with that error before any step.
TEST_P(BackgroundWorkTest, WhatComesBeforeTheStepsRunsOnceOutsideTheirTransaction) {
    for (int i = 0; i < 3; ++i)
        satirYaz(*c_);
    BackgroundWork w;
    std::atomic<int> once{0}, oncekiDerinlik{-1}, adimDerinligi{-1}, adimlar{0};
    QString hata = QStringLiteral("-");
    w.start(
        *c_,
        [&](Connection& c) {
            adimDerinligi = c.transactionDepth();
            satirYaz(c);
            return ++adimlar == 2;
        },
        &context_, [&](const QString& e) { hata = e; },
        [&](Connection& c) {
            ++once;
            oncekiDerinlik = c.transactionDepth();
            c.exec(c.dialect().emptyTable(c.work(QStringLiteral("Dornek")), false));
        });
    w.finish();
    EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
    EXPECT_EQ(once.load(), 1);
    EXPECT_EQ(oncekiDerinlik.load(), 0);
    EXPECT_EQ(adimDerinligi.load(), 1);
    EXPECT_EQ(yazilan(), 2);

    w.start(
        *c_, [&](Connection&) { return ++adimlar > 0; }, &context_,
        [&](const QString& e) { hata = e; },
        [](Connection& c) { c.exec(QStringLiteral("INSERT INTO Olmayan (Adet) VALUES (1)")); });
    w.finish();
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_EQ(adimlar.load(), 2);
    EXPECT_EQ(yazilan(), 2);
    QCoreApplication::processEvents();
}

// A step asked for runs between the work's own steps, in the work's transaction, and is heard
// on the program's thread once committed: the first connection then reads what it wrote. Once
// the work has ended it is asked for no more.
TEST_P(BackgroundWorkTest, AStepAskedForRunsBetweenTheWorksStepsAndIsHeardOnceCommitted) {
    BackgroundWork w;
    std::atomic<bool> bitir{false};
    std::atomic<int> adimlar{0};
    bool bitti = false;
    w.start(
        *c_,
        [&](Connection& c) {
            satirYaz(c);
            ++adimlar;
            return bitir.load();
        },
        &context_, [&](const QString&) { bitti = true; });
    ASSERT_TRUE(bekle([&] { return adimlar > 3; }));
    int isaretli = -1;
    QThread* duyulan = nullptr;
    const bool alindi = w.ask(
        [](Connection& c) {
            c.exec(QStringLiteral("INSERT INTO ") + c.work(QStringLiteral("Dornek")) +
                   QStringLiteral(" (Adet) VALUES (7)"));
        },
        [&] {
            duyulan = QThread::currentThread();
            isaretli =
                c_->scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                           c_->work(QStringLiteral("Dornek")) + QStringLiteral(" WHERE Adet = 7"))
                    .toInt();
        });
    ASSERT_TRUE(alindi);
    ASSERT_TRUE(bekle([&] { return duyulan != nullptr; }));
    EXPECT_EQ(duyulan, QCoreApplication::instance()->thread());
    EXPECT_EQ(isaretli, 1);
    EXPECT_TRUE(w.running()) << "the work goes on after the step asked for";
    bitir = true;
    ASSERT_TRUE(bekle([&] { return bitti; }));
    bool duyuldu = false;
    EXPECT_FALSE(w.ask([](Connection&) {}, [&] { duyuldu = true; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(duyuldu);

    // Asked for and then stopped: neither the work's end nor the step is heard.
    bitir = false;
    bitti = false;
    w.start(
        *c_, [](Connection& c) { return satirYaz(c); }, &context_,
        [&](const QString&) { bitti = true; });
    EXPECT_TRUE(w.ask([](Connection&) {}, [&] { duyuldu = true; }));
    w.stop();
    QCoreApplication::processEvents();
    EXPECT_FALSE(duyuldu);
    EXPECT_FALSE(bitti);
}

// While the work's transaction is open the company takes another user's save at once, and the
// first connection reads the work table as last committed.
TEST_P(BackgroundWorkTest, TheWorkLocksOnlyTheWorkDatabase) {
    auto baska = db_->connectImpatient(QStringLiteral("baska"));
    std::atomic<bool> icerde{false}, birak{false};
    bool bitti = false;
    BackgroundWork w;
    w.start(
        *c_,
        [&](Connection& c) {
            satirYaz(c);
            icerde = true;
            while (!birak)
                QThread::msleep(5);
            return true;
        },
        &context_,
        [&](const QString& e) {
            EXPECT_TRUE(e.isEmpty()) << e.toStdString();
            bitti = true;
        });
    ASSERT_TRUE(bekle([&] { return icerde.load(); }));
    {
        Transaction t(*baska);
        baska->exec(QStringLiteral("INSERT INTO Ornek (Adet) VALUES (7)"));
        t.commit();
    }
    EXPECT_EQ(yazilan(), 0);
    birak = true;
    ASSERT_TRUE(bekle([&] { return bitti; }));
    EXPECT_EQ(yazilan(), 1);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Adet FROM Ornek")).toInt(), 7);
}

// Stopped, the work ends after its step, writes no more and is never heard of.
TEST_P(BackgroundWorkTest, AStoppedWorkEndsAndIsNotHeard) {
    BackgroundWork w;
    std::atomic<int> adimlar{0};
    bool duyuldu = false;
    w.start(
        *c_,
        [&](Connection& c) {
            satirYaz(c);
            ++adimlar;
            QThread::msleep(2);
            return false;
        },
        &context_, [&](const QString&) { duyuldu = true; });
    // Stopped once a transaction has committed and the next one holds steps of its own.
    ASSERT_TRUE(bekle([&] {
        const int yazildi = yazilan();
        return yazildi > 0 && adimlar.load() > yazildi;
    }));
    w.stop();
    EXPECT_FALSE(w.running());
    // Every step run stays written: a report's writer has moved its place past each of them.
    const int kalan = yazilan();
    EXPECT_EQ(kalan, adimlar.load());
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(duyuldu);
    EXPECT_EQ(yazilan(), kalan);
}

// A read runs once outside any transaction and is heard on the program's thread with what it
// read, or with its error. Stopped mid-read (or by a new start) it is not waited for: the stop
// returns while the read is still held, which then ends on its own, never heard of.
TEST_P(BackgroundWorkTest, AReadIsHeardOnceAndAStopLeavesItWithoutWaiting) {
    c_->exec(QStringLiteral("INSERT INTO Ornek (Adet) VALUES (4)"));
    BackgroundWork w;
    std::atomic<int> derinlik{-1}, okunan{0};
    QThread* duyulan = nullptr;
    QString hata = QStringLiteral("-");
    w.startReading(
        *c_,
        [&](Connection& c) {
            derinlik = c.transactionDepth();
            okunan = c.scalar(QStringLiteral("SELECT SUM(Adet) FROM Ornek")).toInt();
        },
        &context_,
        [&](const QString& e) {
            hata = e;
            duyulan = QThread::currentThread();
        });
    EXPECT_TRUE(w.running());
    ASSERT_TRUE(bekle([&] { return duyulan != nullptr; }));
    EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
    EXPECT_EQ(duyulan, QCoreApplication::instance()->thread());
    EXPECT_EQ(okunan.load(), 4);
    EXPECT_EQ(derinlik.load(), 0);
    EXPECT_FALSE(w.running());

    // finish() waits for a read and hears its error at once.
    w.startReading(
        *c_, [](Connection& c) { c.scalar(QStringLiteral("SELECT Adet FROM Olmayan")); }, &context_,
        [&](const QString& e) { hata = e; });
    w.finish();
    EXPECT_FALSE(hata.isEmpty());

    // Held mid-read, stopped both ways: each stop returns before the read is let go.
    for (const bool yeniden : {false, true}) {
        SCOPED_TRACE(yeniden ? "started again" : "stopped");
        std::atomic<bool> icerde{false}, birak{false}, bitti{false};
        bool duyuldu = false;
        w.startReading(
            *c_,
            [&](Connection&) {
                icerde = true;
                // A stop that waited would wait this long and then find the read ended.
                QElapsedTimer t;
                t.start();
                while (!birak && t.elapsed() < 30000)
                    QThread::msleep(2);
                bitti = true;
            },
            &context_, [&](const QString&) { duyuldu = true; });
        ASSERT_TRUE(bekle([&] { return icerde.load(); }));
        if (yeniden)
            w.startReading(
                *c_, [](Connection&) {}, &context_, [](const QString&) {});
        else
            w.stop();
        EXPECT_FALSE(bitti.load()) << "the stop waited for the read";
        birak = true;
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_TRUE(bitti.load());
        QCoreApplication::processEvents();
        EXPECT_FALSE(duyuldu);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, BackgroundWorkTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
