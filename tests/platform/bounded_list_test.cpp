// A bounded list holds the first rows of its order as the whole select read in that order has
// them, counted as many; where neither its order nor its condition names a looked-up table, the
// first table's rows are cut to the bound before they look their tables up.

#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/query_plan.h"
#include "support/db/test_backends.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kKartSayisi = 60;
constexpr int kSinirSayisi = 7;

const QString kKartSecimi = QStringLiteral(
    "SELECT Kart.*, (Kart.Giren-Kart.Cikan) AS Miktar, Grup.Adi AS Grupadi FROM Kart LEFT JOIN "
    "Grup ON Kart.Grup = Grup.Sirano");

class BoundedListTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        ormo::db::TableDef kart;
        kart.name = QStringLiteral("Kart");
        kart.integer(QStringLiteral("Sirano"))
            .real(QStringLiteral("Giren"))
            .real(QStringLiteral("Cikan"))
            .integer(QStringLiteral("Grup"));
        ormo::db::createTable(*c_, kart);
        ormo::db::TableDef grup;
        grup.name = QStringLiteral("Grup");
        grup.integer(QStringLiteral("Sirano")).text(QStringLiteral("Adi"), 20);
        ormo::db::createTable(*c_, grup);
        ormo::db::Transaction t(*c_);
        for (int g = 1; g <= 3; ++g)
            c_->exec(QStringLiteral("INSERT INTO Grup (Sirano, Adi) VALUES (:S, :A)"),
                     {{QStringLiteral("S"), g},
                      {QStringLiteral("A"), QStringLiteral("G%1").arg(4 - g)}});
        ormo::db::Query q(*c_, QStringLiteral("INSERT INTO Kart (Sirano, Giren, Cikan, Grup) "
                                              "VALUES (:S, :G, :C, :R)"));
        for (int i = 1; i <= kKartSayisi; ++i) {
            // Equal quantities among many cards, and cards without a group (0).
            q.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("G"), (i * 13) % 9)
                .bind(QStringLiteral("C"), (i * 7) % 4)
                .bind(QStringLiteral("R"), i % 4);
            q.execSql();
        }
        t.commit();
    }

    // The keys of the rows the query gives.
    QVariantList kartAnahtarlari(ormo::db::Query& q) const {
        QVariantList out;
        for (; !q.eof(); q.next())
            out << q.value(QStringLiteral("Sirano"));
        return out;
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

TEST_P(BoundedListTest, HoldsTheFirstRowsOfItsOrder) {
    const struct {
        const char* where;
        const char* order;
        bool lookupsAfter; // the cards cut to the bound before their groups are looked up
    } cases[] = {
        {"", "Kart.Giren-Kart.Cikan", true},
        {" WHERE Kart.Grup <> 2", "Kart.Cikan, Kart.Giren-Kart.Cikan", true},
        {"", "Grup.Adi, Kart.Giren", false},
        {" WHERE Grup.Adi <> 'G1'", "Kart.Giren-Kart.Cikan", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.order + QString::fromLatin1(k.where).toStdString());
        const QString secim = kKartSecimi + QLatin1String(k.where);
        const QString sira = QLatin1String(k.order);
        ormo::db::Query butun(*c_, secim + QStringLiteral(" ORDER BY ") + sira +
                                       QStringLiteral(", Kart.Sirano LIMIT %1").arg(kSinirSayisi));
        butun.open();
        const QVariantList beklenen = kartAnahtarlari(butun);
        ASSERT_EQ(beklenen.size(), kSinirSayisi);

        ormo::db::ListQuery liste(*c_, secim, sira, QStringLiteral("Sirano"));
        liste.setBound(kSinirSayisi);
        EXPECT_FALSE(liste.canSlice());
        EXPECT_EQ(liste.count(), kSinirSayisi);
        QStringList okunan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
        ormo::db::Query q(*c_);
        liste.openWhole(q);
        EXPECT_EQ(kartAnahtarlari(q), beklenen);
        c_->setStatementWatch({});
        ASSERT_FALSE(okunan.isEmpty());
        EXPECT_EQ(okunan.last().contains(QStringLiteral("FROM (SELECT Kart.* FROM Kart")),
                  k.lookupsAfter)
            << okunan.last().toStdString();
        // A copy on another connection is bounded as well.
        const std::unique_ptr<ormo::db::ListQuery> kopya = liste.copier()(*c_);
        EXPECT_EQ(kopya->bound(), kSinirSayisi);
        EXPECT_EQ(kopya->count(), kSinirSayisi);
    }
}

// Where the first table's key is unique, its keys are cut to the bound first and only those
// rows read whole: an index of the order's and the condition's columns serves the sort alone,
// not a read of every whole row. The rows are those of the whole select in the order.
TEST_P(BoundedListTest, CutsTheFirstTablesKeysToTheBoundOverAnIndexOfTheOrdersColumns) {
    ormo::db::TableDef kart;
    kart.name = QStringLiteral("Kartmiktar");
    kart.integer(QStringLiteral("Sirano"))
        .real(QStringLiteral("Giren"))
        .real(QStringLiteral("Cikan"))
        .integer(QStringLiteral("Grup"))
        .text(QStringLiteral("Aciklama"), 40)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Miktarlar"), {QStringLiteral("Giren"), QStringLiteral("Cikan"),
                                             QStringLiteral("Grup"), QStringLiteral("Sirano")});
    ormo::db::createTable(*c_, kart);
    c_->exec(QStringLiteral("INSERT INTO Kartmiktar (Sirano, Giren, Cikan, Grup, Aciklama) "
                            "SELECT Sirano, Giren, Cikan, Grup, 'uzun bir açıklama' FROM Kart"));
    if (GetParam() != TestBackend::Sqlite)
        c_->exec(QStringLiteral("ANALYZE TABLE Kartmiktar"));
    const QString secim = QStringLiteral(
        "SELECT Kartmiktar.*, (Kartmiktar.Giren-Kartmiktar.Cikan) AS Miktar, Grup.Adi AS Grupadi "
        "FROM Kartmiktar LEFT JOIN Grup ON Kartmiktar.Grup = Grup.Sirano");
    for (const char* where : {"", " WHERE Kartmiktar.Grup <> 2"}) {
        SCOPED_TRACE(where);
        const QString sira = QStringLiteral("Kartmiktar.Giren-Kartmiktar.Cikan");
        ormo::db::Query butun(*c_,
                              secim + QLatin1String(where) + QStringLiteral(" ORDER BY ") + sira +
                                  QStringLiteral(", Kartmiktar.Sirano LIMIT %1").arg(kSinirSayisi));
        butun.open();
        const QVariantList beklenen = kartAnahtarlari(butun);
        ASSERT_EQ(beklenen.size(), kSinirSayisi);
        ormo::db::ListQuery liste(*c_, secim + QLatin1String(where), sira + u", Kartmiktar.Sirano",
                                  QStringLiteral("Sirano"));
        liste.setBound(kSinirSayisi);
        QString okunan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan = sql; });
        ormo::db::Query q(*c_);
        liste.openWhole(q);
        EXPECT_EQ(kartAnahtarlari(q), beklenen);
        c_->setStatementWatch({});
        const QStringList adimlar = tableSteps(*c_, okunan, {}, QStringLiteral("Kartmiktar"));
        EXPECT_TRUE(std::any_of(adimlar.begin(), adimlar.end(),
                                [](const QString& adim) {
                                    return readsIndexAlone(adim,
                                                           QStringLiteral("Kartmiktar_Miktarlar"));
                                }))
            << okunan.toStdString() << "\n"
            << adimlar.join(u'\n').toStdString();
    }
}

// Fewer rows than the bound: every row, counted as they are.
TEST_P(BoundedListTest, FewerRowsThanTheBoundAreAllOfThem) {
    ormo::db::ListQuery liste(*c_, kKartSecimi + QStringLiteral(" WHERE Kart.Sirano <= 3"),
                              QStringLiteral("Kart.Giren-Kart.Cikan"), QStringLiteral("Sirano"));
    liste.setBound(kSinirSayisi);
    EXPECT_EQ(liste.count(), 3);
    ormo::db::Query q(*c_);
    liste.openWhole(q);
    EXPECT_EQ(kartAnahtarlari(q).size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, BoundedListTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
