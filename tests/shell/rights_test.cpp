/*
 * Checks who may do what: rights stored as strings of characters per user, access to cash boxes
 * through the Kasaizin table, and the range of dates a user may enter. The database tests use a
 * general database for the user row and a company database for the cash boxes. The current user
 * and the date limits are process-wide variables, so they are reset around the tests to keep one
 * from affecting the next. Where a check takes a flag for showing a message, both settings are
 * tried.
 */
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/test_backends.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

namespace {

class Rights : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        generalDb_ = std::make_unique<TestDatabase>(GetParam());
        general_ = generalDb_->connect();
        ormo::db::createSchema(*general_, GenelVeritabaniSemasi());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        ormo::db::createSchema(*c_, SirketVeritabaniSemasi());
        general_->exec(QStringLiteral("INSERT INTO User (Userkod, Stok, Cari, Genel) "
                                      "VALUES ('KUL1', '10', '1', '')"));
        // The company schema may already bring this table; it is created here only when it is
        // missing, with just the fields these tests use.
        if (!c_->tableExists(QStringLiteral("Kasa"))) {
            ormo::db::TableDef kasa;
            kasa.name = QStringLiteral("Kasa");
            kasa.integer(QStringLiteral("Sirano")).text(QStringLiteral("Kasaadi"), 30);
            ormo::db::createTable(*c_, kasa);
        }
        c_->exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasaadi) VALUES (1, 'Merkez'), "
                                "(2, 'Şube'), (3, 'Banka Kasası')"));
        // The reset must come before the user is set, or it could wipe the name again.
        SurecDegerleriniSifirla();
        Kullanici = QStringLiteral("KUL1");
    }
    void TearDown() override { SurecDegerleriniSifirla(); }

    // Members are destroyed in reverse order, so each connection goes before the database it
    // belongs to. Keep each database declared ahead of its connection.
    std::unique_ptr<TestDatabase> generalDb_;
    std::unique_ptr<ormo::db::Connection> general_;
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

// Positions count from 1. With Stok holding 10, position 1 is granted, position 2 is a 0 and
// position 3 lies past the end; position 0 and the empty Genel are refused too.
TEST_P(Rights, PositionsGrantOnlyWhereTheCharacterIsOne) {
    ormo::db::Query users(*general_, QStringLiteral("Select * From User Where Userkod = :UserKod"));
    struct Case {
        const char* field;
        int position;
        bool granted;
    };
    const Case cases[] = {{"Stok", 1, true},  {"Stok", 2, false},   {"Stok", 3, false},
                          {"Cari", 1, true},  {"Genel", 1, false},  {"Stok", 0, false},
                          {"Kasa", 1, false}, {"Userkod", 1, false}};
    // The third argument is false here, so a refusal gives only the return value and no message
    // has to be scripted.
    for (const Case& c : cases)
        EXPECT_EQ(YetkiKontrol(QString::fromLatin1(c.field), c.position, false, users), c.granted)
            << c.field << " " << c.position;

    ScriptedMessages m;
    m.expect(QStringLiteral(
        "Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : KUL1 ,Yetki Kodu : Stok"));
    EXPECT_FALSE(YetkiKontrol(QStringLiteral("Stok"), 2, true, users));

    // A user deleted while the program runs loses every right.
    Kullanici = QStringLiteral("YOK");
    // The same query object serves again; the check has to look up the new user instead of relying
    // on the row found before.
    EXPECT_FALSE(YetkiKontrol(QStringLiteral("Cari"), 1, false, users));
}

TEST_P(Rights, CashBoxesFollowKasaizin) {
    // Box 1 is given to KUL1 and box 2 to KUL2, while box 3 has no row at all.
    c_->exec(QStringLiteral("INSERT INTO Kasaizin (Kulkod, Kasasira) VALUES ('KUL1', 1), "
                            "('KUL2', 2)"));
    ormo::db::Query q(*c_);
    EXPECT_TRUE(KasaYetkiKontrol(q, 1, QStringLiteral("KUL1"), true));
    EXPECT_TRUE(KasaYetkiKontrol(q, 3, QStringLiteral("KUL1"), true)); // no rows: open
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Bu Kasayı Görmeye ve İşlem Girmeye Yetkili Değilsiniz !.."));
        EXPECT_FALSE(KasaYetkiKontrol(q, 2, QStringLiteral("KUL1"), true));
    }

    // Returns the box names in the order KasaListesiAc delivers them. It leaves Kullanici changed,
    // which the fixture resets afterwards.
    const auto names = [&](const QString& user) {
        Kullanici = user;
        ormo::db::Query kasa(*c_), izin(*c_);
        KasaListesiAc(kasa, izin);
        QStringList list;
        for (; !kasa.eof(); kasa.next())
            list << kasa.asText(QStringLiteral("Kasaadi"));
        return list;
    };
    // The list is stricter than the single check: KUL1 passes the check for box 3, which has no
    // rows, yet the list shows just the box given to KUL1. KUL3 has no rows in Kasaizin and gets
    // all three, sorted by name.
    EXPECT_EQ(names(QStringLiteral("KUL1")), QStringList{QStringLiteral("Merkez")});
    EXPECT_EQ(names(QStringLiteral("KUL3")),
              (QStringList{QStringLiteral("Banka Kasası"), QStringLiteral("Merkez"),
                           QStringLiteral("Şube")}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Rights, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

// Needs no database and has no fixture, so it resets the process values itself at both ends.
TEST(DateRange, BothEndsAreIncluded) {
    SurecDegerleriniSifirla();
    IzinBastar = QDate(2026, 1, 1);
    IzinBittar = QDate(2026, 12, 31);
    struct Case {
        QDate date;
        bool allowed;
    };
    // Each limit is tested on the day itself, which is allowed, and on the day just outside, which
    // is not.
    const Case cases[] = {{QDate(2026, 1, 1), true},
                          {QDate(2026, 12, 31), true},
                          {QDate(2025, 12, 31), false},
                          {QDate(2027, 1, 1), false}};
    for (const Case& c : cases)
        EXPECT_EQ(TarihAraligiKontrol(false, c.date), c.allowed) << c.date.toString().toStdString();
    ScriptedMessages m;
    m.expect(QStringLiteral(
        "Girebileceğiniz Tarih Sınırları 01.01.2026 İle 31.12.2026 Arasındadır !.. Tarih "
        "Aralığını Düzeltmek İçin Okav (OrmoYönetim) Programını Çalıştırın. Kullanıcı Tanımına "
        "Gelin. Düzelt Deyin. Çalışma Bilgilerinde Tarih Aralığını Düzeltip. Kaydedin."));
    // The same date as the last case, now with the flag set, so the refusal also shows the message
    // with both limits.
    EXPECT_FALSE(TarihAraligiKontrol(true, QDate(2027, 1, 1)));
    SurecDegerleriniSifirla();
}

} // namespace
