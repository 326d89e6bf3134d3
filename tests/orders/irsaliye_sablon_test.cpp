// Delivery-note templates: saved with their lines (a changed card keeps the line's key, a removed
// line goes, expense, currency and lot kept), deleted whole, and built from the accounts' last
// sales invoices, on both engines.

#include "orders/irsaliye_sablon.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

namespace {

// The day handed to the building of templates and expected back as their date.
const QDate kGun(2026, 3, 10);

// Each test gets its own database, with the template tables, the invoice tables that templates are
// built from, and three accounts.
class IrsaliyeSablonTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        // Kullanici is shared by the whole process and not part of the fixture, so it is set again
        // for each test.
        Kullanici = QStringLiteral("ORMO");
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        ormo::db::Transaction t(*c_);
        for (const char* ad :
             {"Carikart", "Irssabbas", "Irssabsat", "Fatura", "Fatsatir", "Anahtarsayac"})
            ormo::db::createTable(*c_, *sema.find(QString::fromLatin1(ad)));
        c_->exec(
            QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan) VALUES (1, "
                           "'120.1', 'Alıcı'), (2, '320.1', 'Satıcı'), (3, '120.3', 'Üçüncü')"));
        t.commit();
        s_ = std::make_unique<IrsaliyeSablonServisi>(*c_);
    }
    // A line as the screen might hand it over, with no key set here. Irssipno is filled on
    // purpose: a template must not keep it, and the first test checks that 0 is stored.
    static IrssatirKaydi satir(int Satirno, int Kart, double Miktar) {
        IrssatirKaydi s;
        IrssatirTemizle(s);
        s.IrsSatirno = Satirno;
        s.IrsStsirano = Kart;
        s.IrsMiktar = s.IrsAsilmik = Miktar;
        s.IrsFiyat = 5;
        s.Irsgider = 1.5;
        s.Irsdovcins = QStringLiteral("USD");
        s.Irsdovkur = 30;
        s.Irslotno = QStringLiteral("L1");
        s.Irssipno = 9;
        return s;
    }
    IrsaliyeKaydi baslik(int Cari) {
        IrsaliyeKaydi b;
        IrsaliyeTemizle(b);
        b.Crsirano = Cari;
        b.Itur = b.Icalistipi = 2;
        b.Idepo = 1;
        // A template has no document number of its own; the first test expects this one to be
        // stored as empty.
        b.Ibelgeno = QStringLiteral("X1");
        return b;
    }
    // (key, card, quantity) of template Sirano's lines by key.
    std::vector<std::tuple<int, int, double>> satirlar(int Sirano) {
        std::vector<std::tuple<int, int, double>> v;
        ormo::db::Query q(*c_, QStringLiteral("SELECT IrsSirano, IrsStsirano, IrsMiktar FROM "
                                              "Irssabsat WHERE Irsaliyeno = :S ORDER BY "
                                              "IrsSirano"));
        q.bind(QStringLiteral("S"), Sirano);
        // A template without lines gives an empty list, which is how the tests see that deleted
        // lines are gone.
        for (q.open(); !q.eof(); q.next())
            v.emplace_back(q.asInt(QStringLiteral("IrsSirano")),
                           q.asInt(QStringLiteral("IrsStsirano")),
                           q.asDouble(QStringLiteral("IrsMiktar")));
        return v;
    }
    QVariant deger(const QString& sql) { return c_->scalar(sql); }
    void fatura(int Sirano, int Cari, const QString& Iptal,
                const std::vector<std::tuple<int, int, int, double, double>>& Satirlar) {
        c_->exec(QStringLiteral("INSERT INTO Fatura (Sirano, Crsirano, Ftur, Iptal) VALUES (:S, "
                                ":C, 2, :I)"),
                 {{QStringLiteral("S"), Sirano},
                  {QStringLiteral("C"), Cari},
                  {QStringLiteral("I"), Iptal}});
        for (const auto& [sira, satirno, kart, miktar, fiyat] : Satirlar)
            c_->exec(QStringLiteral("INSERT INTO Fatsatir (FsSirano, Ffatsirano, FsSatirno, "
                                    "FsStsirano, FsMiktar, Fsasilmik, FsBirim, FsFiyat, "
                                    "FsKdvoran, Fstur) VALUES (:K, :F, :N, :S, :M, :A, 'KOLİ', "
                                    ":P, :V, :T)"),
                     {{QStringLiteral("K"), sira},
                      {QStringLiteral("F"), Sirano},
                      {QStringLiteral("N"), satirno},
                      {QStringLiteral("S"), kart},
                      {QStringLiteral("M"), miktar},
                      {QStringLiteral("A"), miktar * 10},
                      {QStringLiteral("P"), fiyat},
                      {QStringLiteral("V"), 18.0 - satirno},
                      {QStringLiteral("T"), Cari == 2 ? 1 : 2}});
    }
    // Destroyed from the bottom up: the service goes before the connection it was given, and the
    // connection before its database.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
    std::unique_ptr<IrsaliyeSablonServisi> s_;
};

// Follows template 1 through save, edit and delete, with two more templates in between to watch
// the keys.
TEST_P(IrsaliyeSablonTest, SavedEditedAndDeletedWithTheirLines) {
    IrsaliyeKaydi b = baslik(1);
    // The third line names card 0 and is dropped, so two lines are stored.
    s_->SablonKaydet(b, {satir(1, 1, 2), satir(2, 2, 3), satir(3, 0, 9)}, 9, {});
    // The save writes the new key into the header passed in. The second save of b relies on it to
    // edit template 1.
    EXPECT_EQ(b.Sirano, 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT Ibelgeno FROM Irssabbas")).toString(), QString());
    EXPECT_EQ(satirlar(1), (std::vector<std::tuple<int, int, double>>{{1, 1, 2}, {2, 2, 3}}));
    // The line keeps what it carries besides its card; it names no order.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT Irsgider FROM Irssabsat WHERE IrsSirano = 1")).toDouble(),
        1.5);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT Irsdovcins FROM Irssabsat WHERE IrsSirano = 1")).toString(),
        QStringLiteral("USD"));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT Irslotno FROM Irssabsat WHERE IrsSirano = 1")).toString(),
        QStringLiteral("L1"));
    // The lines came in with order number 9; none of them may keep it.
    EXPECT_EQ(deger(QStringLiteral("SELECT MAX(Irssipno) FROM Irssabsat")).toInt(), 0);

    // The edit: line 1 gets another card under its key, line 2 is removed, a new line comes.
    IrssatirKaydi l1 = satir(1, 3, 4);
    // Key 1 makes this an edit of the stored line. EskiStsirano holds the card it was loaded with,
    // so the change from card 1 to card 3 can be told.
    l1.IrsSirano = 1;
    l1.EskiStsirano = 1;
    // The list {1, 2} holds the keys stored so far. Key 1 comes back with l1, while key 2 has no
    // line any more and its row goes. The line without a key becomes key 3.
    s_->SablonKaydet(b, {l1, satir(3, 2, 7)}, 10, {1, 2});
    EXPECT_EQ(satirlar(1), (std::vector<std::tuple<int, int, double>>{{1, 3, 4}, {3, 2, 7}}));

    // After the highest template is deleted a new one shows only its own lines (keys are never
    // given twice).
    IrsaliyeKaydi b2 = baslik(2);
    s_->SablonKaydet(b2, {satir(1, 1, 1)}, 9, {});
    EXPECT_EQ(b2.Sirano, 2);
    EXPECT_TRUE(s_->SablonSil(2));
    // A second delete finds no template and says so with false; it does not throw.
    EXPECT_FALSE(s_->SablonSil(2));
    IrsaliyeKaydi b3 = baslik(3);
    s_->SablonKaydet(b3, {satir(1, 2, 5)}, 9, {});
    // Keys 1 to 3 went to template 1 and key 4 to the deleted template 2. The new line must get 5:
    // with key 4 given again, anything left under the old key could pass for its own.
    EXPECT_EQ(satirlar(b3.Sirano), (std::vector<std::tuple<int, int, double>>{{5, 2, 5}}));
    EXPECT_TRUE(satirlar(2).empty());
    EXPECT_TRUE(s_->SablonSil(1));
    EXPECT_TRUE(satirlar(1).empty());
    IrsaliyeKaydi okunan;
    EXPECT_FALSE(s_->SablonGetir(1, okunan));
}

// Covers which accounts get a template, which lines it takes and that a second run adds nothing.
TEST_P(IrsaliyeSablonTest, BuiltFromTheLastSalesInvoicesOnceForEachAccount) {
    // Account 1: card 5 on two invoices (the later line at key 12 is the last), card 6 once; a
    // cancelled invoice does not count. Account 2 bought only. Account 3 has a template.
    fatura(1, 1, QString(), {{10, 2, 5, 3, 11}, {11, 1, 6, 1, 20}});
    // Card 5 now has two lines: key 10 with quantity 3, price 11 and rate 16, and key 12 with
    // quantity 4, price 13 and rate 17.
    fatura(2, 1, QString(), {{12, 1, 5, 4, 13}});
    fatura(3, 1, QStringLiteral("x"), {{13, 1, 7, 9, 99}});
    fatura(4, 2, QString(), {{14, 1, 5, 1, 8}});
    fatura(5, 3, QString(), {{15, 1, 5, 1, 8}});
    IrsaliyeKaydi b = baslik(3);
    // A template without lines is enough for account 3 to be passed over, in spite of its invoice.
    s_->SablonKaydet(b, {}, 9, {});

    // Accounts 1 and 2 get one each.
    EXPECT_EQ(s_->SonFaturalardanOlustur(kGun), 2);
    const int bir =
        deger(QStringLiteral("SELECT Sirano FROM Irssabbas WHERE Crsirano = 1")).toInt();
    const int iki =
        deger(QStringLiteral("SELECT Sirano FROM Irssabbas WHERE Crsirano = 2")).toInt();
    // Account 2 still gets a header, but its purchase lines are not taken over.
    EXPECT_EQ(satirlar(iki).size(), 0u);
    // Both expected lines have line number 1, so the key settles their order; without it the loop
    // below could meet them either way round.
    ormo::db::Query q(*c_, QStringLiteral("SELECT IrsSatirno, IrsStsirano, IrsMiktar, IrsAsilmik, "
                                          "IrsBirim, IrsFiyat, IrsKdvoran FROM Irssabsat WHERE "
                                          "Irsaliyeno = :S ORDER BY IrsSatirno, IrsSirano"));
    q.bind(QStringLiteral("S"), bir);
    q.open();
    // Both cards first stand on a line 1; card 5 takes its last line and its lowest rate.
    struct Beklenen {
        int Satirno, Kart;
        double Miktar, Fiyat, Kdv;
    };
    // For card 5 quantity 4 and price 13 come from key 12, but rate 16 from key 10 and line number
    // 1 as the lowest of 2 and 1. Card 6 has the single line at key 11: rate 18 - 1 = 17.
    const Beklenen beklenen[] = {{1, 5, 4, 13, 16}, {1, 6, 1, 20, 17}};
    for (const Beklenen& e : beklenen) {
        // Stops the test when a line is missing, before a read past the last row.
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q.asInt(QStringLiteral("IrsSatirno")), e.Satirno);
        EXPECT_EQ(q.asInt(QStringLiteral("IrsStsirano")), e.Kart);
        EXPECT_EQ(q.asDouble(QStringLiteral("IrsMiktar")), e.Miktar);
        // Holds because fatura stored ten times the quantity as the base quantity.
        EXPECT_EQ(q.asDouble(QStringLiteral("IrsAsilmik")), e.Miktar * 10);
        EXPECT_EQ(q.asText(QStringLiteral("IrsBirim")), QStringLiteral("KOLİ"));
        EXPECT_EQ(q.asDouble(QStringLiteral("IrsFiyat")), e.Fiyat);
        EXPECT_EQ(q.asDouble(QStringLiteral("IrsKdvoran")), e.Kdv);
        q.next();
    }
    EXPECT_TRUE(q.eof());
    q.close();
    // The column comes back as a serial number, so it is turned into a date before comparing.
    EXPECT_EQ(
        ormo::db::dateFromSerial(
            deger(QStringLiteral("SELECT Itarih FROM Irssabbas WHERE Crsirano = 1")).toDouble()),
        kGun);
    // Twice in a row: nothing more.
    EXPECT_EQ(s_->SonFaturalardanOlustur(kGun), 0);
    // Account 3's own template and the two that were built. The one without lines counts as well,
    // so account 2 is not given another.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Irssabbas")).toInt(), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, IrsaliyeSablonTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
