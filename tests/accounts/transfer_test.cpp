/*
 * Saves, edits, deletes and bulk-enters account transfers through the data functions, then checks
 * by SQL what they leave behind. One transfer touches a Crvirman row, two Carihar movements, two
 * Heskapat closing rows and the Alacak and Borc totals of two Carikart cards, and the tests
 * compare these together. The fixture gives cards 1 to 3 and a work table for bulk rows. An edit
 * or delete starts from a record loaded with CrvirmanGetir, so that it carries the stored keys.
 */
#include "accounts/cari_virman.h"
#include "accounts/hesap_kapama_yenile.h"
#include "accounts_fixture.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "workdb/work_tables.h"

using ormo::db::Query;

namespace {

class Transfers : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be checked again
        // before the database is used.
        if (IsSkipped())
            return;
        kartEkle(1, QStringLiteral("A"));
        kartEkle(2, QStringLiteral("B"));
        kartEkle(3, QStringLiteral("C"));
        // The work location must be attached first, because the bulk-entry table is created in it.
        c().attachWork(db_->workLocation());
        ormo::db::Schema calisma;
        CariCalismaTablolariTanimla(calisma);
        ormo::db::createTable(c(), *calisma.find(QStringLiteral("Dtopcrhar")), true);
    }
    CariVirman virman(int Alinan, int Verilen, double Tutar, const QString& No = {}) {
        CariVirman v;
        // Clearing comes before the assignments; the other way round it would wipe them.
        CrvirmanTemizle(v);
        v.Virmanno = No;
        v.Valinan = Alinan;
        v.Vverilen = Verilen;
        v.Vmiktar = Tutar;
        v.Vtarih = QDateTime(QDate(2026, 4, 2), QTime(0, 0));
        v.Valacik = QStringLiteral("Alınan");
        v.AlinanHartip = QStringLiteral("Mahsup");
        v.Acan = QStringLiteral("ORMO");
        return v;
    }
    // Alacak/Borc of a card.
    QString kart(int Crsirano) {
        // Credit comes first: "100/0" means Alacak 100 and Borc 0.
        return QStringLiteral("%1/%2")
            .arg(sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = :K"), Crsirano))
            .arg(sayi(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = :K"), Crsirano));
    }
    // Closing rows of transfers: account/Calisma/movement/amount.
    QStringList kapamalar() {
        // Sorting by account and then Calisma fixes the row order, so callers can compare whole
        // lists.
        Query q(c(), QStringLiteral("SELECT Crsirano, Calisma, Belgesira, Miktar FROM Heskapat "
                                    "WHERE Tip = 8 ORDER BY Crsirano, Calisma"));
        QStringList s;
        for (q.open(); !q.eof(); q.next())
            s << QStringLiteral("%1/%2/%3/%4")
                     .arg(q.asInt(QStringLiteral("Crsirano")))
                     .arg(q.asInt(QStringLiteral("Calisma")))
                     .arg(q.asInt(QStringLiteral("Belgesira")))
                     .arg(q.asDouble(QStringLiteral("Miktar")));
        return s;
    }
};

TEST_P(Transfers, ANewTransferCreditsTheReceiverDebitsTheGiverWithAClosingRowEach) {
    // Account 1 receives and account 2 gives, so 100 goes to Alacak of card 1 and to Borc of card
    // 2.
    CariVirman v = virman(1, 2, 100);
    ASSERT_TRUE(CrvirmanYaz(c(), v, 1));
    EXPECT_EQ(v.Sirano, 1);
    EXPECT_EQ(kart(1), QStringLiteral("100/0"));
    EXPECT_EQ(kart(2), QStringLiteral("0/100"));
    Query h(c(), QStringLiteral("SELECT * FROM Carihar WHERE Cariharkod = :K"));
    h.bind(QStringLiteral("K"), v.Vcrhar1);
    h.open();
    ASSERT_FALSE(h.eof());
    // The receiver's movement carries Tur 11 and names the giver, account 2, in Karsicrhesap; the
    // giver's movement has Tur 12.
    EXPECT_EQ(h.asInt(QStringLiteral("Tur")), 11);
    EXPECT_EQ(h.asInt(QStringLiteral("Islem")), 1);
    EXPECT_EQ(h.asInt(QStringLiteral("Karsicrhesap")), 2);
    EXPECT_EQ(h.asInt(QStringLiteral("Karsievrno")), 1);
    EXPECT_EQ(h.asText(QStringLiteral("Hartip")), QStringLiteral("Mahsup"));
    h.close();
    EXPECT_EQ(sayi(QStringLiteral("SELECT Tur FROM Carihar WHERE Cariharkod = :K"), v.Vcrhar2), 12);
    // Calisma is 1 on the receiving side and 2 on the giving side, and Belgesira holds the key of
    // that side's movement.
    EXPECT_EQ(kapamalar(), (QStringList{QStringLiteral("1/1/%1/100").arg(v.Vcrhar1),
                                        QStringLiteral("2/2/%1/100").arg(v.Vcrhar2)}));
    toplamlarTutarli(1);
    toplamlarTutarli(2);
}

TEST_P(Transfers, AnEditMovesTheTotalsAndIsLoggedAndADeleteTakesEverythingBack) {
    CariVirman v = virman(1, 2, 100);
    ASSERT_TRUE(CrvirmanYaz(c(), v, 1));
    CariVirman d;
    CrvirmanGetir(c(), v.Sirano, d);
    ASSERT_EQ(d.Bulundu, 1);
    d.Vmiktar = 150;
    d.Valinan = 3; // the receiving side moves to C
    ASSERT_TRUE(CrvirmanYaz(c(), d, 2));
    // The old 100 is taken back from card 1, card 3 gets the new 150, and card 2 goes from 100 to
    // 150 instead of adding up to 250.
    EXPECT_EQ(kart(1), QStringLiteral("0/0"));
    EXPECT_EQ(kart(3), QStringLiteral("150/0"));
    EXPECT_EQ(kart(2), QStringLiteral("0/150"));
    // The keys still come from the first save: both movements keep their Cariharkod through the
    // edit, even the one that changed account. Account 2 sorts before 3, so the giver's row is now
    // first.
    EXPECT_EQ(kapamalar(), (QStringList{QStringLiteral("2/2/%1/150").arg(v.Vcrhar2),
                                        QStringLiteral("3/1/%1/150").arg(v.Vcrhar1)}));
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar"), QStringLiteral("Modul = 'CariVirman' AND "
                                                                   "Islem = 1 AND Orkultutar = "
                                                                   "100 AND Sontutar = 150")),
              1);

    // Loaded again so that the delete works on the edited state, 150 from account 2 to account 3.
    CrvirmanGetir(c(), v.Sirano, d);
    CrvirmanSil(c(), d);
    for (int k : {1, 2, 3})
        EXPECT_EQ(kart(k), QStringLiteral("0/0"));
    EXPECT_EQ(satirSayisi(QStringLiteral("Carihar")), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Heskapat")), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Crvirman")), 0);
    EXPECT_EQ(
        satirSayisi(QStringLiteral("Duzhar"), QStringLiteral("Modul = 'CariVirman' AND Islem = 2")),
        1);
}

TEST_P(Transfers, ARepeatedNumberIsRefusedOnlyWhenNumbersAreUniqueAndNotEmpty) {
    CariVirman a = virman(1, 2, 10, QStringLiteral("V1"));
    ASSERT_TRUE(CrvirmanYaz(c(), a, 1, true));
    struct Durum {
        QString No;
        bool Tekil;
        bool Kaydedilir;
    };
    // V1 is refused while uniqueness is on and accepted while it is off. The empty number appears
    // twice, so the second one is a real repeat and must still be saved.
    for (const Durum& d :
         {Durum{QStringLiteral("V1"), true, false}, Durum{QStringLiteral("V1"), false, true},
          Durum{QString(), true, true}, Durum{QString(), true, true}}) {
        // Taken before the attempt, so a refused save can be shown to have changed nothing in it.
        const QStringList once = goruntu();
        CariVirman b = virman(1, 2, 10, d.No);
        EXPECT_EQ(CrvirmanYaz(c(), b, 1, d.Tekil), d.Kaydedilir) << d.No.toStdString();
        if (!d.Kaydedilir) {
            EXPECT_EQ(goruntu(), once);
        }
    }
    // The first transfer plus the three accepted cases.
    EXPECT_EQ(satirSayisi(QStringLiteral("Crvirman")), 4);
}

TEST_P(Transfers, AnEditAfterAClosingRebuildKeepsOneRowPerSide) {
    CariVirman v = virman(1, 2, 100);
    ASSERT_TRUE(CrvirmanYaz(c(), v, 1));
    // The rebuild runs between save and edit; the edit must then still find the closing row of
    // account 1 and change it to 120, not add a second one.
    HesapKapamaYenile(c(), 1);
    CariVirman d;
    CrvirmanGetir(c(), v.Sirano, d);
    d.Vmiktar = 120;
    ASSERT_TRUE(CrvirmanYaz(c(), d, 2));
    EXPECT_EQ(kapamalar(), (QStringList{QStringLiteral("1/1/%1/120").arg(v.Vcrhar1),
                                        QStringLiteral("2/2/%1/120").arg(v.Vcrhar2)}));
}

TEST_P(Transfers, ABulkEntryMakesOneTransferPerRowAgainstTheCounterAccount) {
    const QString tablo = c().work(QStringLiteral("Dtopcrhar"));
    const auto satir = [&](int Sirano, int Crsirano, double Borc, double Alacak) {
        c().exec(QStringLiteral("INSERT INTO ") + tablo +
                     QStringLiteral(" (Sirano, Crsirano, Borc, Alacak) VALUES (:S, :C, :B, :A)"),
                 {{QStringLiteral("S"), Sirano},
                  {QStringLiteral("C"), Crsirano},
                  {QStringLiteral("B"), Borc},
                  {QStringLiteral("A"), Alacak}});
    };
    // Rows 1, 3 and 4 carry 10, 20 and 5 in Borc. Row 2 has no amount and yields no transfer, so
    // four rows give a result of 3.
    satir(1, 2, 10, 0);
    satir(2, 3, 0, 0); // nothing to transfer
    satir(3, 3, 20, 0);
    satir(4, 2, 5, 0);
    EXPECT_FALSE(TopluVirmanIkiYonlu(c()));
    EXPECT_EQ(TopluVirmanKaydet(c(), 1, QDate(2026, 4, 3)), 3);
    // Counter account 1 is credited with 10 + 20 + 5 = 35, while card 2 is debited with 10 + 5 and
    // card 3 with 20.
    EXPECT_EQ(kart(1), QStringLiteral("35/0"));
    EXPECT_EQ(kart(2), QStringLiteral("0/15"));
    EXPECT_EQ(kart(3), QStringLiteral("0/20"));
    EXPECT_EQ(satirSayisi(QStringLiteral("Crvirman"), QStringLiteral("Virmanno = '0'")), 3);
    // Three transfers with two closing rows each.
    EXPECT_EQ(satirSayisi(QStringLiteral("Heskapat"), QStringLiteral("Tip = 8")), 6);

    // So far the amounts stood in Borc alone; a row with 7 in Alacak makes the two-way check
    // answer true.
    satir(5, 2, 0, 7);
    EXPECT_TRUE(TopluVirmanIkiYonlu(c()));
    // An amount of 3 with account number 0 is what the check for rows without an account has to
    // report.
    satir(6, 0, 3, 0);
    EXPECT_TRUE(TopluVirmanHesapsizSatir(c()));
}

ACCOUNTS_BACKENDS(Transfers);

} // namespace
