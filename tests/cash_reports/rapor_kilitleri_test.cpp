#include "cash_reports_fixture.h"
#include "cashbank/windows/trbankahar.h"
#include "cashbank/windows/trkasahar.h"
#include "platform/db/background_work.h"
#include "platform/db/transaction.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const QDate kKilitBas(2026, 3, 1);

// The cash and bank movement reports over 900 movements of box 1 and of one account: a first
// part and later ones.
class ReportLocks : public CashReportsTest {
protected:
    static constexpr int kHareket = 900;
    struct Pencere {
        const char* ad;
        std::function<ormo::reporting::ReportWindow*()> ac; // shown, its filters set
        const char* calisma;                                // the report's work table
        QString kayit;                                      // another seat's save
        const char* baslik;                                 // the grid's, every row in
    };
    std::vector<Pencere> pencereler() {
        const int hesap = banka(QStringLiteral("AKB"), QStringLiteral("Akbank"));
        {
            ormo::db::Transaction islem(db());
            for (int i = 0; i < kHareket; ++i) {
                hareket(1, kKilitBas.addDays(i % 20), 5, i % 2 == 0 ? 10.0 + i : -(5.0 + i));
                bankaHareketi(hesap, i % 2 == 0 ? 4 : 5, i % 2 == 0 ? 1 : 2, 1.0 + i,
                              kKilitBas.addDays(i % 20));
            }
            islem.commit();
        }
        const auto ilki = [this](const char* tablo) {
            return scalar(QStringLiteral("SELECT MIN(Sirano) FROM ") + QLatin1String(tablo))
                .toInt();
        };
        return {{"TRBankahar",
                 [] {
                     auto* w = new TRBankahar;
                     EXPECT_TRUE(showActive(w));
                     return w;
                 },
                 "Bankaharrap",
                 QStringLiteral("UPDATE Bankahar SET Aciklama = 'Koltuk' WHERE Sirano = %1")
                     .arg(ilki("Bankahar")),
                 " Banka Hareket Kayıtları (900 Kayıt) "},
                {"TRKasahar",
                 [] {
                     auto* w = new TRKasahar;
                     EXPECT_TRUE(showActive(w));
                     w->Tarbas->setDate(kKilitBas);
                     w->Tarbit->setDate(kKilitBas.addDays(30));
                     return w;
                 },
                 "Kasaharrap",
                 QStringLiteral("UPDATE Kasahar SET Aciklama = 'Koltuk' WHERE Sirano = %1")
                     .arg(ilki("Kasahar")),
                 " Kasa Hareketleri (900 Kayıt) "}};
    }
    // The first part of the rest the report writes off the window's thread into `calisma`,
    // held once `tut` is set, until `birak`; the report's rows the window's thread writes,
    // counted.
    struct Tutulan {
        std::mutex m;
        std::condition_variable cv;
        bool tut = false, icerde = false, birak = false;
        int pencereYazdi = 0;
    };
    std::shared_ptr<Tutulan> tutucu(const char* calisma) {
        auto t = std::make_shared<Tutulan>();
        db().setStatementWatch(
            [t, calisma = QLatin1String(calisma),
             ana = QThread::currentThread()](const QString& sql, const QVariantMap&) {
                if (!sql.startsWith(QLatin1String("INSERT")) || !sql.contains(calisma))
                    return;
                std::unique_lock l(t->m);
                if (QThread::currentThread() == ana) {
                    ++t->pencereYazdi;
                } else if (t->tut) {
                    t->tut = false;
                    t->icerde = true;
                    t->cv.notify_all();
                    t->cv.wait_for(l, std::chrono::seconds(30), [&] { return t->birak; });
                }
            });
        return t;
    }
    // Whether the part is held, within a while.
    static bool tutuldu(const std::shared_ptr<Tutulan>& t) {
        return QTest::qWaitFor(
            [&] {
                const std::lock_guard l(t->m);
                return t->icerde;
            },
            10000);
    }
    // Lets the held part go on a little later, from a thread of its own: the window's thread
    // waits for it meanwhile.
    static std::thread birakan(const std::shared_ptr<Tutulan>& t) {
        return std::thread([t] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const std::lock_guard l(t->m);
            t->birak = true;
            t->cv.notify_all();
        });
    }
};

// A report's build writes only the seat's own work database: at every statement of the build,
// on the window's thread and off it, first part and the parts after it, another seat saves a
// change of a movement the report reads, without waiting. A build that began as a save took
// the company's write lock on SQLite for its whole first part; on MariaDB a build that read the
// movements under a lock kept their rows from other writers.
TEST_P(ReportLocks, AnotherSeatSavesAMovementWhileAReportIsBuilt) {
    for (const Pencere& c : pencereler()) {
        SCOPED_TRACE(c.ad);
        struct Yoklama {
            std::mutex m;
            int kayit = 0;
            QStringList hatalar;
        };
        auto y = std::make_shared<Yoklama>();
        db().setStatementWatch([this, y, calisma = QLatin1String(c.calisma),
                                kayit = c.kayit](const QString& sql, const QVariantMap&) {
            if (!sql.contains(calisma) || sql.startsWith(QLatin1String("SELECT")))
                return;
            const std::lock_guard l(y->m);
            ++y->kayit;
            if (const QString hata = company_->saveFromAnotherSeat(kayit); !hata.isEmpty())
                y->hatalar << sql.left(80) + QStringLiteral(": ") + hata;
        });
        ScriptedMessages m;
        ormo::reporting::ReportWindow* w = c.ac();
        QTest::mouseClick(w->BSonra, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return w->Gridgrup->title() == QString::fromUtf8(c.baslik); }, 30000))
            << w->Gridgrup->title().toStdString();
        w->close();
        db().setStatementWatch({});
        const std::lock_guard l(y->m);
        EXPECT_GE(y->kayit, 3) << "the report's first part, a later one and their end";
        for (const QString& h : y->hatalar)
            ADD_FAILURE() << h.toStdString();
        for (const auto& s : m.shown())
            ADD_FAILURE() << s.text.toStdString();
    }
}

// The first part and the rest are written off the window's thread: the window writes no row of
// the report and lists every row once the last part is in. Printing or an export that asks for
// every row while a part is being written waits for the rest and takes every row. The windows
// stay open, each with what it read of its rows: the next report window lists its own first
// part (a set read part-way held the program's connection at its moment on SQLite, and the
// next window then listed none of the rows its build had written).
TEST_P(ReportLocks, TheRestIsWrittenOffTheWindowsThreadAndWaitedForByWhatReadsEveryRow) {
    if (!ormo::db::BackgroundWork::possible(db()))
        GTEST_SKIP() << "no second connection reaches the work database";
    std::vector<std::unique_ptr<ormo::reporting::ReportWindow>> acik;
    for (const Pencere& c : pencereler()) {
        for (const bool hepsiIstendi : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1, every row asked for: %2")
                             .arg(QLatin1String(c.ad))
                             .arg(hepsiIstendi)
                             .toStdString());
            const std::shared_ptr<Tutulan> t = tutucu(c.calisma);
            ScriptedMessages m;
            ormo::reporting::ReportWindow* w = acik.emplace_back(c.ac()).get();
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            QTest::mouseClick(w->BSonra, Qt::LeftButton);
            EXPECT_EQ(w->resultRowCount(), 300) << "the first part";
            if (hepsiIstendi) {
                {
                    const std::lock_guard l(t->m);
                    t->tut = true;
                }
                ASSERT_TRUE(tutuldu(t));
                std::thread b = birakan(t);
                EXPECT_EQ(w->everyRow().rowCount(), kHareket);
                b.join();
            }
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return w->Gridgrup->title() == QString::fromUtf8(c.baslik); }, 30000))
                << w->Gridgrup->title().toStdString();
            EXPECT_EQ(w->resultRowCount(), kHareket);
            db().setStatementWatch({});
            const std::lock_guard l(t->m);
            EXPECT_EQ(t->pencereYazdi, 0);
            for (const auto& s : m.shown())
                ADD_FAILURE() << s.text.toStdString();
        }
    }
    for (const auto& w : acik)
        w->close();
}

// A window deleted while a part of its rest is being written, as the program's windows go when
// it ends, without being closed: the part ends over the report's writer, which the window's own
// members no longer hold, and what it wrote is taken back; the next window of the report lists
// every row.
TEST_P(ReportLocks, AWindowDeletedWhileItsRestIsWrittenLetsThePartEnd) {
    if (!ormo::db::BackgroundWork::possible(db()))
        GTEST_SKIP() << "no second connection reaches the work database";
    for (const Pencere& c : pencereler()) {
        SCOPED_TRACE(c.ad);
        ScriptedMessages m;
        const std::shared_ptr<Tutulan> t = tutucu(c.calisma);
        ormo::reporting::ReportWindow* w = c.ac();
        QTest::mouseClick(w->BSonra, Qt::LeftButton);
        EXPECT_EQ(w->resultRowCount(), 300) << "the first part";
        {
            const std::lock_guard l(t->m);
            t->tut = true;
        }
        ASSERT_TRUE(tutuldu(t));
        std::thread b = birakan(t);
        delete w;
        b.join();
        db().setStatementWatch({});
        ormo::reporting::ReportWindow* sonraki = c.ac();
        QTest::mouseClick(sonraki->BSonra, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return sonraki->Gridgrup->title() == QString::fromUtf8(c.baslik); }, 30000))
            << sonraki->Gridgrup->title().toStdString();
        sonraki->close();
        for (const auto& s : m.shown())
            ADD_FAILURE() << s.text.toStdString();
    }
}

ORMO_COMPANY_BACKENDS(ReportLocks);

} // namespace
