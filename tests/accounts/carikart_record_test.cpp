/*
 * Checks how account cards are written, read, cleared and deleted, and how a card save coexists
 * with movements posted in the meantime. Cards are cleared to their defaults, filled and saved
 * through the card writer, then read back by key into a fresh record, so what is compared comes
 * from the database and not from memory. The movement writer is used once, to change a card's
 * totals behind an already loaded record.
 */
#include "accounts/carihar_record.h"
#include "accounts/carikart_record.h"
#include "accounts_fixture.h"
#include "platform/db/query.h"
#include "shell/data/duzhar.h"

using ormo::db::Query;

namespace {

class CarikartRecord : public AccountsTest {
protected:
    // Clearing comes first because it sets the defaults that the insert then stores. The writer
    // puts the key into the record, so the returned card holds the real one even when 0 was
    // passed.
    CariKart yeniKart(int Crsirano, const QString& Carikod) {
        CariKart k;
        CariKartTemizle(k);
        k.Crsirano = Crsirano;
        k.Carikod = Carikod;
        Query ekle(c(), CariKartEkleSql());
        CariKartYaz(ekle, k, 1);
        return k;
    }
    CariKart oku(int Crsirano) {
        CariKart k;
        Query q(c());
        CariKartOku(Crsirano, q, k);
        return k;
    }
};

TEST_P(CarikartRecord, NewCardKeysFollowTheHighestOrStayAsGiven) {
    // Key 0 asks for the highest key plus one: 1 in an empty table and 58 once 57 exists. Any gap
    // below 57 is left unused.
    EXPECT_EQ(yeniKart(0, QStringLiteral("A")).Crsirano, 1);
    EXPECT_EQ(yeniKart(57, QStringLiteral("B")).Crsirano, 57);
    EXPECT_EQ(yeniKart(0, QStringLiteral("C")).Crsirano, 58);
    EXPECT_EQ(satirSayisi(QStringLiteral("Carikart"), QStringLiteral("Durum = 1")), 3);
}

TEST_P(CarikartRecord, EveryColumnComesBackAndLongTextsAreCut) {
    CariKart k;
    CariKartTemizle(k);
    k.Carikod = QStringLiteral("120.01.001");
    k.Unvan = QStringLiteral("Çağlayan Öğüt Ltd. Şti.");
    // Five characters over the limit of 40, in a letter outside ASCII, so the cut has to count
    // characters and not bytes.
    k.SUnvan = QString(45, u'İ');
    k.Sonhartar = QDateTime(QDate(2026, 2, 3), QTime(16, 45));
    k.Dtarihi = QDateTime(QDate(1980, 5, 6), QTime(0, 0));
    k.Iskorani3 = 2.5;
    k.Dovcins = 2;
    // This long text must survive whole, unlike the short columns that are cut.
    k.Cariistihbarat = QString(3000, u'x');
    k.Webpass = QStringLiteral("gizli");
    Query ekle(c(), CariKartEkleSql());
    CariKartYaz(ekle, k, 1);

    const CariKart o = oku(k.Crsirano);
    EXPECT_EQ(o.Bulundu, 1);
    EXPECT_EQ(o.Unvan, k.Unvan);
    EXPECT_EQ(o.SUnvan, QString(40, u'İ'));
    EXPECT_EQ(o.Sonhartar, k.Sonhartar);
    EXPECT_EQ(o.Dtarihi, k.Dtarihi);
    EXPECT_EQ(o.Kayittarihi, QDate::currentDate());
    EXPECT_EQ(o.Satfiyat, 3);
    EXPECT_EQ(o.Iskorani3, 2.5);
    EXPECT_EQ(o.Dovcins, 2);
    EXPECT_EQ(o.Cariistihbarat.size(), 3000);
    EXPECT_EQ(o.Webpass, QStringLiteral("gizli"));

    if (GetParam() == TestBackend::Sqlite) {
        // A longer stored text (the file engine keeps it) is cut when read.
        c().exec(QStringLiteral("UPDATE Carikart SET SUnvan = :S"),
                 {{QStringLiteral("S"), QString(45, u'a')}});
        EXPECT_EQ(oku(k.Crsirano).SUnvan, QString(40, u'a'));
    }
}

TEST_P(CarikartRecord, MissingCardOnlySetsTheMarkerAndClearingSetsDefaults) {
    CariKart k;
    // A leftover value that a failed read must not touch, and that clearing must then remove.
    k.Unvan = QStringLiteral("önceki");
    Query q(c());
    CariKartOku(5, q, k);
    EXPECT_EQ(k.Bulundu, -1);
    EXPECT_EQ(k.Unvan, QStringLiteral("önceki"));

    CariKartTemizle(k);
    EXPECT_EQ(k.Satfiyat, 3);
    EXPECT_EQ(k.Kayittarihi, QDate::currentDate());
    EXPECT_TRUE(k.Unvan.isEmpty());
    EXPECT_EQ(k.Bulundu, 0);
    EXPECT_EQ(k.Alfiyat, 0);
}

// The loaded card still holds Alacak 0 when the movement raises the stored total to 100. Saving it
// must write the new title but not the totals, or the 0 would wipe out the movement.
TEST_P(CarikartRecord, ACardSavedFromAnEarlierReadKeepsTheMovementTotals) {
    yeniKart(1, QStringLiteral("A"));
    CariKart acik = oku(1); // a card dialog open while a movement is posted
    CariHareket h = hareket(1, 5, 100);
    Query ekle(c(), CariharEkleSql()), temp(c());
    CariharYaz(ekle, temp, h, 1);

    acik.Unvan = QStringLiteral("Yeni Unvan");
    Query duzelt(c(), CariKartDuzeltSql());
    CariKartYaz(duzelt, acik, 2);
    const CariKart o = oku(1);
    EXPECT_EQ(o.Unvan, QStringLiteral("Yeni Unvan"));
    EXPECT_EQ(o.Alacak, 100);
    EXPECT_EQ(satirSayisi(QStringLiteral("Carikart"), QStringLiteral("Durum = 2")), 1);
}

TEST_P(CarikartRecord, DeleteLeavesAChangeLogRowOfTheCardAsRead) {
    CariKart k = yeniKart(3, QStringLiteral("A"));
    // These four values are set only in memory, after the insert. Finding them in the log proves
    // that the row is built from the record passed in, which is also why it can be written after
    // the card is gone.
    k.Acan = QStringLiteral("ACAN");
    k.Actarih = QDate(2025, 1, 2);
    k.Degistiren = QStringLiteral("DEGIS");
    k.Degtarih = QDate(2025, 6, 7);
    Query q(c());
    CariKartSil(3, q);
    Query duzhekle(c(), DuzharEkleSql());
    CariKartDuzharYaz(duzhekle, k, 2);
    EXPECT_EQ(satirSayisi(QStringLiteral("Carikart")), 0);

    Query log(c(), QStringLiteral("SELECT * FROM Duzhar"));
    log.open();
    ASSERT_FALSE(log.eof());
    // Card changes are logged under Tip 7, while movement deletions use Tip 1; Islem 2 marks a
    // delete in both.
    EXPECT_EQ(log.asInt(QStringLiteral("Tip")), 7);
    EXPECT_EQ(log.asInt(QStringLiteral("Islem")), 2);
    EXPECT_EQ(log.asText(QStringLiteral("Modul")), QStringLiteral("Carikart"));
    EXPECT_EQ(log.asInt(QStringLiteral("Harsirano")), 3);
    // A card has no change of account to record, so the before and after columns both hold its own
    // key.
    EXPECT_EQ(log.asInt(QStringLiteral("Oncari")), 3);
    EXPECT_EQ(log.asInt(QStringLiteral("Soncari")), 3);
    EXPECT_EQ(log.asText(QStringLiteral("Ongirkul")), QStringLiteral("ACAN"));
    // The earlier date comes from Degtarih, not from Actarih, although the user above comes from
    // Acan.
    EXPECT_EQ(log.asDate(QStringLiteral("Onduztarih")), QDate(2025, 6, 7));
    EXPECT_EQ(log.asDate(QStringLiteral("Tarih")), QDate::currentDate());
}

ACCOUNTS_BACKENDS(CarikartRecord);

} // namespace
