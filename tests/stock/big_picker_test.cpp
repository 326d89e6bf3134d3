// The card picker over a few thousand cards shows the first and the last row, a sort and a
// search as the same query read whole does, reading only a few screens of rows.

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/turkish_text.h"
#include "shell/core/process_values.h"
#include "shell/ui/stok_secici.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/tfstoksec.h"
#include "stok_pencere_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/gui/list_checks.h"

#include <QDialog>
#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

// Large enough that the limit of 1200 rows read, checked at the end of the test, cannot be met by
// reading the whole table.
constexpr int kKart = 3000;

class BigPicker : public StokPencereTest {
protected:
    void SetUp() override {
        StokPencereTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it is
        // tested here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        const char* const adlar[] = {"Çivi",    "cıvata", "Işık", "İplik", "Somun", "şerit",
                                     "Öğütücü", "ozalit", "Ütü",  "Uç",    "Ağ",    "Zımba"};
        ormo::db::Transaction t(db());
        ormo::db::Query q(db(), QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, "
                                               "Barkod, Birim, Stokgrup, Stokaltgr, Aktif, Alinan, "
                                               "Satilan, Renk, Beden, Stilkdeger, Durum) VALUES "
                                               "(:K, :C, :A, '', 'ADET', 0, 0, 0, 0, 0, 0, 0, 0, "
                                               "1)"));
        // 7919 and 3000 share no factor, so each card gets its own code, out of key order: card 1
        // gets S01919 and card 3000 gets S00000. Names repeat after 120 cards, the least common
        // multiple of 12 and 40, so cards 1 and 121 are both "şerit 1" and each name is shared by
        // 25 cards.
        for (int i = 1; i <= kKart; ++i)
            q.bind(QStringLiteral("K"), i)
                .bind(QStringLiteral("C"),
                      QStringLiteral("S%1").arg((i * 7919) % kKart, 5, 10, QLatin1Char('0')))
                .bind(QStringLiteral("A"), QString(QString::fromUtf8(adlar[(i * 5) % 12]) + u' ' +
                                                   QString::number(i % 40)))
                .execSql();
        t.commit();
        StoksecOlustur();
    }
    void TearDown() override {
        StoksecSil();
        StokPencereTest::TearDown();
    }
};

TEST_P(BigPicker, ShowsTheWholeReadsRowsSortsAndSeeks) {
    bool goruldu = false;
    // The handler must be set before StokKartSec is called below. The flag proves that it ran;
    // without it, a dialog that never opened would skip every check and still pass.
    driveNextModal([&](QDialog*) {
        goruldu = true;
        TFStoksec& l = *FStoksec;
        QVariantList anahtarlar = firstFieldOfEveryRow(
            db(), QStringLiteral("SELECT Stsirano FROM Stokkart ORDER BY Stokkod, Stsirano"));
        expectSameRows(l, anahtarlar);
        l.DbStokkart->setFocus();
        pressKey(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(l.currentKey().toInt(), anahtarlar.last().toInt());

        clickHeader(l, QStringLiteral("Stokadi"));
        // Stsirano settles the order among the 25 cards of one name, which Stokadi alone would
        // leave open.
        anahtarlar = firstFieldOfEveryRow(
            db(), QStringLiteral("SELECT Stsirano FROM Stokkart ORDER BY Stokadi, Stsirano"));
        expectSameRows(l, anahtarlar);
        const QVariantList adlar = firstFieldOfEveryRow(
            db(), QStringLiteral("SELECT Stokadi FROM Stokkart ORDER BY Stokadi, Stsirano"));
        for (const char* metin : {"IŞ", "cı", "ütü"}) {
            l.setSearchText({});
            l.DbStokkart->setFocus();
            typeText(QString::fromUtf8(metin));
            // Both sides are folded with trUpper, so "ütü" matches "Ütü 0", whose lowest key is
            // card 40. The first match in the sorted names gives the index of the expected key.
            const QString aranan = ormo::db::trUpper(QString::fromUtf8(metin));
            int ilk = -1;
            for (int r = 0; r < adlar.size() && ilk < 0; ++r)
                if (ormo::db::trUpper(adlar[r].toString()).startsWith(aranan))
                    ilk = r;
            // Guards the index below, which would be -1 if no name matched.
            ASSERT_GE(ilk, 0) << metin;
            EXPECT_EQ(l.currentKey().toInt(), anahtarlar[ilk].toInt()) << metin;
        }
        EXPECT_LT(l.rows().rowsRead(), 1200);
        l.leave(-1);
    });
    StokKartSec(nullptr);
    EXPECT_TRUE(goruldu);
}

ORMO_COMPANY_BACKENDS(BigPicker);

} // namespace
