/*
 * Runs IrsaliyeServisi against a real database on each test backend and checks what saving,
 * editing and deleting a delivery note do to movements, card totals, lots, colour and size rows
 * and orders. Each parametrised test starts from a new database with three stock cards and one
 * account, builds a header and lines, and reads the effects back with plain SQL. A save takes mode
 * 1 for a new note and 2 for an edit. It writes the new keys into the caller's header and lines,
 * so a later edit must pass those same objects. The cost arithmetic is tested without a database.
 */
#include "orders/irsaliye_kaydet.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stokkart_record.h"
#include "support/db/test_backends.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using ormo::db::Query;

namespace {

// These go into Itur. A note of type 2 raises Satilan on the card, and one of type 1 brings its
// quantity into the lot.
constexpr int kSatis = 2;
constexpr int kAlis = 1;

class IrsaliyeKaydetTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        Kullanici = QStringLiteral("ORMO");
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        ormo::db::Transaction t(*c_);
        // Only these tables exist in the test database, so a table the service starts to use has
        // to be added here. Each name must be in the company schema, because the result of find is
        // dereferenced directly.
        for (const char* ad : {"Stokkart", "Stokhar", "Shartip", "Carikart", "Carihar", "Chartip",
                               "Duzhar", "Stokrenk", "Lotkart", "Siparis", "Sipsatir", "Irsaliye",
                               "Irssatir", "Irstip", "Anahtarsayac", "Ayrilannumara"}) {
            const ormo::db::TableDef* tablo = sema.find(QString::fromLatin1(ad));
            ormo::db::createTable(*c_, *tablo);
        }
        Query ekle(*c_, StokkartEkleSql());
        // Keys 1 to 3 are set by hand, so the tests can use the number itself as Stsirano; card 2
        // has the code S2.
        for (int i = 1; i <= 3; ++i) {
            StokKartBilgi k;
            StokkartTemizle(k);
            k.Stsirano = i;
            k.Stokkod = QStringLiteral("S") + QString::number(i);
            k.Stokadi = k.Stokkod;
            k.Birim = QStringLiteral("ADET");
            StokkartYaz(ekle, k, 1);
        }
        c_->exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan) VALUES (1, "
                                "'120.1', 'Alıcı')"));
        t.commit();
        servis_ = std::make_unique<IrsaliyeServisi>(*c_);
    }

    // Builds an unsaved header for warehouse 1 and the seeded account 1. No feeds both the note
    // number and Keyvalue, so two notes in one test need different values here: I1 gives KI1.
    IrsaliyeKaydi baslik(int Tur, const QString& No = QStringLiteral("I1")) {
        IrsaliyeKaydi b;
        IrsaliyeTemizle(b);
        b.Ibelgeno = No;
        b.Crsirano = 1;
        b.Itur = Tur;
        // Every type other than kAlis gets 2 here, including the type 5 of the test without stock.
        b.Icalistipi = Tur == kAlis ? 1 : 2;
        b.Idepo = 1;
        b.Itarih = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
        b.Keyvalue = QStringLiteral("K") + No;
        return b;
    }
    // A line counted in the base unit, with no discount or VAT in its amount: 5 pieces at the
    // default price give an IrsTutar of 50. Tests that need boxes, VAT, lots or an order set those
    // fields afterwards.
    static IrssatirKaydi satir(int Stsirano, double Miktar, double Fiyat = 10) {
        IrssatirKaydi s;
        IrssatirTemizle(s);
        s.IrsStsirano = Stsirano;
        s.IrsMiktar = Miktar;
        s.IrsAsilmik = Miktar;
        s.IrsFiyat = Fiyat;
        s.IrsTutar = Miktar * Fiyat;
        return s;
    }

    // Rounding to five decimals lets the tests compare stored amounts with EXPECT_EQ. A NULL
    // result turns into 0, so a query that must tell "no rows" from "zero" needs its own marker
    // value.
    double sayi(const QString& sql, const QVariantMap& p = {}) {
        return Yuvarla(5, c_->scalar(sql, p).toDouble());
    }
    // A column name cannot be a bound parameter, so it is joined into the text; only the card key
    // is bound.
    double kart(const QString& sutun, int Stsirano) {
        return sayi(QStringLiteral("SELECT ") + sutun +
                        QStringLiteral(" FROM Stokkart WHERE Stsirano = :K"),
                    {{QStringLiteral("K"), Stsirano}});
    }
    int adet(const QString& tablo) {
        return c_->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablo).toInt();
    }
    // The card's totals and warehouse columns equal its movements.
    void kartTutarli(int Stsirano) {
        // SUM over no rows is NULL, hence the COALESCE: a card without movements must compare as
        // 0. Stislem 1 counts as incoming and every other value as outgoing, the same split as
        // between Alinan and Satilan.
        const auto toplam = [&](const QString& kosul) {
            return sayi(QStringLiteral("SELECT COALESCE(SUM(Stasilmik), 0) FROM Stokhar WHERE "
                                       "Stsirano = :K AND ") +
                            kosul,
                        {{QStringLiteral("K"), Stsirano}});
        };
        EXPECT_EQ(kart(QStringLiteral("Alinan"), Stsirano), toplam(QStringLiteral("Stislem = 1")));
        EXPECT_EQ(kart(QStringLiteral("Satilan"), Stsirano),
                  toplam(QStringLiteral("Stislem <> 1")));
        // The tests post only to warehouses 1 and 2. A test that uses another one has to widen
        // this loop, or its column goes unchecked.
        for (int d = 1; d <= 2; ++d) {
            const QString depo = QStringLiteral("Stdepono = ") + QString::number(d);
            // The difference of two rounded sums can carry a binary remainder, so it is rounded
            // again before the exact comparison.
            EXPECT_EQ(kart(QStringLiteral("Depo") + QString::number(d), Stsirano),
                      Yuvarla(5, toplam(depo + QStringLiteral(" AND Stislem = 1")) -
                                     toplam(depo + QStringLiteral(" AND Stislem <> 1"))))
                << "warehouse " << d << " of " << Stsirano;
        }
    }
    // Makes the next statement of the given kind on the table fail, so that a save or delete
    // breaks off at a chosen step. The trigger aborts only that statement; what the transaction
    // did before it stays until the service rolls back, which is what the tests look at. The
    // trigger name is fixed, so hataKaldir has to run before another one is set.
    void hataKur(const QString& tablo, const QString& olay) {
        const QString sql =
            c_->dialect().isMariaDb()
                ? QStringLiteral("CREATE TRIGGER ormo_test_hata BEFORE %1 ON %2 FOR EACH ROW "
                                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'deneme hatasi'")
                : QStringLiteral("CREATE TRIGGER ormo_test_hata BEFORE %1 ON %2 BEGIN SELECT "
                                 "RAISE(ABORT, 'deneme hatasi'); END");
        QSqlQuery q(c_->database());
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(q.exec(sql.arg(olay, tablo))) << q.lastError().text().toStdString();
    }
    void hataKaldir() { c_->exec(QStringLiteral("DROP TRIGGER ormo_test_hata")); }

    // Members are destroyed in reverse order: the service goes before the connection it was built
    // on, and the connection before its database. Keep the order.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
    std::unique_ptr<IrsaliyeServisi> servis_;
};

TEST(IrsaliyeMaliyet, CostPerBaseUnit) {
    struct Durum {
        double Asilmik, Tutar, Fiyat, Gider, Kdv, Soniskor, Stfiyat, Stnetfiy;
    };
    // In the first case 36.45 / 3 = 12.15, less 14.5 % = 10.38825, plus the expense 3 / 3 = 1
    // gives 11.38825. The net cost takes the VAT out before the expense is added: 10.38825 / 1.08
    // + 1 = 10.61875.
    const Durum durumlar[] = {
        {3, 36.45, 12.15, 3, 8, 14.5, 11.38825, 10.61875},
        // No base quantity: the unit price less the general discount, without expense.
        {0, 0, 10, 3, 8, 14.5, 8.55, 8.55 / 108 * 100},
        {4, 40, 10, 0, 0, 0, 10, 10},
    };
    for (const Durum& d : durumlar) {
        IrssatirKaydi s;
        s.IrsAsilmik = d.Asilmik;
        s.IrsTutar = d.Tutar;
        s.IrsFiyat = d.Fiyat;
        s.Irsgider = d.Gider;
        s.IrsKdvoran = d.Kdv;
        double fiyat = 0, net = 0;
        IrsaliyeSatirMaliyeti(s, d.Soniskor, fiyat, net);
        EXPECT_NEAR(fiyat, d.Stfiyat, 1e-9) << d.Asilmik;
        EXPECT_NEAR(net, d.Stnetfiy, 1e-9) << d.Asilmik;
    }
}

TEST_P(IrsaliyeKaydetTest, SavedLinePostsItsCost) {
    IrsaliyeKaydi b = baslik(kSatis);
    b.Isoniskor = 14.5;
    IrssatirKaydi s = satir(1, 3, 12.15);
    s.IrsTutar = 36.45;
    s.Irsgider = 3;
    s.IrsKdvoran = 8;
    std::vector<IrssatirKaydi> satirlar{s, satir(0, 0)}; // a line without a card is no line
    servis_->IrsaliyeKaydet(b, satirlar, 1);
    // The save drops the line without a card from the caller's vector too, so indexes taken before
    // a save may no longer fit after it.
    ASSERT_EQ(satirlar.size(), 1u);
    // The save puts the key of the stock movement into the line; the queries below find the
    // movement by it.
    ASSERT_NE(satirlar[0].Irssthar, 0);
    const QVariantMap k{{QStringLiteral("K"), satirlar[0].Irssthar}};
    EXPECT_EQ(sayi(QStringLiteral("SELECT Stfiyat FROM Stokhar WHERE Stharkod = :K"), k), 11.38825);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Stnetfiy FROM Stokhar WHERE Stharkod = :K"), k),
              10.61875);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Sttur FROM Stokhar WHERE Stharkod = :K"), k), 31);
    // The movement points back to its note through Karsievr, which holds the note's key.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Karsievr FROM Stokhar WHERE Stharkod = :K"), k),
              b.Sirano);
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 1), 3);
    IrsaliyeKaydi okunan;
    ASSERT_TRUE(servis_->IrsaliyeGetir(b.Sirano, okunan));
    EXPECT_EQ(okunan.Isatirsay, 1);
    EXPECT_EQ(okunan.Sttur, 31);
}

// The lines passed to an edit are the note's whole new state: a stored line that is missing from
// the vector is deleted and its quantity returned to the card.
TEST_P(IrsaliyeKaydetTest, EditsMoveTheCardsAndARemovedLineGivesBack) {
    IrsaliyeKaydi b = baslik(kSatis);
    std::vector<IrssatirKaydi> satirlar{satir(1, 5), satir(2, 4), satir(3, 2)};
    servis_->IrsaliyeKaydet(b, satirlar, 1);
    // Kept to show that the edit updates the stored line in place, even when its card changes, and
    // does not replace it with a new row.
    const int anahtar2 = satirlar[1].IrsSirano;

    // Quantity, card and warehouse changed; the third line removed.
    b.Idepo = 2;
    // Both quantities change together, because the card is posted from the base quantity and not
    // from IrsMiktar.
    satirlar[0].IrsMiktar = satirlar[0].IrsAsilmik = 7;
    satirlar[1].IrsStsirano = 3;
    satirlar.pop_back();
    servis_->IrsaliyeKaydet(b, satirlar, 2);
    EXPECT_EQ(satirlar[1].IrsSirano, anahtar2);
    EXPECT_EQ(adet(QStringLiteral("Irssatir")), 2);
    EXPECT_EQ(adet(QStringLiteral("Stokhar")), 2);
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 1), 7);
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 2), 0);
    // Card 3 gets back the 2 of the removed line and takes the 4 of the line that moved over from
    // card 2.
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 3), 4);
    for (int k = 1; k <= 3; ++k)
        kartTutarli(k);

    ASSERT_TRUE(servis_->IrsaliyeTamamenSil(b.Sirano));
    EXPECT_EQ(adet(QStringLiteral("Irsaliye")), 0);
    EXPECT_EQ(adet(QStringLiteral("Irssatir")), 0);
    EXPECT_EQ(adet(QStringLiteral("Stokhar")), 0);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(kart(QStringLiteral("Satilan"), k), 0);
        kartTutarli(k);
    }
    // Deleting a note that is no longer there is reported by the return value and does not throw.
    EXPECT_FALSE(servis_->IrsaliyeTamamenSil(b.Sirano));
}

TEST_P(IrsaliyeKaydetTest, LotsFollowTheLinesAndTheDelete) {
    IrsaliyeKaydi b = baslik(kAlis);
    IrssatirKaydi s = satir(1, 10);
    s.Irslotno = QStringLiteral("L1");
    s.Irslottar = QDate(2027, 1, 1);
    std::vector<IrssatirKaydi> satirlar{s};
    servis_->IrsaliyeKaydet(b, satirlar, 1);
    const auto lot = [&](const char* no) {
        // The sum is NULL when no lot row matches, and -1 then stands for "no such lot". With 0
        // the test could not tell a deleted lot from an empty one that was left behind.
        return sayi(QStringLiteral("SELECT COALESCE(SUM(Mevcut), -1) FROM Lotkart WHERE Lotno = "
                                   ":L AND Stsirano = 1"),
                    {{QStringLiteral("L"), QString::fromLatin1(no)}});
    };
    EXPECT_EQ(lot("L1"), 10);
    satirlar[0].IrsMiktar = satirlar[0].IrsAsilmik = 12;
    servis_->IrsaliyeKaydet(b, satirlar, 2);
    // The edit replaces the earlier 10 and does not add to it, which would give 22.
    EXPECT_EQ(lot("L1"), 12);
    satirlar[0].Irslotno = QStringLiteral("L2");
    servis_->IrsaliyeKaydet(b, satirlar, 2);
    EXPECT_EQ(lot("L1"), -1); // given back to 0 and gone
    EXPECT_EQ(lot("L2"), 12);
    ASSERT_TRUE(servis_->IrsaliyeTamamenSil(b.Sirano));
    EXPECT_EQ(adet(QStringLiteral("Lotkart")), 0);
}

TEST_P(IrsaliyeKaydetTest, ColourSizeQuantitiesFollowTheSaveTheEditAndTheDelete) {
    IrsaliyeKaydi b = baslik(kSatis);
    std::vector<IrssatirKaydi> satirlar{satir(1, 5)};
    const auto renk = [](int Durum, int Renk, double Miktar, int Hareketno = 0) {
        IrsRenkBeden r;
        r.Durum = Durum;
        r.Stsirano = 1;
        r.Renksirano = Renk;
        r.Bedensirano = 7;
        r.Satirno = 1;
        r.Miktar = Miktar;
        // The old quantity of a changed row is fixed at 2, which fits colour 1 as first saved
        // below.
        r.OldMiktar = Durum == 2 ? 2 : 0;
        r.Hareketno = Hareketno;
        return r;
    };
    // A new row of quantity 0 is no movement; a stored row of another note is not touched.
    servis_->IrsaliyeKaydet(b, satirlar, 1,
                            {renk(1, 1, 2), renk(1, 2, 3), renk(1, 3, 0), renk(2, 4, 9, 999)});
    // Gives each stored row of this note as "colour:in/out dwarehouse number". A sale fills only
    // Cikan, so 2 pieces of colour 1 read as "1:0/2 d1 I1".
    const auto satirlarOku = [&] {
        QStringList r;
        Query q(*c_, QStringLiteral("SELECT Sirano, Renkno, Giren, Cikan, Depono, Belgeno FROM "
                                    "Stokrenk WHERE Fisno = :F AND Fistipi = 3 ORDER BY Renkno"));
        q.bind(QStringLiteral("F"), b.Sirano);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1:%2/%3 d%4 %5")
                     .arg(q.asInt(QStringLiteral("Renkno")))
                     .arg(q.asDouble(QStringLiteral("Giren")))
                     .arg(q.asDouble(QStringLiteral("Cikan")))
                     .arg(q.asInt(QStringLiteral("Depono")))
                     .arg(q.asText(QStringLiteral("Belgeno")));
        return r;
    };
    EXPECT_EQ(satirlarOku(),
              (QStringList{QStringLiteral("1:0/2 d1 I1"), QStringLiteral("2:0/3 d1 I1")}));
    // satirlarOku sees only the rows of this note; the count over the whole table shows that
    // nothing was stored elsewhere for row 999 either.
    EXPECT_EQ(adet(QStringLiteral("Stokrenk")), 2);
    // The keys of colour rows are read from the table, since the rows passed to the save are
    // temporaries. The lookups are arguments of the edit and so run before it changes anything.
    const auto hareket = [&](int Renk) {
        return c_
            ->scalar(QStringLiteral("SELECT Sirano FROM Stokrenk WHERE Renkno = :R"),
                     {{QStringLiteral("R"), Renk}})
            .toInt();
    };
    // The edit: colour 1 from 2 to 4, colour 2 dropped, colour 5 added.
    servis_->IrsaliyeKaydet(b, satirlar, 2,
                            {renk(2, 1, 4, hareket(1)), renk(9, 2, 3, hareket(2)), renk(1, 5, 1)});
    EXPECT_EQ(satirlarOku(),
              (QStringList{QStringLiteral("1:0/4 d1 I1"), QStringLiteral("5:0/1 d1 I1")}));
    ASSERT_TRUE(servis_->IrsaliyeTamamenSil(b.Sirano));
    EXPECT_EQ(adet(QStringLiteral("Stokrenk")), 0);
}

TEST_P(IrsaliyeKaydetTest, TypeWithoutStockPostsNothing) {
    // baslik gives this type the same Icalistipi as a sale, so it is Itur alone that keeps the
    // note out of stock.
    IrsaliyeKaydi b = baslik(5);
    std::vector<IrssatirKaydi> satirlar{satir(1, 5)};
    servis_->IrsaliyeKaydet(b, satirlar, 1);
    EXPECT_EQ(satirlar[0].Irssthar, 0);
    EXPECT_EQ(adet(QStringLiteral("Stokhar")), 0);
    // The line itself is still stored; only the movement and the card posting are left out.
    EXPECT_EQ(adet(QStringLiteral("Irssatir")), 1);
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 1), 0);
}

TEST_P(IrsaliyeKaydetTest, OrderLineDeliveredInBaseUnits) {
    c_->exec(QStringLiteral("INSERT INTO Siparis (Sirano, SDurum, Sfatno, Sirsno) VALUES (1, 0, "
                            "0, 0)"));
    // The order line is for 10 boxes, which is 120 in the base unit, and nothing is delivered yet.
    // The card's Alinansip of 120 set below is the matching open quantity, and the two have to
    // agree for the later sums to hold.
    c_->exec(QStringLiteral("INSERT INTO Sipsatir (SsSirano, Ssipsirano, SsStsirano, SsMiktar, "
                            "Ssasilmik, SsTesmik) VALUES (1, 1, 1, 10, 120, 0)"));
    c_->exec(QStringLiteral("UPDATE Stokkart SET Alinansip = 120 WHERE Stsirano = 1"));
    IrsaliyeKaydi b = baslik(kSatis);
    IrssatirKaydi s = satir(1, 4);
    s.IrsBirim = QStringLiteral("KOLİ");
    s.IrsAsilmik = 48; // boxes of 12
    s.Irssipno = 1;
    s.Irssipsirano = 1;
    std::vector<IrssatirKaydi> satirlar{s};
    const auto siparis = [&](const char* sutun) {
        return sayi(QStringLiteral("SELECT ") + QString::fromLatin1(sutun) +
                    QStringLiteral(" FROM Siparis WHERE Sirano = 1"));
    };
    servis_->IrsaliyeKaydet(b, satirlar, 1);
    // The delivered quantity is 48 base units and not 4 boxes, which leaves 120 - 48 = 72 open on
    // the card.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SsTesmik FROM Sipsatir")), 48);
    EXPECT_EQ(kart(QStringLiteral("Alinansip"), 1), 72);
    // SDurum follows the delivered quantity: 0 with nothing delivered, 3 with a part, 1 once all
    // 120 are.
    EXPECT_EQ(siparis("SDurum"), 3);
    EXPECT_EQ(siparis("Sirsno"), b.Sirano);

    satirlar[0].IrsMiktar = 10;
    satirlar[0].IrsAsilmik = 120;
    servis_->IrsaliyeKaydet(b, satirlar, 2);
    // The edit first has to take its own earlier 48 out again; adding 120 on top would give 168.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SsTesmik FROM Sipsatir")), 120);
    EXPECT_EQ(siparis("SDurum"), 1);

    // Deleting the note undoes its delivery: the order is open again in full and no longer points
    // to the note.
    ASSERT_TRUE(servis_->IrsaliyeTamamenSil(b.Sirano));
    EXPECT_EQ(sayi(QStringLiteral("SELECT SsTesmik FROM Sipsatir")), 0);
    EXPECT_EQ(kart(QStringLiteral("Alinansip"), 1), 120);
    EXPECT_EQ(siparis("SDurum"), 0);
    EXPECT_EQ(siparis("Sirsno"), 0);
}

TEST_P(IrsaliyeKaydetTest, CopyLeavesItsSourceAndNumbersStayUnique) {
    IrsaliyeKaydi b = baslik(kSatis);
    std::vector<IrssatirKaydi> satirlar{satir(1, 5), satir(2, 4)};
    servis_->IrsaliyeKaydet(b, satirlar, 1);
    const int kaynak = b.Sirano;

    // The copy still carries the source's keys. Saving it in mode 1 must give the header, lines
    // and movements new keys, or it would write over the source.
    IrsaliyeKaydi kopya = b;
    std::vector<IrssatirKaydi> kopyaSatirlar = satirlar;
    // The source's number is taken.
    EXPECT_THROW(servis_->IrsaliyeKaydet(kopya, kopyaSatirlar, 1), ormo::db::DbError);
    // Header and lines are taken from the source again, so that nothing the failed save may have
    // written into them reaches the second attempt.
    kopya = b;
    kopya.Ibelgeno = QStringLiteral("I2");
    kopyaSatirlar = satirlar;
    servis_->IrsaliyeKaydet(kopya, kopyaSatirlar, 1);
    EXPECT_NE(kopya.Sirano, kaynak);
    EXPECT_NE(kopyaSatirlar[0].IrsSirano, satirlar[0].IrsSirano);
    EXPECT_NE(kopyaSatirlar[0].Irssthar, satirlar[0].Irssthar);
    EXPECT_EQ(adet(QStringLiteral("Irssatir")), 4);
    EXPECT_EQ(adet(QStringLiteral("Stokhar")), 4);
    EXPECT_EQ(servis_->IrsaliyeSatirlari(kaynak).size(), 2u);
    // Source and copy each sell 5 of card 1.
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 1), 10);

    // An invoiced note is neither edited nor deleted.
    c_->exec(QStringLiteral("UPDATE Irsaliye SET Iirsdurum = 1, Ifatno = 9 WHERE Sirano = :K"),
             {{QStringLiteral("K"), kaynak}});
    // b was filled before the UPDATE and knows nothing of the invoice, so the refusal has to come
    // from the stored row and not from the header passed in.
    EXPECT_THROW(servis_->IrsaliyeKaydet(b, satirlar, 2), ormo::db::DbError);
    EXPECT_THROW(servis_->IrsaliyeTamamenSil(kaynak), ormo::db::DbError);
    EXPECT_EQ(adet(QStringLiteral("Stokhar")), 4);
}

TEST_P(IrsaliyeKaydetTest, FailureAtAnyStepLeavesNothing) {
    c_->exec(QStringLiteral("INSERT INTO Sipsatir (SsSirano, Ssipsirano, SsStsirano, SsMiktar, "
                            "Ssasilmik, SsTesmik) VALUES (1, 1, 1, 10, 10, 0)"));
    c_->exec(QStringLiteral("INSERT INTO Siparis (Sirano, SDurum) VALUES (1, 0)"));
    // Each round blocks one table that the save writes to. Nothing is cleaned up between rounds,
    // so each one also relies on the rollback before it: a leftover note would keep the number I1
    // taken.
    const std::pair<const char*, const char*> adimlar[] = {
        {"Irsaliye", "INSERT"}, {"Irssatir", "INSERT"}, {"Stokhar", "INSERT"},
        {"Stokkart", "UPDATE"}, {"Lotkart", "INSERT"},  {"Sipsatir", "UPDATE"},
        {"Siparis", "UPDATE"},
    };
    for (const auto& [tablo, olay] : adimlar) {
        hataKur(QString::fromLatin1(tablo), QString::fromLatin1(olay));
        IrsaliyeKaydi b = baslik(kSatis);
        IrssatirKaydi s = satir(1, 4);
        s.Irslotno = QStringLiteral("L1");
        s.Irssipno = 1;
        s.Irssipsirano = 1;
        // The second line carries a lot and an order, so that the save reaches Lotkart, Sipsatir
        // and Siparis at all. The lot L1 does not exist yet, which makes the save insert it.
        std::vector<IrssatirKaydi> satirlar{satir(2, 3), s};
        EXPECT_THROW(servis_->IrsaliyeKaydet(b, satirlar, 1), ormo::db::DbError) << tablo;
        hataKaldir();
        for (const char* t : {"Irsaliye", "Irssatir", "Stokhar", "Lotkart"})
            EXPECT_EQ(adet(QString::fromLatin1(t)), 0) << t << " after " << tablo;
        EXPECT_EQ(sayi(QStringLiteral("SELECT SsTesmik FROM Sipsatir")), 0) << tablo;
        // Card 2 belongs to the plain first line, so this shows that a failure caused by the other
        // line takes back its posting as well.
        EXPECT_EQ(kart(QStringLiteral("Satilan"), 2), 0) << tablo;
    }
    // And a delete that fails midway keeps the whole note.
    IrsaliyeKaydi b = baslik(kSatis);
    std::vector<IrssatirKaydi> satirlar{satir(1, 4), satir(2, 3)};
    servis_->IrsaliyeKaydet(b, satirlar, 1);
    // Only the removal of the header row is blocked; lines, movements and card totals must all be
    // as before the attempt.
    hataKur(QStringLiteral("Irsaliye"), QStringLiteral("DELETE"));
    EXPECT_THROW(servis_->IrsaliyeTamamenSil(b.Sirano), ormo::db::DbError);
    hataKaldir();
    EXPECT_EQ(adet(QStringLiteral("Stokhar")), 2);
    EXPECT_EQ(adet(QStringLiteral("Irssatir")), 2);
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 1), 4);
}

// Runs every TEST_P above once per backend. The generated names become part of the test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, IrsaliyeKaydetTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
