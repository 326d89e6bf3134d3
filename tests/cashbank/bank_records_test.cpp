/*
 * Checks bank cards, their movements, the three running totals on the card row and the account
 * statement on a new database for each test. Cards and movements go in through the record
 * functions, and results are read back through them or by plain SQL. A movement's row and its
 * effect on the totals are two separate steps, so a test can run either one without the other.
 * Keys are handed out from 1 in the order of saving, and several expectations rest on that: a
 * record added in the middle of a test can change row order and account numbers.
 */
#include "cashbank/banka_bakiye.h"
#include "cashbank/banka_ekstre.h"
#include "cashbank/banka_kart.h"
#include "cashbank/bankahar_record.h"
#include "cashbank/bankalar_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "support/db/query_plan.h"
#include "support/db/test_backends.h"

#include <QTime>
#include <gtest/gtest.h>
#include <map>

using ormo::db::Query;

namespace {

// The running totals of one card: paid in, drawn, and the card block. The zero defaults let an
// expected value written as {} mean that an account was not touched.
struct Toplamlar {
    double Yatan = 0, Cekilen = 0, Kkartbak = 0;
};

// Runs each test once per backend. The fixture shares one connection between the helpers and the
// test body, so a test sees its own writes at once.
class BankRecords : public ::testing::TestWithParam<TestBackend> {
protected:
    // The backend is checked before anything connects. The schema step also fills the movement
    // types in Bhartip, which the tests read and load from without inserting any.
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        ormo::db::Transaction t(*c_);
        ormo::db::createSchema(*c_, SirketVeritabaniSemasi());
        t.commit();
    }

    // Saves a new card (mode 1) and returns it with the key the save gave it. The name is built
    // from the code, so "GARANTI" is stored as "GARANTI Hesabı". A refused save is recorded with
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    BankaKarti kart(const QString& kod, int Dovcins = 0) {
        BankaKarti k;
        BankalarTemizle(k);
        k.Bankakod = kod;
        k.Bankaadi = kod + QStringLiteral(" Hesabı");
        k.Dovcins = Dovcins;
        EXPECT_TRUE(BankaKartKaydet(*c_, k, 1));
        return k;
    }
    // A movement as the movement save writes it: the row, then its totals.
    BankaHareket hareket(int Hesap, int Tur, double Miktar, const QDate& Tarih, int Hesap2 = 0,
                         double Dovtutar = 0) {
        BankaHareket h;
        BankaharTemizle(h);
        Query q(*c_);
        // The key is taken before the insert, since both the row and the voucher number below use
        // it.
        h.Sirano = BankaharYeniSiraNo(q);
        h.Hesap = Hesap;
        h.Hesap2 = Hesap2;
        // Hartip has to be set before the type is loaded: the load is given the movement alone and
        // fills in members such as Calismatip and Tipprompt from its type.
        h.Hartip = Tur;
        BankaharTipYukle(q, h);
        h.Tur = Tur;
        h.Tarih = Tarih;
        h.Miktar = Miktar;
        h.Dovtutar = Dovtutar;
        // Made from the key, so the movement with key 3 gets "F3" and no two movements of a test
        // share a number.
        h.Fisno = QStringLiteral("F%1").arg(h.Sirano);
        Query ekle(*c_, BankaharEkleSql());
        BankaharYaz(ekle, h);
        // Mode 1 is a new movement. The totals move by Miktar here: a movement of 120 with no
        // Dovtutar adds 120 to Yatan.
        BankaBakiyeIsle(q, 1, h);
        return h;
    }
    // Reads the totals from the card row, not from the movements. Rounding to two decimals lets
    // the tests compare doubles for exact equality after sums and differences.
    Toplamlar toplam(int Sirano) {
        Query q(*c_, QStringLiteral("SELECT Yatan, Cekilen, Kkartbak FROM Bankalar WHERE Sirano = "
                                    ":S"));
        q.bind(QStringLiteral("S"), Sirano);
        q.open();
        return {Yuvarla(2, q.asDouble(QStringLiteral("Yatan"))),
                Yuvarla(2, q.asDouble(QStringLiteral("Cekilen"))),
                Yuvarla(2, q.asDouble(QStringLiteral("Kkartbak")))};
    }
    // Clears the totals of all cards but leaves cards and movements alone, so the next case starts
    // from zero on the same keys.
    void sifirla() {
        c_->exec(QStringLiteral("UPDATE Bankalar SET Yatan = 0, Cekilen = 0, Kkartbak = 0"));
    }

    // Declared before the connection, so it is destroyed after it: members go in reverse order,
    // and the connection closes while its database still exists.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

// Covers what clearing and reading a record change and what they leave: columns are replaced,
// while stamps and members held in memory survive.
TEST_P(BankRecords, RecordsCarryTheirColumnsAndTheMissingKeyOnlyMarksTheRecord) {
    BankaKarti k = kart(QStringLiteral("GARANTI"));
    EXPECT_EQ(k.Sirano, 1);
    BankaKarti o;
    BankaKartGetir(*c_, k.Sirano, o);
    ASSERT_EQ(o.Bulundu, 1);
    EXPECT_EQ(o.Bankaadi, QStringLiteral("GARANTI Hesabı"));
    // A card's Durum holds the mode of its last save: 1 after this first one, 2 after an edit.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Durum FROM Bankalar")).toInt(), 1);

    o.Acan = QStringLiteral("ORMO");
    o.Actarih = QDate(2026, 3, 1);
    BankalarTemizle(o);
    EXPECT_TRUE(o.Bankakod.isEmpty());
    EXPECT_EQ(o.Bulundu, 0);
    EXPECT_EQ(o.Acan, QStringLiteral("ORMO")) << "the stamps stay";
    EXPECT_EQ(o.Actarih, QDate(2026, 3, 1));

    // Account 1 is the card saved above. Type 4 is an incoming transfer, which the read below
    // shows as Calismatip 1 with its prompt.
    BankaHareket h = hareket(1, 4, 500, QDate(2026, 3, 2));
    // Bankakod and Kayitmodu are set before the read to show that it does not overwrite them.
    h.Bankakod = QStringLiteral("GARANTI");
    h.Kayitmodu = 2;
    h.Aciklama = QString(60, u'ş');
    Query q(*c_);
    BankaharOku(h.Sirano, q, h);
    ASSERT_EQ(h.Bulundu, 1);
    EXPECT_EQ(h.Calismatip, 1);
    EXPECT_EQ(h.Tipprompt, QStringLiteral("Bize Gelen Havale"));
    // Reading a movement also copies its account and amount into the Eski members. A later edit
    // needs them to take the old amount off the totals before adding the new one.
    EXPECT_EQ(h.EskiHesap, 1);
    EXPECT_EQ(h.EskiMiktar, 500);
    EXPECT_EQ(h.Bankakod, QStringLiteral("GARANTI")) << "memory members stay";
    EXPECT_EQ(h.Kayitmodu, 2);
    // Sixty letters go in and fifty come back. The letter takes two bytes in UTF-8, so this also
    // shows that the text is cut by characters and not by bytes.
    h.Aciklama = QString(60, u'ş');
    Query duzelt(*c_, BankaharDuzeltSql());
    BankaharYaz(duzelt, h);
    BankaharOku(h.Sirano, q, h);
    EXPECT_EQ(h.Aciklama, QString(50, u'ş'));

    // No movement has key 99. The read sets Bulundu to 255 and leaves the rest of the record as it
    // was, so callers must test Bulundu: the amount still shows 500 from the earlier read.
    BankaharOku(99, q, h);
    EXPECT_EQ(h.Bulundu, 255);
    EXPECT_EQ(h.Miktar, 500);
    BankaKartGetir(*c_, 99, o);
    EXPECT_EQ(o.Bulundu, 255);

    // Clearing a movement gives it today's date and a five-character time such as "17:30", and
    // drops the old account so that no earlier edit carries over.
    BankaharTemizle(h);
    EXPECT_EQ(h.Tarih, QDate::currentDate());
    EXPECT_EQ(h.Saat.size(), 5);
    EXPECT_EQ(h.EskiHesap, 0);
}

// A code belongs to one card, for new cards and edits alike, and a card save does not write the
// running totals.
TEST_P(BankRecords, CardSaveRefusesAnotherCardsCodeAndKeepsTheRunningTotals) {
    BankaKarti a = kart(QStringLiteral("AKBANK"));
    BankaKarti b = kart(QStringLiteral("ZIRAAT"));
    hareket(a.Sirano, 4, 120, QDate(2026, 1, 1));
    BankaKarti yeni;
    BankalarTemizle(yeni);
    yeni.Bankakod = QStringLiteral("akbank");
    EXPECT_FALSE(BankaKartKaydet(*c_, yeni, 1)) << "compared without regard to case";
    // A refused save hands out no key, so the record still counts as unsaved.
    EXPECT_EQ(yeni.Sirano, 0);
    b.Bankakod = QStringLiteral("AKBANK");
    EXPECT_FALSE(BankaKartKaydet(*c_, b, 2)) << "an edit may not take another card's code";

    // A card saved from a dialog opened before the movement keeps the movement's total.
    a.Bankaadi = QStringLiteral("Akbank Merkez");
    // This copy of the card was made before the movement and still holds a zero Yatan. Writing its
    // totals would lose the 120 that the movement put on the row.
    EXPECT_TRUE(BankaKartKaydet(*c_, a, 2));
    EXPECT_EQ(toplam(a.Sirano).Yatan, 120);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Durum FROM Bankalar WHERE Sirano = 1")).toInt(), 2);

    BankaKarti kopya;
    BankaKartGetir(*c_, a.Sirano, kopya);
    // Preparing a copy drops the key and the totals, which belong to the first card's movements,
    // and keeps descriptive members such as the name.
    BankaKartKopyaHazirla(kopya);
    EXPECT_EQ(kopya.Sirano, 0);
    EXPECT_EQ(kopya.Yatan, 0);
    EXPECT_EQ(kopya.Bankaadi, QStringLiteral("Akbank Merkez"));
}

TEST_P(BankRecords, DeleteIsRefusedWhileAMovementNamesTheCardAsFirstOrSecondAccount) {
    const int a = kart(QStringLiteral("A")).Sirano;
    const int b = kart(QStringLiteral("B")).Sirano;
    const int c = kart(QStringLiteral("C")).Sirano;
    // A type 6 transfer from A to B: A is its first account and B its second, while C is in no
    // movement.
    hareket(a, 6, 300, QDate(2026, 1, 1), b);
    Query q(*c_);
    // The result is a message number, or 0 when the card may be deleted. The number tells which
    // side the movement names the card on: 40002 for the first account, 40003 for the second.
    EXPECT_EQ(BankaKartSilinemez(q, a), 40002);
    EXPECT_EQ(BankaKartSilinemez(q, b), 40003);
    EXPECT_EQ(BankaKartSilinemez(q, c), 0);
    BankaKartSil(*c_, c);
    BankaKarti o;
    BankaKartGetir(*c_, c, o);
    EXPECT_EQ(o.Bulundu, 255);
}

// Accounts 1, 2 and 3 start at zero; each case applies one movement in one mode.
TEST_P(BankRecords, BalanceMovesByModeTypeAndCurrency) {
    // The cases below name accounts by number, so these three must be the first cards saved, in
    // this order.
    for (const char* kod : {"A", "B", "C"})
        kart(QString::fromLatin1(kod));
    // One call of the balance update: mode, movement, the movement's state before the edit, and
    // the totals expected on accounts 1, 2 and 3. Modes are 1 for new, 2 for edit and 3 for
    // delete.
    struct Durum {
        const char* ad;
        int Mod, Tur, Calismatip, Hesap, Hesap2, EskiHesap, EskiHesap2, Dovizli;
        double Miktar, EskiMiktar, Dovtutar, EskiDovtutar;
        Toplamlar beklenen[3];
    };
    // An edit takes the old amount back and then applies the new one. In the release edit, the old
    // 30 returns to the block of account 1 and leaves Yatan of account 2; the new 40 then leaves
    // the block of 2 and enters Yatan of 3. In the exchange edit the first account moves by
    // Dovtutar, 100 to 100, so by 0, and the second by Miktar, 3500 to 3600, so by 100. An unknown
    // mode changes nothing.
    const Durum durumlar[] = {
        {"edit 500 to 700", 2, 4, 1, 1, 0, 1, 0, 0, 700, 500, 0, 0, {{200, 0, 0}, {}, {}}},
        {"edit moves to another account",
         2,
         5,
         2,
         2,
         0,
         1,
         0,
         0,
         80,
         50,
         0,
         0,
         {{0, -50, 0}, {0, 80, 0}, {}}},
        {"release edit on other accounts",
         2,
         11,
         2,
         2,
         3,
         1,
         2,
         0,
         40,
         30,
         0,
         0,
         {{0, 0, 30}, {-30, 0, -40}, {40, 0, 0}}},
        {"commission only lowers the block",
         1,
         14,
         2,
         1,
         0,
         0,
         0,
         0,
         15,
         0,
         0,
         0,
         {{0, 0, -15}, {}, {}}},
        {"transfer deleted",
         3,
         6,
         2,
         1,
         2,
         1,
         2,
         0,
         300,
         300,
         0,
         0,
         {{0, -300, 0}, {-300, 0, 0}, {}}},
        {"in the account's currency",
         1,
         4,
         1,
         1,
         0,
         0,
         0,
         1,
         3500,
         0,
         100,
         0,
         {{100, 0, 0}, {}, {}}},
        {"not in the account's currency",
         1,
         4,
         1,
         1,
         0,
         0,
         0,
         0,
         3500,
         0,
         100,
         0,
         {{3500, 0, 0}, {}, {}}},
        {"exchange: local amount to the second",
         1,
         15,
         2,
         1,
         2,
         0,
         0,
         1,
         3500,
         0,
         100,
         0,
         {{0, 100, 0}, {3500, 0, 0}, {}}},
        {"exchange edited",
         2,
         15,
         2,
         1,
         2,
         1,
         2,
         1,
         3600,
         3500,
         100,
         100,
         {{0, 0, 0}, {100, 0, 0}, {}}},
        {"unknown mode", 4, 4, 1, 1, 0, 1, 0, 0, 10, 10, 0, 0, {{}, {}, {}}},
    };
    // No movement row is saved in this loop. The members are set by hand, the type's Calismatip
    // included, so the update is tested on exactly the values of the case.
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sifirla();
        BankaHareket h;
        BankaharTemizle(h);
        h.Tur = d.Tur;
        h.Calismatip = d.Calismatip;
        h.Hesap = d.Hesap;
        h.Hesap2 = d.Hesap2;
        h.EskiHesap = d.EskiHesap;
        h.EskiHesap2 = d.EskiHesap2;
        h.Dovizli = d.Dovizli;
        h.Miktar = d.Miktar;
        h.EskiMiktar = d.EskiMiktar;
        h.Dovtutar = d.Dovtutar;
        h.EskiDovtutar = d.EskiDovtutar;
        Query q(*c_);
        BankaBakiyeIsle(q, d.Mod, h);
        for (int hesap = 1; hesap <= 3; ++hesap) {
            const Toplamlar t = toplam(hesap);
            // Accounts count from 1 and the array from 0. All three are compared, so an amount
            // booked to the wrong account shows up too.
            const Toplamlar& b = d.beklenen[hesap - 1];
            EXPECT_EQ(t.Yatan, b.Yatan) << "Yatan of " << hesap;
            EXPECT_EQ(t.Cekilen, b.Cekilen) << "Cekilen of " << hesap;
            EXPECT_EQ(t.Kkartbak, b.Kkartbak) << "Kkartbak of " << hesap;
        }
    }
}

// The same movements are summed twice: by the computation, for a range of dates, and by the check,
// which writes the result over whatever the cards hold.
TEST_P(BankRecords, BalanceComputationAndTheCheckRewriteTheTotalsFromTheMovements) {
    const int a = kart(QStringLiteral("A")).Sirano;
    // B is given a currency (Dovcins 2), which decides below that the check sums its Dovtutar and
    // not its Miktar.
    const int b = kart(QStringLiteral("B"), 2).Sirano;
    const QDate ocak(2026, 1, 10), subat(2026, 2, 10), mart(2026, 3, 10);
    hareket(a, 4, 1000, ocak, 0, 40);
    hareket(a, 5, 200, subat, 0, 8);
    hareket(a, 6, 300, mart, b, 12); // to b
    hareket(b, 6, 50, subat, a, 2);  // from b
    hareket(b, 11, 70, mart, a, 3);  // a block release into a
    hareket(a, 8, 90, subat, 0, 4);  // card receipt: block only
    hareket(a, 11, 25, mart, b, 1);  // release out of a's block
    hareket(a, 14, 5, mart, 0, 0.2); // commission: off the block, as its save moves it
    // Current account rows of type 85 add to the block of the bank in Kkbanka: 33 for A and 44 for
    // B. The third row names A with type 1, so its 55 must appear in no expected block.
    c_->exec(QStringLiteral("INSERT INTO Carihar (Cariharkod, Tur, Miktar, Kkbanka) VALUES (1, 85, "
                            "33, 1), (2, 85, 44, 2), (3, 1, 55, 1)"));

    // An empty date leaves that end of the range open; a given date is itself inside the range.
    struct Durum {
        const char* ad;
        int Sirano;
        bool Dovizli;
        QDate Ilk, Son;
        BankaBakiyesi beklenen;
    };
    // The block of A is 33 + 90 - 25 - 5 = 93. Up to February the March release and commission
    // drop out, leaving 123. In currency the movements count by Dovtutar but the 33 keeps its
    // amount, giving 33 + 4 - 1 - 0.2 = 35.8.
    const Durum durumlar[] = {
        {"whole a", a, false, {}, {}, {1000 + 50 + 70, 200 + 300, 33 + 90 - 25 - 5}},
        {"a from February", a, false, subat, {}, {50 + 70, 200 + 300, 33 + 90 - 25 - 5}},
        {"a up to February", a, false, {}, subat, {1000 + 50, 200, 33 + 90}},
        {"a in currency", a, true, {}, {}, {40 + 2 + 3, 8 + 12, 33 + 4 - 1 - 0.2}},
        {"whole b", b, false, {}, {}, {300 + 25, 50, 44 - 70}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Query q(*c_);
        const BankaBakiyesi s = BankaBakiyeHesapla(q, d.Sirano, d.Dovizli, d.Ilk, d.Son);
        EXPECT_DOUBLE_EQ(Yuvarla(2, s.Giren), d.beklenen.Giren);
        EXPECT_DOUBLE_EQ(Yuvarla(2, s.Cikan), d.beklenen.Cikan);
        EXPECT_DOUBLE_EQ(Yuvarla(2, s.Bloke), d.beklenen.Bloke);
    }

    // Totals that match no movement, so an account the check skipped, or added to instead of
    // rewriting, would be noticed.
    c_->exec(QStringLiteral("UPDATE Bankalar SET Yatan = 1, Cekilen = 2, Kkartbak = 3"));
    BankaBakiyeDuzelt(*c_, {a, b});
    const Toplamlar ta = toplam(a);
    EXPECT_EQ(ta.Yatan, 1120);
    EXPECT_EQ(ta.Cekilen, 500);
    EXPECT_EQ(ta.Kkartbak, 93);
    const Toplamlar tb = toplam(b); // a currency account: its currency amounts
    EXPECT_EQ(tb.Yatan, 12 + 1);
    EXPECT_EQ(tb.Cekilen, 2);
    EXPECT_EQ(tb.Kkartbak, 44 - 3);
}

// The statement lists the movements of a range, preceded on request by up to three carry-over rows
// that sum what came before it. Movements are added in stages to show which rows appear when.
TEST_P(BankRecords, StatementOfARangeWithItsCarryOversAndTotals) {
    const int a = kart(QStringLiteral("A")).Sirano;
    const int b = kart(QStringLiteral("B")).Sirano;
    Query q(*c_);
    BankaEkstreIstegi istek{a, QDate(2026, 3, 1), QDate(2026, 3, 15), true};
    BankaEkstreAc(q, istek);
    EXPECT_TRUE(q.eof()) << "no movement, no row";
    QDate bas = istek.Bastar, bit = istek.Bittar;
    // With no movement the function returns false and the start date passed in keeps its value.
    EXPECT_FALSE(BankaHareketAraligi(q, a, bas, bit));
    EXPECT_EQ(bas, QDate(2026, 3, 1));

    hareket(a, 5, 200, QDate(2026, 2, 3));
    BankaEkstreAc(q, istek);
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asText(QStringLiteral("Aciklama")), QStringLiteral("Çıkan Devir Toplamı"));
    // A carry-over is dated the day before the range begins, 28 February for a range from 1 March,
    // whatever the date of its movements.
    EXPECT_EQ(q.asDate(QStringLiteral("Tarih")), QDate(2026, 2, 28));
    EXPECT_EQ(q.asDouble(QStringLiteral("Cikan")), 200);
    q.next();
    EXPECT_TRUE(q.eof()) << "only the outgoing carry-over";

    // Key order matters from here on: the 200 saved above has key 1, this 1000 key 2 and the
    // transfer from B key 3. That is why the outgoing carry-over is expected first. The incoming
    // one is 1000 plus the release of 40, so 1040.
    hareket(a, 4, 1000, QDate(2026, 1, 20));
    hareket(b, 6, 70, QDate(2026, 2, 1), a);
    hareket(a, 11, 40, QDate(2026, 2, 2), b); // before the range: incoming carry-over
    hareket(a, 11, 45, QDate(2026, 3, 2), b); // in the range: no row
    hareket(b, 6, 30, QDate(2026, 3, 5), a);
    hareket(a, 4, 10, QDate(2026, 3, 15));
    hareket(a, 5, 5, QDate(2026, 3, 16)); // after the range
    BankaEkstreAc(q, istek);
    struct Satir {
        const char* Kisaadi;
        double Giren, Cikan;
        const char* Bankakod;
        QDate Tarih;
    };
    // Rows of one day by key: the carry-overs by the least key of their movements.
    const Satir beklenen[] = {
        {"Çıkdev", 0, 200, "A", QDate(2026, 2, 28)},
        {"Girdev", 1040, 0, "A", QDate(2026, 2, 28)},
        {"GirVdev", 70, 0, "B", QDate(2026, 2, 28)},
        {"Virman", 30, 0, "A", QDate(2026, 3, 5)},
        {"Gel.Havale", 10, 0, "A", QDate(2026, 3, 15)},
    };
    // A first pass gathers the short names, so a wrong number of rows is reported with the whole
    // list. The statement is then opened again, since this pass has run to its end.
    QStringList okunan;
    for (; !q.eof(); q.next())
        okunan << q.asText(QStringLiteral("Kisaadi"));
    ASSERT_EQ(okunan.size(), 5) << okunan.join(u',').toStdString();
    BankaEkstreAc(q, istek);
    for (const Satir& s : beklenen) {
        SCOPED_TRACE(s.Kisaadi);
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q.asDate(QStringLiteral("Tarih")), s.Tarih);
        EXPECT_EQ(q.asDouble(QStringLiteral("Giren")), s.Giren);
        EXPECT_EQ(q.asDouble(QStringLiteral("Cikan")), s.Cikan);
        EXPECT_EQ(q.asText(QStringLiteral("Bankakod")), QString::fromLatin1(s.Bankakod));
        q.next();
    }
    // Without the carry-over only the range.
    istek.Devir = false;
    BankaEkstreAc(q, istek);
    int satir = 0;
    for (; !q.eof(); q.next())
        ++satir;
    // The transfer of 30 and the 10 on the last day remain. The release of 45 lies in the range
    // but gives no row.
    EXPECT_EQ(satir, 2);

    // The totals take an end date and no start: all paid in up to 15 March is 1110, less the 200
    // drawn leaves 910. Neither release, 40 or 45, is part of Yatan, and the 5 of 16 March comes
    // too late.
    const BankaEkstreToplami t = BankaEkstreToplamlari(q, a, istek.Bittar);
    EXPECT_EQ(t.Yatan, 1000 + 70 + 30 + 10);
    EXPECT_EQ(t.Cekilen, 200);
    EXPECT_EQ(t.Bakiye, 910);
    // Now both dates are replaced by those of the first and last movement, even though the last
    // one lies after the statement's range.
    EXPECT_TRUE(BankaHareketAraligi(q, a, bas, bit));
    EXPECT_EQ(bas, QDate(2026, 1, 20));
    EXPECT_EQ(bit, QDate(2026, 3, 16));

    QString flag;
    // The balance is split into a side and an amount without sign: above zero gives "A", zero or
    // below gives "B", so -3 becomes "B" and 3.
    double bakiye = 1;
    for (const auto& [toplam, f, mutlak] :
         {std::tuple{12.5, "A", 12.5}, {0.0, "B", 0.0}, {-3.0, "B", 3.0}}) {
        BankaEkstreBakiyeIsle(toplam, flag, bakiye);
        EXPECT_EQ(flag, QString::fromLatin1(f));
        EXPECT_EQ(bakiye, mutlak);
    }
}

// A carry-over sums many movements but shows the details of one. The data is arranged so that
// choosing that one by date, or by the smallest text or number, gives a different answer from
// choosing it by key.
TEST_P(BankRecords, EachCarryOverRowShowsItsFirstMovementAndThatMovementsAccount) {
    const int a = kart(QStringLiteral("A")).Sirano;
    const int y = kart(QStringLiteral("Y")).Sirano;
    const int x = kart(QStringLiteral("X")).Sirano;
    // Before the range, each carry-over's first movement (the least key) holds the greater
    // texts and numbers, and the first transfer comes from the account of the greater code.
    struct Onceki {
        BankaHareket h;
        const char *Fisno, *Saat, *Muhasebe;
        int Muhfisno;
    };
    // A braced list is evaluated from left to right, so these movements get keys 1 to 6 in the
    // order written. The first three are the ones to be shown; the last three are earlier by date
    // and smaller in each other value.
    const Onceki onceki[] = {
        {hareket(a, 4, 100, QDate(2026, 2, 10)), "Z1", "17:30", "E", 9},
        {hareket(a, 5, 20, QDate(2026, 2, 11)), "Y2", "16:00", "E", 8},
        {hareket(y, 6, 30, QDate(2026, 2, 12), a), "X3", "15:00", "E", 7},
        {hareket(a, 4, 200, QDate(2026, 1, 5)), "A1", "08:00", "", 1},
        {hareket(a, 5, 40, QDate(2026, 1, 6)), "A2", "08:10", "", 2},
        {hareket(x, 6, 60, QDate(2026, 1, 7), a), "A3", "08:20", "", 3},
    };
    for (const Onceki& o : onceki)
        c_->exec(QStringLiteral("UPDATE Bankahar SET Fisno = :F, Saat = :S, Muhasebe = :M, "
                                "Muhfisno = :N WHERE Sirano = :K"),
                 {{QStringLiteral("F"), QString::fromLatin1(o.Fisno)},
                  {QStringLiteral("S"), QString::fromLatin1(o.Saat)},
                  {QStringLiteral("M"), QString::fromLatin1(o.Muhasebe)},
                  {QStringLiteral("N"), o.Muhfisno},
                  {QStringLiteral("K"), o.h.Sirano}});
    struct Devir {
        const char* Kisaadi;
        const Onceki& ilk;
        double Giren, Cikan;
        const char* Bankakod;
    };
    // Each pair of movements is summed: 100 + 200 = 300 in, 20 + 40 = 60 out, 30 + 60 = 90 by
    // transfer. The transfer row shows account Y, from the transfer with the lower key, and not X.
    const Devir beklenen[] = {
        {"Girdev", onceki[0], 300, 0, "A"},
        {"Çıkdev", onceki[1], 0, 60, "A"},
        {"GirVdev", onceki[2], 90, 0, "Y"},
    };
    Query q(*c_);
    BankaEkstreAc(q, {a, QDate(2026, 3, 1), QDate(2026, 3, 15), true});
    // Counts how often each carry-over turned up. Without it a missing row would pass unnoticed,
    // since the checks in the loop run just for rows that are there.
    std::map<QString, int> bulunan;
    for (; !q.eof(); q.next())
        for (const Devir& d : beklenen)
            if (q.asText(QStringLiteral("Kisaadi")) == QString::fromUtf8(d.Kisaadi)) {
                SCOPED_TRACE(d.Kisaadi);
                ++bulunan[QString::fromUtf8(d.Kisaadi)];
                EXPECT_EQ(q.asInt(QStringLiteral("Sirano")), d.ilk.h.Sirano);
                EXPECT_EQ(q.asText(QStringLiteral("Fisno")), QString::fromLatin1(d.ilk.Fisno));
                EXPECT_EQ(q.asText(QStringLiteral("Saat")), QString::fromLatin1(d.ilk.Saat));
                EXPECT_EQ(q.asText(QStringLiteral("Muhasebe")),
                          QString::fromLatin1(d.ilk.Muhasebe));
                EXPECT_EQ(q.asInt(QStringLiteral("Muhfisno")), d.ilk.Muhfisno);
                EXPECT_EQ(q.asDate(QStringLiteral("Tarih")), QDate(2026, 2, 28));
                EXPECT_EQ(q.asDouble(QStringLiteral("Giren")), d.Giren);
                EXPECT_EQ(q.asDouble(QStringLiteral("Cikan")), d.Cikan);
                EXPECT_EQ(q.asText(QStringLiteral("Bankakod")), QString::fromLatin1(d.Bankakod));
            }
    for (const Devir& d : beklenen)
        EXPECT_EQ(bulunan[QString::fromUtf8(d.Kisaadi)], 1) << d.Kisaadi;
}

TEST_P(BankRecords, TheStatementsTotalsAndCarryOversAreSummedFromTheAccountsIndexAlone) {
    const int a = kart(QStringLiteral("A")).Sirano;
    const int b = kart(QStringLiteral("B")).Sirano;
    hareket(a, 4, 1000, QDate(2026, 1, 20));
    hareket(a, 5, 200, QDate(2026, 2, 3));
    hareket(b, 6, 70, QDate(2026, 2, 1), a);
    hareket(a, 11, 40, QDate(2026, 2, 2), b);
    hareket(a, 4, 10, QDate(2026, 3, 15));
    // Every sum the statement asks as it is built: its totals, then whether each carry-over
    // holds anything.
    std::vector<std::pair<QString, QVariantMap>> toplamlar;
    // The watch sees the statements as they are run and keeps the sums with their bound values, so
    // their plans can be asked for afterwards with the same text and values.
    c_->setStatementWatch([&](const QString& sql, const QVariantMap& degerler) {
        if (sql.startsWith(QStringLiteral("SELECT SUM(")))
            toplamlar.emplace_back(sql, degerler);
    });
    Query q(*c_);
    BankaEkstreToplamlari(q, a, QDate(2026, 3, 15));
    BankaEkstreAc(q, {a, QDate(2026, 3, 1), QDate(2026, 3, 15), true});
    // Taken off before the first ASSERT, which may leave the test early: the watch refers to a
    // local list that would be gone by then.
    c_->setStatementWatch({});
    // Also makes sure the loop has something to check; had no sum been caught, it would pass
    // without testing anything.
    ASSERT_EQ(toplamlar.size(), 5u);
    const bool sqlite = c_->dialect().isSqlite();
    for (const auto& [sql, degerler] : toplamlar) {
        SCOPED_TRACE(sql.toStdString());
        // SQLite names the table or its alias within its step; MariaDB names the step by it.
        const QString tablo = sql.contains(QStringLiteral("Bankahar h"))
                                  ? (sqlite ? QStringLiteral(" h ") : QStringLiteral("h"))
                                  : QStringLiteral("Bankahar");
        // One step is expected for the table. The plan must then show that the index alone is
        // read, without going to the movement rows.
        const QStringList adimlar = tableSteps(*c_, sql, degerler, tablo);
        ASSERT_EQ(adimlar.size(), 1) << adimlar.join(u'\n').toStdString();
        // Sums over incoming transfers look the account up as the second one and need the index
        // that begins with Hesap2; the others go by Hesap.
        const QString indeks = sql.contains(QStringLiteral("Hesap2 = :Hesap"))
                                   ? QStringLiteral("Bankahar_Hesap2TarihYon")
                                   : QStringLiteral("Bankahar_HesapTarihYon");
        EXPECT_TRUE(readsIndexAlone(adimlar.first(), indeks)) << adimlar.first().toStdString();
    }
}

// Pins the types offered for entry to an exact list, so one added or dropped by a change to the
// type table is noticed. Types 8 and 14, which another test saves directly, are not among them.
TEST_P(BankRecords, EveryTypeTheBankWindowEntersIsOfferedAndNoOther) {
    Query q(*c_, QStringLiteral("SELECT Bhartip FROM Bhartip WHERE Bankduz = 1 AND Progtip <= 3 "
                                "ORDER BY Bhartip"));
    q.open();
    QList<int> girilen;
    for (; !q.eof(); q.next())
        girilen << q.asInt(QStringLiteral("Bhartip"));
    // The card-block release, the exchange and the two fund types are entered there too.
    EXPECT_EQ(girilen, (QList<int>{1, 2, 4, 5, 6, 9, 11, 15, 17, 18, 19}));
    // The number of types marked Nakit is fixed as well, over the whole table and not just the
    // offered ones.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Bhartip WHERE Nakit = 1")).toInt(),
              2);
}

// The backend's name becomes part of each test's name, so a failure tells which database it came
// from.
INSTANTIATE_TEST_SUITE_P(Backends, BankRecords, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
