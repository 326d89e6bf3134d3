/*
 * Runs the closing row, account transfer and meeting records through write, read, change and
 * delete against a real table. A record is first emptied by its Temizle function, then written
 * through a prepared insert or update query, and read back by key. The read also keeps the values
 * as they stood in the table, which the edit log of transfers depends on.
 */
#include "accounts/closing_meeting_transfer_records.h"
#include "accounts_fixture.h"
#include "platform/db/query.h"

using ormo::db::Query;

namespace {

class ClosingMeetingTransfer : public AccountsTest {};

TEST_P(ClosingMeetingTransfer, ClosingRowTakesTheEngineKeyOnInsertAndKeepsItOnUpdate) {
    Query ekle(c(), HeskapatEkleSql()), duzelt(c(), HeskapatDuzeltSql()), q(c());
    HesKapat a;
    HeskapatTemizle(a);
    a.Yazmodu = 1;
    a.Tip = 1;
    a.Miktar = 10;
    HeskapatYaz(ekle, a);
    HesKapat b = a;
    // The copy carries the key the first insert put into a, so it is zeroed to have the second
    // insert ask for a new one.
    b.Sirano = 0;
    HeskapatYaz(ekle, b);
    EXPECT_GT(a.Sirano, 0);
    EXPECT_EQ(b.Sirano, a.Sirano + 1);

    a.Yazmodu = 2;
    a.Kapanan = 4;
    HeskapatYaz(duzelt, a);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Kapanan FROM Heskapat WHERE Sirano = :K"), a.Sirano), 4);
    HeskapatSil(b.Sirano, q);
    EXPECT_EQ(satirSayisi(QStringLiteral("Heskapat")), 1);
}

// The edit log takes its old values from Okunan, filled by CrvirmanOku, so an update has to start
// from a read record. Here amount 500 and accounts 1 and 2 are logged as old, 650 and 3 and 4 as
// new.
TEST_P(ClosingMeetingTransfer, TransferEditIsLoggedWithTheAccountsAsReadAndInsertIsNot) {
    Query ekle(c(), CrvirmanEkleSql()), duzelt(c(), CrvirmanDuzeltSql()), q(c());
    CariVirman v;
    CrvirmanTemizle(v);
    v.Sirano = 7;
    v.Valinan = 1;
    v.Vverilen = 2;
    v.Vmiktar = 500;
    v.Vade = QDate(2026, 5, 1);
    v.Acan = QStringLiteral("ACAN");
    CrvirmanKayitYaz(ekle, v, 1);
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar")), 0);

    CariVirman o;
    CrvirmanOku(7, q, o);
    ASSERT_EQ(o.Bulundu, 1);
    EXPECT_EQ(o.Vade, QDate(2026, 5, 1));
    EXPECT_EQ(o.Okunan.Vmiktar, 500);
    o.Valinan = 3;
    o.Vverilen = 4;
    o.Vmiktar = 650;
    CrvirmanKayitYaz(duzelt, o, 2);

    Query log(c(), QStringLiteral("SELECT * FROM Duzhar"));
    log.open();
    ASSERT_FALSE(log.eof());
    EXPECT_EQ(log.asInt(QStringLiteral("Tip")), 2);
    EXPECT_EQ(log.asText(QStringLiteral("Modul")), QStringLiteral("CariVirman"));
    EXPECT_EQ(log.asInt(QStringLiteral("Harsirano")), 7);
    EXPECT_EQ(log.asInt(QStringLiteral("Oncari")), 1);
    EXPECT_EQ(log.asInt(QStringLiteral("Onstok")), 2);
    EXPECT_EQ(log.asInt(QStringLiteral("Soncari")), 3);
    EXPECT_EQ(log.asInt(QStringLiteral("Sonstok")), 4);
    EXPECT_EQ(log.asDouble(QStringLiteral("Orkultutar")), 500);
    EXPECT_EQ(log.asDouble(QStringLiteral("Sontutar")), 650);
    EXPECT_EQ(log.asText(QStringLiteral("Ongirkul")), QStringLiteral("ACAN"));
    EXPECT_EQ(log.asInt(QStringLiteral("Durum")), 1);
    log.close();

    // Reading a deleted key into the same record must turn Bulundu from 1 to -1, so a caller can't
    // mistake the leftover fields for a hit.
    CrvirmanSil(7, q);
    CrvirmanOku(7, q, o);
    EXPECT_EQ(o.Bulundu, -1);
}

TEST_P(ClosingMeetingTransfer, MeetingKeepsItsLongTextsAndItsValuesAsRead) {
    CariGorusme g;
    CarigorusmeTemizle(g);
    EXPECT_EQ(g.Tarih.date(), QDate::currentDate());
    EXPECT_EQ(g.Saat.size(), 5);
    g.Sirano = 3;
    g.Crsirano = 9;
    g.Harcama = 12.5;
    // 5,000 non-ASCII letters show that neither the column nor the binding cuts or recodes a long
    // text.
    g.Sonuc = QString(5000, u'ü');
    Query ekle(c(), CarigorusmeEkleSql()), q(c());
    CarigorusmeYaz(ekle, g);

    CariGorusme o;
    CarigorusmeOku(3, q, o);
    ASSERT_EQ(o.Bulundu, 1);
    EXPECT_EQ(o.Sonuc, g.Sonuc);
    EXPECT_EQ(o.OkunanCrsirano, 9);
    EXPECT_EQ(o.OkunanHarcama, 12.5);

    o.Harcama = 20;
    Query duzelt(c(), CarigorusmeDuzeltSql());
    CarigorusmeYaz(duzelt, o);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Harcama FROM Carigorusme WHERE Sirano = :K"), 3), 20);
    CarigorusmeSil(3, q);
    CarigorusmeOku(3, q, o);
    EXPECT_EQ(o.Bulundu, -1);
}

ACCOUNTS_BACKENDS(ClosingMeetingTransfer);

} // namespace
