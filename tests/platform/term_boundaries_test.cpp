// The boundaries that cut a table's rows into ranges of a text term: values of the term in its
// order (Turkish letters, ties of equal values, NULLs left to a range of their own), about as
// many rows between each two, every value where the ranges may be as many as the values; on a
// server, found in a few statements rather than one for each boundary.

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/term_ranges.h"
#include "platform/db/transaction.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

using namespace ormo::db;

namespace {

constexpr int kKalemler = 3000;

class TermBoundaries : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        TableDef t;
        t.name = QStringLiteral("Kalem");
        t.integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Ad"), 20)
            .index(QStringLiteral("AdSirano"), {QStringLiteral("Ad"), QStringLiteral("Sirano")});
        createTable(*c_, t);
        // Three rows a name, every fiftieth row without one.
        const QStringList kelimeler{QStringLiteral("Çam"),   QStringLiteral("Işık"),
                                    QStringLiteral("İnci"),  QStringLiteral("Şeker"),
                                    QStringLiteral("Öykü"),  QStringLiteral("ağaç"),
                                    QStringLiteral("Zeytin")};
        Transaction tr(*c_);
        Query q(*c_, QStringLiteral("INSERT INTO Kalem (Sirano, Ad) VALUES (:S, :A)"));
        for (int i = 1; i <= kKalemler; ++i) {
            const int grup = i * 7 % kKalemler / 3;
            q.bind(QStringLiteral("S"), i);
            q.bind(QStringLiteral("A"), i % 50 == 0 ? QVariant()
                                                    : QVariant(kelimeler[grup % kelimeler.size()] +
                                                               u' ' + QString::number(grup)));
            q.execSql();
        }
        tr.commit();
        leading_.term.expression = QStringLiteral("Ad");
        leading_.table = QStringLiteral("Kalem");
        leading_.tables = QStringList{QStringLiteral("Kalem")};
    }

    // The names in the engine's order, each once.
    QVariantList adlar() const {
        QVariantList out;
        Query q(*c_, QStringLiteral("SELECT Ad FROM Kalem WHERE Ad IS NOT NULL ORDER BY Ad"));
        for (q.open(); !q.eof(); q.next())
            if (out.isEmpty() || out.back() != q.value(0))
                out << q.value(0);
        return out;
    }

    int satirlar(const QString& kosul, const QVariantMap& degerler) const {
        return c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Kalem WHERE ") + kosul, degerler)
            .toInt();
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
    ListQuery::Leading leading_;
};

TEST_P(TermBoundaries, CutTheRowsEvenlyInTheTermsOrder) {
    const QVariantList sirali = adlar();
    const int degerli = kKalemler - kKalemler / 50;
    ASSERT_EQ(sirali.size(), kKalemler / 3);
    for (const int most : {2048, 64, 16}) {
        SCOPED_TRACE(most);
        QStringList okunan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
        const QVariantList sinirlar = termBoundaries(*c_, leading_, most);
        c_->setStatementWatch({});
        // A server finds them in a few statements, not one a boundary.
        if (!c_->dialect().statementsRunInProcess()) {
            EXPECT_LE(okunan.size(), 6) << okunan.join(u'\n').toStdString();
        }
        if (most > sirali.size()) {
            // As many ranges as values: every value a boundary.
            EXPECT_EQ(sinirlar, sirali);
            continue;
        }
        ASSERT_LE(sinirlar.size(), most);
        ASSERT_GE(sinirlar.size(), most / 4);
        // Values of the term, in its order; each range between two holds about its share.
        qsizetype onceki = -1;
        for (const QVariant& s : sinirlar) {
            const qsizetype yer = sirali.indexOf(s);
            ASSERT_GT(yer, onceki) << s.toString().toStdString();
            onceki = yer;
        }
        const int pay = degerli / static_cast<int>(sinirlar.size());
        int toplam = satirlar(QStringLiteral("Ad < :B"), {{QStringLiteral("B"), sinirlar.front()}});
        EXPECT_LE(toplam, 2 * pay);
        for (qsizetype i = 1; i < sinirlar.size(); ++i) {
            const int n = satirlar(
                QStringLiteral("Ad >= :A AND Ad < :B"),
                {{QStringLiteral("A"), sinirlar[i - 1]}, {QStringLiteral("B"), sinirlar[i]}});
            EXPECT_GE(n, pay / 2) << i;
            EXPECT_LE(n, 2 * pay) << i;
            toplam += n;
        }
        toplam += satirlar(QStringLiteral("Ad >= :A"), {{QStringLiteral("A"), sinirlar.back()}});
        EXPECT_EQ(toplam, degerli);
    }
}

// A table named as a select names it, bare, quoted or qualified by the database it lies in (a
// work table's, where a report's rows are read back): its boundaries, on a server from the
// engine's estimate of its rows, no count of every row first.
TEST_P(TermBoundaries, ComeFromTheEnginesEstimateOfATableNamedAsASelectNamesIt) {
    c_->attachWork(db_->workLocation());
    // A name of its own: the company's own table of that name would give its estimate.
    TableDef t;
    t.name = QStringLiteral("KalemRapor");
    t.integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Ad"), 20)
        .index(QStringLiteral("KalemRaporAd"), {QStringLiteral("Ad"), QStringLiteral("Sirano")});
    createTable(*c_, t, true);
    const QString calisma = c_->work(t.name);
    c_->exec(QStringLiteral("INSERT INTO ") + calisma +
             QStringLiteral(" (Sirano, Ad) SELECT Sirano, Ad FROM Kalem"));
    constexpr int kEnCok = 16; // fewer than the rows, which are then not counted first
    for (const QString& ad :
         {QStringLiteral("Kalem"), c_->dialect().quote(QStringLiteral("Kalem")), calisma}) {
        SCOPED_TRACE(ad.toStdString());
        QVariantMap degerler;
        if (const QString tahmin = c_->dialect().estimatedRowsSql(ad, degerler);
            !tahmin.isEmpty()) {
            const qint64 satir = c_->scalar(tahmin, degerler).toLongLong();
            EXPECT_GT(satir, kKalemler / 2);
            EXPECT_LT(satir, kKalemler * 2);
        }
        ListQuery::Leading leading = leading_;
        leading.table = ad;
        QStringList okunan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
        const QVariantList sinirlar = termBoundaries(*c_, leading, kEnCok);
        c_->setStatementWatch({});
        EXPECT_LE(sinirlar.size(), kEnCok);
        EXPECT_GE(sinirlar.size(), kEnCok / 4);
        if (!c_->dialect().statementsRunInProcess()) {
            EXPECT_FALSE(okunan.contains(QStringLiteral("SELECT COUNT(*) FROM ") + ad))
                << okunan.join(u'\n').toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, TermBoundaries, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
