// Several users post at once, each a process of its own: one invoice or one bank movement posted
// by two gives one voucher and one refusal; many postings give distinct keys and journal numbers
// with every mark on a voucher of the invoice's total; a process killed while posting leaves no
// voucher without its mark.

#include "document_fixture.h"

#include "ledger/hesplan_table.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/kayit_isci_ortami.h"

#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Workers are separate processes on the fixture's company and work database. They report each
// outcome as a line of text, which the tests count, and the tables are then checked from this
// process.
class PostingUsers : public DocumentPostingTest {
protected:
    // The commit makes the rows visible to workers, so this must come before they start. Net
    // amounts differ by invoice, so a mark on the wrong voucher shows up as a wrong total: invoice
    // 1 is 101 + 18.18 = 119.18, invoice 2 is 120.36.
    void invoices(int n) {
        ormo::db::Transaction t(db());
        for (int i = 1; i <= n; ++i)
            invoice(i, 2, {{100.0 + i, 18, 1}});
        t.commit();
    }
    // Returns without waiting for the process, so workers started in a row overlap. The tests use
    // kind 1 for invoices, 4 for bank movements and 99 for deleting vouchers.
    QProcess* worker(int first, int count, int step, int wrap = 0, int kind = 1) {
        auto* p = new QProcess(&owner_);
        QProcessEnvironment env = kayitIsciOrtami(company_->target());
        env.insert(QStringLiteral("ORMO_ISCI_IS"), company_->workLocation());
        env.insert(QStringLiteral("ORMO_ISCI_FATURA"), QString::number(wrap));
        env.insert(QStringLiteral("ORMO_ISCI_TUR"), QString::number(kind));
        p->setProcessEnvironment(env);
        // Worker errors go straight to the test's own error output; standard output stays readable
        // for the result lines.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(ORMO_MUHASEBE_ISCI),
                 {QString::number(first), QString::number(count), QString::number(step)});
        return p;
    }
    // Vouchers without an invoice marked on them.
    int orphans() {
        // An invoice that holds the voucher's number but lacks the M mark does not count as a
        // link. Vouchers of bank movements would be counted here, so this suits invoice tests.
        return count(QStringLiteral("SELECT COUNT(*) FROM Fishead h WHERE NOT EXISTS (SELECT 1 "
                                    "FROM Fatura f WHERE f.Muhfisno = h.Sirano AND f.Muhasebe = "
                                    "'M')"));
    }
    // Parent of the worker processes. Destroying a QProcess kills it if it still runs, so a test
    // that ends early leaves none behind.
    QObject owner_;
};

TEST_P(PostingUsers, TwoUsersPostingOneInvoiceGiveOneVoucherOneMarkAndOneRefusal) {
    invoices(1);
    // Either worker may win, so the test counts outcomes over both outputs and does not look at
    // which one saved.
    const QStringList out = kayitIscileriniBitir({worker(1, 1, 1), worker(1, 1, 1)});
    EXPECT_EQ(out.filter(QStringLiteral("KAYDEDILDI 1 ")).size(), 1)
        << out.join(u'\n').toStdString();
    EXPECT_EQ(out.filter(QStringLiteral("REDDEDILDI 1 Bu Fatura Muhasebeleştirilmiş !..")).size(),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 1);
    // One voucher's customer, VAT and sales lines; a refused save that left lines behind would
    // raise the count.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat")), 3);
    EXPECT_EQ(orphans(), 0);
}

TEST_P(PostingUsers, TwoUsersPostingOneBankMovementGiveOneVoucherOneMarkAndOneRefusal) {
    row("Bankahar", {{"Sirano", 1},
                     {"Fisno", "B1"},
                     {"Hesap", 1},
                     {"Tarih", 46100},
                     {"Tur", 9},
                     {"Miktar", 40},
                     {"Karsimuhhes", "770.01"},
                     {"Muhasebe", ""},
                     {"Muhfisno", 0}});
    const QStringList out = kayitIscileriniBitir({worker(1, 1, 1, 0, 4), worker(1, 1, 1, 0, 4)});
    EXPECT_EQ(out.filter(QStringLiteral("KAYDEDILDI 1 ")).size(), 1)
        << out.join(u'\n').toStdString();
    EXPECT_EQ(out.filter(QStringLiteral("REDDEDILDI 1 Bu Hareket Muhasebeleştirilmiş !..")).size(),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat")), 2);
    // The link is checked from the movement's side, since orphans looks at invoices.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Bankahar b INNER JOIN Fishead h ON "
                                   "h.Sirano = b.Muhfisno WHERE b.Muhasebe = 'M'")),
              1);
}

TEST_P(PostingUsers, TwoUsersDeletingOneVoucherLeaveOneArchivedCopy) {
    ormo::db::Schema s;
    MuhasebeFisTablolariTanimla(s);
    // The archive tables are not part of the common set-up, and must exist before the workers
    // delete.
    createTables(s, {"Silfhead", "Silfissat"});
    row("Fishead", {{"Sirano", 1}, {"Fisno", "1"}, {"Yevmiyeno", "1"}, {"Satirsay", 2}});
    row("Fissat", {{"Fhsirano", 1}, {"Borc", 5}});
    row("Fissat", {{"Fhsirano", 1}, {"Alacak", 5}});
    const QStringList out = kayitIscileriniBitir({worker(1, 1, 1, 0, 99), worker(1, 1, 1, 0, 99)});
    EXPECT_EQ(out.filter(QStringLiteral("SILINDI 1")).size(), 1) << out.join(u'\n').toStdString();
    EXPECT_EQ(out.filter(QStringLiteral("REDDEDILDI 1 Fiş Bulunamadı !..")).size(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Silfhead")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Silfissat")), 2);
    // Counts cannot be negative, so a zero sum means that both live tables are empty.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")) +
                  count(QStringLiteral("SELECT COUNT(*) FROM Fissat")),
              0);
}

TEST_P(PostingUsers, EightUsersPostingAHundredEachGiveDistinctNumbersAndMatchingMarks) {
    constexpr int kUsers = 8, kEach = 100;
    invoices(kUsers * kEach);
    std::vector<QProcess*> ws;
    for (int u = 0; u < kUsers; ++u)
        ws.push_back(worker(u + 1, kEach, kUsers));
    const QStringList out = kayitIscileriniBitir(ws);
    EXPECT_EQ(out.filter(QStringLiteral("KAYDEDILDI")).size(), kUsers * kEach);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT Sirano) FROM Fishead")), kUsers * kEach);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT Yevmiyeno) FROM Fishead")),
              kUsers * kEach);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT Fisno) FROM Fishead")), kUsers * kEach);
    // Joins each mark to its voucher and compares both sides with the invoice total. The half-cent
    // tolerance absorbs floating-point error, yet is far below the 1.18 between neighbouring
    // invoices.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fatura f INNER JOIN Fishead h ON "
                                   "h.Sirano = f.Muhfisno WHERE f.Muhasebe = 'M' AND ABS(h.Borc - "
                                   "f.Ftutar) < 0.005 AND ABS(h.Alacak - f.Ftutar) < 0.005")),
              kUsers * kEach);
    EXPECT_EQ(orphans(), 0);
}

TEST_P(PostingUsers, AProcessKilledWhilePostingLeavesNoVoucherWithoutItsMark) {
    invoices(300);
    QProcess* p = worker(1, 0, 1, 300);
    // The first output shows that the worker is running; the short sleep then lets it get further,
    // so the kill falls at an arbitrary point of its work.
    ASSERT_TRUE(p->waitForReadyRead(60000));
    QThread::msleep(150);
    p->kill();
    // Waits without a time limit, so the process is gone before the tables are read.
    p->waitForFinished(-1);
    // Without at least one saved voucher the checks below would pass on empty tables. They cover a
    // voucher without a mark, a mark without a voucher, and lines without a header.
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 0);
    EXPECT_EQ(orphans(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fatura f WHERE f.Muhasebe = 'M' AND NOT "
                                   "EXISTS (SELECT 1 FROM Fishead h WHERE h.Sirano = f.Muhfisno)")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat s WHERE NOT EXISTS (SELECT 1 FROM "
                                   "Fishead h WHERE h.Sirano = s.Fhsirano)")),
              0);
}

ORMO_COMPANY_BACKENDS(PostingUsers);

} // namespace
