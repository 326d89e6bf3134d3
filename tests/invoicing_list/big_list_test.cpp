// The invoice list over a few thousand invoices shows the first and the last row, a sort and a
// search as the same query read whole does; and while it is open another user's connection
// saves an invoice at once: the list holds no reader between its screens.

#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "invoicing/windows/tffatura.h"
#include "list_fixture.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"
#include "platform/db/turkish_text.h"
#include "shell/core/process_values.h"
#include "shell/util/counters_keys_barcodes.h"
#include "support/gui/gui_driver.h"
#include "support/gui/list_checks.h"

#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

constexpr int kFatura = 3000;

class BigInvoiceList : public InvoiceListTest {
protected:
    void SetUp() override {
        InvoiceListTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ormo::db::Transaction t(db());
        for (int i = 1; i <= kFatura; ++i)
            invoice(i, 2, 1 + i % 3, gun((i * 11) % 150), (i * 13) % 700 + 0.5,
                    {{QStringLiteral("Fbelgeno"), QString::number((i * 7) % 2500)}});
        db().exec(QStringLiteral("UPDATE Msiranum SET Fatsira = :N"),
                  {{QStringLiteral("N"), kFatura}});
        t.commit();
    }

    QDate gun(int geri) const { return today_.addDays(-geri); }

    static void ara(TFFatura& l, const QString& metin) {
        l.setSearchText({});
        l.DbFatura->setFocus();
        typeText(metin);
    }
};

TEST_P(BigInvoiceList, ShowsTheWholeReadsRowsSortsAndSeeks) {
    TFFatura l;
    ASSERT_TRUE(showActive(&l));
    EXPECT_LE(l.rows().rowsRead(), 200); // the screens at its ends, at most
    QVariantList anahtarlar =
        firstFieldOfEveryRow(db(), QStringLiteral("SELECT Sirano FROM Fatura ORDER BY Sirano"));
    expectSameRows(l, anahtarlar);
    EXPECT_EQ(l.currentKey().toInt(), kFatura); // opened on the last invoice

    clickHeader(l, QStringLiteral("Fbelgeno"));
    anahtarlar = firstFieldOfEveryRow(
        db(), QStringLiteral("SELECT Sirano FROM Fatura ORDER BY Fbelgeno, Ftarih, Sirano"));
    expectSameRows(l, anahtarlar);
    const QVariantList belgeler = firstFieldOfEveryRow(
        db(), QStringLiteral("SELECT Fbelgeno FROM Fatura ORDER BY Fbelgeno, Ftarih, Sirano"));
    int ilk = -1;
    for (int r = 0; r < belgeler.size() && ilk < 0; ++r)
        if (belgeler[r].toString().startsWith(QLatin1String("24")))
            ilk = r;
    ara(l, QStringLiteral("24"));
    EXPECT_EQ(l.currentKey().toInt(), anahtarlar[ilk].toInt());

    clickHeader(l, QStringLiteral("Ftarih"));
    ara(l, gun(42).toString(QStringLiteral("dd.MM.yyyy")));
    const QVariantList oGun =
        firstFieldOfEveryRow(db(), QStringLiteral("SELECT Sirano FROM Fatura WHERE Ftarih = ") +
                                       QString::number(ormo::db::toSerial(gun(42))) +
                                       QStringLiteral(" ORDER BY Fbelgeno, Sirano"));
    ASSERT_FALSE(oGun.isEmpty());
    EXPECT_EQ(l.currentKey().toInt(), oGun.first().toInt());
    EXPECT_LT(l.rows().rowsRead(), 1200); // a few screens for all of this
}

TEST_P(BigInvoiceList, AnotherUserSavesWhileTheListIsOpen) {
    TFFatura l;
    ASSERT_TRUE(showActive(&l));
    l.DbFatura->setCurrentRow(kFatura / 2); // a screen in the middle read as well
    l.rows().value(kFatura / 2, QStringLiteral("Sirano"));

    // Another user's connection gives up at once (a second on MariaDB) on a held lock.
    std::unique_ptr<ormo::db::Connection> baska = company_->connectImpatient(QStringLiteral("b"));
    FaturaBilgi f;
    FaturaTemizle(f);
    f.Ftur = f.Fcalistipi = 2;
    f.Crtur = f.Sttur = 14;
    f.Crsirano = 1;
    f.Fdepo = 1;
    f.Ftarih = QDateTime(today_, QTime());
    f.Fbelgeno = QStringLiteral("YENİ");
    f.Keyvalue = KeyvalueUret();
    f.Acan = Kullanici;
    FaturaKayitServisi(*baska).FaturaKaydet(f, FaturaKayit{});
    ASSERT_GT(f.Sirano, kFatura);

    l.FaturaListesiYenile();
    EXPECT_EQ(l.rows().rowCount(), kFatura + 1);
    EXPECT_TRUE(l.FaturaBul(f.Sirano));
}

ORMO_COMPANY_BACKENDS(BigInvoiceList);

} // namespace
