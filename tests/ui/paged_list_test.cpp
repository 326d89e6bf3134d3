// A list read on demand shows the same rows, in the same places, as its query read whole: in
// every order a window offers (texts in the Turkish order, NULLs, ties, descending, an alias of
// the select list), at its first and last row, and where a key, a typed text or an amount is
// sought; and it holds a few slices of rows, not the table, keeping to Qt's rules of a model.

#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/ranged_read.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/db/turkish_text.h"
#include "platform/report_data/data_set.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "support/db/query_plan.h"
#include "support/db/test_backends.h"
#include "support/gui/model_checks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace {

// The group's department is looked up by the group: groups 1 and 4 are of one, 2 and 5 of the
// other, 3 of none.
const QString kSecim = QStringLiteral(
    "SELECT Kalem.*, Grup.Adi AS Grupadi, Bolum.Adi AS Bolumadi FROM Kalem LEFT JOIN Grup ON "
    "Kalem.Grup = Grup.Sirano LEFT JOIN Bolum ON Bolum.Sirano = Grup.Bolum "
    "WHERE Kalem.Tutar >= :Alt OR Kalem.Grup = 0");
constexpr int kSatir = 4000;

class PagedListTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        ormo::db::TableDef kalem;
        kalem.name = QStringLiteral("Kalem");
        kalem.integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Ad"), 30)
            .integer(QStringLiteral("Grup"))
            .real(QStringLiteral("Tutar"))
            .date(QStringLiteral("Tarih"));
        ormo::db::TableDef grup;
        grup.name = QStringLiteral("Grup");
        grup.integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Adi"), 20)
            .integer(QStringLiteral("Bolum"));
        ormo::db::TableDef bolum;
        bolum.name = QStringLiteral("Bolum");
        bolum.integer(QStringLiteral("Sirano")).text(QStringLiteral("Adi"), 20);
        ormo::db::createTable(*c_, kalem);
        ormo::db::createTable(*c_, grup);
        ormo::db::createTable(*c_, bolum);
        const char* const heceler[] = {"çam", "Çilek", "ılık", "Irmak", "iğne", "İnci", "şeker",
                                       "Su",  "öykü",  "Ozan", "üzüm",  "Uzun", "ağaç", "Zeytin"};
        ormo::db::Transaction t(*c_);
        for (int g = 1; g <= 5; ++g)
            c_->exec(QStringLiteral("INSERT INTO Grup (Sirano, Adi, Bolum) VALUES (:S, :A, :B)"),
                     {{QStringLiteral("S"), g},
                      {QStringLiteral("A"), QString::fromUtf8(heceler[g * 2])},
                      {QStringLiteral("B"), g % 3}});
        for (int b = 1; b <= 2; ++b)
            c_->exec(QStringLiteral("INSERT INTO Bolum (Sirano, Adi) VALUES (:S, :A)"),
                     {{QStringLiteral("S"), b},
                      {QStringLiteral("A"), QString::fromUtf8(heceler[b * 5])}});
        ormo::db::Query ekle(*c_, QStringLiteral("INSERT INTO Kalem (Sirano, Ad, Grup, Tutar, "
                                                 "Tarih) VALUES (:S, :A, :G, :T, :D)"));
        for (int i = 1; i <= kSatir; ++i) {
            const QString ad = QString::fromUtf8(heceler[(i * 7) % 14]) + u' ' +
                               QString::fromUtf8(heceler[(i * 3) % 14]).toLower() +
                               QString::number(i % 9);
            ekle.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("A"), i % 97 == 0 ? QVariant() : QVariant(ad))
                .bind(QStringLiteral("G"), i % 6) // 0 has no group: its name is NULL
                .bind(QStringLiteral("T"), (i * 37) % 500 + 0.25)
                .bind(QStringLiteral("D"), 45000 + i % 40);
            ekle.execSql();
        }
        t.commit();
    }

    static void bagla(ormo::db::Query& q) { q.bind(QStringLiteral("Alt"), 100); }
    // Cards by key, listed by code: the joined table of the walks past the first cards.
    static ormo::db::TableDef kodluKartlar() {
        ormo::db::TableDef kart;
        kart.name = QStringLiteral("Kart");
        kart.integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Kod"), 10)
            .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")})
            .index(QStringLiteral("Kod"), {QStringLiteral("Kod"), QStringLiteral("Sirano")});
        return kart;
    }
    // The cards' movements by date, read card by card over their index.
    static ormo::db::TableDef kartHareketleri() {
        ormo::db::TableDef har;
        har.name = QStringLiteral("Har");
        har.integer(QStringLiteral("Sirano"))
            .integer(QStringLiteral("Kart"))
            .integer(QStringLiteral("Tarih"))
            .index(QStringLiteral("Kart"), {QStringLiteral("Kart"), QStringLiteral("Tarih")});
        return har;
    }

    // The cards K001 to K<kartlar> (kodluKartlar) and the movements `har` (Sirano, Kart, Islem,
    // Tarih) made, each card's movements (its type and date) as `hareketleri` gives them.
    void kartlarVeHareketleri(
        const ormo::db::TableDef& har, int kartlar,
        const std::function<std::vector<std::pair<int, int>>(int)>& hareketleri) const {
        ormo::db::createTable(*c_, kodluKartlar());
        ormo::db::createTable(*c_, har);
        ormo::db::Transaction t(*c_);
        ormo::db::Query k(*c_, QStringLiteral("INSERT INTO Kart (Sirano, Kod) VALUES (:S, :K)"));
        ormo::db::Query h(*c_, QStringLiteral("INSERT INTO Har (Sirano, Kart, Islem, Tarih) "
                                              "VALUES (:S, :K, :I, :T)"));
        int sirano = 0;
        for (int i = 1; i <= kartlar; ++i) {
            k.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("K"), QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')))
                .execSql();
            for (const auto& [islem, tarih] : hareketleri(i))
                h.bind(QStringLiteral("S"), ++sirano)
                    .bind(QStringLiteral("K"), i)
                    .bind(QStringLiteral("I"), islem)
                    .bind(QStringLiteral("T"), tarih)
                    .execSql();
        }
        t.commit();
    }

    // The table `t` (Sirano and Tarih among its columns) made and filled with 300 rows, their
    // dates 0 to 6 over the keys.
    void tarihliHareketler(const ormo::db::TableDef& t) const {
        ormo::db::createTable(*c_, t);
        ormo::db::Transaction tr(*c_);
        ormo::db::Query q(*c_, QStringLiteral("INSERT INTO ") + t.name +
                                   QStringLiteral(" (Sirano, Tarih) VALUES (:S, :T)"));
        for (int i = 1; i <= 300; ++i)
            q.bind(QStringLiteral("S"), i).bind(QStringLiteral("T"), i % 7).execSql();
        tr.commit();
    }

    // Cards by a unique key, listed by code (`kodu`: the code of each, NULL for none), and
    // 3000 rows, each of the card `kartOf` names: a left join to them.
    void kartlarVeHareketler(int kartlar, const std::function<QVariant(int)>& kodu,
                             const std::function<int(int)>& kartOf) const {
        ormo::db::TableDef kart;
        kart.name = QStringLiteral("Kart");
        kart.integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Kod"), 10)
            .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
            .index(QStringLiteral("KodSirano"), {QStringLiteral("Kod"), QStringLiteral("Sirano")});
        ormo::db::TableDef hareket;
        hareket.name = QStringLiteral("Hareket");
        hareket.integer(QStringLiteral("Sirano"))
            .integer(QStringLiteral("Kart"))
            .real(QStringLiteral("Tutar"))
            .index(QStringLiteral("Kart"), {QStringLiteral("Kart")});
        ormo::db::createTable(*c_, kart);
        ormo::db::createTable(*c_, hareket);
        ormo::db::Transaction t(*c_);
        ormo::db::Query k(*c_, QStringLiteral("INSERT INTO Kart (Sirano, Kod) VALUES (:S, :K)"));
        for (int i = 1; i <= kartlar; ++i)
            k.bind(QStringLiteral("S"), i).bind(QStringLiteral("K"), kodu(i)).execSql();
        ormo::db::Query h(*c_, QStringLiteral("INSERT INTO Hareket (Sirano, Kart, Tutar) VALUES "
                                              "(:S, :K, :T)"));
        for (int i = 1; i <= 3000; ++i)
            h.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("K"), kartOf(i))
                .bind(QStringLiteral("T"), (i * 37) % 200 + 0.5)
                .execSql();
        t.commit();
    }

    std::unique_ptr<ormo::db::ListQuery> kaynak(const QString& sira) const {
        return std::make_unique<ormo::db::ListQuery>(*c_, kSecim, sira, QStringLiteral("Sirano"),
                                                     bagla);
    }

    // The same query read whole, in the same order closed by the key.
    QVariantList butun(const QString& sira, const QString& alan) const {
        ormo::db::Query q(*c_, kSecim + QStringLiteral(" ORDER BY ") + sira +
                                   QStringLiteral(", Kalem.Sirano"));
        bagla(q);
        QVariantList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(alan);
        return out;
    }

    // The keys of `secim` read whole in the order `tam`, its values bound by `bind`.
    QVariantList anahtarlari(const QString& secim, const QString& tam,
                             const ormo::db::ListQuery::Binder& bind) const {
        ormo::db::Query q(*c_, secim + QStringLiteral(" ORDER BY ") + tam);
        bind(q);
        QVariantList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(QStringLiteral("Sirano"));
        return out;
    }

    // The report of `secim` in the order `sira` read whole, in ranges where it holds over 100
    // rows: its keys are `anahtarlar`, the one walk's, in turn. True where the list's own
    // connection walked the select itself (a statement of `secim`'s columns), and so read it in
    // one walk.
    bool tekYuruyusteOkundu(const QString& secim, const QString& sira,
                            const ormo::db::ListQuery::Binder& bind,
                            const QVariantList& anahtarlar) const {
        const QString sutunlar = secim.left(secim.indexOf(QLatin1StringView(" FROM ")));
        QStringList okunan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
        auto k =
            std::make_unique<ormo::db::ListQuery>(*c_, secim, sira, QStringLiteral("Sirano"), bind);
        k->setRangesFrom(100);
        const ormo::report::DataSet d = ormo::report::DataSet::fromList(std::move(k));
        c_->setStatementWatch({});
        EXPECT_EQ(d.rowCount(), anahtarlar.size());
        for (int r = 0; r < d.rowCount() && r < anahtarlar.size(); ++r)
            if (d.value(r, QStringLiteral("Sirano")).toInt() != anahtarlar[r].toInt()) {
                ADD_FAILURE() << "row " << r;
                break;
            }
        return std::any_of(okunan.begin(), okunan.end(),
                           [&](const QString& sql) { return sql.startsWith(sutunlar); });
    }

    // Ctrl+End in the view stands on the last row, and its first, middle and last rows are
    // those of the whole read's keys.
    static void sondaVeSirasinda(ormo::ui::GridView& g, const QVariantList& anahtarlar) {
        const int n = static_cast<int>(anahtarlar.size());
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
        g.viewport()->repaint();
        EXPECT_EQ(g.currentRow(), n - 1);
        for (int r : {0, n / 2, n - 1})
            EXPECT_EQ(g.gridModel().value(r, QStringLiteral("Sirano")).toInt(),
                      anahtarlar[r].toInt())
                << r;
    }

    // A view of the key column on the screen.
    static bool gosterildi(ormo::ui::GridView& g) {
        ormo::ui::GridColumn sirano;
        sirano.field = QStringLiteral("Sirano");
        g.gridModel().setColumns({sirano});
        g.resize(300, 400);
        g.show();
        return QTest::qWaitForWindowExposed(&g);
    }

    // A box's movements: 3,000 of two boxes (every tenth of the second), their document numbers
    // in no order of their keys, every fiftieth without one.
    void kutuHareketleri() {
        ormo::db::TableDef hareket;
        hareket.name = QStringLiteral("Kutuhar");
        hareket.integer(QStringLiteral("Sirano"))
            .integer(QStringLiteral("Kutu"))
            .text(QStringLiteral("Belgeno"), 10)
            .real(QStringLiteral("Tarih"))
            .index(QStringLiteral("Kutu"), {QStringLiteral("Kutu")})
            .index(QStringLiteral("KutuBelge"),
                   {QStringLiteral("Kutu"), QStringLiteral("Belgeno"), QStringLiteral("Sirano")})
            .index(QStringLiteral("Belge"), {QStringLiteral("Belgeno"), QStringLiteral("Sirano")});
        ormo::db::createTable(*c_, hareket);
        ormo::db::Transaction t(*c_);
        ormo::db::Query k(*c_, QStringLiteral("INSERT INTO Kutuhar (Sirano, Kutu, Belgeno, Tarih) "
                                              "VALUES (:S, :K, :B, :T)"));
        for (int i = 1; i <= 3000; ++i)
            k.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("K"), i % 10 == 0 ? 2 : 1)
                .bind(QStringLiteral("B"),
                      i % 50 == 0 ? QVariant() : QVariant(QString::number(100000 + i * 37 % 900)))
                .bind(QStringLiteral("T"), 45000 + i % 40)
                .execSql();
        t.commit();
    }
    // Binds the first box to :Kutu, where the select's condition names it.
    static ormo::db::ListQuery::Binder birinciKutu(bool kutulu) {
        return [kutulu](ormo::db::Query& q) {
            if (kutulu)
                q.bind(QStringLiteral("Kutu"), 1);
        };
    }
    // The first column of every row of the select in the order, its values bound by `bind`.
    QVariantList ilkSutun(const QString& secim, const QString& sira,
                          const ormo::db::ListQuery::Binder& bind) {
        ormo::db::Query q(*c_, secim + QStringLiteral(" ORDER BY ") + sira);
        bind(q);
        QVariantList hepsi;
        for (q.open(); !q.eof(); q.next())
            hepsi << q.value(0);
        q.close();
        return hepsi;
    }

    // The list of every row of `hepsi` (their keys, in its order) with the one at `bul` found
    // far from both ends: its place is estimated.
    static void tahminenYerinde(ormo::db::ListQuery& k, const QVariantList& hepsi, int bul) {
        k.setCountedReach(100);
        ASSERT_EQ(k.count(), hepsi.size());
        k.setPlaceHint(bul);
        ASSERT_EQ(k.placeOf(QStringLiteral("Sirano"), hepsi[bul]), bul);
        ASSERT_FALSE(k.placeCounted());
    }
    // The slice of 100 rows from `ilk` has the whole read's rows.
    static void dilimButundeki(const ormo::db::ListQuery& k, const QVariantList& hepsi, int ilk) {
        QVariantList okunan;
        for (const QVariantList& row : k.readRows(ilk, 100, static_cast<int>(hepsi.size())).rows)
            okunan << row[0];
        EXPECT_EQ(okunan, hepsi.mid(ilk, 100));
    }
    // A part's values, :Gm1..., beside those of the list's own condition.
    static QVariantMap parcaDegerleri(const ormo::db::ListQuery::Part& p, QVariantMap degerler) {
        for (qsizetype v = 0; v < p.values.size(); ++v)
            degerler.insert(QStringLiteral("Gm%1").arg(v + 1), p.values[v]);
        return degerler;
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

const char* const kSiralar[] = {"Ad",         "Grupadi",         "Bolumadi",
                                "Tutar DESC", "Kalem.Tarih, Ad", "Kalem.Grup"};

// An order led by a joined table's column, or by a column of a table the joined one looks up:
// read group by group.
bool gruplu(const QString& sira) {
    return sira == QStringLiteral("Grupadi") || sira == QStringLiteral("Bolumadi");
}

// The orders of kSiralar read group by group.
QStringList grupluSiralar() {
    QStringList siralar;
    for (const char* s : kSiralar)
        if (gruplu(QString::fromLatin1(s)))
            siralar << QString::fromLatin1(s);
    return siralar;
}

// Slices far from an end (of the list, or of a group) are read from their first row's values
// found alone: with a short reach every middle slice is.
TEST_P(PagedListTest, ShowsEveryRowWhereTheWholeReadHasIt) {
    for (const int arama : {1000, 100})
        for (const char* s : kSiralar) {
            const QString sira = QString::fromLatin1(s);
            SCOPED_TRACE(std::string(s) + " / " + std::to_string(arama));
            const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
            ASSERT_GT(anahtarlar.size(), 1000);
            ormo::ui::GridModel m;
            auto k = kaynak(sira);
            k->setSeekFrom(arama);
            m.open(std::move(k));
            ASSERT_TRUE(m.onDemand());
            ASSERT_EQ(m.rowCount(), anahtarlar.size());
            // The last row first: it is read from the end, without the rows before it.
            const int son = m.rowCount() - 1;
            EXPECT_EQ(m.value(son, QStringLiteral("Sirano")).toInt(), anahtarlar[son].toInt());
            EXPECT_LE(m.rowsRead(), 100);
            for (int r = 0; r < m.rowCount(); ++r)
                ASSERT_EQ(m.value(r, QStringLiteral("Sirano")).toInt(), anahtarlar[r].toInt()) << r;
            // Key look-ups from anywhere, ties and NULLs among the rows before.
            for (int r = 0; r < m.rowCount(); r += 331)
                EXPECT_EQ(m.findRow(QStringLiteral("Sirano"), anahtarlar[r]), r);
            EXPECT_EQ(m.findRow(QStringLiteral("Sirano"), kSatir + 1), -1);
            // An action over the whole list reads the one field it needs, in the same order.
            const QVariantList hepsi = m.source()->values(QStringLiteral("Sirano"));
            ASSERT_EQ(hepsi.size(), anahtarlar.size());
            for (qsizetype r = 0; r < hepsi.size(); r += 101)
                EXPECT_EQ(hepsi[r].toInt(), anahtarlar[r].toInt()) << r;
        }
}

// A row found deep in the list is read from, and so are the rows on either side of it, as far
// as they are nearer to it than to an end.
TEST_P(PagedListTest, ReadsTheRowsAroundAFoundRowAsTheWholeReadHasThem) {
    for (const char* s : kSiralar) {
        const QString sira = QString::fromLatin1(s);
        SCOPED_TRACE(s);
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
        for (const int bul : {static_cast<int>(anahtarlar.size()) / 2 + 37, 1234}) {
            ormo::ui::GridModel m;
            m.open(kaynak(sira));
            ASSERT_EQ(m.findRow(QStringLiteral("Sirano"), anahtarlar[bul]), bul);
            for (int r = bul - 450; r < bul + 450; ++r)
                ASSERT_EQ(m.value(r, QStringLiteral("Sirano")).toInt(), anahtarlar[r].toInt())
                    << bul << ' ' << r;
        }
    }
}

// A row found far from both ends stands first at an estimated place, with the rows around it
// read from it; its place counted (asked, on reading rows far from it, on painting them, or with
// the list left alone, then off the window's thread), it and its rows move to where the whole
// read has them.
TEST_P(PagedListTest, CountsAFarPlaceLaterAndMovesItsRowsThere) {
    enum Yol { Sorulunca, UzakOkununca, UzakCizilince, Beklenince };
    for (const char* s : kSiralar) {
        const QString sira = QString::fromLatin1(s);
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
        const QVariantList adlar = butun(sira, QStringLiteral("Ad"));
        const int n = static_cast<int>(anahtarlar.size());
        const int bul = n / 2 + 137;
        for (const Yol yol : {Sorulunca, UzakOkununca, UzakCizilince, Beklenince}) {
            SCOPED_TRACE(std::string(s) + " / " + std::to_string(yol));
            ormo::ui::GridModel m;
            ormo::ui::GridColumn sirano;
            sirano.field = QStringLiteral("Sirano");
            m.setColumns({sirano});
            auto k = kaynak(sira);
            k->setCountedReach(300);
            m.open(std::move(k));
            const bool sirali = sira == QStringLiteral("Ad");
            const int yer = sirali ? m.findPrefix(QStringLiteral("Ad"), adlar[bul].toString())
                                   : m.findRow(QStringLiteral("Sirano"), anahtarlar[bul]);
            int hedef = bul;
            const QString bas = ormo::db::trUpper(adlar[bul].toString());
            for (int r = 0; sirali && r < bul; ++r)
                if (ormo::db::trUpper(adlar[r].toString()).startsWith(bas)) {
                    hedef = r;
                    break;
                }
            if (gruplu(sira)) {
                // By a joined column the list keeps the rows of each group: counted at once.
                EXPECT_TRUE(m.source()->placeCounted());
                EXPECT_EQ(yer, hedef);
                continue;
            }
            ASSERT_FALSE(m.source()->placeCounted());
            ASSERT_GE(yer, 300);
            const QPersistentModelIndex simdiki(m.index(yer, 0));
            for (int r = yer - 250; r < yer + 250; ++r)
                ASSERT_EQ(m.value(r, QStringLiteral("Sirano")).toInt(),
                          anahtarlar[hedef + r - yer].toInt())
                    << r;
            switch (yol) {
            case Sorulunca:
                m.source()->countPlace();
                break;
            case UzakOkununca:
                EXPECT_EQ(m.value(0, QStringLiteral("Sirano")).toInt(), anahtarlar[0].toInt());
                break;
            case UzakCizilince:
                EXPECT_EQ(m.data(m.index(n - 1, 0)).toInt(), anahtarlar[n - 1].toInt());
                QCoreApplication::processEvents();
                break;
            case Beklenince: {
                // Left alone, the place is counted on a connection of its own.
                QStringList sayan;
                c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
                    if (sql.contains(QStringLiteral("COUNT(")))
                        sayan << sql;
                });
                QElapsedTimer t;
                t.start();
                while (!m.source()->placeCounted() && t.elapsed() < 10000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                c_->setStatementWatch({});
                EXPECT_EQ(sayan, QStringList());
                break;
            }
            }
            EXPECT_TRUE(m.source()->placeCounted());
            for (int r = hedef - 250; r < hedef + 250; ++r)
                ASSERT_EQ(m.value(r, QStringLiteral("Sirano")).toInt(), anahtarlar[r].toInt()) << r;
            EXPECT_EQ(simdiki.row(), hedef);
        }
    }
}

// An estimated place is counted from the end nearer to it, as a sample of the rows tells: the
// rows after a row late in the list, not every row before it; the place is the whole read's
// either way, and without the list's count it is counted from the start.
TEST_P(PagedListTest, CountsAnEstimatedPlaceFromTheNearerEnd) {
    // The sample seeks its keys over their index.
    c_->exec(QStringLiteral("CREATE INDEX Kalem_Sirano ON Kalem (Sirano)"));
    QStringList sayan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
        // The sample's counts, of a few keys each, aside.
        if (sql.contains(QStringLiteral("COUNT(")) && !sql.contains(QStringLiteral(" IN (")))
            sayan << sql;
    });
    for (const char* s : kSiralar) {
        const QString sira = QString::fromLatin1(s);
        if (gruplu(sira))
            continue; // placed within its group at once
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
        const int n = static_cast<int>(anahtarlar.size());
        // Near the middle the sample may take either end.
        for (const int bul : {n / 5, n / 2 - 150, n - n / 5}) {
            SCOPED_TRACE(std::string(s) + " / " + std::to_string(bul));
            const std::unique_ptr<ormo::db::ListQuery> k = kaynak(sira);
            tahminenYerinde(*k, anahtarlar, bul);
            sayan.clear();
            EXPECT_EQ(k->placeBefore(k->lastFound()), bul);
            const QStringList bastan = sayan;
            sayan.clear();
            EXPECT_EQ(k->copier()(*c_)->placeBefore(k->lastFound(), n), bul);
            if (bul > n - n / 4) {
                for (const QString& sql : sayan)
                    EXPECT_FALSE(bastan.contains(sql)) << sql.toStdString();
            } else if (bul < n / 4) {
                EXPECT_EQ(sayan, bastan);
            }
            k->countPlace();
            ASSERT_TRUE(k->placeCounted());
            EXPECT_EQ(k->lastPlace(), bul);
            dilimButundeki(*k, anahtarlar, bul - 50);
        }
    }
    c_->setStatementWatch({});
}

// Where the counted reach leaves room beyond the rows read around an estimated place, the rows
// near either end are read from that end, with no count of the place: the first and last rows a
// view shows after a row was found deep in the list (Ctrl+End, Ctrl+Home) hold the window no
// longer than a slice. The rows around the found row stay those of its estimate until it is
// counted, and then every row is where the whole read has it.
TEST_P(PagedListTest, ReadsTheEndsApartFromAnEstimatedPlaceWithoutCountingIt) {
    for (const char* s : kSiralar) {
        const QString sira = QString::fromLatin1(s);
        if (gruplu(sira))
            continue;
        SCOPED_TRACE(s);
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
        const int n = static_cast<int>(anahtarlar.size());
        const int bul = n / 2 + 137;
        ormo::ui::GridView g;
        ASSERT_TRUE(gosterildi(g));
        auto k = kaynak(sira);
        k->setCountedReach(1200);
        g.open(std::move(k), QStringLiteral("Sirano"), anahtarlar[bul], 0);
        g.viewport()->repaint();
        const ormo::ui::GridModel& m = g.gridModel();
        ASSERT_FALSE(m.source()->placeCounted());
        const int yer = g.currentRow();
        QStringList sayan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
            if (sql.contains(QStringLiteral("COUNT(")))
                sayan << sql;
        });
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
        g.viewport()->repaint();
        EXPECT_EQ(g.currentRow(), n - 1);
        for (const int r : {n - 1, (n - 1) / 100 * 100})
            EXPECT_EQ(m.value(r, QStringLiteral("Sirano")).toInt(), anahtarlar[r].toInt()) << r;
        QTest::keyClick(&g, Qt::Key_Home, Qt::ControlModifier);
        g.viewport()->repaint();
        EXPECT_EQ(g.currentRow(), 0);
        for (const int r : {0, 99})
            EXPECT_EQ(m.value(r, QStringLiteral("Sirano")).toInt(), anahtarlar[r].toInt()) << r;
        for (int r = yer - 250; r < yer + 250; ++r)
            ASSERT_EQ(m.value(r, QStringLiteral("Sirano")).toInt(),
                      anahtarlar[bul + r - yer].toInt())
                << r;
        c_->setStatementWatch({});
        EXPECT_FALSE(m.source()->placeCounted());
        EXPECT_EQ(sayan, QStringList());

        m.source()->countPlace();
        for (const int r : {0, n - 1})
            EXPECT_EQ(m.value(r, QStringLiteral("Sirano")).toInt(), anahtarlar[r].toInt()) << r;
        for (int r = bul - 250; r < bul + 250; ++r)
            ASSERT_EQ(m.value(r, QStringLiteral("Sirano")).toInt(), anahtarlar[r].toInt()) << r;
    }
}

// In a view: taking the scroll bar counts the estimated place and the current row moves with
// it, unless the user has left that row meanwhile; Ctrl+End and Ctrl+Home from an estimated
// place reach the true last and first rows.
TEST_P(PagedListTest, AViewGoesByTheCountedPlace) {
    const QString sira = QStringLiteral("Ad");
    const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
    const int n = static_cast<int>(anahtarlar.size());
    const int bul = n / 2 + 137;
    ormo::ui::GridView g;
    ASSERT_TRUE(gosterildi(g));
    const auto ac = [&](int satir) {
        auto k = kaynak(sira);
        k->setCountedReach(300);
        g.open(std::move(k), QStringLiteral("Sirano"), anahtarlar[satir], 0);
        g.viewport()->repaint();
        EXPECT_FALSE(g.gridModel().source()->placeCounted());
        EXPECT_EQ(g.gridModel().value(g.currentRow(), QStringLiteral("Sirano")).toInt(),
                  anahtarlar[satir].toInt());
    };
    ac(bul);
    Q_EMIT g.verticalScrollBar()->sliderPressed();
    g.viewport()->repaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(g.gridModel().source()->placeCounted());
    EXPECT_EQ(g.currentRow(), bul);
    EXPECT_TRUE(g.viewport()->rect().intersects(g.visualRect(g.currentIndex())));

    // A key typed before the moved screen is shown wins over it.
    ac(bul);
    Q_EMIT g.verticalScrollBar()->sliderPressed();
    g.viewport()->repaint();
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_Home, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.currentRow(), 0);
    EXPECT_TRUE(g.viewport()->rect().intersects(g.visualRect(g.currentIndex())));

    ac(bul - 50);
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
    g.viewport()->repaint();
    EXPECT_EQ(g.currentRow(), n - 1);
    EXPECT_EQ(g.gridModel().value(n - 1, QStringLiteral("Sirano")).toInt(),
              anahtarlar[n - 1].toInt());
    QTest::keyClick(&g, Qt::Key_Home, Qt::ControlModifier);
    g.viewport()->repaint();
    EXPECT_EQ(g.currentRow(), 0);
    EXPECT_EQ(g.gridModel().value(0, QStringLiteral("Sirano")).toInt(), anahtarlar[0].toInt());
}

TEST_P(PagedListTest, SeeksTypedTextsAndAmountsInTheOrder) {
    struct Durum {
        const char* sira;
        const char* alan;
        const char* metin;
    };
    const Durum durumlar[] = {{"Ad", "Ad", "ç"},
                              {"Ad", "Ad", "IRM"},
                              {"Ad", "Ad", "i"},
                              {"Ad", "Ad", "ı"},
                              {"Ad", "Ad", "ZEYTİN ş"},
                              {"Ad", "Ad", "yok"},
                              {"Grupadi", "Grupadi", "Şe"},
                              {"Bolumadi", "Bolumadi", "Ü"},
                              {"Kalem.Tarih, Ad", "Ad", "Su"}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.sira) + " / " + d.metin);
        const QString sira = QString::fromLatin1(d.sira);
        const QString alan = QString::fromLatin1(d.alan);
        const QString metin = QString::fromUtf8(d.metin);
        const QVariantList degerler = butun(sira, alan);
        int beklenen = -1;
        for (int r = 0; r < degerler.size() && beklenen < 0; ++r)
            if (ormo::db::trUpper(degerler[r].toString()).startsWith(ormo::db::trUpper(metin)))
                beklenen = r;
        ormo::ui::GridModel m;
        m.open(kaynak(sira));
        EXPECT_EQ(m.findPrefix(alan, metin), beklenen);
    }
    {
        // A text no row begins with leaves the place found before it, uncounted again.
        ormo::ui::GridModel m;
        m.open(kaynak(QStringLiteral("Ad")));
        const int yer = m.findPrefix(QStringLiteral("Ad"), QStringLiteral("su"));
        ASSERT_GE(yer, 0);
        EXPECT_EQ(m.findPrefix(QStringLiteral("Ad"), QStringLiteral("yok")), -1);
        EXPECT_EQ(m.source()->lastPlace(), yer);
    }
    const QVariantList tutarlar = butun(QStringLiteral("Kalem.Tarih, Ad"), QStringLiteral("Tutar"));
    ormo::ui::GridModel m;
    m.open(kaynak(QStringLiteral("Kalem.Tarih, Ad")));
    for (double tutar : {370.25, 111.25, 50.0}) {
        int beklenen = -1;
        for (int r = 0; r < tutarlar.size() && beklenen < 0; ++r)
            if (qAbs(tutarlar[r].toDouble() - tutar) < 0.005)
                beklenen = r;
        EXPECT_EQ(m.findInRange(QStringLiteral("Tutar"), tutar - 0.005, tutar + 0.005), beklenen)
            << tutar;
    }
}

TEST_P(PagedListTest, HoldsAFewSlicesOfRows) {
    ormo::ui::GridModel m;
    m.open(kaynak(QStringLiteral("Ad")));
    for (int r = 0; r < m.rowCount(); ++r)
        m.value(r, QStringLiteral("Ad"));
    const qint64 okunan = m.rowsRead();
    EXPECT_EQ(okunan, m.rowCount()); // each slice once, walking down
    // Back to the top after the walk: the first slices were let go and are read again.
    m.value(0, QStringLiteral("Ad"));
    EXPECT_EQ(m.rowsRead(), okunan + 100);
}

// The rows a report prints and exports, read from a list: in every order the rows and values of
// the whole read, with their kinds; walked in turn from one statement opened with the set, and
// only a few slices held (a row walked past long ago is read again, alone); a head of them, and a
// list without rows, which still names its fields.
TEST_P(PagedListTest, GivesAReportItsRowsASliceAtATime) {
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    for (const char* s : kSiralar) {
        const QString sira = QString::fromLatin1(s);
        SCOPED_TRACE(s);
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
        const QVariantList tutarlar = butun(sira, QStringLiteral("Tutar"));
        const int n = static_cast<int>(anahtarlar.size());
        ASSERT_GT(n, 3000); // more slices than are held
        const ormo::report::DataSet d =
            ormo::report::DataSet::fromList(kaynak(sira), {QStringLiteral("Tarih")});
        ASSERT_EQ(d.rowCount(), n);
        EXPECT_EQ(d.kind(d.columnIndex(QStringLiteral("Tutar"))), ormo::report::ColumnKind::Number);
        EXPECT_EQ(d.kind(d.columnIndex(QStringLiteral("Tarih"))), ormo::report::ColumnKind::Date);
        EXPECT_EQ(d.kind(d.columnIndex(QStringLiteral("Ad"))), ormo::report::ColumnKind::Text);
        okunan.clear();
        const int sirano = d.columnIndex(QStringLiteral("Sirano"));
        for (int r = 0; r < n; ++r) {
            // The row as an export takes it, held, is the row its values come from.
            const ormo::report::DataSet::HeldRow held = d.heldRow(r);
            ASSERT_TRUE(held.block) << r;
            ASSERT_EQ(held.block->whole(held.index, sirano), anahtarlar[r].toLongLong()) << r;
            ASSERT_EQ(d.value(r, QStringLiteral("Sirano")).toInt(), anahtarlar[r].toInt()) << r;
            ASSERT_EQ(d.value(r, QStringLiteral("Tutar")).toDouble(), tutarlar[r].toDouble()) << r;
            ASSERT_TRUE(d.value(r, QStringLiteral("Tarih")).toDate().isValid()) << r;
        }
        EXPECT_TRUE(okunan.isEmpty()) << okunan.join(u'\n').toStdString();
        // Read again from its first row, as printing reads it after a preview laid out every
        // page: where the walk has a connection of its own, walked again, not read slice by
        // slice by their places.
        for (int r = 0; r < n; ++r)
            ASSERT_EQ(d.value(r, QStringLiteral("Sirano")).toInt(), anahtarlar[r].toInt()) << r;
        if (c_->dialect().openReadHoldsItsConnectionsMoment()) {
            EXPECT_EQ(okunan.size(), 1) << okunan.join(u'\n').toStdString();
        } else if (!gruplu(sira)) {
            // Slice by slice, each read on from the one before: no rows skipped again.
            static const QRegularExpression atlar(QStringLiteral("OFFSET\\s+[1-9]"));
            EXPECT_TRUE(okunan.filter(atlar).isEmpty()) << okunan.join(u'\n').toStdString();
        }
        okunan.clear();
        for (const int r : {0, n / 3, n - 1}) // let go on the way down, or held
            EXPECT_EQ(d.value(r, QStringLiteral("Sirano")).toInt(), anahtarlar[r].toInt()) << r;
        EXPECT_FALSE(okunan.isEmpty());
        const ormo::report::DataSet bas = d.head(10);
        ASSERT_EQ(bas.rowCount(), 10);
        EXPECT_EQ(bas.value(9, QStringLiteral("Sirano")).toInt(), anahtarlar[9].toInt());
        EXPECT_FALSE(bas.value(10, QStringLiteral("Sirano")).isValid());
        // The row the whole set was asked for last is still past the head's rows.
        EXPECT_EQ(d.value(10, QStringLiteral("Sirano")).toInt(), anahtarlar[10].toInt());
        EXPECT_FALSE(bas.value(10, QStringLiteral("Sirano")).isValid());
        EXPECT_EQ(bas.value(9, QStringLiteral("Ad")), d.value(9, QStringLiteral("Ad")));
        EXPECT_FALSE(bas.heldRow(10).block);
        EXPECT_FALSE(d.heldRow(n).block);
        EXPECT_FALSE(d.heldRow(-1).block);
    }
    c_->setStatementWatch({});
    const ormo::report::DataSet bos =
        ormo::report::DataSet::fromList(std::make_unique<ormo::db::ListQuery>(
            *c_, QStringLiteral("SELECT * FROM Kalem WHERE Sirano < 0"), QStringLiteral("Ad"),
            QStringLiteral("Sirano")));
    EXPECT_EQ(bos.rowCount(), 0);
    EXPECT_GE(bos.columnIndex(QStringLiteral("Ad")), 0);
}

// Rows another user deletes between the report's count and its read: the set ends with the last
// row there is, never with empty rows.
TEST_P(PagedListTest, RowsDeletedAfterTheCountLeaveTheReportNoEmptyRows) {
    const QVariantList anahtarlar = butun(QStringLiteral("Ad"), QStringLiteral("Sirano"));
    const int n = static_cast<int>(anahtarlar.size());
    const int enBuyuk = c_->scalar(QStringLiteral("SELECT MAX(Sirano) FROM Kalem")).toInt();
    bool silindi = false;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
        if (silindi || sql.contains(QLatin1String("COUNT"), Qt::CaseInsensitive) ||
            !sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
            return;
        silindi = true; // the read of the rows, after their count
        c_->exec(QStringLiteral("DELETE FROM Kalem WHERE Sirano > :S"),
                 {{QStringLiteral("S"), enBuyuk - 5}});
    });
    const ormo::report::DataSet d =
        ormo::report::DataSet::fromList(kaynak(QStringLiteral("Ad")), {QStringLiteral("Tarih")});
    c_->setStatementWatch({});
    ASSERT_TRUE(silindi);
    int okunan = 0;
    for (int r = 0; r < d.rowCount(); ++r, ++okunan)
        ASSERT_TRUE(d.value(r, QStringLiteral("Sirano")).isValid()) << r;
    EXPECT_EQ(okunan, butun(QStringLiteral("Ad"), QStringLiteral("Sirano")).size());
    EXPECT_LT(okunan, n);
}

// A document of three lines another user saves while the report's rows are counted and read:
// the set holds the rows as they stood before it or after it, each document with all its lines
// or none, never a count of one moment cutting the rows of another.
TEST_P(PagedListTest, ADocumentSavedWhileTheReportIsReadIsInItWholeOrNotAtAll) {
    const QVariantList once = butun(QStringLiteral("Ad"), QStringLiteral("Sirano"));
    std::unique_ptr<ormo::db::Connection> baska = db_->connect();
    // The walk of the rows is the report's first read of them (a count whether the list is long
    // enough to read in ranges may come before it), the count its second.
    bool acildi = false;
    bool kaydedildi = false;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
        if (!sql.contains(QLatin1String("Tutar >= :Alt")) || kaydedildi)
            return;
        if (!acildi) {
            acildi = sql.contains(QLatin1String("ORDER BY"));
            return;
        }
        kaydedildi = true;
        // Between the report's first read of the rows and its second: lines first in the order.
        ormo::db::Transaction t(*baska);
        for (int i = 1; i <= 3; ++i)
            baska->exec(
                QStringLiteral("INSERT INTO Kalem (Sirano, Ad, Grup, Tutar, Tarih) "
                               "VALUES (:S, :A, 1, 400, 45001)"),
                {{QStringLiteral("S"), kSatir + i}, {QStringLiteral("A"), QStringLiteral("AAA")}});
        t.commit();
    });
    QVariantList okunan;
    {
        const ormo::report::DataSet d = ormo::report::DataSet::fromList(
            kaynak(QStringLiteral("Ad")), {QStringLiteral("Tarih")});
        c_->setStatementWatch({});
        for (int r = 0; r < d.rowCount(); ++r)
            okunan << d.value(r, QStringLiteral("Sirano"));
    }
    ASSERT_TRUE(kaydedildi);
    const QVariantList sonra = butun(QStringLiteral("Ad"), QStringLiteral("Sirano"));
    ASSERT_EQ(sonra.size(), once.size() + 3);
    EXPECT_TRUE(okunan == once || okunan == sonra)
        << okunan.size() << " rows read of " << once.size() << " before and " << sonra.size()
        << " after";
}

// A long report read in ranges of its order's first term, each on a connection of its own at
// once: exactly the rows of the one walk, in its order, in every order a window offers (ties
// across a range's bounds, the NULLs of a text, descending, a text in the Turkish order, a
// joined table's column), walked in turn with no statement on the list's own connection; the
// list's connection reads no row of the whole read itself, nor where the first term is a column
// of a joined table of a few rows (a range to each of its values, its NULLs the first). Where the
// engine would read such a range from the list's first table (SQLite's outer joins: the section
// the joined group looks up), or read that table whole for each range's joined rows (SQLite's
// groups: the first table has no index of the joining column), each range would read all of
// that table again: one walk reads it.
// The first table has an index of the first term of its own orders, as every window's order
// has one, but the group's (over one SQLite would read the first table first for the joined
// groups' orders): each range of that order would scan the table and sort it, which SQLite's
// plan tells, and one walk reads it there.
TEST_P(PagedListTest, ReadsALongReportInRangesAsTheOneWalkReadsIt) {
    ormo::db::TableDef kalem;
    kalem.name = QStringLiteral("Kalem");
    for (const char* sutun : {"Ad", "Tutar", "Tarih"})
        ormo::db::createIndex(
            *c_, kalem,
            {QString::fromLatin1(sutun), {QString::fromLatin1(sutun), QStringLiteral("Sirano")}});
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    std::vector<const char*> siralar(std::begin(kSiralar), std::end(kSiralar));
    siralar.push_back("Ad DESC");
    siralar.push_back("Kalem.Tarih DESC, Tutar");
    for (const char* s : siralar) {
        const QString sira = QString::fromLatin1(s);
        SCOPED_TRACE(s);
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
        const QVariantList adlar = butun(sira, QStringLiteral("Ad"));
        const int n = static_cast<int>(anahtarlar.size());
        okunan.clear();
        auto k = kaynak(sira);
        k->setRangesFrom(100);
        const ormo::report::DataSet d =
            ormo::report::DataSet::fromList(std::move(k), {QStringLiteral("Tarih")});
        const bool tekYuruyus =
            (sira == QStringLiteral("Bolumadi") || sira == QStringLiteral("Grupadi") ||
             sira == QStringLiteral("Kalem.Grup")) &&
            GetParam() == TestBackend::Sqlite;
        EXPECT_EQ(std::any_of(okunan.begin(), okunan.end(),
                              [](const QString& sql) {
                                  return sql.startsWith(QLatin1StringView("SELECT Kalem.*"));
                              }),
                  tekYuruyus)
            << okunan.join(u'\n').toStdString();
        ASSERT_EQ(d.rowCount(), n);
        EXPECT_EQ(d.kind(d.columnIndex(QStringLiteral("Tutar"))), ormo::report::ColumnKind::Number);
        okunan.clear();
        const int sirano = d.columnIndex(QStringLiteral("Sirano"));
        for (int r = 0; r < n; ++r) {
            // The row as an export takes it, held, is the row its values come from.
            const ormo::report::DataSet::HeldRow held = d.heldRow(r);
            ASSERT_TRUE(held.block) << r;
            ASSERT_EQ(held.block->whole(held.index, sirano), anahtarlar[r].toLongLong()) << r;
            ASSERT_EQ(d.value(r, QStringLiteral("Sirano")).toInt(), anahtarlar[r].toInt()) << r;
            ASSERT_EQ(d.value(r, QStringLiteral("Ad")), adlar[r]) << r;
        }
        EXPECT_TRUE(okunan.isEmpty()) << okunan.join(u'\n').toStdString();
        EXPECT_FALSE(d.value(n, QStringLiteral("Sirano")).isValid());
    }
    c_->setStatementWatch({});
}

// Rows of a read in ranges let go after every range is read are not held on: a report laid out
// again and again once its rows were all read (printed, saved) holds no more of them each time.
TEST_P(PagedListTest, RowsLetGoOnceTheRangesAreReadAreNotHeld) {
    ormo::db::TableDef kalem;
    kalem.name = QStringLiteral("Kalem");
    ormo::db::createIndex(*c_, kalem,
                          {QStringLiteral("Ad"), {QStringLiteral("Ad"), QStringLiteral("Sirano")}});
    auto k = kaynak(QStringLiteral("Ad"));
    k->setRangesFrom(100);
    const std::unique_ptr<ormo::db::RangedRead> read = ormo::db::RangedRead::start(*k);
    ASSERT_TRUE(read);
    std::vector<ormo::db::RowSpan> rows;
    for (bool more = true; more;) {
        const std::vector<ormo::db::RowSpan> next = read->next(500);
        int got = 0;
        for (const ormo::db::RowSpan& s : next)
            got += s.count;
        more = got == 500;
        rows.insert(rows.end(), next.begin(), next.end());
    }
    std::vector<std::weak_ptr<const ormo::db::RowBlock>> blocks;
    int n = 0;
    for (const ormo::db::RowSpan& s : rows) {
        blocks.push_back(s.block);
        n += s.count;
    }
    ASSERT_EQ(n, butun(QStringLiteral("Ad"), QStringLiteral("Sirano")).size());
    read->release(std::move(rows));
    EXPECT_TRUE(
        std::all_of(blocks.begin(), blocks.end(),
                    [](const std::weak_ptr<const ormo::db::RowBlock>& b) { return b.expired(); }));
}

// A report of more values than the readers hold ahead between them (4,000 rows of over 750
// values), in an order of six values whose first alone holds more than that room: the readers
// wait for room as the caller takes the rows, and every row comes from them, in the order, with
// its values.
TEST_P(PagedListTest, AWideReportReadInRangesHasEveryRowPastWhatTheReadersHoldAhead) {
    ormo::db::TableDef kalem;
    kalem.name = QStringLiteral("Kalem");
    ormo::db::createIndex(
        *c_, kalem, {QStringLiteral("Grup"), {QStringLiteral("Grup"), QStringLiteral("Sirano")}});
    c_->exec(QStringLiteral("UPDATE Kalem SET Grup = 0 WHERE Sirano <= 3000"));
    constexpr int kEk = 750;
    QStringList ekler;
    for (int i = 1; i <= kEk; ++i)
        ekler << QStringLiteral("Kalem.Sirano + %1 AS Ek%1").arg(i);
    const QString secim = QStringLiteral("SELECT Kalem.*, ") + ekler.join(QStringLiteral(", ")) +
                          QStringLiteral(" FROM Kalem");
    QVariantList anahtarlar;
    {
        ormo::db::Query q(*c_, secim + QStringLiteral(" ORDER BY Grup, Kalem.Sirano"));
        for (q.open(); !q.eof(); q.next())
            anahtarlar << q.value(QStringLiteral("Sirano"));
    }
    ASSERT_EQ(anahtarlar.size(), kSatir);
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    auto k = std::make_unique<ormo::db::ListQuery>(*c_, secim, QStringLiteral("Grup"),
                                                   QStringLiteral("Sirano"));
    k->setRangesFrom(100);
    const ormo::report::DataSet d = ormo::report::DataSet::fromList(std::move(k), {});
    // Read in ranges: no walk of the whole list on the caller's connection.
    EXPECT_FALSE(std::any_of(okunan.begin(), okunan.end(), [](const QString& sql) {
        return sql.startsWith(QLatin1StringView("SELECT Kalem.*"));
    })) << okunan.join(u'\n').toStdString();
    okunan.clear();
    ASSERT_EQ(d.rowCount(), kSatir);
    ASSERT_EQ(d.columnCount(), 5 + kEk);
    const int sirano = d.columnIndex(QStringLiteral("Sirano"));
    for (int r = 0; r < kSatir; ++r) {
        const ormo::report::DataSet::HeldRow held = d.heldRow(r);
        ASSERT_TRUE(held.block) << r;
        const qint64 anahtar = held.block->whole(held.index, sirano);
        ASSERT_EQ(anahtar, anahtarlar[r].toLongLong()) << r;
        for (int i : {1, kEk})
            ASSERT_EQ(d.value(r, QStringLiteral("Ek%1").arg(i)).toLongLong(), anahtar + i) << r;
    }
    // None of them read again on the caller's connection after readers that gave up.
    EXPECT_TRUE(okunan.isEmpty()) << okunan.join(u'\n').toStdString();
    c_->setStatementWatch({});
    EXPECT_FALSE(d.value(kSatir, QStringLiteral("Sirano")).isValid());
}

// A range of the first table's own term that the engine reads over the index of the list's
// condition instead (the rows of one group), sorting what it read, would read all of those rows
// for each range: the report is read in one walk, which reads them once (on SQLite, whose plan
// tells such a sort from one of a range's own rows), its rows those of the one walk.
TEST_P(PagedListTest, AReportWhoseRangesWouldReadTheConditionsRowsIsReadInOneWalk) {
    ormo::db::TableDef kalem;
    kalem.name = QStringLiteral("Kalem");
    ormo::db::createIndex(*c_, kalem, {QStringLiteral("Grup"), {QStringLiteral("Grup")}});
    ormo::db::createIndex(
        *c_, kalem, {QStringLiteral("Tutar"), {QStringLiteral("Tutar"), QStringLiteral("Sirano")}});
    const QString secim = QStringLiteral("SELECT Kalem.* FROM Kalem WHERE Kalem.Grup = :Grup");
    const auto grup = [](ormo::db::Query& q) { q.bind(QStringLiteral("Grup"), 2); };
    const QVariantList anahtarlar =
        anahtarlari(secim, QStringLiteral("Kalem.Tutar, Kalem.Sirano"), grup);
    ASSERT_GT(anahtarlar.size(), 600);
    const bool tek = tekYuruyusteOkundu(secim, QStringLiteral("Tutar"), grup, anahtarlar);
    if (GetParam() == TestBackend::Sqlite) {
        EXPECT_TRUE(tek);
    }
}

// A long report led by a card's code over a period of the movements, which the movements' index
// of the date serves as well: each range of codes is read from its cards, each card's movements
// over the index of the card (on SQLite, which would otherwise read the period for every range,
// and so read the list in one walk), and its rows are exactly the one walk's, in its order: the
// movements of the cards without a code first, and of a left join those of no card with them.
TEST_P(PagedListTest, AReportLedByAJoinedColumnOverAPeriodIsReadInRangesOfItsCards) {
    ormo::db::TableDef kart;
    kart.name = QStringLiteral("Kart");
    kart.integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Kod"), 10)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("KodSirano"), {QStringLiteral("Kod"), QStringLiteral("Sirano")});
    ormo::db::TableDef hareket;
    hareket.name = QStringLiteral("Hareket");
    hareket.integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Kart"))
        .real(QStringLiteral("Tarih"))
        .index(QStringLiteral("TarihSirano"), {QStringLiteral("Tarih"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Kart"), {QStringLiteral("Kart")});
    ormo::db::createTable(*c_, kart);
    ormo::db::createTable(*c_, hareket);
    {
        ormo::db::Transaction t(*c_);
        ormo::db::Query k(*c_, QStringLiteral("INSERT INTO Kart (Sirano, Kod) VALUES (:S, :K)"));
        for (int i = 1; i <= 300; ++i)
            k.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("K"),
                      i % 71 == 0 ? QVariant()
                                  : QVariant(QStringLiteral("K%1").arg(i * 37 % 300, 3, 10,
                                                                       QLatin1Char('0'))))
                .execSql();
        // Cards 0 and 301 to 309 are none.
        ormo::db::Query h(*c_, QStringLiteral("INSERT INTO Hareket (Sirano, Kart, Tarih) VALUES "
                                              "(:S, :K, :T)"));
        for (int i = 1; i <= 4000; ++i)
            h.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("K"), i % 310)
                .bind(QStringLiteral("T"), i * 7 % 60)
                .execSql();
        t.commit();
    }
    const auto donem = [](ormo::db::Query& q) {
        q.bind(QStringLiteral("Bas"), 10);
        q.bind(QStringLiteral("Bit"), 50);
    };
    for (const char* katilim : {"INNER JOIN", "LEFT JOIN"}) {
        SCOPED_TRACE(katilim);
        const QString secim = QStringLiteral("SELECT Hareket.*, Kart.Kod FROM Hareket ") +
                              QString::fromLatin1(katilim) +
                              QStringLiteral(" Kart ON Kart.Sirano = Hareket.Kart WHERE "
                                             "Hareket.Tarih >= :Bas AND Hareket.Tarih < :Bit");
        const QVariantList anahtarlar =
            anahtarlari(secim, QStringLiteral("Kart.Kod, Kart.Sirano, Hareket.Sirano"), donem);
        ASSERT_GT(anahtarlar.size(), 2000);
        const bool tek = tekYuruyusteOkundu(secim, QStringLiteral("Kart.Kod"), donem, anahtarlar);
        if (GetParam() == TestBackend::Sqlite) {
            EXPECT_FALSE(tek);
        }
    }
}

// A long report of movements led by their card's code over a left join: the code's NULLs, read
// first, are those of the cards without a code and the movements of no card (naming a deleted
// one). Where no movement is of no card, the NULLs are sought over the cards' index of the code
// alone. With and without such movements and cards, wherever their cards' keys lie among the
// others (the search for them is made in parts of those keys), the rows are exactly the one
// walk's, in its order.
TEST_P(PagedListTest, AReportLedByALeftJoinedColumnReadsTheRowsOfNoJoinedRowFirst) {
    const struct {
        const char* Durum;
        bool Kartsiz; // movements of no card
        bool Kodsuz;  // a card without a code
        const char* Katilim;
        int Silinen; // a card deleted, its movements left (0: none)
    } durumlar[] = {
        {"movements of no card", true, false, "", 0},
        {"every movement of a card", false, false, "", 0},
        {"every movement of a card, a card without a code", false, true, "", 0},
        {"movements of no card, a card without a code", true, true, "", 0},
        // The cards of the lower codes are none to the join.
        {"a join on a code as well", false, false, " AND Kart.Kod >= 'K100'", 0},
        {"the movements of one card among the middle keys of no card", false, false, "", 150},
        {"the movements of the card of the greatest key of no card", false, true, "", 300},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Durum);
        for (const char* tablo : {"Kart", "Hareket"})
            c_->exec(QStringLiteral("DROP TABLE IF EXISTS ") + QString::fromLatin1(tablo));
        // Of no card: card 0 and cards 301 to 310 (deleted).
        kartlarVeHareketler(
            300,
            [&](int i) {
                return d.Kodsuz && i == 150 ? QVariant()
                                            : QVariant(QStringLiteral("K%1").arg(
                                                  i * 37 % 300, 3, 10, QLatin1Char('0')));
            },
            [&](int i) { return d.Kartsiz ? i % 311 : 1 + i % 300; });
        if (d.Silinen > 0)
            c_->exec(QStringLiteral("DELETE FROM Kart WHERE Sirano = %1").arg(d.Silinen));
        const QString secim = QStringLiteral("SELECT Hareket.*, Kart.Kod FROM Hareket LEFT JOIN "
                                             "Kart ON Kart.Sirano = Hareket.Kart") +
                              QString::fromLatin1(d.Katilim);
        const auto hicbiri = [](ormo::db::Query&) {};
        const QVariantList anahtarlar =
            anahtarlari(secim, QStringLiteral("Kart.Kod, Kart.Sirano, Hareket.Sirano"), hicbiri);
        ASSERT_EQ(anahtarlar.size(), 3000);
        const bool tek = tekYuruyusteOkundu(secim, QStringLiteral("Kart.Kod"), hicbiri, anahtarlar);
        if (GetParam() == TestBackend::Sqlite) {
            EXPECT_FALSE(tek);
        }
    }
}

// A whole read in ranges holds back the writers of every table its select reads while its
// readers open their reads: the first table too where the FROM opens with a parenthesis, and no
// sub-select taken for a table.
TEST_P(PagedListTest, AWholeReadInRangesNamesEveryTableItsSelectReads) {
    const struct {
        const char* Secim;
        QStringList Tablolar;
    } cases[] = {
        {"SELECT Kalem.*, Grup.Adi AS Grupadi FROM (Kalem INNER JOIN Grup ON Kalem.Grup = "
         "Grup.Sirano) LEFT JOIN Bolum ON Bolum.Sirano = Grup.Bolum",
         {QStringLiteral("Kalem"), QStringLiteral("Grup"), QStringLiteral("Bolum")}},
        {"SELECT Kalem.*, B.Adi AS Bolumadi FROM Kalem LEFT JOIN Grup ON Kalem.Grup = "
         "Grup.Sirano LEFT JOIN (SELECT Sirano, Adi FROM Bolum) B ON B.Sirano = Grup.Bolum",
         {QStringLiteral("Kalem"), QStringLiteral("Grup"), QStringLiteral("Bolum")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Secim);
        const ormo::db::ListQuery k(*c_, QString::fromLatin1(c.Secim), QStringLiteral("Kalem.Ad"),
                                    QStringLiteral("Sirano"));
        const std::optional<ormo::db::ListQuery::Leading> l = k.leading();
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->tables, c.Tablolar) << l->tables.join(u' ').toStdString();
    }
}

// Documents another user saves and rows another user deletes while a long report is read in
// ranges, ahead of the rows taken so far and behind them: the set holds the rows as they stood
// when it was made, each document with all its lines, and no empty row.
TEST_P(PagedListTest, ADocumentSavedWhileTheRangesAreReadIsInThemWholeOrNotAtAll) {
    const QVariantList once = butun(QStringLiteral("Ad"), QStringLiteral("Sirano"));
    const int n = static_cast<int>(once.size());
    std::unique_ptr<ormo::db::Connection> baska = db_->connect();
    auto k = kaynak(QStringLiteral("Ad"));
    k->setRangesFrom(100);
    QVariantList okunan;
    {
        const ormo::report::DataSet d =
            ormo::report::DataSet::fromList(std::move(k), {QStringLiteral("Tarih")});
        ASSERT_EQ(d.rowCount(), n);
        for (int r = 0; r < n / 4; ++r)
            okunan << d.value(r, QStringLiteral("Sirano"));
        {
            // A document whose lines stand first and last in the order; and the last rows gone.
            ormo::db::Transaction t(*baska);
            int i = 0;
            for (const char* ad : {"AAA", "ZZZ", "ZZZ"})
                baska->exec(QStringLiteral("INSERT INTO Kalem (Sirano, Ad, Grup, Tutar, Tarih) "
                                           "VALUES (:S, :A, 1, 400, 45001)"),
                            {{QStringLiteral("S"), kSatir + ++i},
                             {QStringLiteral("A"), QString::fromLatin1(ad)}});
            baska->exec(QStringLiteral("DELETE FROM Kalem WHERE Sirano = :S"),
                        {{QStringLiteral("S"), once.back()}});
            t.commit();
        }
        for (int r = n / 4; r < d.rowCount(); ++r) {
            ASSERT_TRUE(d.value(r, QStringLiteral("Sirano")).isValid()) << r;
            okunan << d.value(r, QStringLiteral("Sirano"));
        }
    }
    const QVariantList sonra = butun(QStringLiteral("Ad"), QStringLiteral("Sirano"));
    ASSERT_EQ(sonra.size(), once.size() + 2);
    EXPECT_TRUE(okunan == once || okunan == sonra)
        << okunan.size() << " rows read of " << once.size() << " before and " << sonra.size()
        << " after";
}

// A long report read in ranges gives its rows before they are counted: an export takes them to
// the end asking only whether there is a next, and the count, asked before any row, part way or
// only at the end, is of the moment the rows were read in, though another user saved a document
// of two lines (first and last in the order) and deleted a row after the set was made.
TEST_P(PagedListTest, ALongReportsRowsComeBeforeTheirCountWhichIsOfTheirMoment) {
    std::unique_ptr<ormo::db::Connection> baska = db_->connect();
    const struct {
        const char* name;
        int countAt; // the row before which the count is asked; -1: only after the last
    } cases[] = {{"before any row", 0}, {"part way", kSatir / 3}, {"after the last", -1}};
    int eklenen = kSatir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariantList once = butun(QStringLiteral("Ad"), QStringLiteral("Sirano"));
        const int n = static_cast<int>(once.size());
        auto k = kaynak(QStringLiteral("Ad"));
        k->setRangesFrom(100);
        const ormo::report::DataSet d =
            ormo::report::DataSet::fromList(std::move(k), {QStringLiteral("Tarih")});
        {
            ormo::db::Transaction t(*baska);
            for (const char* ad : {"AAA", "ZZZ"})
                baska->exec(QStringLiteral("INSERT INTO Kalem (Sirano, Ad, Grup, Tutar, Tarih) "
                                           "VALUES (:S, :A, 1, 400, 45001)"),
                            {{QStringLiteral("S"), ++eklenen},
                             {QStringLiteral("A"), QString::fromLatin1(ad)}});
            baska->exec(QStringLiteral("DELETE FROM Kalem WHERE Sirano = :S"),
                        {{QStringLiteral("S"), once.back()}});
            t.commit();
        }
        QVariantList okunan;
        int sayilan = -1;
        for (int r = 0; d.hasRow(r); ++r) {
            if (r == c.countAt)
                sayilan = d.rowCount();
            okunan << d.value(r, QStringLiteral("Sirano"));
        }
        if (c.countAt < 0)
            sayilan = d.rowCount();
        EXPECT_EQ(sayilan, n);
        EXPECT_EQ(okunan, once);
        EXPECT_FALSE(d.hasRow(n));
    }
}

// A report over a copy of a list (as a window prints or exports its grid) is read in ranges
// without counting the rows first where the list it was copied from knows it holds more than
// that; a copy of a list that knows nothing, or knows it holds fewer, counts first, and a short
// one is read in one walk.
TEST_P(PagedListTest, AReportCopiedFromAListKnownLongIsReadInRangesWithoutCountingFirst) {
    ormo::db::TableDef kalem;
    kalem.name = QStringLiteral("Kalem");
    ormo::db::createIndex(*c_, kalem,
                          {QStringLiteral("Ad"), {QStringLiteral("Ad"), QStringLiteral("Sirano")}});
    const QVariantList anahtarlar = butun(QStringLiteral("Ad"), QStringLiteral("Sirano"));
    const int n = static_cast<int>(anahtarlar.size());
    const QString sutunlar = kSecim.left(kSecim.indexOf(QLatin1StringView(" FROM ")));
    const struct {
        const char* name;
        bool counted;   // the list copied from counted its rows
        int rangesFrom; // the copy reads in ranges over this many rows
        bool counts;    // the copy counts its rows before it reads
        bool oneWalk;   // the copy walks the select on the list's own connection
    } cases[] = {{"known long", true, 100, false, false},
                 {"not known", false, 100, true, false},
                 {"known short", true, n, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ormo::db::ListQuery::Copier kopyala;
        {
            const auto k = kaynak(QStringLiteral("Ad"));
            if (c.counted) {
                ASSERT_EQ(k->count(), n);
            }
            kopyala = k->copier();
        }
        auto kopya = kopyala(*c_);
        kopya->setRangesFrom(c.rangesFrom);
        QStringList okunan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
        const ormo::report::DataSet d = ormo::report::DataSet::fromList(std::move(kopya));
        c_->setStatementWatch({});
        const auto okundu = [&](const QString& bas, const QString& icinde) {
            return std::any_of(okunan.begin(), okunan.end(), [&](const QString& sql) {
                return sql.startsWith(bas) && sql.contains(icinde);
            });
        };
        EXPECT_EQ(okundu(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS Gmbir"),
                         QStringLiteral("Kalem.Tutar >= :Alt")),
                  c.counts)
            << okunan.join(u'\n').toStdString();
        EXPECT_EQ(okundu(sutunlar, QStringLiteral("ORDER BY")), c.oneWalk);
        QVariantList satirlar;
        for (int r = 0; d.hasRow(r); ++r)
            satirlar << d.value(r, QStringLiteral("Sirano"));
        EXPECT_EQ(satirlar, anahtarlar);
    }
}

// A list read as one range (a select joined to sums grouped over other tables, which a range or
// a slice would group again whole) is read by one reader of its own however few its rows, with
// no boundaries cut; read again from its first row after its end, from a row far behind and on
// to one far ahead, it is read so again, never by slices nor by a walk on the caller's side.
TEST_P(PagedListTest, AListReadAsOneRangeIsReadWholeAgainRatherThanBySlices) {
    const QVariantList anahtarlar = butun(QStringLiteral("Ad"), QStringLiteral("Sirano"));
    const int n = static_cast<int>(anahtarlar.size());
    ASSERT_GT(n, 3000);
    const QString sutunlar = kSecim.left(kSecim.indexOf(QLatin1StringView(" FROM ")));
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    auto k = kaynak(QStringLiteral("Ad"));
    k->setReadAsOneRange(true);
    const ormo::report::DataSet d = ormo::report::DataSet::fromList(std::move(k));
    const auto satir = [&](int r) { return d.value(r, QStringLiteral("Sirano")); };
    QVariantList satirlar;
    for (int r = 0; d.hasRow(r); ++r)
        satirlar << satir(r);
    EXPECT_EQ(satirlar, anahtarlar);
    EXPECT_EQ(d.rowCount(), n);
    // From the first row again, from the last rows back to the first ones, and far ahead.
    for (const int r : {0, n - 1, 100, n - 2, 1})
        EXPECT_EQ(satir(r), anahtarlar[r]) << r;
    c_->setStatementWatch({});
    for (const QString& sql : okunan)
        EXPECT_FALSE(sql.startsWith(sutunlar) || sql.contains(QLatin1StringView(" OFFSET ")))
            << sql.toStdString();
}

// A writer in the middle of a save to a table the report reads: the report does not wait for
// it, nor stop it, and reads its rows in one walk, without the rows not saved yet.
TEST_P(PagedListTest, AReportReadWhileAWriterIsMidSaveIsReadInOneWalk) {
    const QVariantList once = butun(QStringLiteral("Ad"), QStringLiteral("Sirano"));
    std::unique_ptr<ormo::db::Connection> baska = db_->connect();
    ormo::db::Transaction t(*baska);
    baska->exec(QStringLiteral("INSERT INTO Kalem (Sirano, Ad, Grup, Tutar, Tarih) "
                               "VALUES (:S, 'AAA', 1, 400, 45001)"),
                {{QStringLiteral("S"), kSatir + 1}});
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    auto k = kaynak(QStringLiteral("Ad"));
    k->setRangesFrom(100);
    const ormo::report::DataSet d =
        ormo::report::DataSet::fromList(std::move(k), {QStringLiteral("Tarih")});
    c_->setStatementWatch({});
    EXPECT_TRUE(std::any_of(okunan.begin(), okunan.end(), [](const QString& sql) {
        return sql.startsWith(QLatin1StringView("SELECT Kalem.*")) &&
               sql.contains(QLatin1StringView("ORDER BY"));
    })) << okunan.join(u'\n').toStdString();
    QVariantList okunanlar;
    for (int r = 0; r < d.rowCount(); ++r)
        okunanlar << d.value(r, QStringLiteral("Sirano"));
    EXPECT_EQ(okunanlar, once);
    t.commit();
}

// A list of more rows than are counted at once shows its first screen at once, in a view that
// answers keys, while its count and its groups' directory run on a connection of their own; the
// rows grow to the whole list when the count arrives, and Ctrl+End typed before it stands on no
// row (the last one shown is no end) and on the true end then, unless the user stood on a row
// meanwhile. The window's connection never counts the whole list nor reads the directory.
TEST_P(PagedListTest, CountsAManyRowedListOffTheWindowsThread) {
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    int kacinci = 0;
    for (const char* s : kSiralar) {
        const QString sira = QString::fromLatin1(s);
        SCOPED_TRACE(s);
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
        const int n = static_cast<int>(anahtarlar.size());
        const bool yukari = kacinci++ % 2 == 1; // a key after Ctrl+End, before the count
        int beklenen = n - 1;
        okunan.clear();
        ormo::ui::GridView g;
        ASSERT_TRUE(gosterildi(g));
        const ModelChecks checks(&g.gridModel());
        QSignalSpy sayildi(&g.gridModel(), &ormo::ui::GridModel::countArrived);
        auto k = kaynak(sira);
        k->setCountedAtOnce(50);
        g.open(std::move(k), QStringLiteral("Sirano"), QVariant(), 0);
        const bool grup = gruplu(sira);
        ASSERT_TRUE(g.gridModel().countPending());
        if (grup) {
            EXPECT_EQ(g.gridModel().rowCount(), 0); // its slices are read from the directory
        } else {
            ASSERT_EQ(g.gridModel().rowCount(), 51);
            g.viewport()->repaint();
            for (int r = 0; r < 51; ++r)
                ASSERT_EQ(g.gridModel().value(r, QStringLiteral("Sirano")).toInt(),
                          anahtarlar[r].toInt())
                    << r;
            g.setFocus();
            QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
            EXPECT_EQ(g.currentRow(), -1);
            if (yukari) {
                // Down stands on the first row, and the user stays there.
                QTest::keyClick(&g, Qt::Key_Down);
                beklenen = g.currentRow();
                EXPECT_GE(beklenen, 0);
                EXPECT_LT(beklenen, 51);
            }
            EXPECT_TRUE(g.gridModel().countPending());
        }
        ASSERT_TRUE(sayildi.wait(10000));
        EXPECT_FALSE(g.gridModel().countPending());
        ASSERT_EQ(g.gridModel().rowCount(), n);
        if (!grup) {
            EXPECT_EQ(g.currentRow(), beklenen);
        }
        sondaVeSirasinda(g, anahtarlar);
        for (const QString& sql : okunan) {
            EXPECT_FALSE(sql.contains(QStringLiteral("GROUP BY"), Qt::CaseInsensitive))
                << sql.toStdString();
            EXPECT_FALSE(sql.contains(QStringLiteral("COUNT(")) &&
                         !sql.contains(QStringLiteral("LIMIT")))
                << sql.toStdString();
        }
    }
    c_->setStatementWatch({});
}

// A list opened on a row past those counted at once (its last, or the row a list read again
// stood on) stands on no row while its count comes, and on the row it was opened on once the
// count arrives; a user who moved to a row meanwhile stays there. None of the rows before it is
// read for it.
TEST_P(PagedListTest, AListOpenedPastTheRowsCountedAtOnceStandsThereWhenTheCountArrives) {
    constexpr int kSonu = std::numeric_limits<int>::max();
    for (const char* s : {"Ad", "Tutar DESC", "Kalem.Tarih, Ad"}) {
        const QString sira = QString::fromLatin1(s);
        ASSERT_FALSE(gruplu(sira));
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
        const int n = static_cast<int>(anahtarlar.size());
        ASSERT_GT(n, 400);
        struct Durum {
            int acilis;   // the row the list is opened on
            bool asagi;   // a key down before the count arrives
            int beklenen; // -1: where the key went
        };
        for (const Durum& d : {Durum{kSonu, false, n - 1}, Durum{n - 7, false, n - 7},
                               Durum{kSonu, true, -1}, Durum{240, false, 240}}) {
            SCOPED_TRACE(std::string(s) + " " + std::to_string(d.acilis) +
                         (d.asagi ? " down" : ""));
            ormo::ui::GridView g;
            ASSERT_TRUE(gosterildi(g));
            QSignalSpy sayildi(&g.gridModel(), &ormo::ui::GridModel::countArrived);
            auto k = kaynak(sira);
            k->setCountedAtOnce(250);
            g.open(std::move(k), QStringLiteral("Sirano"), QVariant(), d.acilis);
            ASSERT_TRUE(g.gridModel().countPending());
            ASSERT_EQ(g.gridModel().rowCount(), 251);
            g.viewport()->repaint();
            EXPECT_EQ(g.currentRow(), d.acilis <= 250 ? d.acilis : -1);
            // Past them only the first screen's slice is read before the count, not the last rows
            // counted at once.
            if (d.acilis > 250) {
                EXPECT_EQ(g.gridModel().rowsRead(), 100);
            }
            int beklenen = d.beklenen;
            if (d.asagi) {
                g.setFocus();
                QTest::keyClick(&g, Qt::Key_Down);
                beklenen = g.currentRow();
                ASSERT_GE(beklenen, 0);
            }
            ASSERT_TRUE(sayildi.wait(10000));
            ASSERT_EQ(g.gridModel().rowCount(), n);
            EXPECT_EQ(g.currentRow(), beklenen);
            EXPECT_EQ(g.gridModel().value(g.currentRow(), QStringLiteral("Sirano")).toInt(),
                      anahtarlar[beklenen].toInt());
        }
    }
}

// A list opened on its last row off the window's thread (a title's click in a window that then
// stands on its last row) while its rows are still being counted reads only its first screen's
// rows: the last of the rows counted at once are no end of the list, and of an order read group by
// group reaching them walks that much of its directory. The list stands on its last row once the
// count arrives, not on the last of those counted at once.
TEST_P(PagedListTest, AListOpenedOnItsLastRowBeforeItsCountStandsThereWhenTheCountArrives) {
    // Every movement of a card: the directory of the order by code is read in parts.
    kartlarVeHareketler(
        300, [](int i) { return QStringLiteral("K%1").arg(i * 37 % 300, 3, 10, QLatin1Char('0')); },
        [](int sirano) { return 1 + sirano * 13 % 250; });
    const QString kartli = QStringLiteral("SELECT Hareket.Sirano, Kart.Kod FROM Hareket LEFT JOIN "
                                          "Kart ON Hareket.Kart = Kart.Sirano");
    const ormo::db::ListQuery::Binder hicbiri = [](ormo::db::Query&) {};
    const struct {
        const QString& secim;
        ormo::db::ListQuery::Binder bagla;
        const char* sira;
        const char* tam; // as read whole
    } cases[] = {{kSecim, bagla, "Ad", "Ad, Kalem.Sirano"},
                 {kSecim, bagla, "Kalem.Tarih, Ad", "Kalem.Tarih, Ad, Kalem.Sirano"},
                 {kartli, hicbiri, "Kart.Kod", "Kart.Kod, Kart.Sirano, Hareket.Sirano"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sira);
        const QVariantList hepsi = anahtarlari(c.secim, QLatin1String(c.tam), c.bagla);
        const int n = static_cast<int>(hepsi.size());
        ASSERT_GT(n, 1000);
        auto k = std::make_unique<ormo::db::ListQuery>(*c_, c.secim, QLatin1String(c.sira),
                                                       QStringLiteral("Sirano"), c.bagla);
        k->setCountedAtOnce(250);
        ASSERT_TRUE(k->slicesBeforeCount());
        ormo::ui::GridModel::Opening acilis = ormo::ui::GridModel::readOpening(
            *k, QString(), QVariant(), std::numeric_limits<int>::max());
        EXPECT_EQ(acilis.row, -1);
        ASSERT_EQ(acilis.slices.size(), 1u);
        EXPECT_EQ(acilis.slices.front().first, 0);
        ormo::ui::GridView g;
        ASSERT_TRUE(gosterildi(g));
        QSignalSpy sayildi(&g.gridModel(), &ormo::ui::GridModel::countArrived);
        g.open(std::move(k), std::move(acilis), QString(), QVariant(),
               std::numeric_limits<int>::max());
        ASSERT_TRUE(g.gridModel().countPending());
        EXPECT_EQ(g.currentRow(), -1);
        ASSERT_TRUE(sayildi.wait(10000));
        ASSERT_EQ(g.gridModel().rowCount(), n);
        EXPECT_EQ(g.currentRow(), n - 1);
        EXPECT_EQ(g.gridModel().value(g.currentRow(), QStringLiteral("Sirano")), hepsi.last());
    }
}

// A grouped order shows its rows when their count arrives: the row the list stood on is sought
// then, over the directory the count read off the window's thread, never by a directory read of
// the window's own, and the list stands on it.
TEST_P(PagedListTest, AGroupedOrderStandsOnItsRowWhenTheRowsArrive) {
    const QStringList siralar = grupluSiralar();
    ASSERT_FALSE(siralar.isEmpty());
    for (const QString& sira : siralar) {
        SCOPED_TRACE(sira.toStdString());
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
        const int n = static_cast<int>(anahtarlar.size());
        QStringList okunan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
        ormo::ui::GridView g;
        ASSERT_TRUE(gosterildi(g));
        QSignalSpy sayildi(&g.gridModel(), &ormo::ui::GridModel::countArrived);
        auto k = kaynak(sira);
        k->setCountedAtOnce(50);
        g.open(std::move(k), QStringLiteral("Sirano"), anahtarlar[n / 2], 0);
        ASSERT_TRUE(g.gridModel().countPending());
        ASSERT_TRUE(sayildi.wait(10000));
        c_->setStatementWatch({});
        EXPECT_EQ(g.currentRow(), n / 2);
        EXPECT_EQ(g.gridModel().value(g.currentRow(), QStringLiteral("Sirano")), anahtarlar[n / 2]);
        for (const QString& sql : okunan)
            EXPECT_FALSE(sql.contains(QStringLiteral("GROUP BY"), Qt::CaseInsensitive))
                << sql.toStdString();
    }
}

// Read off the window's thread (a title's click), an order that shows no row before its
// directory comes with it: counted there, and its row placed there, so that the window, taking the
// rows over, counts nothing and reads no directory, and stands on the row at once.
TEST_P(PagedListTest, AGroupedOrderReadOffTheWindowsThreadComesCountedAndPlaced) {
    const QStringList siralar = grupluSiralar();
    ASSERT_FALSE(siralar.isEmpty());
    for (const QString& sira : siralar) {
        SCOPED_TRACE(sira.toStdString());
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
        const int n = static_cast<int>(anahtarlar.size());
        auto k = kaynak(sira);
        k->setCountedAtOnce(50);
        ASSERT_FALSE(k->slicesBeforeCount());
        ormo::ui::GridModel::Opening acilis =
            ormo::ui::GridModel::readOpening(*k, QStringLiteral("Sirano"), anahtarlar[n / 2], 0);
        EXPECT_EQ(acilis.counted, n);
        EXPECT_EQ(acilis.row, n / 2);
        QStringList okunan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
        ormo::ui::GridView g;
        ASSERT_TRUE(gosterildi(g));
        g.open(std::move(k), std::move(acilis), QStringLiteral("Sirano"), anahtarlar[n / 2], 0);
        g.viewport()->repaint();
        c_->setStatementWatch({});
        EXPECT_FALSE(g.gridModel().countPending());
        EXPECT_EQ(g.gridModel().rowCount(), n);
        EXPECT_EQ(g.currentRow(), n / 2);
        EXPECT_EQ(g.gridModel().value(g.currentRow(), QStringLiteral("Sirano")), anahtarlar[n / 2]);
        for (const QString& sql : okunan) {
            EXPECT_FALSE(sql.contains(QStringLiteral("GROUP BY"), Qt::CaseInsensitive))
                << sql.toStdString();
            EXPECT_FALSE(sql.contains(QStringLiteral("COUNT("), Qt::CaseInsensitive))
                << sql.toStdString();
        }
    }
}

// A row asked for before a grouped order's first rows arrive (the last one, as a window that
// goes to its end after a title's click asks) is the one stood on once they come, not the row
// sought at the opening.
TEST_P(PagedListTest, AGroupedOrderStandsOnTheRowAskedForBeforeItsRowsArrive) {
    const QString sira = QStringLiteral("Grupadi");
    ASSERT_TRUE(gruplu(sira));
    const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
    const int n = static_cast<int>(anahtarlar.size());
    const struct {
        int istenen;
        int beklenen;
    } durumlar[] = {{std::numeric_limits<int>::max(), n - 1}, {n / 3, n / 3}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.istenen);
        ormo::ui::GridView g;
        ASSERT_TRUE(gosterildi(g));
        QSignalSpy sayildi(&g.gridModel(), &ormo::ui::GridModel::countArrived);
        auto k = kaynak(sira);
        k->setCountedAtOnce(50);
        g.open(std::move(k), {}, {}, 0);
        ASSERT_TRUE(g.gridModel().countPending());
        ASSERT_EQ(g.gridModel().rowCount(), 0);
        g.standOnRow(d.istenen);
        ASSERT_TRUE(sayildi.wait(10000));
        EXPECT_EQ(g.gridModel().rowCount(), n);
        EXPECT_EQ(g.currentRow(), d.beklenen);
        EXPECT_EQ(g.gridModel().value(g.currentRow(), QStringLiteral("Sirano")),
                  anahtarlar[d.beklenen]);
    }
}

// A list of many rows opened in another order with the count of the same rows kept (a title's
// click) shows every row at once, the last one read from the end: nothing is counted again, on
// the window's connection or off it. An order read group by group still needs its groups'
// directory, which is read off the window's thread unless it was kept with the count.
TEST_P(PagedListTest, ACountKeptFromTheSameRowsIsNotCountedAgain) {
    // The list's own count (as placing the current row far into a new order takes it, off the
    // window's thread) is its count too: read again on the window's thread it held the window
    // 0.15-0.35 s a title over a million cards on a server.
    const struct {
        const char* sayilan; // the order the earlier list counted in; none: the list counted
        const char* sira;
        bool bekler; // its rows come only with the directory read off the window's thread
    } durumlar[] = {{"Ad", "Tutar DESC", false},    {"Kalem.Grup", "Kalem.Tarih, Ad", false},
                    {"Ad", "Grupadi", true},        {"Grupadi", "Grupadi", false},
                    {nullptr, "Tutar DESC", false}, {nullptr, "Kalem.Tarih, Ad", false}};
    for (const auto& d : durumlar) {
        const QString sira = QString::fromLatin1(d.sira);
        SCOPED_TRACE(std::string(d.sayilan ? d.sayilan : "itself") + " -> " + d.sira);
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
        const int n = static_cast<int>(anahtarlar.size());
        auto k = kaynak(sira);
        k->setCountedAtOnce(50);
        if (d.sayilan) {
            auto sayan = kaynak(QString::fromLatin1(d.sayilan));
            sayan->countWhole();
            ASSERT_EQ(sayan->knownCount(), n);
            k->keepCounts(*sayan);
        } else {
            ASSERT_EQ(k->count(), n);
        }
        ormo::ui::GridView g;
        ASSERT_TRUE(gosterildi(g));
        QSignalSpy sayildi(&g.gridModel(), &ormo::ui::GridModel::countArrived);
        QStringList okunan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
        g.open(std::move(k), QStringLiteral("Sirano"), QVariant(), 0);
        EXPECT_EQ(g.gridModel().countPending(), d.bekler);
        if (d.bekler)
            ASSERT_TRUE(sayildi.wait(10000));
        else
            EXPECT_FALSE(sayildi.wait(300)); // no count comes: none was started
        EXPECT_FALSE(g.gridModel().countPending());
        ASSERT_EQ(g.gridModel().rowCount(), n);
        sondaVeSirasinda(g, anahtarlar);
        c_->setStatementWatch({});
        for (const QString& sql : okunan)
            EXPECT_FALSE(sql.contains(QStringLiteral("COUNT(")) &&
                         !sql.contains(QStringLiteral("LIMIT")))
                << sql.toStdString();
    }
}

// A plain table view over a grouped order (a report's grid) has no row to stand on before the
// count: when the rows arrive it stands on the first, so Ctrl+End reaches the last row, where
// the rows without a joined row and the last page read give as many rows as the count.
TEST_P(PagedListTest, APlainViewStandsOnTheArrivingRowsAndCtrlEndReachesTheLast) {
    for (const char* s : {"Grupadi", "Bolumadi"}) {
        const QString sira = QString::fromLatin1(s);
        ASSERT_TRUE(gruplu(sira));
        SCOPED_TRACE(s);
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Sirano"));
        const int n = static_cast<int>(anahtarlar.size());
        QTableView v;
        ormo::ui::GridModel m;
        ormo::ui::GridColumn sirano;
        sirano.field = QStringLiteral("Sirano");
        m.setColumns({sirano});
        v.setModel(&m);
        ormo::ui::standOnArrivingRows(v, m);
        v.resize(300, 400);
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        v.setFocus();
        QSignalSpy sayildi(&m, &ormo::ui::GridModel::countArrived);
        auto k = kaynak(sira);
        k->setCountedAtOnce(50);
        m.open(std::move(k));
        ASSERT_TRUE(m.countPending());
        EXPECT_EQ(m.rowCount(), 0);
        ASSERT_TRUE(sayildi.wait(10000));
        ASSERT_EQ(m.rowCount(), n);
        EXPECT_EQ(v.currentIndex().row(), 0);
        QTest::keyClick(&v, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(v.currentIndex().row(), n - 1);
        EXPECT_EQ(m.value(n - 1, QStringLiteral("Sirano")).toInt(), anahtarlar[n - 1].toInt());
        // The last page and the first (the rows without a joined row) as the whole read has them.
        for (const int ilk : {n - 100, 0}) {
            const ormo::db::ListQuery::Rows r = m.source()->readRows(ilk, 100, n);
            const qsizetype alan = r.fields.indexOf(QStringLiteral("Sirano"));
            ASSERT_GE(alan, 0);
            QVariantList okunan;
            for (const QVariantList& row : r.rows)
                okunan << row[alan];
            EXPECT_EQ(okunan, anahtarlar.mid(ilk, 100)) << ilk;
        }
    }
}

// A report's grid names its fields from one row of its list: nothing is counted nor grouped for
// it, and the list's count stays to be taken off the window's thread. A grouped order counts
// its rows as it reads the directory of its groups, the rows without a group among them.
TEST_P(PagedListTest, NamesItsFieldsWithoutCountingAndCountsAGroupedOrderInItsDirectory) {
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    for (const char* s : kSiralar) {
        const QString sira = QString::fromLatin1(s);
        SCOPED_TRACE(s);
        const int n = static_cast<int>(butun(sira, QStringLiteral("Sirano")).size());
        okunan.clear();
        auto k = kaynak(sira);
        {
            ormo::db::Query satir(*c_);
            k->openAnyRow(satir);
            ASSERT_FALSE(satir.eof());
            QStringList alanlar;
            for (int i = 0; i < satir.fieldCount(); ++i)
                alanlar << satir.fieldName(i);
            EXPECT_TRUE(alanlar.contains(QStringLiteral("Grupadi"), Qt::CaseInsensitive));
        }
        EXPECT_FALSE(k->countKnown());
        // Nor ordered: the first row of an order the engine serves by sorting waits on a sort.
        for (const QString& sql : okunan)
            EXPECT_FALSE(sql.contains(QStringLiteral("COUNT(")) ||
                         sql.contains(QStringLiteral("GROUP BY")) ||
                         sql.contains(QStringLiteral("ORDER BY")))
                << sql.toStdString();
        okunan.clear();
        k->countWhole();
        ASSERT_TRUE(k->countKnown());
        EXPECT_EQ(k->knownCount(), n);
        if (gruplu(sira)) {
            ASSERT_EQ(okunan.filter(QStringLiteral("GROUP BY")).size(), 1);
            EXPECT_EQ(okunan.filter(QStringLiteral("COUNT(")).size(), 1) << "the grouped read's";
        }
    }
    // A lookup of a looked-up table is left out of the count with it.
    ormo::db::ListQuery ust(*c_,
                            QStringLiteral("SELECT Kalem.*, Grup.Adi, Ust.Adi AS Ustadi FROM Kalem "
                                           "LEFT JOIN Grup ON Kalem.Grup = Grup.Sirano LEFT JOIN "
                                           "Grup Ust ON Ust.Sirano = Grup.Sirano WHERE "
                                           "Kalem.Tutar >= :Alt OR Kalem.Grup = 0"),
                            QStringLiteral("Ad"), QStringLiteral("Sirano"), bagla);
    const int hepsi =
        static_cast<int>(butun(QStringLiteral("Ad"), QStringLiteral("Sirano")).size());
    okunan.clear();
    EXPECT_EQ(ust.count(), hepsi);
    ASSERT_EQ(okunan.size(), 1);
    EXPECT_FALSE(okunan[0].contains(QStringLiteral("JOIN"))) << okunan[0].toStdString();
    c_->setStatementWatch({});
}

// A lookup on two columns (a document's state among the states of its kind) is left out of the
// counts and places where those columns hold a unique key of the looked-up table, as a lookup on
// one column is: the count then reads the first table's index alone. Where they hold no unique
// key, or its ON says more, it stays, and every figure is the same.
TEST_P(PagedListTest, LeavesALookupOnAKeyOfTwoColumnsOutOfItsCounts) {
    ormo::db::TableDef belge;
    belge.name = QStringLiteral("Belge");
    belge.integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Tur"))
        .integer(QStringLiteral("Durum"))
        .text(QStringLiteral("Ad"), 20)
        .index(QStringLiteral("AdSira"), {QStringLiteral("Ad"), QStringLiteral("Sirano")});
    ormo::db::createTable(*c_, belge);
    const auto durumlar = [](const QString& ad, bool tek) {
        ormo::db::TableDef t;
        t.name = ad;
        t.integer(QStringLiteral("Tur"))
            .integer(QStringLiteral("Durum"))
            .text(QStringLiteral("Adi"), 20)
            .index(QStringLiteral("TurDurum"), {QStringLiteral("Tur"), QStringLiteral("Durum")},
                   tek);
        return t;
    };
    ormo::db::createTable(*c_, durumlar(QStringLiteral("Tekdurum"), true));
    ormo::db::createTable(*c_, durumlar(QStringLiteral("Cokdurum"), false));
    constexpr int kBelge = 300;
    {
        ormo::db::Transaction t(*c_);
        for (int i = 1; i <= kBelge; ++i)
            c_->exec(QStringLiteral("INSERT INTO Belge (Sirano, Tur, Durum, Ad) VALUES "
                                    "(:S, :T, :D, :A)"),
                     {{QStringLiteral("S"), i},
                      {QStringLiteral("T"), i % 3},
                      {QStringLiteral("D"), i % 4},
                      {QStringLiteral("A"), QStringLiteral("Belge %1").arg(i % 50, 2)}});
        for (const char* tablo : {"Tekdurum", "Cokdurum"})
            for (int tur = 0; tur < 3; ++tur)
                for (int durum = 0; durum < 4; ++durum)
                    c_->exec(QStringLiteral("INSERT INTO %1 (Tur, Durum, Adi) VALUES (:T, :D, :A)")
                                 .arg(QLatin1StringView(tablo)),
                             {{QStringLiteral("T"), tur},
                              {QStringLiteral("D"), durum},
                              {QStringLiteral("A"), QStringLiteral("Durum %1").arg(durum)}});
        t.commit();
    }
    const struct {
        const char* on; // the FROM after "FROM Belge"
        bool leftOut;
    } durumlu[] = {
        {"LEFT JOIN Tekdurum D ON Belge.Durum = D.Durum AND D.Tur = Belge.Tur", true},
        {"LEFT JOIN Tekdurum D ON Belge.Tur = D.Tur AND Belge.Durum = D.Durum LEFT JOIN Grup ON "
         "Grup.Sirano = Belge.Tur",
         true},
        {"LEFT JOIN Cokdurum D ON Belge.Durum = D.Durum AND Belge.Tur = D.Tur", false},
        {"LEFT JOIN Tekdurum D ON Belge.Durum = D.Durum AND Belge.Tur = D.Tur AND D.Adi <> ''",
         false},
    };
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
        if (sql.contains(QStringLiteral("COUNT(")))
            okunan << sql;
    });
    for (const auto& d : durumlu) {
        SCOPED_TRACE(d.on);
        const QString secim = QStringLiteral("SELECT Belge.*, D.Adi AS Durumadi FROM Belge ") +
                              QString::fromLatin1(d.on);
        ormo::db::Query hepsi(*c_, secim + QStringLiteral(" ORDER BY Belge.Ad, Belge.Sirano"));
        QVariantList anahtarlar;
        for (hepsi.open(); !hepsi.eof(); hepsi.next())
            anahtarlar << hepsi.value(QStringLiteral("Sirano"));
        ASSERT_EQ(anahtarlar.size(), kBelge);
        ormo::db::ListQuery k(*c_, secim, QStringLiteral("Ad"), QStringLiteral("Sirano"));
        k.setCountedReach(10);
        okunan.clear();
        EXPECT_EQ(k.count(), kBelge);
        // A row far from both ends: estimated, then counted.
        const QVariant orta = anahtarlar[kBelge / 2];
        k.placeOf(QStringLiteral("Sirano"), orta);
        k.countPlace();
        ASSERT_TRUE(k.placeCounted());
        EXPECT_EQ(k.lastPlace(), kBelge / 2);
        ASSERT_FALSE(okunan.isEmpty());
        static const QRegularExpression durumla(QStringLiteral("JOIN [A-Za-z]+durum D"));
        for (const QString& sql : okunan)
            EXPECT_EQ(sql.contains(durumla), !d.leftOut) << sql.toStdString();
    }
    c_->setStatementWatch({});
}

// Under Qt's model tester, every change the model signals agrees with what it then answers: read
// whole and edited in place, and read on demand through a found row's estimated place, its count
// and the rows moved there.
TEST_P(PagedListTest, KeepsToTheModelRulesReadWholeOrOnDemand) {
    ormo::ui::GridColumn ad, tutar;
    ad.field = QStringLiteral("Ad");
    tutar.field = QStringLiteral("Tutar");
    {
        ormo::ui::GridModel m;
        m.setColumns({ad, tutar});
        const ModelChecks checks(&m);
        ormo::db::Query q(*c_, kSecim + QStringLiteral(" ORDER BY Kalem.Sirano"));
        bagla(q);
        q.open();
        m.load(q);
        ASSERT_GT(m.rowCount(), 1000);
        const int n = m.rowCount();
        m.setEditable(true);
        EXPECT_TRUE(m.setData(m.index(3, 1), 9.5));
        m.setValue(4, QStringLiteral("Ad"), QStringLiteral("YENİ"));
        EXPECT_EQ(m.appendRow(), n);
        m.removeRowAt(0);
        m.markPosted(5);
        EXPECT_EQ(m.rowCount(), n);
        m.clear();
        EXPECT_EQ(m.rowCount(), 0);
    }
    const QVariantList anahtarlar = butun(QStringLiteral("Tutar DESC"), QStringLiteral("Sirano"));
    const int bul = static_cast<int>(anahtarlar.size()) / 2 + 137;
    ormo::ui::GridModel m;
    m.setColumns({ad, tutar});
    const ModelChecks checks(&m);
    auto k = kaynak(QStringLiteral("Tutar DESC"));
    k->setCountedReach(300);
    m.open(std::move(k));
    ASSERT_EQ(m.rowCount(), anahtarlar.size());
    const int yer = m.findRow(QStringLiteral("Sirano"), anahtarlar[bul]);
    ASSERT_FALSE(m.source()->placeCounted());
    EXPECT_EQ(m.value(yer, QStringLiteral("Sirano")).toInt(), anahtarlar[bul].toInt());
    // A far row counts the place and moves the rows read around it.
    EXPECT_EQ(m.value(0, QStringLiteral("Sirano")).toInt(), anahtarlar[0].toInt());
    QCoreApplication::processEvents();
    EXPECT_TRUE(m.source()->placeCounted());
    EXPECT_EQ(m.source()->lastPlace(), bul);
    m.clear();
}

// A table of documents: their keys, dates and numbers, each order closed by the key.
ormo::db::TableDef belgeBasligi(const QString& ad) {
    ormo::db::TableDef t;
    t.name = ad;
    t.integer(QStringLiteral("Sirano"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Belgeno"), 10)
        .index(QStringLiteral("TarihSirano"), {QStringLiteral("Tarih"), QStringLiteral("Sirano")})
        .index(QStringLiteral("BelgenoSirano"),
               {QStringLiteral("Belgeno"), QStringLiteral("Sirano")});
    return t;
}

// The lines of Belge's documents, each naming its document.
ormo::db::TableDef belgeSatirlari() {
    ormo::db::TableDef t;
    t.name = QStringLiteral("Belgesatir");
    t.integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Belge"))
        .index(QStringLiteral("BelgeSirano"), {QStringLiteral("Belge"), QStringLiteral("Sirano")});
    return t;
}

// Documents 1..n into Belge, their dates scattered against the keys, numbers against both.
void belgeleriYaz(ormo::db::Connection& c, int n) {
    ormo::db::Query b(
        c, QStringLiteral("INSERT INTO Belge (Sirano, Tarih, Belgeno) VALUES (:S, :T, :B)"));
    for (int i = 1; i <= n; ++i)
        b.bind(QStringLiteral("S"), i)
            .bind(QStringLiteral("T"), 45000 + i * 37 % 100)
            .bind(QStringLiteral("B"), QString::number(i * 7919 % 1000))
            .execSql();
}

// 600 documents of Belge, keyed uniquely, and 1,500 lines against their keys, some documents
// without any.
void belgelerVeSatirlari(ormo::db::Connection& c) {
    ormo::db::TableDef belge = belgeBasligi(QStringLiteral("Belge"));
    belge.index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true);
    ormo::db::createTable(c, belge);
    ormo::db::createTable(c, belgeSatirlari());
    ormo::db::Transaction t(c);
    belgeleriYaz(c, 600);
    ormo::db::Query s(c, QStringLiteral("INSERT INTO Belgesatir (Sirano, Belge) VALUES (:S, :B)"));
    for (int i = 1; i <= 1500; ++i)
        s.bind(QStringLiteral("S"), i).bind(QStringLiteral("B"), 1 + i * 7 % 550).execSql();
    t.commit();
}

// A long report of lines led by their documents' date over the last part of the documents'
// dates: the ranges are cut over every document's date, and MariaDB finds the middle one (before
// the period) empty, its plan reading no table but a sub-select's of the columns. The plan of a
// range that holds rows of the list is judged, and the report is read in ranges on both engines,
// its rows the one walk's.
TEST_P(PagedListTest, AReportOverTheLastPartOfItsDocumentsDatesIsReadInRanges) {
    belgelerVeSatirlari(*c_);
    const auto donem = [](ormo::db::Query& q) {
        q.bind(QStringLiteral("Bas"), 45070);
        q.bind(QStringLiteral("Bit"), 45100);
    };
    for (const char* sutunlar : {"Belgesatir.*, Belge.Tarih",
                                 "Belgesatir.*, Belge.Tarih, (SELECT MAX(o.Sirano) FROM Belgesatir "
                                 "o WHERE o.Belge = Belgesatir.Belge) AS Son"}) {
        SCOPED_TRACE(sutunlar);
        const QString secim = QStringLiteral("SELECT ") + QString::fromLatin1(sutunlar) +
                              QStringLiteral(" FROM Belgesatir INNER JOIN Belge ON Belge.Sirano = "
                                             "Belgesatir.Belge WHERE Belge.Tarih >= :Bas AND "
                                             "Belge.Tarih < :Bit");
        const QVariantList anahtarlar = anahtarlari(
            secim, QStringLiteral("Belge.Tarih, Belge.Sirano, Belgesatir.Sirano"), donem);
        ASSERT_GT(anahtarlar.size(), 300);
        EXPECT_FALSE(tekYuruyusteOkundu(secim, QStringLiteral("Belge.Tarih, Belge.Sirano"), donem,
                                        anahtarlar));
    }
}

// Over an inner join every row has its joined row: before the count, a slice of an order led by
// the joined table's columns reads the groups as far as it needs them, walked in the joined
// table's order within the list's condition over that table, and gives the rows the whole read
// has there; far enough, the directory is whole.
TEST_P(PagedListTest, ReadsAnInnerJoinsFirstGroupsBeforeTheCount) {
    ormo::db::TableDef baslik = belgeBasligi(QStringLiteral("Baslik"));
    baslik.integer(QStringLiteral("Hesap"))
        .index(QStringLiteral("Hesap"), {QStringLiteral("Hesap")});
    ormo::db::TableDef satir;
    satir.name = QStringLiteral("Satir");
    satir.integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Baslik"))
        .real(QStringLiteral("Tutar"))
        .index(QStringLiteral("Baslik"), {QStringLiteral("Baslik"), QStringLiteral("Tutar")});
    // The header's account: an order led by its columns is grouped through the header.
    ormo::db::TableDef hesap;
    hesap.name = QStringLiteral("Hesap");
    hesap.integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Kod"), 10)
        .index(QStringLiteral("Kod"), {QStringLiteral("Kod"), QStringLiteral("Sirano")});
    ormo::db::createTable(*c_, baslik);
    ormo::db::createTable(*c_, satir);
    ormo::db::createTable(*c_, hesap);
    {
        ormo::db::Transaction t(*c_);
        ormo::db::Query h(*c_, QStringLiteral("INSERT INTO Hesap (Sirano, Kod) VALUES (:S, :K)"));
        // More accounts than hold headers; their codes against their keys.
        for (int i = 1; i <= 300; ++i)
            h.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("K"), QStringLiteral("K%1").arg(i * 37 % 300))
                .execSql();
        ormo::db::Query b(*c_, QStringLiteral("INSERT INTO Baslik (Sirano, Tarih, Belgeno, Hesap) "
                                              "VALUES (:S, :T, :B, :H)"));
        ormo::db::Query s(*c_, QStringLiteral("INSERT INTO Satir (Sirano, Baslik, Tutar) VALUES "
                                              "(:S, :B, :T)"));
        int sirano = 0;
        for (int i = 1; i <= 1000; ++i) {
            // Few dates, some none; every fifth header without lines.
            b.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("T"), i % 23 == 0 ? QVariant() : QVariant(45000 + i % 17))
                .bind(QStringLiteral("B"), QString::number(i * 7919 % 1000))
                // Every 29th header names no account: its lines are not listed.
                .bind(QStringLiteral("H"), i % 29 == 0 ? 0 : 1 + i * 13 % 250);
            b.execSql();
            for (int n = 0; i % 5 != 0 && n < 1 + i % 6; ++n) {
                ++sirano;
                s.bind(QStringLiteral("S"), sirano)
                    .bind(QStringLiteral("B"), i)
                    .bind(QStringLiteral("T"), (sirano * 37) % 200 + 0.5)
                    .execSql();
            }
        }
        t.commit();
    }
    const QString secim = QStringLiteral(
        "SELECT Satir.Sirano, Satir.Tutar, Baslik.Tarih, Baslik.Belgeno, Hesap.Kod FROM Satir "
        "INNER JOIN Baslik ON Satir.Baslik = Baslik.Sirano INNER JOIN Hesap ON Baslik.Hesap = "
        "Hesap.Sirano WHERE Satir.Tutar >= :Alt AND (Baslik.Tarih >= 45004 OR Baslik.Belgeno = "
        "'7') AND Hesap.Kod <> 'K7'");
    const auto butunu = [&](const QString& sira) {
        ormo::db::Query q(*c_, secim + QStringLiteral(" ORDER BY ") + sira +
                                   QStringLiteral(", Satir.Sirano"));
        bagla(q);
        QVariantList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(QStringLiteral("Sirano"));
        return out;
    };
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    const char* baslikta = "(Baslik.Tarih >= 45004 OR";
    const char* hesapta = "Hesap.Kod <> 'K7')";
    const struct {
        const char* Sira;
        int Ilk;    // below 0: from the end
        bool Butun; // the directory read whole on the way
        bool Cok;   // a list of many rows
        const char* Tablo;
        const char* Kosul; // the walk's condition
    } cases[] = {
        {"Baslik.Tarih", 0, false, false, "Baslik", baslikta},
        {"Baslik.Tarih", 130, false, false, "Baslik", baslikta},
        {"Baslik.Belgeno, Baslik.Sirano, Satir.Tutar DESC", 0, false, false, "Baslik", baslikta},
        {"Baslik.Belgeno, Baslik.Sirano, Satir.Tutar DESC", 90, false, true, "Baslik", baslikta},
        {"Baslik.Tarih", 800, false, false, "Baslik", baslikta},
        {"Baslik.Tarih", -50, true, false, "Baslik", baslikta},
        {"Hesap.Kod", 0, false, false, "Hesap", hesapta},
        {"Hesap.Kod", 150, false, false, "Hesap", hesapta},
        {"Hesap.Sirano", 40, false, false, "Hesap", hesapta}};
    for (const auto& c : cases) {
        const QString sira = QString::fromLatin1(c.Sira);
        SCOPED_TRACE(c.Sira);
        const QVariantList hepsi = butunu(sira);
        ASSERT_GT(hepsi.size(), 850);
        const int ilk = c.Ilk < 0 ? static_cast<int>(hepsi.size()) + c.Ilk : c.Ilk;
        ormo::db::ListQuery k(*c_, secim, sira, QStringLiteral("Sirano"), bagla);
        ASSERT_TRUE(k.slicesBeforeCount());
        if (c.Cok) {
            k.setCountedAtOnce(50);
            ASSERT_EQ(k.countUpTo(51), 51);
        }
        okunan.clear();
        const ormo::db::ListQuery::Rows r = k.readRows(ilk, 100, -1);
        QVariantList siranolar;
        const qsizetype alan = r.fields.indexOf(QStringLiteral("Sirano"));
        ASSERT_GE(alan, 0) << r.fields.join(u' ').toStdString();
        for (const QVariantList& row : r.rows)
            siranolar << row[alan];
        EXPECT_EQ(siranolar, hepsi.mid(ilk, 100)) << ilk;
        EXPECT_EQ(k.countKnown(), c.Butun) << ilk;
        if (!c.Butun) {
            EXPECT_TRUE(okunan.filter(QStringLiteral("Gmsayim")).isEmpty()) << ilk;
        }
        // The joined rows are walked within the list's condition over their own table; those
        // of a list of many rows over the index of its order, not sorted out of the condition.
        const QStringList yuruyus = okunan.filter(
            QRegularExpression(QStringLiteral("FROM %1( INDEXED BY \\S+)? WHERE \\(")
                                   .arg(QString::fromLatin1(c.Tablo)) +
                               QRegularExpression::escape(QString::fromLatin1(c.Kosul))));
        ASSERT_FALSE(yuruyus.isEmpty()) << okunan.join(u'\n').toStdString();
        if (c.Cok && GetParam() == TestBackend::Sqlite) {
            EXPECT_FALSE(explainStatement(*c_, yuruyus.front(), {}).sortsTable)
                << yuruyus.front().toStdString();
        }
        k.countWhole();
        EXPECT_EQ(k.knownCount(), hepsi.size());
    }
    c_->setStatementWatch({});
    // A left join's rows without a joined row come first: its directory waits for the count,
    // where rows name a key no joined row has (group 0) and no index walks the joined table,
    // or where rows lack one through the table they name (the group's department).
    EXPECT_FALSE(kaynak(QStringLiteral("Grupadi"))->slicesBeforeCount());
    EXPECT_FALSE(kaynak(QStringLiteral("Bolumadi"))->slicesBeforeCount());
}

// A list whose first joined rows in the order hold none of its rows (the cards with no movement
// in the period, in code order): past the joined rows walked one by one, the walk goes on over
// only those that hold rows, asked within the database over the order's index, and the rows are
// those of the whole read, in their places, the directory not read. A list of few rows reads its
// directory whole, as does one whose condition names the joined table in a term with another.
TEST_P(PagedListTest, WalksOnlyTheJoinedRowsThatHoldRowsPastTheFirstOnesAlone) {
    ormo::db::createTable(*c_, kodluKartlar());
    ormo::db::createTable(*c_, kartHareketleri());
    {
        ormo::db::Transaction t(*c_);
        ormo::db::Query k(*c_, QStringLiteral("INSERT INTO Kart (Sirano, Kod) VALUES (:S, :K)"));
        // The codes against the keys; two cards share a code.
        for (int i = 1; i <= 400; ++i)
            k.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("K"),
                      QStringLiteral("K%1").arg(i == 400 ? 271 * 37 % 400 : i * 37 % 400, 3, 10,
                                                QLatin1Char('0')))
                .execSql();
        ormo::db::Query h(*c_, QStringLiteral("INSERT INTO Har (Sirano, Kart, Tarih) VALUES (:S, "
                                              ":K, :T)"));
        int sirano = 0;
        for (int i = 1; i <= 400; ++i) {
            const int kod = i == 400 ? 271 * 37 % 400 : i * 37 % 400;
            // The cards below K250 hold movements only before the period, some none at all.
            for (int n = 0; n < (kod < 250 ? i % 3 : 1 + i % 7); ++n)
                h.bind(QStringLiteral("S"), ++sirano)
                    .bind(QStringLiteral("K"), i)
                    .bind(QStringLiteral("T"), kod < 250 ? 50 : 100 + (i * n) % 9)
                    .execSql();
        }
        t.commit();
    }
    QStringList okunan;
    QHash<QString, QVariantMap> degerler; // each statement's values, as last run
    c_->setStatementWatch([&](const QString& sql, const QVariantMap& v) {
        okunan << sql;
        degerler.insert(sql, v);
    });
    const struct {
        const char* Birlesim; // how the card is joined
        const char* Sira;
        const char* Kosul; // added to the list's
        int Ilk;
        bool Seyrek; // walked over the rows that hold rows, the directory not read
    } cases[] = {{"INNER", "Kart.Kod", "", 0, true},
                 {"INNER", "Kart.Kod", "", 330, true},
                 {"INNER", "Kart.Kod, Har.Tarih DESC", "", 200, true},
                 {"INNER", "Kart.Kod", " AND Har.Sirano > 0", 0, true},
                 // Every movement names a card there is: a left join walks as an inner one.
                 {"LEFT", "Kart.Kod", "", 0, true},
                 {"LEFT", "Kart.Kod", "", 330, true},
                 // No more rows than are counted at once: the directory read whole costs less than
                 // the walk.
                 {"INNER", "Kart.Kod", " AND Har.Sirano % 40 = 0", 0, false},
                 // A condition on the card alone the walk meets on the cards it walks.
                 {"INNER", "Kart.Kod", " AND Kart.Kod <> 'K300'", 0, true},
                 // One that leaves out a card of every five, which no index of the order holds.
                 {"INNER", "Kart.Kod", " AND Kart.Sirano % 5 <> 0", 0, true},
                 {"INNER", "Kart.Kod", " AND Kart.Sirano % 5 <> 0", 200, true},
                 // One over the card and the movement needs the card's table beside the
                 // movements.
                 {"INNER", "Kart.Kod", " AND Kart.Sirano + Har.Tarih > 0", 0, false}};
    for (const auto& c : cases) {
        const QString sira = QString::fromLatin1(c.Sira);
        const QString liste = QStringLiteral("SELECT Har.Sirano, Har.Tarih, Kart.Kod FROM Har ") +
                              QString::fromLatin1(c.Birlesim) +
                              QStringLiteral(" JOIN Kart ON Har.Kart = Kart.Sirano WHERE "
                                             "Har.Tarih >= :Alt") +
                              QString::fromLatin1(c.Kosul);
        SCOPED_TRACE(std::string(c.Birlesim) + ' ' + c.Sira + c.Kosul + " from " +
                     std::to_string(c.Ilk));
        ormo::db::Query q(*c_, liste + QStringLiteral(" ORDER BY ") + sira +
                                   QStringLiteral(", Har.Sirano"));
        bagla(q);
        QVariantList hepsi;
        for (q.open(); !q.eof(); q.next())
            hepsi << q.value(QStringLiteral("Sirano"));
        q.close();
        ASSERT_GT(hepsi.size(), c.Seyrek ? 400 : 5);
        ormo::db::ListQuery k(*c_, liste, sira, QStringLiteral("Sirano"), bagla);
        k.setWalkReach(50);
        k.setCountedAtOnce(200);
        ASSERT_TRUE(k.slicesBeforeCount());
        okunan.clear();
        const ormo::db::ListQuery::Rows r = k.readRows(c.Ilk, 100, -1);
        QVariantList siranolar;
        const qsizetype alan = r.fields.indexOf(QStringLiteral("Sirano"));
        ASSERT_GE(alan, 0);
        for (const QVariantList& row : r.rows)
            siranolar << row[alan];
        EXPECT_EQ(siranolar, hepsi.mid(c.Ilk, 100));
        // The directory read whole counts the rows; a walk that reached the last joined row
        // has them counted as well.
        if (!c.Seyrek) {
            EXPECT_TRUE(k.countKnown());
        }
        // Asked of each card as the walk meets it: an EXISTS on the file engine, a subquery of
        // one row on the server (which reads an EXISTS as a semi-join over every movement).
        const QStringList seyrek = okunan.filter(QRegularExpression(
            QStringLiteral("(EXISTS )?\\(SELECT 1 FROM Har( INDEXED BY \\S+)? +WHERE")));
        EXPECT_EQ(okunan.filter(QStringLiteral("Gmsayim LEFT JOIN")).isEmpty(), c.Seyrek)
            << okunan.join(u'\n').toStdString();
        // A list of few rows is asked of no more cards than a span holds (or the ties of the
        // last card walked) before it is counted.
        if (c.Seyrek) {
            EXPECT_FALSE(seyrek.isEmpty()) << okunan.join(u'\n').toStdString();
        } else {
            for (const QString& sql : seyrek)
                EXPECT_TRUE(sql.contains(QStringLiteral("Kart.Kod <= :Gm")) ||
                            sql.contains(QStringLiteral("Kart.Kod = :Gm")))
                    << sql.toStdString();
        }
        // Each part of the walk goes on after the last card walked: none passes again over the
        // cards before it, those its condition left out among them.
        EXPECT_TRUE(okunan.filter(QRegularExpression(QStringLiteral("FROM Kart\\b.* OFFSET [1-9]")))
                        .isEmpty())
            << okunan.join(u'\n').toStdString();
        if (!seyrek.isEmpty()) {
            const QueryPlan plan =
                explainStatement(*c_, seyrek.front(), degerler.value(seyrek.front()));
            EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
            EXPECT_FALSE(plan.scanned.contains(QStringLiteral("Har"))) << plan.text.toStdString();
            // The server asks it of each card, not gathering the movements' cards first.
            if (GetParam() == TestBackend::MariaDb) {
                EXPECT_TRUE(plan.text.contains(QStringLiteral("DEPENDENT SUBQUERY")))
                    << plan.text.toStdString();
            }
        }
        k.countWhole();
        EXPECT_EQ(k.knownCount(), hepsi.size());
        // Read again once counted, the same rows.
        const ormo::db::ListQuery::Rows sayili = k.readRows(c.Ilk, 100, k.knownCount());
        EXPECT_EQ(sayili.rows, r.rows);
    }
    c_->setStatementWatch({});
}

// One field of each row read, in turn.
QVariantList alanDegerleri(const ormo::db::ListQuery::Rows& r, const QString& alan) {
    QVariantList out;
    const qsizetype at = r.fields.indexOf(alan);
    for (const QVariantList& row : r.rows)
        out << row.value(at);
    return out;
}

// Of the statements read, none reads a grouped order's directory whole, and none counts the rows
// of a joined row (a warehouse's lines) past `gereken`, one more at most.
void kisaSayildi(const QStringList& okunan, int gereken) {
    static const QRegularExpression sinir(QStringLiteral("LIMIT (\\d+)\\) Gmsinir"));
    for (const QString& sql : okunan) {
        EXPECT_FALSE(sql.contains(QStringLiteral("Gmsayim.Gmsayi"))) << sql.toStdString();
        if (!sql.contains(QStringLiteral("Gmanahtar")))
            continue;
        const QRegularExpressionMatch m = sinir.match(sql);
        ASSERT_TRUE(m.hasMatch()) << sql.toStdString();
        EXPECT_LE(m.captured(1).toInt(), gereken + 1) << sql.toStdString();
    }
}

// Past the cards walked one by one, a list not yet counted walks on over the cards that hold rows
// a span of cards at a time, as many as are counted at once: a first slice the span holds comes
// before any count (a long report's first rows), one it does not hold has the list counted, a
// long list then walked on past the span and a short one read from its directory whole. The rows
// are those of the whole read in each case.
TEST_P(PagedListTest, WalksASpanOfTheJoinedRowsBeforeItCountsTheList) {
    const struct {
        const char* Durum;
        int Bos;       // the first cards in code order that hold no row of the period
        int Aralik;    // past them, one card in so many holds rows
        int Ilk;       // the slice's first row
        bool Sayilir;  // counted before the slice's rows
        bool Dizinden; // read from the directory whole
    } cases[] = {
        {"a long list the span holds", 40, 1, 0, false, false},
        {"a long list the span holds, a later slice", 40, 1, 40, false, false},
        {"a long list whose span holds too few", 300, 1, 0, true, false},
        {"a short list", 40, 25, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Durum);
        c_->exec(QStringLiteral("DROP TABLE IF EXISTS Kart"));
        c_->exec(QStringLiteral("DROP TABLE IF EXISTS Har"));
        ormo::db::createTable(*c_, kodluKartlar());
        ormo::db::createTable(*c_, kartHareketleri());
        {
            ormo::db::Transaction t(*c_);
            ormo::db::Query k(*c_,
                              QStringLiteral("INSERT INTO Kart (Sirano, Kod) VALUES (:S, :K)"));
            ormo::db::Query h(*c_, QStringLiteral("INSERT INTO Har (Sirano, Kart, Tarih) VALUES "
                                                  "(:S, :K, :T)"));
            int sirano = 0;
            for (int i = 1; i <= 600; ++i) {
                // The codes against the keys.
                const int kod = i * 7 % 600;
                k.bind(QStringLiteral("S"), i)
                    .bind(QStringLiteral("K"),
                          QStringLiteral("K%1").arg(kod, 3, 10, QLatin1Char('0')))
                    .execSql();
                const bool donemde = kod >= c.Bos && (kod - c.Bos) % c.Aralik == 0;
                for (int n = 0; n < 1 + i % 3; ++n)
                    h.bind(QStringLiteral("S"), ++sirano)
                        .bind(QStringLiteral("K"), i)
                        .bind(QStringLiteral("T"), donemde ? 100 + n : 50)
                        .execSql();
            }
            t.commit();
        }
        const QString liste =
            QStringLiteral("SELECT Har.Sirano, Har.Tarih, Kart.Kod FROM Har INNER JOIN Kart ON "
                           "Har.Kart = Kart.Sirano WHERE Har.Tarih >= :Alt");
        ormo::db::Query q(*c_, liste + QStringLiteral(" ORDER BY Kart.Kod, Har.Sirano"));
        bagla(q);
        QVariantList hepsi;
        for (q.open(); !q.eof(); q.next())
            hepsi << q.value(QStringLiteral("Sirano"));
        q.close();
        ASSERT_EQ(hepsi.size() > 100, !c.Dizinden);
        QStringList okunan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
        ormo::db::ListQuery k(*c_, liste, QStringLiteral("Kart.Kod"), QStringLiteral("Sirano"),
                              bagla);
        k.setWalkReach(20);
        k.setCountedAtOnce(100);
        const ormo::db::ListQuery::Rows r = k.readRows(c.Ilk, 100, -1);
        c_->setStatementWatch({});
        EXPECT_EQ(alanDegerleri(r, QStringLiteral("Sirano")), hepsi.mid(c.Ilk, 100));
        const QString okunanlar = okunan.join(u'\n');
        EXPECT_EQ(!okunan.filter(QStringLiteral("Gmsayim")).isEmpty(), c.Sayilir)
            << okunanlar.toStdString();
        EXPECT_EQ(!okunan.filter(QStringLiteral("Gmsayim LEFT JOIN")).isEmpty(), c.Dizinden)
            << okunanlar.toStdString();
        if (c.Dizinden) {
            EXPECT_TRUE(k.countKnown());
        }
        // Before the count, each card walked over is asked within a span.
        const qsizetype sayim = okunan.indexOf(QRegularExpression(QStringLiteral(".*Gmsayim.*")));
        for (qsizetype i = 0; i < (sayim < 0 ? okunan.size() : sayim); ++i)
            if (okunan[i].contains(QStringLiteral("(SELECT 1 FROM Har"))) {
                EXPECT_TRUE(okunan[i].contains(QStringLiteral("Kart.Kod <= :Gm")) ||
                            okunan[i].contains(QStringLiteral("Kart.Kod = :Gm")))
                    << okunan[i].toStdString();
            }
        k.countWhole();
        EXPECT_EQ(k.knownCount(), hepsi.size());
    }
}

// The walk past the first joined rows asks of each whether it holds rows in one seek where it
// can: the file engine reads the first table over its index that leads with the joining column
// and then with a column the condition bounds by a range, not over a wider one whose second
// column the condition lists values of. Without such a range, or without such an index, the
// engine chooses. The rows are those of the whole read.
TEST_P(PagedListTest, WalksTheJoinedRowsOverTheIndexOfTheJoiningColumnAndTheConditionsRange) {
    ormo::db::TableDef har;
    har.name = QStringLiteral("Har");
    har.integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Kart"))
        .integer(QStringLiteral("Islem"))
        .integer(QStringLiteral("Tarih"))
        .index(QStringLiteral("KartIslem"),
               {QStringLiteral("Kart"), QStringLiteral("Islem"), QStringLiteral("Tarih")})
        .index(QStringLiteral("KartTarih"), {QStringLiteral("Kart"), QStringLiteral("Tarih")});
    kartlarVeHareketleri(har, 400, [](int i) {
        // The first 250 cards hold movements before the period only.
        std::vector<std::pair<int, int>> h;
        for (int n = 0; n < 1 + i % 3; ++n)
            h.emplace_back(1 + n % 3, i <= 250 ? 50 : 100 + n);
        return h;
    });
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    const struct {
        const char* Kosul;
        const char* Endeks; // the index the walk reads over on the file engine, or none
        bool Sorar = true;  // the walk asks each card whether it holds rows
    } cases[] = {
        {"Har.Islem IN (1, 2) AND Har.Tarih >= :Alt", "Har_KartTarih"},
        {"Har.Tarih >= :Alt AND Har.Tarih < 200", "Har_KartTarih"},
        // No index leads with the card and the number.
        {"Har.Islem IN (1, 2) AND Har.Sirano >= :Alt AND Har.Tarih <> 50", ""},
        // No range.
        {"Har.Islem IN (1, 2) AND Har.Tarih <> 50", ""},
        // A term over the cards alone the walk meets on the cards it walks.
        {"Har.Tarih >= :Alt AND Kart.Sirano >= 20 AND Kart.Kod <> 'K300'", "Har_KartTarih"},
        // One over both tables only the directory read whole answers.
        {"Har.Tarih >= :Alt AND Kart.Sirano + Har.Islem >= 180", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kosul);
        const QString liste =
            QStringLiteral("SELECT Har.Sirano, Har.Tarih, Kart.Kod FROM Har INNER JOIN Kart ON "
                           "Har.Kart = Kart.Sirano WHERE ") +
            QString::fromLatin1(c.Kosul);
        ormo::db::Query q(*c_, liste + QStringLiteral(" ORDER BY Kart.Kod, Har.Sirano"));
        bagla(q);
        QVariantList hepsi;
        for (q.open(); !q.eof(); q.next())
            hepsi << q.value(QStringLiteral("Sirano"));
        q.close();
        ASSERT_GT(hepsi.size(), 150);
        ormo::db::ListQuery k(*c_, liste, QStringLiteral("Kart.Kod"), QStringLiteral("Sirano"),
                              bagla);
        k.setWalkReach(50);
        k.setCountedAtOnce(100);
        okunan.clear();
        const ormo::db::ListQuery::Rows r = k.readRows(0, 100, -1);
        EXPECT_EQ(alanDegerleri(r, QStringLiteral("Sirano")), hepsi.mid(0, 100));
        const QStringList seyrek = okunan.filter(QStringLiteral("(SELECT 1 FROM Har"));
        if (!c.Sorar) {
            EXPECT_TRUE(seyrek.isEmpty()) << seyrek.join(u'\n').toStdString();
            continue;
        }
        ASSERT_FALSE(seyrek.isEmpty()) << okunan.join(u'\n').toStdString();
        const QString endeks = GetParam() == TestBackend::Sqlite && *c.Endeks
                                   ? QStringLiteral("(SELECT 1 FROM Har INDEXED BY \"%1\" ")
                                         .arg(QString::fromLatin1(c.Endeks))
                                   : QStringLiteral("(SELECT 1 FROM Har ");
        for (const QString& sql : seyrek) {
            EXPECT_TRUE(sql.contains(endeks)) << sql.toStdString();
            // The question names no card: the walk keeps the cards' own terms itself.
            EXPECT_FALSE(sql.section(QStringLiteral("(SELECT 1 FROM Har"), 1)
                             .section(QStringLiteral(" ORDER BY "), 0, 0)
                             .contains(QStringLiteral("Kart.Kod")))
                << sql.toStdString();
        }
    }
    c_->setStatementWatch({});
}

// The rows a few cards hold under the list's condition are counted from the movements, over
// their index of the card and the condition's range, each card looked up by its key: the first
// card holds many movements before the period and none in it, which an index of the card alone
// (or of the card and another column) would have read one by one for the date.
TEST_P(PagedListTest, CountsTheRowsOfAFewCardsOverTheIndexOfTheCardAndTheConditionsRange) {
    ormo::db::TableDef har;
    har.name = QStringLiteral("Har");
    har.integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Kart"))
        .integer(QStringLiteral("Islem"))
        .integer(QStringLiteral("Tarih"))
        .index(QStringLiteral("KartIslem"), {QStringLiteral("Kart"), QStringLiteral("Islem")})
        .index(QStringLiteral("KartTarih"), {QStringLiteral("Kart"), QStringLiteral("Tarih")})
        .index(QStringLiteral("Tarih"), {QStringLiteral("Tarih")});
    kartlarVeHareketleri(har, 60, [](int i) {
        std::vector<std::pair<int, int>> h;
        for (int n = 0; n < (i == 1 ? 1500 : 6); ++n)
            h.emplace_back(1 + n % 2, i == 1 ? n % 90 : 100 + n);
        return h;
    });
    // The FROM as the reports write it, in parentheses or not.
    for (const char* kaynak : {"Har INNER JOIN Kart ON Har.Kart = Kart.Sirano",
                               "(Har INNER JOIN Kart ON Kart.Sirano = Har.Kart)"}) {
        SCOPED_TRACE(kaynak);
        const QString liste = QStringLiteral("SELECT Har.Sirano, Har.Tarih, Kart.Kod FROM ") +
                              QString::fromLatin1(kaynak) +
                              QStringLiteral(" WHERE Har.Tarih >= :Alt");
        ormo::db::Query q(*c_, liste + QStringLiteral(" ORDER BY Kart.Kod, Har.Sirano"));
        bagla(q);
        QVariantList hepsi;
        for (q.open(); !q.eof(); q.next())
            hepsi << q.value(QStringLiteral("Sirano"));
        q.close();
        ASSERT_EQ(hepsi.size(), 59 * 6);
        std::vector<std::pair<QString, QVariantMap>> sayan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap& values) {
            if (sql.contains(QStringLiteral(" AS Gmanahtar ")) &&
                sql.contains(QStringLiteral(" IN (:Gm1")))
                sayan.emplace_back(sql, values);
        });
        ormo::db::ListQuery k(*c_, liste, QStringLiteral("Kart.Kod"), QStringLiteral("Sirano"),
                              bagla);
        const ormo::db::ListQuery::Rows r = k.readRows(0, 100, -1);
        c_->setStatementWatch({});
        EXPECT_EQ(alanDegerleri(r, QStringLiteral("Sirano")), hepsi.mid(0, 100));
        ASSERT_FALSE(sayan.empty());
        static const QRegularExpression tablo(QStringLiteral(R"(\b(Har|Kart)\b)"));
        for (const auto& [sql, values] : sayan) {
            const QueryPlan plan = explainStatement(*c_, sql, values);
            // Its first step over a table: the movements, over the card and date index.
            QString ilk;
            for (const QString& adim : plan.text.split(u'\n'))
                if (tablo.match(adim).hasMatch()) {
                    ilk = adim;
                    break;
                }
            EXPECT_TRUE(tablo.match(ilk).captured(1) == QStringLiteral("Har") &&
                        ilk.contains(QStringLiteral("Har_KartTarih")))
                << plan.text.toStdString() << sql.toStdString();
        }
    }
}

// Over a left join the rows without a joined row lead the order. Where every row's joining
// column names a key between the joined table's lowest and highest, a slice before the count
// walks the joined table's first groups as an inner join's does and gives the rows the whole
// read has there; a row naming none (NULL, 0, past the last key) has the list wait for the
// count. A key no longer there (a deleted card's) only the directory read whole finds: once it
// is taken the rows read before are read again, in their places.
TEST_P(PagedListTest, ReadsALeftJoinsFirstGroupsBeforeTheCountWhereEveryRowMayHaveOne) {
    const auto kartOf = [](int sirano) { return 1 + sirano * 13 % 250; };
    // More cards than hold rows (the rows name the first 250); their codes against their keys,
    // a few without one.
    kartlarVeHareketler(
        300,
        [](int i) {
            return i % 71 == 0
                       ? QVariant()
                       : QVariant(QStringLiteral("K%1").arg(i * 37 % 300, 3, 10, QLatin1Char('0')));
        },
        kartOf);
    // A condition over the card that rows without one would meet as well.
    const QString secim = QStringLiteral(
        "SELECT Hareket.Sirano, Hareket.Tutar, Kart.Kod FROM Hareket LEFT JOIN Kart ON "
        "Hareket.Kart = Kart.Sirano WHERE Hareket.Tutar >= :Alt AND (Kart.Kod IS NULL OR "
        "Kart.Kod <> 'K007')");
    // Read whole in the order the list closes: the card's terms by its key, then the row's.
    const auto butunu = [&](const QString& sira) {
        ormo::db::Query q(*c_, secim + QStringLiteral(" ORDER BY ") + sira +
                                   QStringLiteral(", Hareket.Sirano"));
        bagla(q);
        QVariantList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(QStringLiteral("Sirano"));
        return out;
    };
    const auto siranolar = [](const ormo::db::ListQuery::Rows& r) {
        return alanDegerleri(r, QStringLiteral("Sirano"));
    };
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    // Groups of five or six rows, the cards without a code first; walked to the end, the cards
    // leave the rest to the count.
    const struct {
        const char* Sira;
        const char* Tam; // as read whole
        int Ilk;
    } cases[] = {{"Kart.Kod", "Kart.Kod, Kart.Sirano", 0},
                 {"Kart.Kod", "Kart.Kod, Kart.Sirano", 300},
                 {"Kart.Kod, Hareket.Tutar DESC", "Kart.Kod, Kart.Sirano, Hareket.Tutar DESC", 130},
                 {"Kart.Sirano", "Kart.Sirano", 250},
                 {"Kart.Kod", "Kart.Kod, Kart.Sirano", 1400}};
    for (const auto& c : cases) {
        const QString sira = QString::fromLatin1(c.Sira);
        SCOPED_TRACE(c.Sira);
        const QVariantList hepsi = butunu(QString::fromLatin1(c.Tam));
        ASSERT_GT(hepsi.size(), 1400);
        ormo::db::ListQuery k(*c_, secim, sira, QStringLiteral("Sirano"), bagla);
        ASSERT_TRUE(k.slicesBeforeCount());
        okunan.clear();
        EXPECT_EQ(siranolar(k.readRows(c.Ilk, 100, -1)), hepsi.mid(c.Ilk, 100)) << c.Ilk;
        EXPECT_FALSE(k.countKnown()) << c.Ilk;
        EXPECT_TRUE(okunan.filter(QStringLiteral("Gmsayim.Gmsayi")).isEmpty())
            << c.Ilk << okunan.join(u'\n').toStdString();
        // The directory counted on a copy, as the window counts it, moves none of them.
        const std::unique_ptr<ormo::db::ListQuery> sayan = k.copier()(*c_);
        sayan->countWhole();
        k.keepCounts(*sayan);
        EXPECT_FALSE(k.takeChange().readAgain) << c.Ilk;
        ASSERT_EQ(k.knownCount(), hepsi.size());
        EXPECT_EQ(siranolar(k.readRows(c.Ilk, 100, k.knownCount())), hepsi.mid(c.Ilk, 100));
    }
    c_->setStatementWatch({});
    // A row naming no card, or a key past the cards', leads the list: it waits for the count.
    const struct {
        const char* Ne;
        QVariant Kart;
    } yoklar[] = {{"NULL", QVariant()}, {"0", 0}, {"past the last", 301}};
    for (const auto& y : yoklar) {
        SCOPED_TRACE(y.Ne);
        c_->exec(QStringLiteral("UPDATE Hareket SET Kart = :K WHERE Sirano = 7"),
                 {{QStringLiteral("K"), y.Kart}});
        EXPECT_FALSE(ormo::db::ListQuery(*c_, secim, QStringLiteral("Kart.Kod"),
                                         QStringLiteral("Sirano"), bagla)
                         .slicesBeforeCount());
        c_->exec(QStringLiteral("UPDATE Hareket SET Kart = :K WHERE Sirano = 7"),
                 {{QStringLiteral("K"), kartOf(7)}});
    }
    // Rows naming a card no longer there: found by the directory, which reads the rows before
    // its count again, in their places.
    c_->exec(QStringLiteral("DELETE FROM Kart WHERE Sirano = 5"));
    const QVariantList hepsi = butunu(QStringLiteral("Kart.Kod, Kart.Sirano"));
    for (const int ilk : {0, 500, 1400}) {
        ormo::db::ListQuery k(*c_, secim, QStringLiteral("Kart.Kod"), QStringLiteral("Sirano"),
                              bagla);
        ASSERT_TRUE(k.slicesBeforeCount());
        k.readRows(ilk, 100, -1);
        const std::unique_ptr<ormo::db::ListQuery> sayan = k.copier()(*c_);
        sayan->countWhole();
        k.keepCounts(*sayan);
        EXPECT_TRUE(k.takeChange().readAgain) << ilk;
        ASSERT_EQ(k.knownCount(), hepsi.size());
        EXPECT_EQ(siranolar(k.readRows(ilk, 100, k.knownCount())), hepsi.mid(ilk, 100)) << ilk;
    }
}

// Nearly every row of its own card (the serial numbers of stock cards): counted without its
// directory, and once counted, a slice, the place of a row and the first row at or after a typed
// code are read over a stretch of the directory, walked from the start, from the end or from the
// row found, never the directory whole. A place far from both ends is estimated and the rows around
// it read from the row; counted later, it moves them all by as much.
TEST_P(PagedListTest, ReadsAnOrderOfAsManyGroupsAsRowsOverAStretchOfItsDirectory) {
    // Codes against the keys, a few cards without one, a few sharing one; one or two rows a
    // card, and the condition leaves some cards none.
    constexpr int kKart = 2500;
    kartlarVeHareketler(
        kKart,
        [](int i) {
            return i % 301 == 0 ? QVariant()
                                : QVariant(QStringLiteral("K%1").arg(i * 37 % 2400, 4, 10,
                                                                     QLatin1Char('0')));
        },
        [](int i) { return 1 + i * 7 % kKart; });
    const QString secim =
        QStringLiteral("SELECT Hareket.Sirano, Hareket.Tutar, Kart.Kod FROM Hareket LEFT JOIN "
                       "Kart ON Hareket.Kart = Kart.Sirano WHERE Hareket.Tutar >= :Alt");
    QVariantList hepsi;
    QVariantList kodlar;
    {
        ormo::db::Query q(*c_, secim + QStringLiteral(" ORDER BY Kart.Kod, Kart.Sirano, "
                                                      "Hareket.Sirano"));
        bagla(q);
        for (q.open(); !q.eof(); q.next()) {
            hepsi << q.value(QStringLiteral("Sirano"));
            kodlar << q.value(QStringLiteral("Kod"));
        }
    }
    const int n = static_cast<int>(hepsi.size());
    ASSERT_GT(n, 1200);
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    // Counted as a window counts a list before a title is clicked: in another order.
    const auto sayili = [&] {
        ormo::db::ListQuery duz(*c_, secim, QStringLiteral("Hareket.Sirano"),
                                QStringLiteral("Sirano"), bagla);
        duz.count();
        auto k = std::make_unique<ormo::db::ListQuery>(*c_, secim, QStringLiteral("Kart.Kod"),
                                                       QStringLiteral("Sirano"), bagla);
        k->setCountedAtOnce(300);
        k->setCountedReach(300);
        k->keepCounts(duz);
        return k;
    };
    const auto siranolar = [&](const ormo::db::ListQuery& k, int ilk, int kac, int toplam) {
        return alanDegerleri(k.readRows(ilk, kac, toplam), QStringLiteral("Sirano"));
    };
    // Each joined row is asked as the walk meets it, on either engine: no directory is read.
    const auto dizin = [&] { return okunan.filter(QStringLiteral("Gmsayim.Gmsayi")); };
    // The cards walked from the first one on (an end's slice walks back from the end).
    const auto bastan = [&] {
        QStringList ileri;
        for (const QString& sql : okunan)
            if (sql.startsWith(QStringLiteral("SELECT Kart.Kod, Kart.Sirano FROM Kart")) &&
                !sql.contains(QStringLiteral(" DESC")))
                ileri << sql;
        return ileri;
    };
    // Slices near either end, one after another on one list as the view reads them; read as a
    // title's click reads them, before the count it keeps is taken as the view's (no count
    // given), too.
    const struct {
        const char* Ne;
        std::vector<int> Ilkler;
        bool SayiVerilmez;
    } dilimler[] = {{"the start on", {0, 100, 250}, false},
                    {"the end back", {n - 100, n - 200, n - 450}, false},
                    {"end, start, end", {n - 100, 0, n - 130}, false},
                    {"the last few", {n - 30}, false},
                    {"the end back, the count kept", {n - 100, n - 200}, true},
                    {"the last few, the count kept", {n - 30}, true}};
    for (const auto& d : dilimler) {
        SCOPED_TRACE(d.Ne);
        const std::unique_ptr<ormo::db::ListQuery> k = sayili();
        okunan.clear();
        for (const int ilk : d.Ilkler) {
            const int kac = std::min(100, n - ilk);
            EXPECT_EQ(siranolar(*k, ilk, kac, d.SayiVerilmez ? -1 : n), hepsi.mid(ilk, kac)) << ilk;
        }
        EXPECT_EQ(dizin(), QStringList());
        if (std::all_of(d.Ilkler.begin(), d.Ilkler.end(), [&](int ilk) { return ilk > n / 2; })) {
            EXPECT_EQ(bastan().join(u'\n').toStdString(), "");
        }
    }
    // A row near the start is placed at once; one far from both ends is estimated, its rows
    // read from it, and counted later.
    for (const int bul : {120, n / 2, n - 40}) {
        SCOPED_TRACE(bul);
        const std::unique_ptr<ormo::db::ListQuery> k = sayili();
        okunan.clear();
        const bool uzak = bul == n / 2;
        k->setPlaceHint(bul - 100); // an estimate off by as many
        const int yer = k->placeOf(QStringLiteral("Sirano"), hepsi[bul]);
        EXPECT_EQ(k->placeCounted(), !uzak);
        if (!uzak) {
            EXPECT_EQ(yer, bul);
        } else {
            ASSERT_GE(yer, 150);
            EXPECT_EQ(siranolar(*k, yer - 150, 300, n), hepsi.mid(bul - 150, 300));
            k->takeChange();
            k->countPlace();
            EXPECT_TRUE(k->placeCounted());
            EXPECT_EQ(k->lastPlace(), bul);
            const ormo::db::ListQuery::Change c = k->takeChange();
            EXPECT_EQ(c.by, bul - yer);
        }
        EXPECT_EQ(siranolar(*k, std::max(bul - 150, 0), 120, n),
                  hepsi.mid(std::max(bul - 150, 0), 120));
        EXPECT_EQ(dizin(), QStringList());
    }
    // The first row at or after a code, and one of the code itself.
    const auto ilkKod = [&](const QString& kod, bool esit) {
        for (int r = 0; r < n; ++r)
            if (!kodlar[r].isNull() && kodlar[r].toString() >= kod)
                return esit && kodlar[r].toString() != kod ? -1 : r;
        return -1;
    };
    for (const char* kod : {"K0007", "K00071", "K2398", "K9"}) {
        SCOPED_TRACE(kod);
        const QString metin = QString::fromLatin1(kod);
        const std::unique_ptr<ormo::db::ListQuery> k = sayili();
        okunan.clear();
        EXPECT_EQ(k->placeAtOrAfter(QStringLiteral("Kod"), metin), ilkKod(metin, false));
        EXPECT_EQ(k->placeOf(QStringLiteral("Kod"), metin), ilkKod(metin, true));
        EXPECT_EQ(dizin(), QStringList());
    }
    // A search for a prefix: the first row whose code begins with it, and none (with no place
    // estimated, so that the rows the view stays on are read without a count) where the first
    // code at or after it does not begin with it.
    const auto ilkOnek = [&](const QString& onek) {
        const int r = ilkKod(onek, false);
        return r >= 0 && kodlar[r].toString().startsWith(onek) ? r : -1;
    };
    for (const char* onek : {"K120", "K12005", "K0", "K9", "K2399"}) {
        SCOPED_TRACE(onek);
        const QString metin = QString::fromLatin1(onek);
        const std::unique_ptr<ormo::db::ListQuery> k = sayili();
        okunan.clear();
        const int beklenen = ilkOnek(metin);
        const int yer = k->placeOfPrefix(QStringLiteral("Kod"), metin);
        const ormo::db::ListQuery::Change c = k->takeChange();
        if (beklenen < 0) {
            EXPECT_EQ(yer, -1);
            EXPECT_TRUE(k->placeCounted());
            EXPECT_FALSE(c.estimated);
        } else {
            ASSERT_GE(yer, 0);
            k->countPlace();
            EXPECT_EQ(k->lastPlace(), beklenen);
        }
        // The first row of the card found is read in the order within its group: ordered by
        // the card's code too, the engine would sort every row of the card for it.
        for (const QString& sql : okunan.filter(QStringLiteral("Hareket.Kart = :Gm1")))
            EXPECT_FALSE(sql.contains(QStringLiteral("ORDER BY Kart.Kod"))) << sql.toStdString();
        EXPECT_EQ(dizin(), QStringList());
    }
    // Counted off the window's thread, as the window counts a list opened in this order: its
    // rows, and those that have their card, with no directory.
    {
        ormo::db::ListQuery k(*c_, secim, QStringLiteral("Kart.Kod"), QStringLiteral("Sirano"),
                              bagla);
        okunan.clear();
        const std::unique_ptr<ormo::db::ListQuery> sayan = k.copier()(*c_);
        sayan->countWhole();
        k.keepCounts(*sayan);
        EXPECT_FALSE(k.takeChange().readAgain);
        ASSERT_EQ(k.knownCount(), n);
        EXPECT_EQ(siranolar(k, n - 100, 100, n), hepsi.mid(n - 100, 100));
        EXPECT_EQ(dizin(), QStringList());
    }
    // Far from the stretch and from both ends, the slice reads the directory whole, as before.
    const std::unique_ptr<ormo::db::ListQuery> k = sayili();
    EXPECT_EQ(siranolar(*k, n / 2, 100, n), hepsi.mid(n / 2, 100));
    c_->setStatementWatch({});
}

// One or two rows a card, listed by the card's code: on a server, where each statement is a
// trip, the cards a slice holds whole are read in one statement (each card's rows in their own
// order), and only a card the slice cuts is read alone; in process every card is read alone.
// Each slice has the rows the whole read has there.
TEST_P(PagedListTest, ReadsTheCardsASliceHoldsWholeInOneStatementOnAServer) {
    constexpr int kKart = 1800;
    kartlarVeHareketler(
        kKart,
        [](int i) {
            return QVariant(QStringLiteral("K%1").arg(i * 7 % kKart, 4, 10, QLatin1Char('0')));
        },
        [](int i) { return 1 + i % kKart; });
    const QString secim =
        QStringLiteral("SELECT Hareket.Sirano, Hareket.Tutar, Kart.Kod FROM Hareket LEFT JOIN "
                       "Kart ON Hareket.Kart = Kart.Sirano WHERE Hareket.Tutar >= :Alt");
    QVariantList hepsi;
    {
        ormo::db::Query q(*c_, secim + QStringLiteral(" ORDER BY Kart.Kod, Kart.Sirano, "
                                                      "Hareket.Sirano DESC"));
        bagla(q);
        for (q.open(); !q.eof(); q.next())
            hepsi << q.value(QStringLiteral("Sirano"));
    }
    const int n = static_cast<int>(hepsi.size());
    ASSERT_GT(n, 1000);
    ormo::db::ListQuery k(*c_, secim, QStringLiteral("Kart.Kod, Hareket.Sirano DESC"),
                          QStringLiteral("Sirano"), bagla);
    const std::unique_ptr<ormo::db::ListQuery> sayan = k.copier()(*c_);
    sayan->countWhole();
    k.keepCounts(*sayan);
    ASSERT_EQ(k.knownCount(), n);
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    const bool sunucu = !c_->dialect().statementsRunInProcess();
    for (const int ilk : {0, 1, n / 2 + 1, n - 101, n - 100}) {
        SCOPED_TRACE(ilk);
        okunan.clear();
        const int kac = std::min(100, n - ilk);
        EXPECT_EQ(alanDegerleri(k.readRows(ilk, kac, n), QStringLiteral("Sirano")),
                  hepsi.mid(ilk, kac));
        const qsizetype birlikte = okunan.filter(QStringLiteral(" AS Gmw ")).size();
        const qsizetype tek = okunan.filter(QStringLiteral("Hareket.Kart = :Gm1")).size();
        if (sunucu) {
            EXPECT_EQ(birlikte, 1);
            EXPECT_LE(tek, 2); // a card cut at either end
        } else {
            EXPECT_EQ(birlikte, 0);
            EXPECT_GE(tek, 40);
        }
    }
    c_->setStatementWatch({});
}

// A left join to a few warehouses, two of them holding nearly every line: a slice before the
// count walks the warehouses in their order and counts each one's lines no further than the
// slice needs, so that the first page shows before the directory is known; a later slice counts
// the warehouse on as far as it needs, and a slice across two warehouses gives the second its
// first rows. Every slice has the rows the whole read has there, and the directory counted
// afterwards moves none of them. A view shows its first screen while the count is pending.
TEST_P(PagedListTest, ShowsAPageOfAFewLargeGroupsBeforeTheirDirectoryIsKnown) {
    ormo::db::TableDef depo;
    depo.name = QStringLiteral("Depo");
    depo.integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Kod"), 10)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("KodSirano"), {QStringLiteral("Kod"), QStringLiteral("Sirano")});
    ormo::db::TableDef belge = belgeBasligi(QStringLiteral("Belge"));
    belge.integer(QStringLiteral("Depo"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("DepoSirano"), {QStringLiteral("Depo"), QStringLiteral("Sirano")});
    ormo::db::createTable(*c_, depo);
    ormo::db::createTable(*c_, belge);
    ormo::db::createTable(*c_, belgeSatirlari());
    {
        ormo::db::Transaction t(*c_);
        // The codes against the keys; one warehouse holds nothing.
        ormo::db::Query d(*c_, QStringLiteral("INSERT INTO Depo (Sirano, Kod) VALUES (:S, :K)"));
        const char* const kodlar[] = {"MRK", "SUB", "ANA", "DIS"};
        for (int i = 1; i <= 4; ++i)
            d.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("K"), QString::fromLatin1(kodlar[i - 1]))
                .execSql();
        belgeleriYaz(*c_, 900);
        c_->exec(QStringLiteral("UPDATE Belge SET Depo = CASE WHEN Sirano % 150 = 0 THEN 3 WHEN "
                                "Sirano % 2 = 1 THEN 1 ELSE 2 END"));
        ormo::db::Query s(*c_,
                          QStringLiteral("INSERT INTO Belgesatir (Sirano, Belge) VALUES (:S, :B)"));
        int sirano = 0;
        for (int i = 1; i <= 900; ++i)
            for (int n = 0; i % 7 != 0 && n < 1 + i % 3; ++n)
                s.bind(QStringLiteral("S"), ++sirano).bind(QStringLiteral("B"), i).execSql();
        t.commit();
    }
    const QString secim = QStringLiteral(
        "SELECT Belgesatir.Sirano AS Satirsirano, Belge.Tarih, Depo.Kod FROM Belge INNER JOIN "
        "Belgesatir ON Belgesatir.Belge = Belge.Sirano LEFT JOIN Depo ON Belge.Depo = "
        "Depo.Sirano");
    const QString sira = QStringLiteral("Depo.Kod, Depo.Sirano, Belge.Sirano");
    const auto butunu = [&](const QString& liste, const QString& alan) {
        ormo::db::Query q(*c_, liste + QStringLiteral(" ORDER BY ") + sira +
                                   QStringLiteral(", Belgesatir.Sirano"));
        QVariantList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(alan);
        return out;
    };
    const auto siranolar = [](const ormo::db::ListQuery::Rows& r) {
        return alanDegerleri(r, QStringLiteral("Satirsirano"));
    };
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    // Every count of a warehouse's lines stops at the rows the slice needs, one more at most:
    // none counts a warehouse whole, nor is the directory read.
    for (const char* kosul : {"", " WHERE Belge.Tarih >= 45030"}) {
        const QString liste = secim + QString::fromLatin1(kosul);
        SCOPED_TRACE(kosul);
        const QVariantList hepsi = butunu(liste, QStringLiteral("Satirsirano"));
        const QVariantList kodlar = butunu(liste, QStringLiteral("Kod"));
        const int n = static_cast<int>(hepsi.size());
        const int sub = static_cast<int>(kodlar.indexOf(QStringLiteral("SUB")));
        // A few lines of ANA, then hundreds of MRK and of SUB.
        ASSERT_GT(kodlar.indexOf(QStringLiteral("MRK")), 0);
        ASSERT_GT(sub - kodlar.indexOf(QStringLiteral("MRK")), 400);
        ASSERT_GT(n - sub, 400);
        // Each slice read by a list of its own, and all of them in turn by one.
        ormo::db::ListQuery birlikte(*c_, liste, sira, QStringLiteral("Satirsirano"));
        for (const int ilk : {0, 300, sub - 50, sub + 200, n - 100}) {
            SCOPED_TRACE(ilk);
            ormo::db::ListQuery k(*c_, liste, sira, QStringLiteral("Satirsirano"));
            ASSERT_TRUE(k.slicesBeforeCount());
            for (const ormo::db::ListQuery* l : {&k, &birlikte}) {
                okunan.clear();
                EXPECT_EQ(siranolar(l->readRows(ilk, 100, -1)), hepsi.mid(ilk, 100));
                EXPECT_FALSE(l->countKnown());
                kisaSayildi(okunan, ilk + 100);
            }
            const std::unique_ptr<ormo::db::ListQuery> sayan = k.copier()(*c_);
            sayan->countWhole();
            k.keepCounts(*sayan);
            EXPECT_FALSE(k.takeChange().readAgain);
            ASSERT_EQ(k.knownCount(), n);
            EXPECT_EQ(siranolar(k.readRows(ilk, 100, n)), hepsi.mid(ilk, 100));
        }
    }
    // The view: its first screen and Ctrl+End before the count, the whole list once it arrives.
    const QVariantList hepsi = butunu(secim, QStringLiteral("Satirsirano"));
    const int n = static_cast<int>(hepsi.size());
    ormo::ui::GridView g;
    ormo::ui::GridColumn satir;
    satir.field = QStringLiteral("Satirsirano");
    g.gridModel().setColumns({satir});
    g.resize(300, 400);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QSignalSpy sayildi(&g.gridModel(), &ormo::ui::GridModel::countArrived);
    auto k = std::make_unique<ormo::db::ListQuery>(*c_, secim, sira, QStringLiteral("Satirsirano"));
    k->setCountedAtOnce(50);
    okunan.clear();
    g.open(std::move(k), QStringLiteral("Satirsirano"), QVariant(), 0);
    ASSERT_TRUE(g.gridModel().countPending());
    ASSERT_EQ(g.gridModel().rowCount(), 51);
    g.viewport()->repaint();
    for (int r = 0; r < 51; ++r)
        ASSERT_EQ(g.gridModel().value(r, QStringLiteral("Satirsirano")).toInt(), hepsi[r].toInt())
            << r;
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g.currentRow(), -1);
    EXPECT_TRUE(g.gridModel().countPending());
    kisaSayildi(okunan, 100);
    ASSERT_TRUE(sayildi.wait(10000));
    c_->setStatementWatch({});
    ASSERT_EQ(g.gridModel().rowCount(), n);
    EXPECT_EQ(g.currentRow(), n - 1);
    QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
    g.viewport()->repaint();
    EXPECT_EQ(g.currentRow(), n - 1);
    for (const int r : {0, n / 2, n - 1})
        EXPECT_EQ(g.gridModel().value(r, QStringLiteral("Satirsirano")).toInt(), hepsi[r].toInt())
            << r;
}

// Once counted, a list by a warehouse's code of two warehouses holding nearly every movement
// walks a stretch of its directory: each warehouse's movements are counted only as far as the
// slices read so far need, down from the start or up from the end, and so are those after a row
// found in one (a search, a key deep in it), however far the rows go on; every slice, as the view
// reads it along the list, and every place have what the whole read has there.
TEST_P(PagedListTest, CountsTheLargeGroupsOfAStretchOnlyAsFarAsItsSlicesNeed) {
    const char* const kodlar[] = {"MRK", "SUB", "ANA", "DIS"};
    kartlarVeHareketler(
        4, [&](int i) { return QVariant(QString::fromLatin1(kodlar[i - 1])); },
        [](int i) { return i % 150 == 0 ? 3 : 1 + i % 2; });
    const QString secim =
        QStringLiteral("SELECT Hareket.Sirano, Hareket.Tutar, Kart.Kod FROM Hareket LEFT JOIN "
                       "Kart ON Hareket.Kart = Kart.Sirano");
    QVariantList hepsi;
    QVariantList kodu;
    {
        ormo::db::Query q(*c_, secim + QStringLiteral(" ORDER BY Kart.Kod, Kart.Sirano, "
                                                      "Hareket.Sirano"));
        for (q.open(); !q.eof(); q.next()) {
            hepsi << q.value(QStringLiteral("Sirano"));
            kodu << q.value(QStringLiteral("Kod"));
        }
    }
    const int n = static_cast<int>(hepsi.size());
    const int sub = static_cast<int>(kodu.indexOf(QStringLiteral("SUB")));
    ASSERT_GT(sub, 1000);
    ASSERT_GT(n - sub, 1000);
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    // Counted as a window counts a list before a title is clicked: in another order.
    const auto sayili = [&] {
        ormo::db::ListQuery duz(*c_, secim, QStringLiteral("Hareket.Sirano"),
                                QStringLiteral("Sirano"));
        duz.count();
        auto k = std::make_unique<ormo::db::ListQuery>(*c_, secim, QStringLiteral("Kart.Kod"),
                                                       QStringLiteral("Sirano"));
        k->setCountedAtOnce(300);
        k->setCountedReach(300);
        k->keepCounts(duz);
        okunan.clear();
        return k;
    };
    // No directory is read, and no warehouse's movements are counted past `gereken` rows.
    const auto sinirli = [&](int gereken) {
        kisaSayildi(okunan, gereken);
        okunan.clear();
    };
    const auto siranolar = [&](const ormo::db::ListQuery& k, int ilk, int kac) {
        return alanDegerleri(k.readRows(ilk, kac, n), QStringLiteral("Sirano"));
    };
    {
        SCOPED_TRACE("down from the start");
        const std::unique_ptr<ormo::db::ListQuery> k = sayili();
        for (const int ilk : {0, 100, 250, 600, sub - 50, sub + 200, sub + 500}) {
            EXPECT_EQ(siranolar(*k, ilk, 100), hepsi.mid(ilk, 100)) << ilk;
            sinirli(ilk + 100);
        }
    }
    {
        SCOPED_TRACE("up from the end");
        const std::unique_ptr<ormo::db::ListQuery> k = sayili();
        for (const int ilk : {n - 100, n - 180, n - 500, sub + 50, sub - 50, sub - 400, 150}) {
            EXPECT_EQ(siranolar(*k, ilk, 100), hepsi.mid(ilk, 100)) << ilk;
            sinirli(n - ilk);
        }
    }
    // A search for the second warehouse, and a key deep in it: the rows after it are counted
    // as far as are counted at once, and the rows down to the end as the slices go on.
    const struct {
        const char* Ne;
        int Bul;
    } bulunanlar[] = {{"the warehouse searched", sub}, {"a key deep in it", sub + 700}};
    for (const auto& b : bulunanlar) {
        SCOPED_TRACE(b.Ne);
        const std::unique_ptr<ormo::db::ListQuery> k = sayili();
        const int yer = b.Bul == sub ? k->placeOfPrefix(QStringLiteral("Kod"), QStringLiteral("SU"))
                                     : k->placeOf(QStringLiteral("Sirano"), hepsi[b.Bul]);
        ASSERT_GE(yer, 0);
        EXPECT_EQ(siranolar(*k, yer, 100), hepsi.mid(b.Bul, 100));
        sinirli(b.Bul - sub + 300);
        k->countPlace();
        EXPECT_EQ(k->lastPlace(), b.Bul);
        for (const int ilk : {b.Bul + 300, n - 100}) {
            EXPECT_EQ(siranolar(*k, ilk, 100), hepsi.mid(ilk, 100)) << ilk;
            sinirli(ilk + 100 - sub);
        }
        // Back over the first warehouse, walked from the found one.
        EXPECT_EQ(siranolar(*k, b.Bul - 50, 100), hepsi.mid(b.Bul - 50, 100));
    }
    c_->setStatementWatch({});
}

// A slice far from both ends of a list with a looked-up table is sought: the order's values at
// its first row, found at an offset over the first table alone, then its rows range by range. The
// server, told nothing, may sort every row of the table for the one row at the offset (seconds at
// a million movements): the seek names the index the ranges after it are read over, where they
// name one. A table alone is sought so on the server too (there a page from an offset past some
// thousand rows, told nothing, sorted the table: 0.2 s a page of a quarter million), its count
// known or not yet (the end of the rows counted at once); the file engine walks the index to it.
TEST_P(PagedListTest, SeeksASliceFarFromBothEndsOverTheIndexOfItsOrder) {
    kutuHareketleri();
    ormo::db::TableDef kutular;
    kutular.name = QStringLiteral("Kutular");
    kutular.integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Adi"), 20)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true);
    ormo::db::createTable(*c_, kutular);
    c_->exec(QStringLiteral("INSERT INTO Kutular (Sirano, Adi) VALUES (1, 'Ana'), (2, 'Yan')"));
    const struct {
        const char* kosul;
        const char* dizin;
        bool bakilan; // with the looked-up table
    } durumlar[] = {{"", "Kutuhar_Belge", true},
                    {"Kutuhar.Kutu = :Kutu", "Kutuhar_KutuBelge", true},
                    {"", "Kutuhar_Belge", false},
                    {"Kutuhar.Kutu = :Kutu", "Kutuhar_KutuBelge", false}};
    const bool sunucu = GetParam() == TestBackend::MariaDb;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kosul);
        SCOPED_TRACE(d.bakilan);
        const bool kutulu = *d.kosul != 0;
        const ormo::db::ListQuery::Binder kutu = birinciKutu(kutulu);
        const QString secim =
            (d.bakilan
                 ? QStringLiteral("SELECT Kutuhar.Sirano, Kutuhar.Belgeno, Kutular.Adi FROM "
                                  "Kutuhar LEFT JOIN Kutular ON Kutular.Sirano = Kutuhar.Kutu")
                 : QStringLiteral("SELECT Kutuhar.* FROM Kutuhar")) +
            (kutulu ? QStringLiteral(" WHERE ") + QLatin1String(d.kosul) : QString());
        const QString sira = QStringLiteral("Kutuhar.Belgeno, Kutuhar.Sirano");
        const QVariantList hepsi = ilkSutun(secim, sira, kutu);
        const int n = static_cast<int>(hepsi.size());
        ormo::db::ListQuery k(*c_, secim, sira, QStringLiteral("Sirano"), kutu);
        k.setSeekFrom(100);
        ASSERT_EQ(k.count(), n);
        QStringList arayan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
            if (sql.contains(QStringLiteral(" OFFSET ")))
                arayan << sql;
        });
        // A count not yet known reads forward from the start.
        const std::vector<int> sayimlar = d.bakilan ? std::vector<int>{n} : std::vector<int>{n, -1};
        for (const int sayilan : sayimlar)
            for (const int ilk : {n / 2 - 300, n / 2 + 200}) {
                SCOPED_TRACE(ilk);
                SCOPED_TRACE(sayilan);
                QVariantList okunan;
                for (const QVariantList& row : k.readRows(ilk, 100, sayilan).rows)
                    okunan << row[0];
                EXPECT_EQ(okunan, hepsi.mid(ilk, 100));
            }
        c_->setStatementWatch({});
        ASSERT_EQ(arayan.size(), 2 * static_cast<qsizetype>(sayimlar.size()));
        for (const QString& sql : arayan) {
            EXPECT_EQ(sql.contains(QLatin1String(d.dizin)), sunucu) << sql.toStdString();
            QVariantMap degerler;
            if (kutulu)
                degerler.insert(QStringLiteral("Kutu"), 1);
            const QueryPlan plan = explainStatement(*c_, sql, degerler);
            EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
        }
    }
}

// A box's movements in document order, a row found far from both ends: the rows before and after
// it are read range by range, each over the index of the box and the order (the whole read's
// rows), never over the box's rows alone, which a server reading backward from the box's end
// would walk to the range; every box's movements likewise over the order's index. A condition
// that is more than the box's (a period besides) is left to the engine's plan.
TEST_P(PagedListTest, ReadsTheRowsAroundAFoundRowOverTheIndexOfItsConditionAndOrder) {
    kutuHareketleri();
    const struct {
        const char* kosul;
        bool dizinli; // the ranges name the index of the condition and order, where needed
        const char* dizin;
    } durumlar[] = {{"Kutuhar.Kutu = :Kutu", true, "Kutuhar_KutuBelge"},
                    {"Kutuhar.Kutu = :Kutu AND Kutuhar.Tarih >= 45010", false, "Kutuhar_KutuBelge"},
                    // Every box's: a range of one document number and the keys before it, read
                    // backward, is the same walk past the range over the number alone.
                    {"", true, "Kutuhar_Belge"}};
    const bool sunucu = GetParam() == TestBackend::MariaDb;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kosul);
        const bool kutulu = *d.kosul != 0;
        const ormo::db::ListQuery::Binder kutu = birinciKutu(kutulu);
        const QString secim =
            QStringLiteral("SELECT Kutuhar.Sirano, Kutuhar.Belgeno FROM Kutuhar") +
            (kutulu ? QStringLiteral(" WHERE ") + QLatin1String(d.kosul) : QString());
        const QString sira = QStringLiteral("Kutuhar.Belgeno, Kutuhar.Sirano");
        const QVariantList hepsi = ilkSutun(secim, sira, kutu);
        const int n = static_cast<int>(hepsi.size());
        ormo::db::ListQuery k(*c_, secim, sira, QStringLiteral("Sirano"), kutu);
        const int bul = n / 2 + 7;
        ASSERT_NO_FATAL_FAILURE(tahminenYerinde(k, hepsi, bul));
        for (const int ilk : {bul - 250, bul - 20, bul + 150}) {
            SCOPED_TRACE(ilk);
            dilimButundeki(k, hepsi, ilk);
            const std::vector<ormo::db::ListQuery::Part> parts = k.sliceParts(ilk, 100, n);
            ASSERT_FALSE(parts.empty());
            for (const ormo::db::ListQuery::Part& p : parts) {
                const QString dizin = QLatin1String(d.dizin);
                EXPECT_EQ(p.sql.contains(dizin), d.dizinli && sunucu) << p.sql.toStdString();
                QVariantMap degerler;
                if (kutulu)
                    degerler.insert(QStringLiteral("Kutu"), 1);
                degerler = parcaDegerleri(p, degerler);
                // The ranges beyond a value (those of one value, its NULLs, are read as the
                // engine plans them: it sorts only the rows of that value).
                if (!d.dizinli || !p.sql.contains(QRegularExpression(QStringLiteral("[<>] :Gm"))))
                    continue;
                const QueryPlan plan = explainStatement(*c_, p.sql, degerler);
                EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
                if (sunucu) {
                    EXPECT_TRUE(plan.text.contains(QStringLiteral(" range ") + dizin))
                        << plan.text.toStdString();
                }
            }
        }
    }
}

// Stock on hand, a value kept beside its columns (in an index of its own), is shared by many
// cards: a row found far from both ends has the rows around it read range by range, each over
// that index in its order, the rows of the found value's ties too (SQLite sorted every row of
// one value of an indexed expression that the ORDER BY named, tens of thousands of cards at
// real size on the window's thread). In either direction of the order, the whole read's rows.
TEST_P(PagedListTest, ReadsTheTiesAroundAFoundRowOfADerivedValueOverItsIndex) {
    const ormo::db::DerivedDef kalan{QStringLiteral("Kalansira"),
                                     QStringLiteral("%1.Giren - %1.Cikan")};
    ormo::db::TableDef t;
    t.name = QStringLiteral("Stok");
    t.integer(QStringLiteral("Sirano"))
        .real(QStringLiteral("Giren"))
        .real(QStringLiteral("Cikan"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true);
    t.derive(kalan).index(QStringLiteral("KalanListe"), {kalan.name, QStringLiteral("Sirano")});
    ormo::db::createTable(*c_, t);
    {
        ormo::db::Transaction tr(*c_);
        ormo::db::Query q(*c_, QStringLiteral("INSERT INTO Stok (Sirano, Giren, Cikan) VALUES "
                                              "(:S, :G, :C)"));
        // Four values of what is left, 500 cards each, their keys scattered against them.
        for (int i = 1; i <= 2000; ++i)
            q.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("G"), 10.0 + (i * 7) % 4)
                .bind(QStringLiteral("C"), 2.5)
                .execSql();
        tr.commit();
    }
    const QString deger = c_->dialect().derivedTerm(kalan, QStringLiteral("Stok"));
    const QString secim = QStringLiteral("SELECT Stok.Sirano, Stok.Giren FROM Stok");
    for (const char* yon : {"", " DESC"}) {
        SCOPED_TRACE(yon);
        const QString sira =
            deger + QLatin1String(yon) + QStringLiteral(", Stok.Sirano") + QLatin1String(yon);
        const QVariantList hepsi = ilkSutun(secim, sira, [](ormo::db::Query&) {});
        const int n = static_cast<int>(hepsi.size());
        ormo::db::ListQuery k(*c_, secim, sira, QStringLiteral("Sirano"));
        const int bul = n / 2 + 130; // within the ties of one value
        ASSERT_NO_FATAL_FAILURE(tahminenYerinde(k, hepsi, bul));
        for (const int ilk : {bul - 250, bul - 20, bul + 150}) {
            SCOPED_TRACE(ilk);
            dilimButundeki(k, hepsi, ilk);
            for (const ormo::db::ListQuery::Part& p : k.sliceParts(ilk, 100, n)) {
                const QueryPlan plan = explainStatement(*c_, p.sql, parcaDegerleri(p, {}));
                EXPECT_FALSE(plan.sortsTable) << p.sql.toStdString() << '\n'
                                              << plan.text.toStdString();
            }
        }
    }
}

// A list of many rows whose condition is a range over another index than its order's: its
// first and last pages are read over the order's index, not sorted out of the range whole; a
// list of few rows is read as the engine plans it. A copy of a list keeps what it counted,
// the count it took over from another list as well.
TEST_P(PagedListTest, ReadsTheEndsOfAManyRowedRangeOverItsOrdersIndex) {
    ormo::db::TableDef belge = belgeBasligi(QStringLiteral("Belge"));
    belge.index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true);
    ormo::db::createTable(*c_, belge);
    {
        ormo::db::Transaction t(*c_);
        belgeleriYaz(*c_, 600);
        t.commit();
    }
    const struct {
        const char* Sira;
        int Son; // the range's end: 90 holds most rows, 3 a few
        bool Cok;
    } cases[] = {
        {"Belge.Belgeno", 90, true}, {"Belge.Sirano", 90, true}, {"Belge.Belgeno", 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sira);
        const QString secim =
            QStringLiteral("SELECT Belge.Sirano, Belge.Belgeno FROM Belge WHERE Belge.Tarih >= "
                           "45001 AND Belge.Tarih < %1")
                .arg(45000 + c.Son);
        ormo::db::Query q(*c_, secim + QStringLiteral(" ORDER BY ") + QString::fromLatin1(c.Sira) +
                                   QStringLiteral(", Belge.Sirano"));
        QVariantList hepsi;
        for (q.open(); !q.eof(); q.next())
            hepsi << q.value(0);
        q.close();
        const auto oku = [&](const ormo::db::ListQuery& k, int ilk, int toplam) {
            QVariantList out;
            for (const QVariantList& row : k.readRows(ilk, 20, toplam).rows)
                out << row[0];
            return out;
        };
        ormo::db::ListQuery sayan(*c_, secim, QString::fromLatin1(c.Sira),
                                  QStringLiteral("Sirano"));
        sayan.setCountedAtOnce(50);
        const int n = sayan.count();
        ASSERT_EQ(n, hepsi.size());
        ASSERT_EQ(n > 50, c.Cok);
        ormo::db::ListQuery k(*c_, secim, QString::fromLatin1(c.Sira), QStringLiteral("Sirano"));
        k.setCountedAtOnce(50);
        k.keepCounts(sayan);
        ormo::db::ListQuery kopya(*c_, secim, QString::fromLatin1(c.Sira),
                                  QStringLiteral("Sirano"));
        kopya.setCountedAtOnce(50);
        kopya.keepCounts(k);
        ASSERT_TRUE(kopya.countKnown());
        EXPECT_EQ(kopya.knownCount(), n);
        for (const int ilk : {0, std::max(n - 20, 0)}) {
            EXPECT_EQ(oku(kopya, ilk, n), hepsi.mid(ilk, 20)) << ilk;
            const std::vector<ormo::db::ListQuery::Part> parts = kopya.sliceParts(ilk, 20, n);
            ASSERT_EQ(parts.size(), 1u);
            // The server weighs its plans by the rows it holds.
            if (GetParam() == TestBackend::Sqlite && c.Cok) {
                EXPECT_FALSE(explainStatement(*c_, parts[0].sql, {}).sortsTable)
                    << parts[0].sql.toStdString();
            }
            if (!c.Cok) {
                EXPECT_EQ(parts[0].sql.left(secim.size()), secim);
            }
        }
    }
    // Lines of those documents in the documents' order: the documents' first groups are
    // walked over the order's index too.
    ormo::db::TableDef satirTablosu;
    satirTablosu.name = QStringLiteral("Belgesatir");
    satirTablosu.integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Belge"))
        .index(QStringLiteral("BelgeSirano"), {QStringLiteral("Belge"), QStringLiteral("Sirano")});
    ormo::db::createTable(*c_, satirTablosu);
    {
        ormo::db::Transaction t(*c_);
        ormo::db::Query k(*c_,
                          QStringLiteral("INSERT INTO Belgesatir (Sirano, Belge) VALUES (:S, :B)"));
        for (int i = 1; i <= 1200; ++i)
            k.bind(QStringLiteral("S"), i).bind(QStringLiteral("B"), 1 + i * 7 % 600).execSql();
        t.commit();
    }
    const QString satirlar = QStringLiteral(
        "SELECT Belgesatir.Sirano, Belge.Belgeno FROM Belgesatir INNER JOIN Belge ON "
        "Belgesatir.Belge = Belge.Sirano WHERE Belge.Tarih >= 45001 AND Belge.Tarih < "
        "45090");
    ormo::db::Query q(*c_, satirlar + QStringLiteral(" ORDER BY Belge.Belgeno, Belge.Sirano, "
                                                     "Belgesatir.Sirano"));
    QVariantList hepsi;
    for (q.open(); !q.eof(); q.next())
        hepsi << q.value(0);
    q.close();
    ormo::db::ListQuery k(*c_, satirlar, QStringLiteral("Belge.Belgeno"), QStringLiteral("Sirano"));
    k.setCountedAtOnce(50);
    ASSERT_EQ(k.countUpTo(51), 51);
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    QVariantList ilk;
    for (const QVariantList& row : k.readRows(0, 20, -1).rows)
        ilk << row[0];
    c_->setStatementWatch({});
    EXPECT_EQ(ilk, hepsi.mid(0, 20));
    const QStringList yuruyus = okunan.filter(QStringLiteral("FROM Belge"));
    ASSERT_FALSE(yuruyus.isEmpty()) << okunan.join(u'\n').toStdString();
    if (GetParam() == TestBackend::Sqlite) {
        EXPECT_FALSE(explainStatement(*c_, yuruyus.front(), {}).sortsTable)
            << yuruyus.front().toStdString();
    }
}

// Documents inner-joined with their lines and no condition, in an order of the documents
// closed by the line's key: the first and last pages walk the documents over the order's index
// and look each one's lines up, where the file engine read every line first and sorted them.
TEST_P(PagedListTest, ReadsDocumentsAndTheirLinesOverTheDocumentsOrderIndex) {
    belgelerVeSatirlari(*c_);
    const QString secim = QStringLiteral(
        "SELECT Belge.Belgeno, Belgesatir.Sirano AS Satirsirano FROM Belge INNER JOIN Belgesatir "
        "ON Belgesatir.Belge = Belge.Sirano");
    for (const char* sira : {"Belge.Tarih, Belge.Sirano", "Belge.Belgeno, Belge.Sirano"}) {
        SCOPED_TRACE(sira);
        ormo::db::Query q(*c_, secim + QStringLiteral(" ORDER BY ") + QString::fromLatin1(sira) +
                                   QStringLiteral(", Belgesatir.Sirano"));
        QVariantList hepsi;
        for (q.open(); !q.eof(); q.next())
            hepsi << q.value(1);
        q.close();
        ormo::db::ListQuery k(*c_, secim, QString::fromLatin1(sira), QStringLiteral("Satirsirano"));
        k.setCountedAtOnce(50);
        const int n = k.count();
        ASSERT_EQ(n, hepsi.size());
        for (const int ilk : {0, n - 20}) {
            QVariantList okunan;
            for (const QVariantList& row : k.readRows(ilk, 20, n).rows)
                okunan << row[1];
            EXPECT_EQ(okunan, hepsi.mid(ilk, 20)) << ilk;
            // The server weighs its plans by the rows it holds.
            if (GetParam() != TestBackend::Sqlite)
                continue;
            for (const ormo::db::ListQuery::Part& p : k.sliceParts(ilk, 20, n)) {
                const QString plan = explainStatement(*c_, p.sql, {}).text;
                EXPECT_TRUE(plan.contains(QRegularExpression(
                    QStringLiteral("SCAN Belge USING (COVERING )?INDEX Belge_"))))
                    << plan.toStdString();
                EXPECT_FALSE(plan.contains(QStringLiteral("SCAN Belgesatir")))
                    << plan.toStdString();
            }
        }
    }
}

// A page of documents and their lines, in an order of the documents closed by their key and
// then the line's, reads the rows the whole read has there: on a server (which would join and
// sort every line for it) it joins only a stretch of the documents, read in their order's index
// where nothing of the condition is theirs alone, a larger one where the condition leaves the
// lines of the first out, the rest where it leaves out nearly all.
TEST_P(PagedListTest, ReadsAPageOfDocumentsAndLinesOverAStretchOfTheDocuments) {
    belgelerVeSatirlari(*c_);
    // The documents' days, named against their order: a list by a day's name reads day by day,
    // each day's documents in key order with their lines.
    ormo::db::TableDef gun;
    gun.name = QStringLiteral("Gun");
    gun.integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Ad"), 10)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true);
    ormo::db::createTable(*c_, gun);
    {
        ormo::db::Transaction t(*c_);
        ormo::db::Query q(*c_, QStringLiteral("INSERT INTO Gun (Sirano, Ad) VALUES (:S, :A)"));
        for (int g = 45000; g < 45100; ++g)
            q.bind(QStringLiteral("S"), g)
                .bind(QStringLiteral("A"), QString::number(g * 37 % 101))
                .execSql();
        t.commit();
    }
    const bool sunucu = GetParam() != TestBackend::Sqlite;
    if (sunucu)
        c_->exec(QStringLiteral("ANALYZE TABLE Belge, Belgesatir, Gun"));
    const QString secim = QStringLiteral(
        "SELECT Belge.Belgeno, Belgesatir.Sirano AS Satirsirano FROM Belge INNER JOIN Belgesatir "
        "ON Belgesatir.Belge = Belge.Sirano LEFT JOIN Gun ON Belge.Tarih = Gun.Sirano");
    struct Durum {
        const char* kosul;  // the list's condition
        int satir;          // the rows of a page
        bool belgeninDegil; // nothing of the condition is the documents' alone
    };
    const Durum durumlar[] = {
        {"", 20, true},
        // Over the documents alone: met as they are read.
        {" WHERE Belge.Tarih >= :Gun AND Belge.Belgeno <> '7'", 20, false},
        // Over the lines: the lines of ten documents, most beyond the first stretches.
        {" WHERE Belgesatir.Sirano > :Son", 5, true},
        // Three lines: every stretch is read, then the rest.
        {" WHERE Belgesatir.Sirano > :Son + 7 AND Belge.Tarih >= 45000", 5, false},
        // A range whose AND is its own, and a choice: both kept over the joined rows.
        {" WHERE Belge.Tarih BETWEEN :Gun AND 45090 AND (Belgesatir.Sirano < 40 OR Belge.Sirano "
         "> 500)",
         20, true},
        // A choice over the documents alone and a line's range: kept whole over the joined rows.
        {" WHERE (Belge.Tarih < :Gun OR Belge.Tarih > 45080) AND Belgesatir.Sirano BETWEEN 100 "
         "AND :Son",
         20, false},
    };
    const QVariantMap degerler = {{QStringLiteral("Gun"), 45020}, {QStringLiteral("Son"), 1490}};
    const auto bagla = [degerler](ormo::db::Query& q) {
        for (auto it = degerler.begin(); it != degerler.end(); ++it)
            q.bind(it.key(), it.value());
    };
    for (const Durum& d : durumlar)
        for (const char* sira :
             {"Belge.Tarih, Belge.Sirano", "Belge.Belgeno DESC, Belge.Sirano DESC",
              "Gun.Ad, Gun.Sirano, Belge.Sirano"}) {
            SCOPED_TRACE(std::string(sira) + d.kosul);
            const QString liste = secim + QString::fromLatin1(d.kosul);
            ormo::db::Query q(*c_, liste + QStringLiteral(" ORDER BY ") +
                                       QString::fromLatin1(sira) +
                                       QStringLiteral(", Belgesatir.Sirano"));
            bagla(q);
            QVariantList hepsi;
            for (q.open(); !q.eof(); q.next())
                hepsi << q.value(1);
            q.close();
            ASSERT_FALSE(hepsi.isEmpty());
            ormo::db::ListQuery k(*c_, liste, QString::fromLatin1(sira),
                                  QStringLiteral("Satirsirano"), bagla);
            k.setCountedAtOnce(1);
            const int n = k.count();
            ASSERT_EQ(n, hepsi.size());
            for (const int ilk : {0, std::max(n - d.satir, 0), n / 3}) {
                const int kac = std::min(d.satir, n - ilk);
                QVariantList okunan;
                for (const QVariantList& row : k.readRows(ilk, kac, n).rows)
                    okunan << row[1];
                EXPECT_EQ(okunan, hepsi.mid(ilk, kac)) << ilk;
                // The server weighs the documents' condition against their order by the rows it
                // holds; a day's (where it reads day by day) is a range of their index.
                if (!sunucu || !d.belgeninDegil)
                    continue;
                const std::vector<ormo::db::ListQuery::Part> parcalar = k.sliceParts(ilk, kac, n);
                EXPECT_GT(parcalar.size(), 1u);
                for (const ormo::db::ListQuery::Part& p : parcalar) {
                    const QueryPlan plan = explainStatement(*c_, p.sql, degerler);
                    EXPECT_FALSE(plan.sortsTable) << p.sql.toStdString() << "\n"
                                                  << plan.text.toStdString();
                }
            }
        }
}

// Of the indexes that lead with a filtered list's order, the walk names the one that holds the
// condition's column too, whichever order the catalogue lists them in (the first of a hash
// changed from run to run), and never one led by an expression.
TEST_P(PagedListTest, AFilteredListNamesTheWidestIndexOfItsOrder) {
    ormo::db::TableDef t;
    t.name = QStringLiteral("Hareket");
    t.integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Tarih"))
        .integer(QStringLiteral("Tur"))
        .derive({QStringLiteral("Ters"), QStringLiteral("-%1.Tarih")})
        .index(QStringLiteral("A"), {QStringLiteral("Sirano")})
        // An expression's index leads with no column of the order, whatever follows it.
        .index(QStringLiteral("Aters"),
               {QStringLiteral("Ters"), QStringLiteral("Sirano"), QStringLiteral("Tarih")})
        .index(QStringLiteral("SiraTarih"), {QStringLiteral("Sirano"), QStringLiteral("Tarih")})
        .index(QStringLiteral("Z"), {QStringLiteral("Sirano")});
    tarihliHareketler(t);
    ormo::db::ListQuery k(*c_, QStringLiteral("SELECT Sirano, Tarih FROM Hareket WHERE Tarih > 2"),
                          QStringLiteral("Sirano"), QStringLiteral("Sirano"));
    k.setCountedAtOnce(50);
    ASSERT_EQ(k.countUpTo(51), 51);
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    EXPECT_EQ(k.readRows(0, 20, -1).rows.size(), 20u);
    c_->setStatementWatch({});
    const QStringList yuruyus = okunan.filter(QStringLiteral("FROM Hareket"));
    ASSERT_FALSE(yuruyus.isEmpty());
    for (const QString& sql : yuruyus) {
        if (GetParam() == TestBackend::Sqlite)
            EXPECT_TRUE(sql.contains(QStringLiteral(" INDEXED BY \"Hareket_SiraTarih\" ")))
                << sql.toStdString();
        else
            EXPECT_TRUE(sql.contains(QStringLiteral(" FORCE INDEX (`Hareket_SiraTarih`) ")))
                << sql.toStdString();
    }
    // A condition on no column the index holds besides the order's: the server keeps its own
    // plan, which reads the condition's range, rather than look up every row in the order.
    ormo::db::ListQuery d(*c_,
                          QStringLiteral("SELECT Sirano, Tarih FROM Hareket WHERE Tur IS NULL"),
                          QStringLiteral("Sirano"), QStringLiteral("Sirano"));
    d.setCountedAtOnce(50);
    ASSERT_EQ(d.countUpTo(51), 51);
    okunan.clear();
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    EXPECT_EQ(d.readRows(0, 20, -1).rows.size(), 20u);
    c_->setStatementWatch({});
    for (const QString& sql : okunan.filter(QStringLiteral("FROM Hareket"))) {
        EXPECT_EQ(sql.contains(QStringLiteral(" INDEXED BY \"Hareket_SiraTarih\" ")),
                  GetParam() == TestBackend::Sqlite)
            << sql.toStdString();
        EXPECT_FALSE(sql.contains(QStringLiteral("FORCE INDEX"))) << sql.toStdString();
    }
}

// A filtered list of many rows whose select names the index its table is read over keeps that
// one: no second hint is written after it (which neither engine would take).
TEST_P(PagedListTest, AListThatNamesItsOwnIndexIsReadOverItAlone) {
    ormo::db::TableDef t;
    t.name = QStringLiteral("Hareket");
    t.integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Tarih"))
        .index(QStringLiteral("A"), {QStringLiteral("Sirano")})
        .index(QStringLiteral("SiraTarih"), {QStringLiteral("Sirano"), QStringLiteral("Tarih")});
    tarihliHareketler(t);
    const QString hint = c_->dialect().lookUpOverIndex(QStringLiteral("Hareket_A"));
    ormo::db::ListQuery k(*c_,
                          QStringLiteral("SELECT Sirano, Tarih FROM Hareket") + hint +
                              QStringLiteral(" WHERE Tarih > 2"),
                          QStringLiteral("Sirano"), QStringLiteral("Sirano"));
    k.setCountedAtOnce(50);
    ASSERT_EQ(k.countUpTo(51), 51);
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    const int son = k.count();
    EXPECT_EQ(k.readRows(0, 20, son).rows.size(), 20u);
    EXPECT_EQ(k.readRows(son - 20, 20, son).rows.size(), 20u);
    c_->setStatementWatch({});
    const QStringList yuruyus = okunan.filter(QStringLiteral("FROM Hareket"));
    ASSERT_FALSE(yuruyus.isEmpty());
    static const QRegularExpression ipucu(QStringLiteral("INDEXED BY|FORCE INDEX"));
    for (const QString& sql : yuruyus) {
        EXPECT_TRUE(sql.contains(hint)) << sql.toStdString();
        EXPECT_EQ(sql.count(ipucu), 1) << sql.toStdString();
    }
}

// A filtered list of many rows in the order of a text column reads its first and last pages
// over the order's index, the rows without a value among them: on the server over the index's
// range of every row, which has the condition on the index's later column checked within the
// index where a walk of it whole looks every row up first. The period's rows come last in that
// order, as a period's counter documents do; the pages are the rows the list read whole gives.
TEST_P(PagedListTest, AFilteredPageReadsItsOrdersIndexOverARangeOfEveryRow) {
    ormo::db::TableDef t;
    t.name = QStringLiteral("Hareket");
    t.integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Belge"), 10)
        .integer(QStringLiteral("Tarih"))
        .text(QStringLiteral("Aciklama"), 20)
        .index(QStringLiteral("TarihSira"), {QStringLiteral("Tarih"), QStringLiteral("Sirano")})
        .index(QStringLiteral("BelgeSira"),
               {QStringLiteral("Belge"), QStringLiteral("Sirano"), QStringLiteral("Tarih")});
    ormo::db::createTable(*c_, t);
    {
        ormo::db::Transaction tr(*c_);
        ormo::db::Query q(*c_, QStringLiteral("INSERT INTO Hareket (Sirano, Belge, Tarih) VALUES "
                                              "(:S, :B, :T)"));
        for (int i = 1; i <= 3000; ++i)
            q.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("B"),
                      i % 40 == 0 ? QVariant()
                                  : QVariant(QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0'))))
                .bind(QStringLiteral("T"), i)
                .execSql();
        tr.commit();
    }
    if (GetParam() == TestBackend::MariaDb)
        c_->exec(QStringLiteral("ANALYZE TABLE Hareket"));
    const QString secim =
        QStringLiteral("SELECT Sirano, Belge, Tarih, Aciklama FROM Hareket WHERE Hareket.Tarih > "
                       "2000");
    const QString sira = QStringLiteral("Hareket.Belge, Hareket.Sirano");
    ormo::db::ListQuery k(*c_, secim, sira, QStringLiteral("Sirano"));
    k.setCountedAtOnce(50);
    const int n = k.count();
    ASSERT_EQ(n, 1000);
    std::vector<int> hepsi;
    ormo::db::Query tum(*c_, secim + QStringLiteral(" ORDER BY ") + sira);
    for (tum.open(); !tum.eof(); tum.next())
        hepsi.push_back(tum.value(0).toInt());
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    for (const int ilk : {0, n - 30}) {
        std::vector<int> sayfa;
        for (const QVariantList& r : k.readRows(ilk, 30, n).rows)
            sayfa.push_back(r.at(0).toInt());
        EXPECT_EQ(sayfa, std::vector<int>(hepsi.begin() + ilk, hepsi.begin() + ilk + 30))
            << "from " << ilk;
    }
    c_->setStatementWatch({});
    // The first page begins with the rows without a document, in their key's order.
    EXPECT_EQ(hepsi.front(), 2040);
    const QStringList sayfalar = okunan.filter(QStringLiteral(" LIMIT "));
    ASSERT_EQ(sayfalar.size(), 2) << okunan.join(u'\n').toStdString();
    for (const QString& sql : sayfalar) {
        const QStringList adim = tableSteps(*c_, sql, {}, QStringLiteral("Hareket"));
        ASSERT_EQ(adim.size(), 1) << sql.toStdString();
        EXPECT_TRUE(adim[0].contains(QStringLiteral("Hareket_BelgeSira")))
            << adim[0].toStdString() << "\n"
            << sql.toStdString();
    }
    // Forward, the server checks the date within the index (backward it finds the period's
    // rows first).
    if (GetParam() == TestBackend::MariaDb) {
        const QString ileri = tableSteps(*c_, sayfalar[0], {}, QStringLiteral("Hareket"))[0];
        EXPECT_TRUE(ileri.contains(QStringLiteral("Using index condition")))
            << ileri.toStdString() << "\n"
            << sayfalar[0].toStdString();
    }
}

// A list of lines ordered by their documents' numbers walks the documents of its condition in
// that order: over the index of the number where it holds the condition's column too, checked
// within the index as it is walked (a period's notes by number, for their lines); where the
// index holds none, the server keeps its own plan. The rows are the whole read's either way.
TEST_P(PagedListTest, AJoinedTablesWalkReadsItsOrdersIndexWhereItHoldsTheCondition) {
    ormo::db::TableDef belge;
    belge.name = QStringLiteral("Belge");
    belge.integer(QStringLiteral("Sirano"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Belgeno"), 10)
        .integer(QStringLiteral("Tur"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("TarihSirano"), {QStringLiteral("Tarih"), QStringLiteral("Sirano")})
        .index(QStringLiteral("BelgenoSiraTarih"),
               {QStringLiteral("Belgeno"), QStringLiteral("Sirano"), QStringLiteral("Tarih")});
    ormo::db::createTable(*c_, belge);
    ormo::db::createTable(*c_, belgeSatirlari());
    {
        ormo::db::Transaction t(*c_);
        // Numbers following the keys, dates mostly so: the period's documents come late in the
        // number order, as a company's last years do.
        ormo::db::Query b(*c_, QStringLiteral("INSERT INTO Belge (Sirano, Tarih, Belgeno, Tur) "
                                              "VALUES (:S, :T, :B, :U)"));
        for (int i = 1; i <= 2000; ++i)
            b.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("T"), 45000 + (i % 5 == 0 ? i * 37 % 2000 : i))
                .bind(QStringLiteral("B"), QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0')))
                .bind(QStringLiteral("U"), i % 3)
                .execSql();
        ormo::db::Query s(*c_,
                          QStringLiteral("INSERT INTO Belgesatir (Sirano, Belge) VALUES (:S, :B)"));
        for (int i = 1; i <= 4000; ++i)
            s.bind(QStringLiteral("S"), i).bind(QStringLiteral("B"), 1 + (i / 2) % 2000).execSql();
        t.commit();
    }
    if (GetParam() == TestBackend::MariaDb)
        c_->exec(QStringLiteral("ANALYZE TABLE Belge"));
    const QString sira = QStringLiteral("Belge.Belgeno, Belge.Sirano");
    const struct {
        const char* Kosul;
        bool Icinde; // the index holds the condition's column
    } cases[] = {{"Belge.Tarih >= 46200", true}, {"Belge.Tur = 1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kosul);
        const QString secim =
            QStringLiteral("SELECT Belgesatir.Sirano AS Satirsirano, Belge.Belgeno FROM "
                           "Belgesatir INNER JOIN Belge ON Belgesatir.Belge = Belge.Sirano "
                           "WHERE ") +
            QString::fromLatin1(c.Kosul);
        QVariantList hepsi;
        ormo::db::Query q(*c_, secim + QStringLiteral(" ORDER BY ") + sira +
                                   QStringLiteral(", Belgesatir.Sirano"));
        for (q.open(); !q.eof(); q.next())
            hepsi << q.value(0);
        q.close();
        ASSERT_GT(hepsi.size(), 100);
        ormo::db::ListQuery k(*c_, secim, sira, QStringLiteral("Satirsirano"));
        k.setCountedAtOnce(50);
        ASSERT_EQ(k.countUpTo(51), 51);
        ASSERT_TRUE(k.slicesBeforeCount());
        QStringList okunan;
        QHash<QString, QVariantMap> degerler; // each statement's values, as last run
        c_->setStatementWatch([&](const QString& sql, const QVariantMap& v) {
            okunan << sql;
            degerler.insert(sql, v);
        });
        QVariantList sayfa;
        for (const QVariantList& row : k.readRows(0, 60, -1).rows)
            sayfa << row[0];
        c_->setStatementWatch({});
        EXPECT_EQ(sayfa, hepsi.mid(0, 60));
        const QStringList yuruyus = okunan.filter(
            QRegularExpression(QStringLiteral("^SELECT Belge\\.Belgeno, Belge\\.Sirano "
                                              "FROM Belge\\b")));
        ASSERT_FALSE(yuruyus.isEmpty()) << okunan.join(u'\n').toStdString();
        for (const QString& sql : yuruyus) {
            if (GetParam() == TestBackend::Sqlite) {
                EXPECT_TRUE(sql.contains(QStringLiteral(" INDEXED BY \"Belge_BelgenoSiraTarih\" ")))
                    << sql.toStdString();
                continue;
            }
            EXPECT_EQ(sql.contains(QStringLiteral(" FORCE INDEX (`Belge_BelgenoSiraTarih`) ")),
                      c.Icinde)
                << sql.toStdString();
            if (!c.Icinde)
                continue;
            const QStringList adim =
                tableSteps(*c_, sql, degerler.value(sql), QStringLiteral("Belge"));
            ASSERT_EQ(adim.size(), 1) << sql.toStdString();
            // The date checked within the index (the walk reads the index alone), nothing sorted.
            EXPECT_TRUE(adim[0].contains(QStringLiteral("Belge_BelgenoSiraTarih")) &&
                        adim[0].contains(QStringLiteral("Using index")) &&
                        !adim[0].contains(QStringLiteral("filesort")))
                << adim[0].toStdString() << "\n"
                << sql.toStdString();
        }
    }
}

// A list whose first table drives its inner joins, each joined row looked up by its key
// (Dialect::lookedUpJoin), lists the rows the plain joins give, in the first table's orders and
// in a joined table's, read group by group; rows naming a kind or an account that is not there
// are left out as an inner join leaves them. On the server its page reads the first table first
// and looks each row's partners up by their keys: no temporary table, no join buffer.
TEST_P(PagedListTest, AListWhoseFirstTableDrivesItsJoinsListsThePlainJoinsRows) {
    ormo::db::TableDef hareket;
    hareket.name = QStringLiteral("Hareket");
    hareket.integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Tur"))
        .integer(QStringLiteral("Hesap"))
        .integer(QStringLiteral("Tarih"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("TarihSirano"), {QStringLiteral("Tarih"), QStringLiteral("Sirano")})
        .index(QStringLiteral("HesapSirano"), {QStringLiteral("Hesap"), QStringLiteral("Sirano")});
    ormo::db::TableDef tur;
    tur.name = QStringLiteral("Tur");
    tur.integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Adi"), 10)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true);
    ormo::db::TableDef hesap;
    hesap.name = QStringLiteral("Hesap");
    hesap.integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Kod"), 10)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("KodSirano"), {QStringLiteral("Kod"), QStringLiteral("Sirano")});
    for (const ormo::db::TableDef* t : {&hareket, &tur, &hesap})
        ormo::db::createTable(*c_, *t);
    {
        ormo::db::Transaction t(*c_);
        for (int i = 1; i <= 4; ++i)
            c_->exec(
                QStringLiteral("INSERT INTO Tur (Sirano, Adi) VALUES (:S, :A)"),
                {{QStringLiteral("S"), i}, {QStringLiteral("A"), QStringLiteral("T%1").arg(i)}});
        for (int i = 1; i <= 40; ++i)
            c_->exec(QStringLiteral("INSERT INTO Hesap (Sirano, Kod) VALUES (:S, :K)"),
                     {{QStringLiteral("S"), i},
                      {QStringLiteral("K"), QStringLiteral("K%1").arg(i * 7 % 40)}});
        // Kind 5 and accounts 41-45 are not there.
        ormo::db::Query q(*c_, QStringLiteral("INSERT INTO Hareket (Sirano, Tur, Hesap, Tarih) "
                                              "VALUES (:S, :T, :H, :D)"));
        for (int i = 1; i <= 600; ++i)
            q.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("T"), 1 + i % 5)
                .bind(QStringLiteral("H"), 1 + i * 13 % 45)
                .bind(QStringLiteral("D"), i % 11)
                .execSql();
        t.commit();
    }
    const ormo::db::Dialect& d = c_->dialect();
    const QString secim = QStringLiteral("SELECT Hareket.Sirano, Hareket.Tarih, Tur.Adi, "
                                         "Hesap.Kod FROM Hareket %1 ON Hareket.Tur = Tur.Sirano "
                                         "%2 ON Hareket.Hesap = Hesap.Sirano WHERE Hareket.Tarih "
                                         ">= 3");
    const QString duz =
        secim.arg(QStringLiteral("INNER JOIN Tur"), QStringLiteral("INNER JOIN Hesap"));
    const QString surulen =
        secim.arg(d.lookedUpJoin(QStringLiteral("Tur"), QStringLiteral("Tur_Sirano")),
                  d.lookedUpJoin(QStringLiteral("Hesap"), QStringLiteral("Hesap_Sirano")));
    QStringList okunan;
    for (const char* s : {"Hareket.Sirano", "Hesap.Kod", "Hareket.Tarih DESC"}) {
        const QString sira = QString::fromLatin1(s);
        SCOPED_TRACE(s);
        ormo::db::Query q(*c_, duz + QStringLiteral(" ORDER BY ") + sira +
                                   QStringLiteral(", Hareket.Sirano"));
        QVariantList hepsi;
        for (q.open(); !q.eof(); q.next())
            hepsi << q.value(0);
        q.close();
        ASSERT_GT(hepsi.size(), 200);
        ormo::db::ListQuery k(*c_, surulen, sira, QStringLiteral("Sirano"));
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
        for (const int ilk : {0, 150}) {
            const ormo::db::ListQuery::Rows r = k.readRows(ilk, 100, -1);
            QVariantList siranolar;
            for (const QVariantList& row : r.rows)
                siranolar << row[0];
            EXPECT_EQ(siranolar, hepsi.mid(ilk, 100)) << ilk;
        }
        k.countWhole();
        c_->setStatementWatch({});
        EXPECT_EQ(k.knownCount(), hepsi.size());
    }
    // The account's order went account by account.
    EXPECT_FALSE(okunan.filter(QStringLiteral("Hareket.Hesap = :Gm1")).isEmpty())
        << okunan.join(u'\n').toStdString();
    if (d.isSqlite())
        return;
    ormo::db::Query plan(*c_, QStringLiteral("EXPLAIN ") + surulen +
                                  QStringLiteral(" ORDER BY Hareket.Sirano LIMIT 20"));
    QStringList adimlar;
    for (plan.open(); !plan.eof(); plan.next())
        adimlar << plan.value(QStringLiteral("table")).toString() + u' ' +
                       plan.value(QStringLiteral("type")).toString() + u' ' +
                       plan.value(QStringLiteral("Extra")).toString();
    // How the first table is read the server weighs (over the order's index, or its range of
    // the condition sorted, as few rows as these are); whichever, none of the rest is sorted.
    ASSERT_EQ(adimlar.size(), 3);
    EXPECT_TRUE(adimlar[0].startsWith(QStringLiteral("Hareket ")))
        << adimlar.join(u'\n').toStdString();
    for (const QString& adim : adimlar)
        EXPECT_FALSE(adim.contains(QStringLiteral("temporary")) ||
                     adim.contains(QStringLiteral("join buffer")))
            << adimlar.join(u'\n').toStdString();
    for (int i = 1; i < 3; ++i)
        EXPECT_TRUE(adimlar[i].contains(QStringLiteral(" eq_ref ")) &&
                    !adimlar[i].contains(QStringLiteral("filesort")))
            << adimlar[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, PagedListTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
// Cards of a group and a subgroup, each looked up by the card: the cards of no group (none
// named, a deleted one's key, NULL) lead an order by the group, and among them those of no
// subgroup lead. They are read over the cards' own indexes as a list of their own grouped by
// the subgroup, never sorted whole by a joined column, and stand where the whole read has them.
TEST_P(PagedListTest, ReadsTheRowsOfNoGroupOverTheFirstTablesIndexes) {
    ormo::db::TableDef kart;
    kart.name = QStringLiteral("Skart");
    kart.integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Grup"))
        .integer(QStringLiteral("Altgr"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Grup"), {QStringLiteral("Grup"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Altgr"), {QStringLiteral("Altgr"), QStringLiteral("Sirano")});
    ormo::db::createTable(*c_, kart);
    for (const char* ad : {"Sgrup", "Saltgr"}) {
        ormo::db::TableDef t;
        t.name = QString::fromLatin1(ad);
        t.integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Adi"), 20)
            .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
            .index(QStringLiteral("Adi"), {QStringLiteral("Adi"), QStringLiteral("Sirano")});
        ormo::db::createTable(*c_, t);
    }
    {
        ormo::db::Transaction t(*c_);
        // Groups 1-3 (2 and 3 of one name), subgroups 1-4 (1 and 4 of one name): 4 and 5 are
        // keys no longer there.
        for (const auto& [tablo, sirano, ad] : {std::tuple{"Sgrup", 1, "Şeker"},
                                                {"Sgrup", 2, "Çam"},
                                                {"Sgrup", 3, "Çam"},
                                                {"Saltgr", 1, "İnce"},
                                                {"Saltgr", 2, "Ağır"},
                                                {"Saltgr", 3, "Ilık"},
                                                {"Saltgr", 4, "İnce"}})
            c_->exec(QStringLiteral("INSERT INTO ") + QString::fromLatin1(tablo) +
                         QStringLiteral(" (Sirano, Adi) VALUES (:S, :A)"),
                     {{QStringLiteral("S"), sirano}, {QStringLiteral("A"), QString::fromUtf8(ad)}});
        ormo::db::Query ekle(*c_, QStringLiteral("INSERT INTO Skart (Sirano, Grup, Altgr) "
                                                 "VALUES (:S, :G, :A)"));
        for (int i = 1; i <= 3000; ++i)
            ekle.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("G"), i % 41 == 0 ? QVariant() : QVariant(i * 7 % 5))
                .bind(QStringLiteral("A"), i % 53 == 0 ? QVariant() : QVariant(i % 6))
                .execSql();
        t.commit();
    }
    const QString liste = QStringLiteral(
        "SELECT Skart.*, Sgrup.Adi AS Grupadi, Saltgr.Adi AS Altgrupadi FROM Skart LEFT JOIN "
        "Sgrup ON Skart.Grup = Sgrup.Sirano LEFT JOIN Saltgr ON Skart.Altgr = Saltgr.Sirano");
    QStringList okunan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
    const struct {
        const char* Sira;
        const char* Butun; // the order the list reads, whole
        const char* Yok;   // the joined key whose NULL no read may ask for
    } cases[] = {
        {"Sgrup.Adi, Saltgr.Adi",
         "Sgrup.Adi, Sgrup.Sirano, Saltgr.Adi, Saltgr.Sirano, Skart.Sirano",
         "Sgrup.Sirano IS NULL"},
        {"Saltgr.Adi, Sgrup.Adi",
         "Saltgr.Adi, Saltgr.Sirano, Sgrup.Adi, Sgrup.Sirano, Skart.Sirano",
         "Saltgr.Sirano IS NULL"},
        {"Sgrup.Adi", "Sgrup.Adi, Sgrup.Sirano, Skart.Sirano", "Sgrup.Sirano IS NULL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sira);
        ormo::db::Query q(*c_, liste + QStringLiteral(" ORDER BY ") + QString::fromLatin1(c.Butun));
        QVariantList hepsi;
        for (q.open(); !q.eof(); q.next())
            hepsi << q.value(QStringLiteral("Sirano"));
        q.close();
        ASSERT_EQ(hepsi.size(), 3000);
        for (const int arama : {1000, 100}) {
            ormo::ui::GridModel m;
            auto k = std::make_unique<ormo::db::ListQuery>(*c_, liste, QString::fromLatin1(c.Sira),
                                                           QStringLiteral("Sirano"));
            k->setSeekFrom(arama);
            okunan.clear();
            m.open(std::move(k));
            ASSERT_EQ(m.rowCount(), hepsi.size());
            for (int r = 0; r < m.rowCount(); ++r)
                ASSERT_EQ(m.value(r, QStringLiteral("Sirano")).toInt(), hepsi[r].toInt()) << r;
            for (int r = 0; r < m.rowCount(); r += 233)
                EXPECT_EQ(m.findRow(QStringLiteral("Sirano"), hepsi[r]), r) << r;
            EXPECT_TRUE(okunan.filter(QString::fromLatin1(c.Yok)).isEmpty())
                << okunan.join(u'\n').toStdString();
        }
        // A list of the same rows in the same order that keeps what another counted whole (off
        // the window's thread) reads the rows of no group without reading a directory again:
        // by the group and subgroup, that of the subgroups of every card of no group.
        auto sayan = std::make_unique<ormo::db::ListQuery>(*c_, liste, QString::fromLatin1(c.Sira),
                                                           QStringLiteral("Sirano"));
        sayan->countWhole();
        ormo::db::ListQuery k(*c_, liste, QString::fromLatin1(c.Sira), QStringLiteral("Sirano"));
        k.keepCounts(*sayan);
        okunan.clear();
        QVariantList okunanlar;
        for (int ilk = 0; ilk < 300; ilk += 100)
            for (const QVariantList& row : k.readRows(ilk, 100, 3000).rows)
                okunanlar << row[0];
        EXPECT_EQ(okunanlar, hepsi.mid(0, 300));
        EXPECT_TRUE(okunan.filter(QStringLiteral("GROUP BY")).isEmpty())
            << okunan.join(u'\n').toStdString();
    }
    c_->setStatementWatch({});
}
