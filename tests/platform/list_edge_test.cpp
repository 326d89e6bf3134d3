// Slices of a list read one after another, down from its first row or up from its last, as a
// report's print and a scrolled grid read them: each is read on from the rows of the one before
// (no offset past the first), and they join into the whole read's rows in every order (Turkish
// letters, NULLs, ties, descending, over a join), also where rows are written and deleted
// between two slices. A list whose fields do not surely hold its order's values is read by
// places, as before.

#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/test_backends.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kKenarKayit = 1500;
constexpr int kKenarDilim = 100;

const QString kTekTablo = QStringLiteral("SELECT * FROM Kayit");
const QString kBirlesikSecim = QStringLiteral(
    "SELECT Kayit.*, Grup.Adi AS Grupadi FROM Kayit LEFT JOIN Grup ON Kayit.Grup = Grup.Sirano");
// "Ad" of the select is the group's name, not the row's: the order's values are no field.
const QString kBaskaAdSecim =
    QStringLiteral("SELECT Kayit.Sirano, Grup.Adi AS Ad FROM Kayit LEFT JOIN "
                   "Grup ON Kayit.Grup = Grup.Sirano");

struct KenarDurumu {
    const char* ad;
    const QString& secim;
    const char* sira;
    const char* sutunlar; // the order's columns, the key apart
    bool kenardan;        // read on from the rows before, no offset past the first slice
};

const KenarDurumu kKenarDurumlari[] = {
    {"text with NULLs", kTekTablo, "Ad", "Ad", true},
    {"ties, descending", kTekTablo, "Grup DESC, Ad", "Grup, Ad", true},
    {"date ties", kTekTablo, "Tarih, Grup", "Tarih, Grup", true},
    {"over a join", kBirlesikSecim, "Kayit.Tarih DESC, Ad", "Tarih, Ad", true},
    {"alias of another column", kBaskaAdSecim, "Kayit.Ad", "Ad", false},
};

class ListEdgeTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        ormo::db::TableDef kayit;
        kayit.name = QStringLiteral("Kayit");
        kayit.integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Ad"), 30)
            .integer(QStringLiteral("Grup"))
            .date(QStringLiteral("Tarih"))
            .index(QStringLiteral("Ad"), {QStringLiteral("Ad"), QStringLiteral("Sirano")})
            .index(QStringLiteral("GrupAd"),
                   {QStringLiteral("Grup"), QStringLiteral("Ad"), QStringLiteral("Sirano")})
            .index(QStringLiteral("TarihGrup"),
                   {QStringLiteral("Tarih"), QStringLiteral("Grup"), QStringLiteral("Sirano")});
        ormo::db::TableDef grup;
        grup.name = QStringLiteral("Grup");
        grup.integer(QStringLiteral("Sirano")).text(QStringLiteral("Adi"), 20);
        ormo::db::createTable(*c_, kayit);
        ormo::db::createTable(*c_, grup);
        const char* const heceler[] = {"çam", "Çilek", "ılık", "Irmak", "iğne", "İnci", "şeker",
                                       "Su",  "öykü",  "Ozan", "üzüm",  "Uzun", "ağaç", "Zeytin"};
        ormo::db::Transaction t(*c_);
        for (int g = 1; g <= 4; ++g)
            c_->exec(
                QStringLiteral("INSERT INTO Grup (Sirano, Adi) VALUES (:S, :A)"),
                {{QStringLiteral("S"), g}, {QStringLiteral("A"), QString::fromUtf8(heceler[g])}});
        ormo::db::Query ekle(*c_, QStringLiteral("INSERT INTO Kayit (Sirano, Ad, Grup, Tarih) "
                                                 "VALUES (:S, :A, :G, :D)"));
        for (int i = 1; i <= kKenarKayit; ++i) {
            // Names repeat (ties), some are missing; the dates run against the keys.
            const QString ad = QString::fromUtf8(heceler[(i * 5) % 14]) + QString::number(i % 40);
            ekle.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("A"), i % 23 == 0 ? QVariant() : QVariant(ad))
                .bind(QStringLiteral("G"), i % 5)
                .bind(QStringLiteral("D"), 46000 - i % 30);
            ekle.execSql();
        }
        t.commit();
        c_->setStatementWatch([this](const QString& sql, const QVariantMap&) {
            static const QRegularExpression offset(QStringLiteral("OFFSET\\s+([1-9]\\d*)"));
            if (const QRegularExpressionMatch m = offset.match(sql); m.hasMatch())
                atlanan_ << m.captured(1).toInt();
        });
    }
    void TearDown() override {
        if (c_)
            c_->setStatementWatch({});
    }

    // The keys in the order, read whole.
    QVariantList butun(const KenarDurumu& d) const {
        ormo::db::Query q(*c_, d.secim + QStringLiteral(" ORDER BY ") +
                                   QString::fromLatin1(d.sira) + QStringLiteral(", Kayit.Sirano"));
        QVariantList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(QStringLiteral("Sirano"));
        return out;
    }
    std::unique_ptr<ormo::db::ListQuery> liste(const KenarDurumu& d) const {
        return std::make_unique<ormo::db::ListQuery>(*c_, d.secim, QString::fromLatin1(d.sira),
                                                     QStringLiteral("Sirano"));
    }
    static QVariantList anahtarlar(const ormo::db::ListQuery::Rows& r) {
        const qsizetype k = r.fields.indexOf(QStringLiteral("Sirano"));
        QVariantList out;
        for (const QVariantList& row : r.rows)
            out << row.value(k);
        return out;
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
    QList<int> atlanan_; // the offsets the statements skipped
};

TEST_P(ListEdgeTest, SlicesReadInTurnEitherWayAreTheWholeReadAndSkipNoRowsAgain) {
    for (const KenarDurumu& d : kKenarDurumlari) {
        SCOPED_TRACE(d.ad);
        const QVariantList beklenen = butun(d);
        const int n = static_cast<int>(beklenen.size());
        ASSERT_EQ(n, kKenarKayit);
        for (const bool asagi : {true, false}) {
            SCOPED_TRACE(asagi ? "down" : "up");
            const std::unique_ptr<ormo::db::ListQuery> l = liste(d);
            atlanan_.clear();
            QVariantList okunan;
            for (int s = 0; s * kKenarDilim < n; ++s) {
                const int ilk = asagi ? s * kKenarDilim : n - (s + 1) * kKenarDilim;
                const QVariantList dilim = anahtarlar(l->readRows(ilk, kKenarDilim, n));
                ASSERT_EQ(dilim, beklenen.mid(ilk, kKenarDilim)) << ilk;
                okunan = asagi ? okunan + dilim : dilim + okunan;
            }
            EXPECT_EQ(okunan, beklenen);
            if (d.kenardan)
                EXPECT_TRUE(atlanan_.isEmpty()) << atlanan_.size() << " offsets";
            else
                EXPECT_FALSE(atlanan_.isEmpty());
        }
    }
}

// Between two slices another user adds two rows before the first slice's last row and one just
// after it, and deletes that last row: the next slice goes on after it, with the row added after
// it first, no row of the first slice again and none left out.
TEST_P(ListEdgeTest, ASliceAfterRowsWrittenMeanwhileGoesOnAfterTheRowsBefore) {
    const std::unique_ptr<ormo::db::Connection> baska = db_->connect();
    for (const KenarDurumu& d : kKenarDurumlari) {
        if (!d.kenardan)
            continue;
        SCOPED_TRACE(d.ad);
        c_->exec(QStringLiteral("DELETE FROM Kayit WHERE Sirano <= 0"));
        const QVariantList once = butun(d);
        const std::unique_ptr<ormo::db::ListQuery> l = liste(d);
        const int n = l->count();
        const QVariantList ilk = anahtarlar(l->readRows(0, kKenarDilim, n));
        ASSERT_EQ(ilk, once.mid(0, kKenarDilim));
        // A copy of a row with a key below every other sorts first among the rows of its
        // order's values: after the slice's last row, a copy of the first row of other values.
        const auto degerler = [&](const QVariant& k) {
            ormo::db::Query q(*baska, QStringLiteral("SELECT ") + QString::fromLatin1(d.sutunlar) +
                                          QStringLiteral(" FROM Kayit WHERE Sirano = :S"));
            q.bind(QStringLiteral("S"), k);
            q.open();
            return q.rowValues();
        };
        int sonraki = kKenarDilim;
        while (degerler(once[sonraki]) == degerler(once[kKenarDilim - 1]))
            ++sonraki;
        ormo::db::Transaction t(*baska);
        int yeni = 0;
        for (const int yer : {10, 40, sonraki})
            baska->exec(QStringLiteral("INSERT INTO Kayit (Sirano, Ad, Grup, Tarih) SELECT :Y, Ad, "
                                       "Grup, Tarih FROM Kayit WHERE Sirano = :S"),
                        {{QStringLiteral("Y"), --yeni}, {QStringLiteral("S"), once[yer]}});
        baska->exec(QStringLiteral("DELETE FROM Kayit WHERE Sirano = :S"),
                    {{QStringLiteral("S"), once[kKenarDilim - 1]}});
        t.commit();
        QVariantList beklenen; // the rows after the first slice's, those added before it apart
        for (const QVariant& k : butun(d))
            if (!ilk.contains(k) && (k.toInt() > 0 || k.toInt() == -3))
                beklenen << k;
        const QVariantList sonrakiDilim = beklenen.mid(0, kKenarDilim);
        ASSERT_TRUE(std::any_of(sonrakiDilim.begin(), sonrakiDilim.end(),
                                [](const QVariant& k) { return k.toInt() == -3; }));

        EXPECT_EQ(anahtarlar(l->readRows(kKenarDilim, kKenarDilim, n)), sonrakiDilim);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ListEdgeTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
