#include "cash_reports_fixture.h"
#include "cashbank/windows/trbankahar.h"
#include "cashbank/windows/trkasahar.h"
#include "platform/db/transaction.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <mutex>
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
        QTRY_COMPARE_WITH_TIMEOUT(w->Gridgrup->title(), QString::fromUtf8(c.baslik), 30000);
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

ORMO_COMPANY_BACKENDS(ReportLocks);

} // namespace
