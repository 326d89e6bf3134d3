// The whole count of a long list cut into parts by the value of its order's first term, counted
// at once on connections of their own: the parts add up to the list's rows, the rows without a
// value among them; a list of every row of its table whose first term cannot be cut so is cut
// by its key, and any other such list is left to its whole count.

#include "platform/db/connection.h"
#include "platform/db/count_in_parts.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kHareketler =
    QStringLiteral("SELECT Hareket.*, Kasa.Adi FROM Hareket INNER JOIN Kasa ON Kasa.Sirano = "
                   "Hareket.Kasa WHERE Hareket.Kasa = :Kasa");

class CountInPartsTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        ormo::db::TableDef kasa;
        kasa.name = QStringLiteral("Kasa");
        kasa.integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Adi"), 20)
            .index(QStringLiteral("Kasa_Sirano"), {QStringLiteral("Sirano")}, true)
            .index(QStringLiteral("Kasa_AdiSirano"),
                   {QStringLiteral("Adi"), QStringLiteral("Sirano")});
        ormo::db::createTable(*c_, kasa);
        ormo::db::TableDef hareket;
        hareket.name = QStringLiteral("Hareket");
        hareket.integer(QStringLiteral("Sirano"))
            .integer(QStringLiteral("Kasa"))
            .integer(QStringLiteral("Belgeno"))
            .real(QStringLiteral("Tarih"))
            .text(QStringLiteral("Aciklama"), 20)
            .index(QStringLiteral("Hareket_Sirano"), {QStringLiteral("Sirano")})
            .index(QStringLiteral("Hareket_KasaSirano"),
                   {QStringLiteral("Kasa"), QStringLiteral("Sirano")})
            .index(QStringLiteral("Hareket_KasaBelge"),
                   {QStringLiteral("Kasa"), QStringLiteral("Belgeno")});
        ormo::db::createTable(*c_, hareket);
        ormo::db::Transaction t(*c_);
        for (int k = 1; k <= 2; ++k)
            kasaEkle(k);
        // 300 movements, two in three of box 1; every seventh without a document number, the
        // numbers and the dates scattered against the keys.
        for (int s = 1; s <= 300; ++s)
            c_->exec(QStringLiteral("INSERT INTO Hareket (Sirano, Kasa, Belgeno, Tarih, Aciklama) "
                                    "VALUES (:S, :K, :B, :T, :A)"),
                     {{QStringLiteral("S"), s},
                      {QStringLiteral("K"), s % 3 == 0 ? 2 : 1},
                      {QStringLiteral("B"), s % 7 == 0 ? QVariant() : QVariant((s * 37) % 311)},
                      {QStringLiteral("T"), 45000.25 + (s * 13) % 97 * 1.5},
                      {QStringLiteral("A"), QStringLiteral("H%1").arg(s)}});
        t.commit();
    }

    void kasaEkle(int sirano) const {
        c_->exec(QStringLiteral("INSERT INTO Kasa (Sirano, Adi) VALUES (:S, :A)"),
                 {{QStringLiteral("S"), sirano},
                  {QStringLiteral("A"), QStringLiteral("K%1").arg(sirano)}});
    }

    // Box 1's movements; `dizin`: read over that index, as the FROM names it.
    std::unique_ptr<ormo::db::ListQuery> liste(const QString& order,
                                               const QString& dizin = {}) const {
        QString secim = kHareketler;
        if (!dizin.isEmpty())
            secim.replace(QStringLiteral("FROM Hareket "), QStringLiteral("FROM Hareket") +
                                                               c_->dialect().pageOverIndex(dizin) +
                                                               u' ');
        return std::make_unique<ormo::db::ListQuery>(
            *c_, secim, order, QStringLiteral("Sirano"),
            [](ormo::db::Query& q) { q.bind(QStringLiteral("Kasa"), 1); });
    }
    // Every box's movements, the boxes' names in the order where it groups by them.
    std::unique_ptr<ormo::db::ListQuery> butunKasalar(const QString& order) const {
        return std::make_unique<ormo::db::ListQuery>(
            *c_,
            QStringLiteral("SELECT Hareket.*, Kasa.Adi FROM Hareket INNER JOIN Kasa ON "
                           "Kasa.Sirano = Hareket.Kasa"),
            order, QStringLiteral("Sirano"));
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

TEST_P(CountInPartsTest, CountsAListsRowsInPartsOfItsFirstTermsValues) {
    const int kutudaki =
        c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Hareket WHERE Kasa = 1")).toInt();
    ASSERT_EQ(kutudaki, 200);
    // Every movement, each looking its box up (the left join a count leaves out), or each
    // with its box (an inner join a count keeps).
    const auto tumu = [this](const QString& order, const char* join) {
        return std::make_unique<ormo::db::ListQuery>(
            *c_,
            QStringLiteral("SELECT Hareket.*, Kasa.Adi FROM Hareket %1 JOIN Kasa ON "
                           "Hareket.Kasa = Kasa.Sirano")
                .arg(QLatin1String(join)),
            order, QStringLiteral("Sirano"));
    };
    const struct {
        const char* sira;
        bool parcali;              // counted in parts
        const char* tum = nullptr; // every movement, so joined to its box; else box 1's
    } durumlar[] = {
        {"Hareket.Sirano", true},
        {"Hareket.Belgeno", true},    // its rows without a number in a part of their own
        {"Hareket.Tarih DESC", true}, // a real number, descending
        {"Hareket.Aciklama", false},  // a text is not cut
        {"Kasa.Adi", false},          // a joined table's term groups the list
        {"Hareket.Kasa", false},      // fewer values than parts
        // Every row of the table: cut by the key whatever the order.
        {"Hareket.Aciklama", true, "LEFT"},
        {"Hareket.Kasa", true, "LEFT"},
        {"Hareket.Aciklama", false, "INNER"}, // the count joins every row
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(QLatin1String(d.sira), QLatin1String(d.tum)).toStdString());
        const std::unique_ptr<ormo::db::ListQuery> l =
            d.tum ? tumu(QString::fromLatin1(d.sira), d.tum) : liste(QString::fromLatin1(d.sira));
        QStringList okunan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
        const bool parcali = ormo::db::countInParts(*l);
        c_->setStatementWatch({});
        EXPECT_EQ(parcali, d.parcali);
        if (!d.parcali) {
            EXPECT_FALSE(l->countKnown());
            continue;
        }
        ASSERT_TRUE(l->countKnown());
        EXPECT_EQ(l->knownCount(), d.tum ? 300 : kutudaki);
        // This connection counted its own parts, never the whole list.
        int sayimlar = 0;
        for (const QString& sql : okunan)
            if (sql.contains(QStringLiteral("COUNT("))) {
                ++sayimlar;
                EXPECT_TRUE(sql.contains(QStringLiteral(" IS NULL")) || sql.contains(u'<'))
                    << sql.toStdString();
            }
        EXPECT_EQ(sayimlar, 2);
    }
}

// A list's count in parts as a list window takes it, off the window's thread: the list takes over
// the count its copy took, the rows' own, and again after rows were added past the values the
// parts were cut at before.
TEST_P(CountInPartsTest, ACopysCountInPartsIsTheListsCount) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::unique_ptr<ormo::db::ListQuery> l = liste(QStringLiteral("Hareket.Sirano"));
        const std::unique_ptr<ormo::db::ListQuery> kopya = l->copier()(*c_);
        ASSERT_TRUE(ormo::db::countInParts(*kopya));
        l->keepCounts(*kopya);
        ASSERT_TRUE(l->countKnown());
        EXPECT_EQ(
            l->knownCount(),
            c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Hareket WHERE Kasa = 1")).toInt());
        for (int s = 301; s <= 340; ++s)
            c_->exec(QStringLiteral("INSERT INTO Hareket (Sirano, Kasa, Belgeno) VALUES "
                                    "(:S, 1, :S)"),
                     {{QStringLiteral("S"), s}});
    }
}

// A found row's place counted as a list window counts it off the window's thread: where the
// engine counts faster in parts, the long range before the row (or after it, counted from the
// end) is cut at the values of sampled rows, and the parts add up to the place the order gives.
TEST_P(CountInPartsTest, AFoundRowsPlaceIsCountedInPartsWhereTheEngineCountsFasterSo) {
    const bool parcali = c_->dialect().countsFasterInParts();
    const struct {
        const char* sira;
        bool butun;                  // every box's movements (400), else box 1's (200)
        int kesikten;                // the rows from this one on are placed in parts (0: none)
        const char* dizin = nullptr; // the index the list's FROM reads the movements over
        int anahtarla = 0; // from this row on, a cut falls within the rows of one value, at a key
    } durumlar[] = {
        {"Hareket.Aciklama", false, 120},
        {"Hareket.Belgeno", false, 120}, // the rows without a number in the first part
        {"Hareket.Tarih DESC, Hareket.Aciklama", false, 120},
        // Where the FROM names the order's index, which the sample does not walk.
        {"Hareket.Belgeno", false, 120, "Hareket_Hareket_KasaBelge"},
        // One value of the first term every row holds (a level every card shares): the rows of
        // that value before the row cut at their keys.
        {"Hareket.Kasa", false, 120},
        // Every box's by the box, box 1 holding half the rows: the boxes before the last one's
        // cut within box 1's rows too, at a key.
        {"Hareket.Kasa", true, 120, nullptr, 380},
        // Grouped by the joined box: the boxes before the row's cut at their names; the rows
        // of the row's own box (the first, K1, of 200) are not cut.
        {"Kasa.Adi", false, 0},
        {"Kasa.Adi", true, 380},
        {"Kasa.Adi, Hareket.Belgeno", true, 380},
    };
    // Four more boxes of 25 movements each for every box's list: K1 200, K2 100, K3 to K6.
    {
        ormo::db::Transaction t(*c_);
        for (int k = 3; k <= 6; ++k)
            kasaEkle(k);
        for (int s = 301; s <= 400; ++s)
            c_->exec(QStringLiteral("INSERT INTO Hareket (Sirano, Kasa, Belgeno) VALUES "
                                    "(:S, :K, :B)"),
                     {{QStringLiteral("S"), s},
                      {QStringLiteral("K"), 3 + s % 4},
                      {QStringLiteral("B"), (s * 37) % 311}});
        t.commit();
    }
    const QString anahtarDizini =
        c_->dialect().lookUpOverIndex(QStringLiteral("Hareket_Hareket_Sirano"));
    for (const auto& d : durumlar) {
        const std::unique_ptr<ormo::db::ListQuery> l =
            d.butun ? butunKasalar(QString::fromLatin1(d.sira))
                    : liste(QString::fromLatin1(d.sira), QString::fromLatin1(d.dizin));
        const QVariantList sirali = l->values(QStringLiteral("Sirano"));
        const int satir = d.butun ? 400 : 200;
        ASSERT_EQ(sirali.size(), satir);
        for (const int yer : {3, 61, 120, 196, 380}) {
            if (yer >= satir)
                continue;
            SCOPED_TRACE(
                QStringLiteral("%1 row %2").arg(QLatin1String(d.sira)).arg(yer).toStdString());
            ASSERT_GE(l->placeOf(QStringLiteral("Sirano"), sirali[yer]), 0);
            const QVariantList bulunan = l->lastFound();
            QStringList okunan;
            c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
            EXPECT_EQ(l->placeBefore(bulunan), yer);
            EXPECT_EQ(l->placeBefore(bulunan, satir), yer);
            c_->setStatementWatch({});
            // The sample seeks its keys over the key's index, whatever index the FROM names.
            for (const QString& sql : okunan.filter(QStringLiteral(" IN (:Gm")))
                EXPECT_TRUE(sql.contains(anahtarDizini) &&
                            !sql.contains(QStringLiteral("KasaBelge")))
                    << sql.toStdString();
            // Past the middle the rows before it are cut (this connection counted the first
            // part); near the start too few sampled rows lie before it.
            const bool kesildi = okunan.filter(QStringLiteral(" IS NULL OR ")).size() > 0;
            if (yer == 3 || yer >= 120) {
                EXPECT_EQ(kesildi, parcali && d.kesikten > 0 && yer >= d.kesikten);
            }
            const QString anahtarda = QStringLiteral(" OR (Hareket.Kasa = ");
            EXPECT_EQ(!okunan.filter(anahtarda).isEmpty(),
                      parcali && d.anahtarla > 0 && yer >= d.anahtarla);
        }
    }
}

// A grouped order's count kept from another order grouped by the same join, which counted every
// row to have its joined row, needs no count of its groups' directory: a title's click by the
// bank's name after one by its branch counts nothing off the window's thread. A movement of no
// box, or a count taken in an order of no groups, leaves it to be counted.
TEST_P(CountInPartsTest, AGroupedCountKeptFromAnOrderOfTheSameJoinNeedsNoDirectory) {
    const QString secim = QStringLiteral(
        "SELECT Hareket.*, Kasa.Adi FROM Hareket LEFT JOIN Kasa ON Kasa.Sirano = Hareket.Kasa");
    const struct {
        const char* sayilan;
        const char* sira;
        bool kutusuz; // a movement of no box is added first
        bool sayilmis;
    } durumlar[] = {
        {"Kasa.Sirano", "Kasa.Adi", false, true},
        {"Kasa.Adi", "Kasa.Adi, Hareket.Belgeno", false, true},
        {"Hareket.Belgeno", "Kasa.Adi", false, false},
        {"Kasa.Sirano", "Kasa.Adi", true, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.sayilan) + " -> " + d.sira);
        if (d.kutusuz)
            c_->exec(QStringLiteral("INSERT INTO Hareket (Sirano, Kasa) VALUES (301, 9)"));
        ormo::db::ListQuery sayan(*c_, secim, QString::fromLatin1(d.sayilan),
                                  QStringLiteral("Sirano"));
        sayan.countWhole();
        ASSERT_EQ(sayan.knownCount(), d.kutusuz ? 301 : 300);
        ormo::db::ListQuery l(*c_, secim, QString::fromLatin1(d.sira), QStringLiteral("Sirano"));
        l.keepCounts(sayan);
        EXPECT_EQ(l.countedWhole(), d.sayilmis);
        // Its rows are all there, whether counted or not.
        EXPECT_EQ(l.values(QStringLiteral("Sirano")).size(), sayan.knownCount());
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CountInPartsTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
