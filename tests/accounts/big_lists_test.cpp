// The account lists over a few thousand rows: the movement list, the card list and the card
// picker show the first and the last row, a sort and a search as the same query read whole
// does, while reading only a few screens of rows.

#include "accounts/windows/tfcarihar.h"
#include "accounts/windows/tfcarikart.h"
#include "accounts/windows/tfcarisec.h"
#include "picker_fixture.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"
#include "platform/db/turkish_text.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/cari_secici.h"
#include "support/gui/gui_driver.h"
#include "support/gui/list_checks.h"

#include <QDialog>
#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

constexpr int kKart = 2000;
constexpr int kHareket = 3000;

class BigAccountLists : public PickerTest {
protected:
    void SetUp() override {
        PickerTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it must be
        // tested here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // What the card and movement lists read besides the picker's tables.
        createTables(SirketVeritabaniSemasi(),
                     {"EkranAlan", "Duzhar", "Hesplan", "Cariozkod", "Irsaliye", "Heskapat"});
        const char* const heceler[] = {"Şahin",  "çelik", "Irmak", "ılgaz", "İnci", "ince",
                                       "Öztürk", "Ozan",  "Ümit",  "Uçar",  "Ağaç", "Zeytin"};
        // One transaction covers all 5000 inserts, sparing a commit for each row.
        ormo::db::Transaction t(db());
        ormo::db::Query kart(db(), QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, "
                                                  "Unvan, Aktif, Yetkiseviye, Carigrup, Borc, "
                                                  "Alacak, Dovbakiye) VALUES (:K, :C, :U, 0, 0, "
                                                  "0, 0, 0, 0)"));
        // 7919 and 2000 share no factor, so every card gets its own code: card 1 is C01919, card 2
        // is C01838. Titles do repeat, every 300 cards: cards 1 and 301 are both "ince 1". Sorting
        // by title therefore needs Crsirano to settle the order.
        for (int i = 1; i <= kKart; ++i)
            kart.bind(QStringLiteral("K"), i)
                .bind(QStringLiteral("C"),
                      QStringLiteral("C%1").arg((i * 7919) % kKart, 5, 10, QLatin1Char('0')))
                .bind(QStringLiteral("U"), QString(QString::fromUtf8(heceler[(i * 5) % 12]) + u' ' +
                                                   QString::number(i % 50)))
                .execSql();
        // Movements 700, 1400, 2100 and 2800 point at card 2001, which does not exist. The dates
        // cover 200 days with 15 movements on each, and voucher numbers repeat after 997
        // movements, so both orders contain ties that the key must settle.
        ormo::db::Query hareket(db(), QStringLiteral("INSERT INTO Carihar (Cariharkod, Crsirano, "
                                                     "Tarih, Carifisno, Miktar, Tur) VALUES "
                                                     "(:K, :C, :T, :F, :M, 1)"));
        // A few movements whose card is gone: a list by the card's columns shows them first.
        for (int i = 1; i <= kHareket; ++i)
            hareket.bind(QStringLiteral("K"), i)
                .bind(QStringLiteral("C"), i % 700 == 0 ? kKart + 1 : 1 + i % kKart)
                .bind(QStringLiteral("T"), ormo::db::toSerial(gun((i * 13) % 200)))
                .bind(QStringLiteral("F"), QStringLiteral("F%1").arg((i * 31) % 997))
                .bind(QStringLiteral("M"), (i * 17) % 900 + 0.5)
                .execSql();
        t.commit();
    }

    // Counts back from today, so expected dates have to be built through this function too, not
    // written as constants.
    static QDate gun(int geri) { return QDate::currentDate().addDays(-geri); }

    // Gives the row a search should land on: the first value, in list order, that begins with the
    // text once both have gone through trUpper. The result is -1 when nothing matches, so a caller
    // that uses it directly as an index must search for a text known to occur.
    static int ilkBaslayan(const QVariantList& degerler, const QString& metin) {
        for (int r = 0; r < degerler.size(); ++r)
            if (ormo::db::trUpper(degerler[r].toString()).startsWith(ormo::db::trUpper(metin)))
                return r;
        return -1;
    }
    // Types into the grid as a user would and clears nothing, so a caller that searches repeatedly
    // in one order empties the search text first.
    static void ara(ormo::ui::ListWindow& l, const QString& metin) {
        l.grid()->setFocus();
        typeText(metin);
    }
};

TEST_P(BigAccountLists, MovementList) {
    TFCarihar l;
    ASSERT_TRUE(showActive(&l));
    EXPECT_LE(l.rows().rowsRead(), 200); // the screens at its ends, at most
    // Opened on its last movement by date, after reading a screen from each end at most.
    QVariantList anahtarlar = firstFieldOfEveryRow(
        db(), QStringLiteral("SELECT Cariharkod FROM Carihar ORDER BY Tarih, Cariharkod"));
    expectSameRows(l, anahtarlar);
    EXPECT_EQ(l.currentKey().toInt(), anahtarlar.last().toInt());

    clickHeader(l, QStringLiteral("Carifisno"));
    anahtarlar = firstFieldOfEveryRow(
        db(), QStringLiteral("SELECT Cariharkod FROM Carihar ORDER BY Carifisno, Cariharkod"));
    expectSameRows(l, anahtarlar);
    // Read in the same order as the keys above, so a row number found among the vouchers is valid
    // in anahtarlar as well.
    const QVariantList fisler = firstFieldOfEveryRow(
        db(), QStringLiteral("SELECT Carifisno FROM Carihar ORDER BY Carifisno, Cariharkod"));
    ara(l, QStringLiteral("F5"));
    EXPECT_EQ(l.currentKey().toInt(),
              anahtarlar[ilkBaslayan(fisler, QStringLiteral("F5"))].toInt());

    // The date key finds the first movement of the day in the date order.
    clickHeader(l, QStringLiteral("Tarih"));
    // Day 77 is certain to have movements: the lowest is 129, as 129 * 13 = 1677 leaves 77 when
    // divided by 200. The search must stop there and not at a later movement of that day.
    ara(l, gun(77).toString(QStringLiteral("dd.MM.yyyy")));
    const QVariantList ilk =
        firstFieldOfEveryRow(db(), QStringLiteral("SELECT Cariharkod FROM Carihar WHERE Tarih = ") +
                                       QString::number(ormo::db::toSerial(gun(77))) +
                                       QStringLiteral(" ORDER BY Cariharkod"));
    ASSERT_FALSE(ilk.isEmpty());
    EXPECT_EQ(l.currentKey().toInt(), ilk.first().toInt());
    EXPECT_LT(l.rows().rowsRead(), 1200); // a few screens for all of this, not the table

    // By columns of the joined card: card by card (equal titles apart), each in date order.
    const qint64 okunan = l.rows().rowsRead();
    for (const char* alan : {"Unvan", "Carikod"}) {
        clickHeader(l, QString::fromLatin1(alan));
        // The LEFT JOIN keeps the four movements without a card; an inner join would drop them
        // from the expected rows. Keys and column values are both read with this one tail, which
        // keeps their row numbers in step.
        const QString sira = QStringLiteral(" FROM Carihar LEFT JOIN Carikart ON "
                                            "Carihar.Crsirano = Carikart.Crsirano ORDER BY "
                                            "Carikart.") +
                             QString::fromLatin1(alan) +
                             QStringLiteral(", Carikart.Crsirano, Carihar.Tarih, "
                                            "Carihar.Cariharkod");
        anahtarlar = firstFieldOfEveryRow(db(), QStringLiteral("SELECT Carihar.Cariharkod") + sira);
        expectSameRows(l, anahtarlar);
        EXPECT_EQ(l.currentKey().toInt(), anahtarlar.last().toInt()) << alan;
        const QVariantList degerler = firstFieldOfEveryRow(
            db(), QStringLiteral("SELECT Carikart.") + QString::fromLatin1(alan) + sira);
        // The same texts serve both columns, and those that begin no value in the current one are
        // passed over. C007 matches only codes: its first row is C00700, card 1300, whose single
        // movement is 1299.
        for (const char* metin : {"ı", "İNCE", "öz", "C007"}) {
            const int r = ilkBaslayan(degerler, QString::fromUtf8(metin));
            if (r < 0)
                continue;
            l.setSearchText({});
            ara(l, QString::fromUtf8(metin));
            EXPECT_EQ(l.currentKey().toInt(), anahtarlar[r].toInt()) << alan << ' ' << metin;
        }
    }
    EXPECT_LT(l.rows().rowsRead() - okunan, 2400);
}

TEST_P(BigAccountLists, CardList) {
    TFCarikart l;
    ASSERT_TRUE(showActive(&l));
    EXPECT_LE(l.rows().rowsRead(), 200); // the screens at its ends, at most
    // Six or seven cards share each title, so the expected order is exact only with Crsirano as
    // the second column.
    QVariantList anahtarlar = firstFieldOfEveryRow(
        db(), QStringLiteral("SELECT Crsirano FROM Carikart ORDER BY Unvan, Crsirano"));
    expectSameRows(l, anahtarlar);
    const QVariantList unvanlar = firstFieldOfEveryRow(
        db(), QStringLiteral("SELECT Unvan FROM Carikart ORDER BY Unvan, Crsirano"));
    // Each of these texts begins some title, so the row found is used as an index without a check
    // for -1.
    for (const char* metin : {"ı", "İNCE", "öz", "zey"}) {
        l.setSearchText({});
        ara(l, QString::fromUtf8(metin));
        EXPECT_EQ(l.currentKey().toInt(),
                  anahtarlar[ilkBaslayan(unvanlar, QString::fromUtf8(metin))].toInt())
            << metin;
    }
    // The last search is emptied before Ctrl+End, so the jump to the final row is checked without
    // a search text in place.
    l.setSearchText({});
    l.grid()->setFocus();
    pressKey(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(l.currentKey().toInt(), anahtarlar.last().toInt());

    clickHeader(l, QStringLiteral("Carikod"));
    anahtarlar = firstFieldOfEveryRow(
        db(), QStringLiteral("SELECT Crsirano FROM Carikart ORDER BY Carikod, Crsirano"));
    expectSameRows(l, anahtarlar);
    EXPECT_LT(l.rows().rowsRead(), 1200);
}

TEST_P(BigAccountLists, CardPicker) {
    CarisecOlustur();
    // Set inside the handler and checked after the call; if the picker never opened, the checks in
    // the handler would not run and the test would otherwise pass unnoticed.
    bool goruldu = false;
    driveNextModal([&](QDialog*) {
        goruldu = true;
        TFCarisec& l = *FCarisec;
        QVariantList anahtarlar = firstFieldOfEveryRow(
            db(), QStringLiteral("SELECT Crsirano FROM Carikart ORDER BY Carikod, Crsirano"));
        expectSameRows(l, anahtarlar);
        l.grid()->setFocus();
        pressKey(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(l.currentKey().toInt(), anahtarlar.last().toInt());

        clickHeader(l, QStringLiteral("Unvan"));
        anahtarlar = firstFieldOfEveryRow(
            db(), QStringLiteral("SELECT Crsirano FROM Carikart ORDER BY Unvan, Crsirano"));
        expectSameRows(l, anahtarlar);
        const QVariantList unvanlar = firstFieldOfEveryRow(
            db(), QStringLiteral("SELECT Unvan FROM Carikart ORDER BY Unvan, Crsirano"));
        // The first match is "Uçar 1", which several cards carry; the lowest key among them, 201,
        // is the expected one.
        ara(l, QStringLiteral("uç"));
        EXPECT_EQ(l.currentKey().toInt(),
                  anahtarlar[ilkBaslayan(unvanlar, QStringLiteral("uç"))].toInt());
        EXPECT_LT(l.rows().rowsRead(), 1200);
        // Closes the picker from within, because CariHesapSec below does not return while it is
        // open.
        l.leave(-1);
    });
    int Crsirano = 0;
    QString Unvan;
    CariHesapSec(nullptr, Crsirano, Unvan);
    EXPECT_TRUE(goruldu);
    CarisecSil();
}

ORMO_COMPANY_BACKENDS(BigAccountLists);

} // namespace
