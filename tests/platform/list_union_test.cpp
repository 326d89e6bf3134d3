// A list over two tables united by UNION ALL, read in slices, shows the rows of the same union
// read whole, in the same places: in orders by a column, by an alias of a looked-up table, by a
// column one half gives as a number, descending; at its ends, around a found key, and where a
// typed text is sought. Equal rows of the two halves (the same key and values) stand in the
// order of the halves.

#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/db/turkish_text.h"
#include "support/db/test_backends.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kSatir = 1500;
constexpr int kDilim = 100;

// Fatura's rows, and Fis's of kinds below 10; Satir the key of the union, Yari the half.
const QString kSecim = QStringLiteral(
    "SELECT Fatura.Sirano AS Sirano, Fatura.Tarih AS Tarih, Fatura.Ad AS Ad, Fatura.Tutar AS "
    "Tutar, Grup.Adi AS Grupadi, Fatura.Ek AS Ek, 0 AS Yari, Fatura.Sirano * 10 AS Satir FROM "
    "Fatura LEFT JOIN Grup ON Fatura.Grup = Grup.Sirano WHERE Fatura.Tutar >= :Alt UNION ALL "
    "SELECT Fis.Sirano AS Sirano, Fis.Tarih AS Tarih, Fis.Ad AS Ad, Fis.Miktar AS Tutar, "
    "Grup.Adi AS Grupadi, 0 AS Ek, 1 AS Yari, Fis.Sirano * 10 + 1 AS Satir FROM Fis LEFT JOIN "
    "Grup ON Fis.Grup = Grup.Sirano WHERE Fis.Tur < 10");

class ListUnionTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        for (const char* ad : {"Fatura", "Fis"}) {
            ormo::db::TableDef t;
            t.name = QString::fromLatin1(ad);
            t.integer(QStringLiteral("Sirano"))
                .date(QStringLiteral("Tarih"))
                .text(QStringLiteral("Ad"), 30)
                .real(QString::fromLatin1(t.name == u"Fis" ? "Miktar" : "Tutar"))
                .integer(QStringLiteral("Grup"))
                .integer(QString::fromLatin1(t.name == u"Fis" ? "Tur" : "Ek"))
                .index(QStringLiteral("Tarih"), {QStringLiteral("Tarih"), QStringLiteral("Sirano")})
                .index(QStringLiteral("Ad"), {QStringLiteral("Ad"), QStringLiteral("Sirano")});
            ormo::db::createTable(*c_, t);
        }
        ormo::db::TableDef grup;
        grup.name = QStringLiteral("Grup");
        grup.integer(QStringLiteral("Sirano")).text(QStringLiteral("Adi"), 20);
        ormo::db::createTable(*c_, grup);
        const char* const heceler[] = {"çam", "Çilek", "ılık", "Irmak", "iğne", "İnci", "şeker",
                                       "Su",  "öykü",  "Ozan", "üzüm",  "Uzun", "ağaç", "Zeytin"};
        ormo::db::Transaction t(*c_);
        for (int g = 1; g <= 4; ++g)
            c_->exec(QStringLiteral("INSERT INTO Grup (Sirano, Adi) VALUES (:S, :A)"),
                     {{QStringLiteral("S"), g},
                      {QStringLiteral("A"), QString::fromUtf8(heceler[g * 3])}});
        ormo::db::Query fatura(*c_, QStringLiteral("INSERT INTO Fatura (Sirano, Tarih, Ad, Tutar, "
                                                   "Grup, Ek) VALUES (:S, :D, :A, :T, :G, :E)"));
        ormo::db::Query fis(*c_, QStringLiteral("INSERT INTO Fis (Sirano, Tarih, Ad, Miktar, "
                                                "Grup, Tur) VALUES (:S, :D, :A, :T, :G, :E)"));
        for (int i = 1; i <= kSatir; ++i) {
            // The same keys, days and names in both tables: rows equal but for their half.
            const QString ad =
                QString::fromUtf8(heceler[(i * 7) % 14]) + u' ' + QString::number(i % 5);
            for (ormo::db::Query* q : {&fatura, &fis}) {
                const bool f = q == &fatura;
                q->bind(QStringLiteral("S"), i)
                    .bind(QStringLiteral("D"), 45000 + (f ? i : i * 3) % 60)
                    .bind(QStringLiteral("A"), i % 89 == 0 ? QVariant() : QVariant(ad))
                    .bind(QStringLiteral("T"), (i * 37) % 400 + 0.5)
                    .bind(QStringLiteral("G"), i % 5) // 0 has no group: its name is NULL
                    .bind(QStringLiteral("E"), f ? i % 7 : (i % 4 == 0 ? 10 : i % 3));
                q->execSql();
            }
        }
        t.commit();
    }

    static void bagla(ormo::db::Query& q) { q.bind(QStringLiteral("Alt"), 40); }

    std::unique_ptr<ormo::db::ListQuery> liste(const QString& sira, double alt = 40) const {
        return std::make_unique<ormo::db::ListQuery>(
            *c_, kSecim, sira, QStringLiteral("Satir"),
            [alt](ormo::db::Query& q) { q.bind(QStringLiteral("Alt"), alt); });
    }

    // The union read whole in the order, equal rows by their half.
    QVariantList butun(const QString& sira, const QString& alan) const {
        ormo::db::Query q(*c_, QStringLiteral("SELECT * FROM (") + kSecim +
                                   QStringLiteral(") Hepsi ORDER BY ") + sira +
                                   QStringLiteral(", Yari"));
        bagla(q);
        QVariantList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(alan);
        return out;
    }

    // The keys of the rows [first, first + kDilim), read as the grid reads a slice: the parts
    // of one run in turn until it has its rows. Total -1: the count is not known yet.
    static QVariantList dilim(const ormo::db::ListQuery& l, int first, int total, int n = -1) {
        QVariantList out, run;
        const int satir = std::min(kDilim, (n < 0 ? total : n) - first);
        const std::vector<ormo::db::ListQuery::Part> parts = l.sliceParts(first, satir, total);
        for (size_t i = 0; i < parts.size(); ++i) {
            const ormo::db::ListQuery::Part& p = parts[i];
            ormo::db::Query q(l.connection());
            l.openPart(q, p);
            QVariantList part;
            const qsizetype istenen = p.run < 0 ? satir : p.skip + p.take - run.size();
            for (; !q.eof() && part.size() < istenen; q.next())
                part << q.value(QStringLiteral("Satir"));
            if (p.run < 0) {
                if (p.reversed)
                    std::reverse(part.begin(), part.end());
                out << part;
                continue;
            }
            run << part;
            if (i + 1 < parts.size() && parts[i + 1].run == p.run)
                continue;
            run = run.mid(p.skip, p.take);
            if (p.reversed)
                std::reverse(run.begin(), run.end());
            out << run;
            run.clear();
        }
        return out;
    }

    // Every slice, from the last one to the first, holds the keys of the whole read.
    static void sondanBasa(const ormo::db::ListQuery& l, const QVariantList& anahtarlar) {
        const int n = static_cast<int>(anahtarlar.size());
        for (int first = (n - 1) / kDilim * kDilim; first >= 0; first -= kDilim) {
            const QVariantList d = dilim(l, first, n);
            ASSERT_EQ(d.size(), std::min(kDilim, n - first)) << first;
            for (qsizetype r = 0; r < d.size(); ++r)
                ASSERT_EQ(d[r].toInt(), anahtarlar[first + r].toInt()) << first + r;
        }
    }

    // Every slice from the first on holds the keys of the whole read, with the count known and
    // not known yet.
    static void herDilim(const ormo::db::ListQuery& l, const QVariantList& anahtarlar) {
        const int n = static_cast<int>(anahtarlar.size());
        for (const int toplam : {n, -1})
            for (int first = 0; first < n; first += kDilim) {
                const QVariantList d = dilim(l, first, toplam, n);
                ASSERT_EQ(d.size(), std::min(kDilim, n - first)) << first << ' ' << toplam;
                for (qsizetype r = 0; r < d.size(); ++r)
                    ASSERT_EQ(d[r].toInt(), anahtarlar[first + r].toInt())
                        << first + r << ' ' << toplam;
            }
    }

    QVariantList firstFieldOfEveryRow(const QString& sql) const {
        ormo::db::Query q(*c_, sql);
        QVariantList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(0);
        return out;
    }

    // The slips' accounts, Hesap, and the union of both halves, each with its counterparty
    // looked up in a table of its own.
    QString karsiHesaplariKur() const {
        ormo::db::TableDef hesap;
        hesap.name = QStringLiteral("Hesap");
        hesap.integer(QStringLiteral("Sirano")).text(QStringLiteral("Adi"), 20);
        ormo::db::createTable(*c_, hesap);
        // 1 the slips' own account of Grup 1's title and key; 2 Grup 3's title under another
        // key; 3 no title; 4 an empty one; 5 with no slip. Slips of 0 have no account.
        const struct {
            int sirano;
            const char* adi;
        } hesaplar[] = {{1, "Irmak"}, {2, "Ozan"}, {3, nullptr}, {4, ""}, {5, "Zeytin"}};
        for (const auto& h : hesaplar)
            c_->exec(
                QStringLiteral("INSERT INTO Hesap (Sirano, Adi) VALUES (:S, :A)"),
                {{QStringLiteral("S"), h.sirano},
                 {QStringLiteral("A"), h.adi ? QVariant(QString::fromUtf8(h.adi)) : QVariant()}});
        return QStringLiteral(
            "SELECT Fatura.Sirano AS Sirano, Fatura.Ad AS Ad, Grup.Adi AS Karsiadi, Grup.Sirano "
            "AS Karsino, 0 AS Yari, Fatura.Sirano * 10 AS Satir FROM Fatura LEFT JOIN Grup ON "
            "Fatura.Grup = Grup.Sirano WHERE Fatura.Tutar >= :Alt UNION ALL SELECT Fis.Sirano AS "
            "Sirano, Fis.Ad AS Ad, Hesap.Adi AS Karsiadi, Hesap.Sirano AS Karsino, 1 AS Yari, "
            "Fis.Sirano * 10 + 1 AS Satir FROM Fis LEFT JOIN Hesap ON Fis.Grup = Hesap.Sirano "
            "WHERE Fis.Tur < 10");
    }
    // The keys of that union read whole by the counterparty's title, in the order the list closes.
    QVariantList karsiAdiyla(const QString& secim) const {
        ormo::db::Query q(*c_,
                          QStringLiteral("SELECT Satir FROM (") + secim +
                              QStringLiteral(") Hepsi ORDER BY Karsiadi, Karsino, Sirano, Yari"));
        bagla(q);
        QVariantList anahtarlar;
        for (q.open(); !q.eof(); q.next())
            anahtarlar << q.value(0);
        return anahtarlar;
    }
    std::unique_ptr<ormo::db::ListQuery> karsiAdiylaListe(const QString& secim) const {
        return std::make_unique<ormo::db::ListQuery>(*c_, secim, QStringLiteral("Karsiadi, Sirano"),
                                                     QStringLiteral("Satir"), bagla);
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

const char* const kSiralar[] = {"Tarih, Sirano", "Ad, Sirano", "Tutar DESC, Sirano",
                                "Grupadi, Sirano", "Ek, Sirano"};

TEST_P(ListUnionTest, ShowsEveryRowWhereTheWholeReadHasIt) {
    for (const char* s : kSiralar) {
        const QString sira = QString::fromLatin1(s);
        SCOPED_TRACE(s);
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Satir"));
        ASSERT_GT(anahtarlar.size(), 2000);
        const auto l = liste(sira);
        ASSERT_TRUE(l->canSlice());
        const int n = l->count();
        ASSERT_EQ(n, anahtarlar.size());
        // From the end first, as a list that opens on its last row.
        ASSERT_NO_FATAL_FAILURE(sondanBasa(*l, anahtarlar));
        // A key sought anywhere is where the whole read has it, and so are the rows about it.
        for (const int bul : {n / 2 + 37, 1234, 5}) {
            const auto k = liste(sira);
            k->count();
            ASSERT_EQ(k->placeOf(QStringLiteral("Satir"), anahtarlar[bul]), bul);
            for (int first = bul / kDilim * kDilim - 2 * kDilim; first < bul + 2 * kDilim;
                 first += kDilim) {
                if (first < 0 || first >= n)
                    continue;
                const QVariantList d = dilim(*k, first, n);
                for (qsizetype r = 0; r < d.size(); ++r)
                    ASSERT_EQ(d[r].toInt(), anahtarlar[first + r].toInt()) << bul << ' ' << first;
            }
        }
        EXPECT_EQ(l->placeOf(QStringLiteral("Satir"), 7), -1);
        const QVariantList hepsi = l->values(QStringLiteral("Satir"));
        ASSERT_EQ(hepsi.size(), anahtarlar.size());
        for (qsizetype r = 0; r < hepsi.size(); r += 97)
            EXPECT_EQ(hepsi[r].toInt(), anahtarlar[r].toInt()) << r;
    }
}

TEST_P(ListUnionTest, SeeksTypedTextsInTheOrder) {
    struct Durum {
        const char* sira;
        const char* metin;
        const char* alan = "Ad";
    };
    // Over the leading column its index finds it; in another order the rows are walked, each
    // half joining only the looked-up tables the sought field names.
    const Durum durumlar[] = {{"Ad, Sirano", "ç"},    {"Ad, Sirano", "IRM"},
                              {"Ad, Sirano", "ı"},    {"Ad, Sirano", "ZEYTİN 4"},
                              {"Ad, Sirano", "yok"},  {"Tarih, Sirano", "Su 3"},
                              {"Tarih, Sirano", "i"}, {"Tarih, Sirano", "oz", "Grupadi"}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.sira) + " / " + d.metin + " / " + d.alan);
        const QString sira = QString::fromLatin1(d.sira);
        const QString metin = QString::fromUtf8(d.metin);
        const QString alan = QString::fromLatin1(d.alan);
        const QVariantList adlar = butun(sira, alan);
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Satir"));
        int beklenen = -1;
        for (int r = 0; r < adlar.size() && beklenen < 0; ++r)
            if (ormo::db::trUpper(adlar[r].toString()).startsWith(ormo::db::trUpper(metin)))
                beklenen = r;
        const auto l = liste(sira);
        const int n = l->count();
        QStringList arayan;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
            if (sql.contains(QLatin1String(" LIKE ")))
                arayan << sql;
        });
        const int yer = l->leads(alan)
                            ? l->placeAtOrAfter(alan, metin)
                            : l->placeWhere(alan, QStringLiteral("%1 LIKE :Gm1 ESCAPE '!'"),
                                            {QVariant(QString(metin + u'%'))});
        c_->setStatementWatch({});
        for (const QString& sql : arayan)
            EXPECT_EQ(sql.contains(QLatin1String("JOIN Grup")), alan == u"Grupadi")
                << sql.toStdString();
        if (beklenen < 0) {
            // Past every row, or at a row that does not begin with it.
            EXPECT_TRUE(
                yer < 0 ||
                !ormo::db::trUpper(adlar[yer].toString()).startsWith(ormo::db::trUpper(metin)));
            continue;
        }
        ASSERT_EQ(yer, beklenen);
        const int first = yer / kDilim * kDilim;
        const QVariantList s = dilim(*l, first, n);
        ASSERT_GT(s.size(), yer - first);
        EXPECT_EQ(s[yer - first].toInt(), anahtarlar[yer].toInt());
    }
}

// A list whose condition names a looked-up table's column without its table: a text sought in
// another order than the field's still finds its row, over every table of each half.
TEST_P(ListUnionTest, ATextSoughtWhereTheConditionNamesALookedUpColumnBareFindsItsRow) {
    QString secim = kSecim;
    secim.replace(QStringLiteral("WHERE Fatura.Tutar >= :Alt"),
                  QStringLiteral("WHERE Fatura.Tutar >= :Alt AND (Adi IS NULL OR Adi <> 'yok')"));
    ASSERT_NE(secim, kSecim);
    const QString sira = QStringLiteral("Tarih, Sirano");
    ormo::db::Query q(*c_, QStringLiteral("SELECT * FROM (") + secim +
                               QStringLiteral(") Hepsi ORDER BY ") + sira +
                               QStringLiteral(", Yari"));
    bagla(q);
    int beklenen = -1;
    int r = 0;
    for (q.open(); !q.eof() && beklenen < 0; q.next(), ++r)
        if (q.value(QStringLiteral("Ad")).toString().startsWith(QStringLiteral("Su 3")))
            beklenen = r;
    q.close();
    ASSERT_GE(beklenen, 0);
    ormo::db::ListQuery l(*c_, secim, sira, QStringLiteral("Satir"), bagla);
    EXPECT_EQ(l.placeWhere(QStringLiteral("Ad"), QStringLiteral("%1 LIKE :Gm1 ESCAPE '!'"),
                           {QStringLiteral("Su 3%")}),
              beklenen);
}

// The union's estimated place is counted from the end nearer to it, as a sample of each half
// tells (spread over the column closing the half's order, where an index leads with it): the
// rows after a row late in the list, not every row before it; the place the whole read's.
TEST_P(ListUnionTest, AnEstimatedPlaceIsCountedFromTheNearerEnd) {
    for (const char* ad : {"Fatura", "Fis"})
        c_->exec(
            QStringLiteral("CREATE INDEX %1_Sirano ON %1 (Sirano)").arg(QString::fromLatin1(ad)));
    QStringList sayan;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
        if (sql.contains(QStringLiteral("COUNT(")) && !sql.contains(QStringLiteral(" IN (")))
            sayan << sql;
    });
    for (const char* s : {"Tarih, Sirano", "Ad, Sirano", "Tutar DESC, Sirano"}) {
        const QString sira = QString::fromLatin1(s);
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Satir"));
        const int n = static_cast<int>(anahtarlar.size());
        for (const int gercek : {n / 5, n - n / 5}) {
            SCOPED_TRACE(std::string(s) + " / " + std::to_string(gercek));
            const auto l = liste(sira);
            l->setCountedReach(200);
            ASSERT_EQ(l->count(), n);
            l->placeOf(QStringLiteral("Satir"), anahtarlar[gercek]);
            ASSERT_FALSE(l->placeCounted());
            sayan.clear();
            EXPECT_EQ(l->copier()(*c_)->placeBefore(l->lastFound()), gercek);
            const QStringList bastan = sayan;
            sayan.clear();
            EXPECT_EQ(l->copier()(*c_)->placeBefore(l->lastFound(), n), gercek);
            if (gercek > n / 2) {
                for (const QString& sql : sayan)
                    EXPECT_FALSE(bastan.contains(sql)) << sql.toStdString();
            } else {
                EXPECT_EQ(sayan, bastan);
            }
            l->countPlace();
            EXPECT_EQ(l->lastPlace(), gercek);
        }
    }
    c_->setStatementWatch({});
}

// A row found far from both ends (a key, a typed text) stands at an estimated place until its
// place is counted: the rows about it are those about it in the whole read, and the count, here
// or on a copy of the list off the window's thread, puts it where the whole read has it. A text
// no row begins with finds nothing.
TEST_P(ListUnionTest, ARowFoundFarFromBothEndsIsReadFromItselfUntilItsPlaceIsCounted) {
    struct Durum {
        const char* sira;
        const char* metin; // null: the key of the row in the middle
    };
    const Durum durumlar[] = {{"Tarih, Sirano", nullptr},
                              {"Ad, Sirano", nullptr},
                              {"Tutar DESC, Sirano", nullptr},
                              {"Ad, Sirano", "SU 3"},
                              {"Ad, Sirano", "çam 2"}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.sira) + " / " + (d.metin ? d.metin : "key"));
        const QString sira = QString::fromLatin1(d.sira);
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Satir"));
        const int n = static_cast<int>(anahtarlar.size());
        int gercek = n / 2 + 13;
        const auto l = liste(sira);
        l->setCountedReach(200);
        l->count();
        int yer = -1;
        if (d.metin) {
            const QString metin = ormo::db::trUpper(QString::fromUtf8(d.metin));
            const QVariantList adlar = butun(sira, QStringLiteral("Ad"));
            gercek = -1;
            for (int r = 0; r < n && gercek < 0; ++r)
                if (ormo::db::trUpper(adlar[r].toString()).startsWith(metin))
                    gercek = r;
            ASSERT_GT(gercek, 200);
            ASSERT_LT(gercek, n - 200);
            yer = l->placeOfPrefix(QStringLiteral("Ad"), QString::fromUtf8(d.metin));
        } else {
            yer = l->placeOf(QStringLiteral("Satir"), anahtarlar[gercek]);
        }
        ASSERT_GE(yer, 0);
        ASSERT_FALSE(l->placeCounted());
        for (int first = yer - kDilim; first <= yer + kDilim; first += kDilim) {
            const QVariantList s = dilim(*l, first, n);
            ASSERT_EQ(s.size(), kDilim) << first;
            for (qsizetype r = 0; r < s.size(); ++r)
                ASSERT_EQ(s[r].toInt(), anahtarlar[gercek - yer + first + r].toInt()) << first + r;
        }
        EXPECT_EQ(l->copier()(*c_)->placeBefore(l->lastFound()), gercek);
        l->countPlace();
        EXPECT_TRUE(l->placeCounted());
        EXPECT_EQ(l->lastPlace(), gercek);
        const QVariantList s = dilim(*l, gercek / kDilim * kDilim, n);
        EXPECT_EQ(s[gercek % kDilim].toInt(), anahtarlar[gercek].toInt());
    }
    const auto l = liste(QStringLiteral("Ad, Sirano"));
    l->count();
    EXPECT_EQ(l->placeOfPrefix(QStringLiteral("Ad"), QStringLiteral("Çz")), -1);
}

TEST_P(ListUnionTest, AnEmptyHalfLeavesTheOtherOne) {
    // No invoice reaches the amount: the list is the slips alone, in their order.
    const QVariantList fisler = firstFieldOfEveryRow(
        QStringLiteral("SELECT Sirano * 10 + 1 FROM Fis WHERE Tur < 10 ORDER BY Ad, Sirano"));
    const auto l = liste(QStringLiteral("Ad, Sirano"), 1000);
    const int n = l->count();
    ASSERT_EQ(n, fisler.size());
    const QVariantList son = dilim(*l, (n - 1) / kDilim * kDilim, n);
    EXPECT_EQ(son.last().toInt(), fisler.last().toInt());
    EXPECT_EQ(dilim(*l, 0, n).first().toInt(), fisler.first().toInt());
    EXPECT_EQ(l->placeOf(QStringLiteral("Satir"), fisler[700]), 700);
    EXPECT_EQ(l->placeOf(QStringLiteral("Satir"), 10), -1); // the invoice left out
    // Neither half has a row: nothing is found.
    c_->exec(QStringLiteral("DELETE FROM Fis"));
    const auto bos = liste(QStringLiteral("Ad, Sirano"), 1000);
    EXPECT_EQ(bos->count(), 0);
    EXPECT_EQ(bos->placeAtOrAfter(QStringLiteral("Ad"), QStringLiteral("a")), -1);
    EXPECT_EQ(bos->placeOf(QStringLiteral("Satir"), 11), -1);
}

// One half alone, a plain list with a looked-up table: a slice far from the end it is read
// from is found by its first row's values and read from there, and shows the rows the whole
// read has, in every order, from either end and with the count not known yet.
TEST_P(ListUnionTest, APlainListReadFarFromItsEndsShowsTheWholeReadsRows) {
    const QString secim = QStringLiteral(
        "SELECT Fatura.Sirano AS Satir, Fatura.Tarih, Fatura.Ad, Fatura.Tutar, Grup.Adi AS "
        "Grupadi FROM Fatura LEFT JOIN Grup ON Fatura.Grup = Grup.Sirano WHERE Fatura.Tutar >= "
        ":Alt");
    for (const char* s : {"Fatura.Tarih, Fatura.Sirano", "Fatura.Ad, Fatura.Sirano",
                          "Fatura.Tutar DESC, Fatura.Sirano"}) {
        SCOPED_TRACE(s);
        const QString sira = QString::fromLatin1(s);
        const QVariantList anahtarlar =
            firstFieldOfEveryRow(QStringLiteral("SELECT Fatura.Sirano FROM Fatura WHERE "
                                                "Fatura.Tutar >= 40 ORDER BY ") +
                                 sira);
        const int n = static_cast<int>(anahtarlar.size());
        ASSERT_GT(n, 1200);
        ormo::db::ListQuery l(*c_, secim, sira, QStringLiteral("Sirano"), bagla);
        ASSERT_TRUE(l.canSlice());
        l.setSeekFrom(200); // from both ends: the middle slices are all sought
        ASSERT_NO_FATAL_FAILURE(herDilim(l, anahtarlar));
    }
}

// Halves whose counterparty is looked up in a table of each half's own (a movement's bank
// account or current account), read account by account from one directory of both halves'
// accounts. The accounts tie on their titles within and across the halves, hold the same title
// and key in both, have no title or an empty one, or are missing; the pages from either end,
// the rows found by their key, by a typed title and by a condition stand where one ordered read
// of the union has them, in the accounts' order and descending.
TEST_P(ListUnionTest, HalvesOrderedByTheirOwnCounterpartiesShowTheWholeReadsRows) {
    const QString secim = karsiHesaplariKur();
    const auto butunu = [&](const QString& sira, const QString& alan) {
        ormo::db::Query q(*c_, QStringLiteral("SELECT * FROM (") + secim +
                                   QStringLiteral(") Hepsi ORDER BY ") + sira);
        bagla(q);
        QVariantList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(alan);
        return out;
    };
    struct Durum {
        const char* sira;
        const char* butun; // the order of the whole read
        bool hesapca;      // read account by account
    };
    const Durum durumlar[] = {
        {"Karsiadi, Sirano", "Karsiadi, Karsino, Sirano, Satir, Yari", true},
        {"Karsiadi DESC, Sirano", "Karsiadi DESC, Sirano, Satir, Yari", false}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.sira);
        const QString sira = QString::fromLatin1(d.sira);
        const QString butun = QString::fromLatin1(d.butun);
        const QVariantList anahtarlar = butunu(butun, QStringLiteral("Satir"));
        const auto yeni = [&] {
            return std::make_unique<ormo::db::ListQuery>(*c_, secim, sira, QStringLiteral("Satir"),
                                                         bagla);
        };
        const auto l = yeni();
        ASSERT_TRUE(l->canSlice());
        EXPECT_EQ(l->slicesBeforeCount(), !d.hesapca);
        const int n = l->count();
        ASSERT_EQ(n, anahtarlar.size());
        // From the end first, as after Ctrl+End.
        ASSERT_NO_FATAL_FAILURE(sondanBasa(*l, anahtarlar));
        // Rows found by their key: among the missing accounts, in a shared account, anywhere.
        for (const int bul : {3, n / 3, n / 2 + 37, n - 5}) {
            const auto k = yeni();
            k->count();
            ASSERT_EQ(k->placeOf(QStringLiteral("Satir"), anahtarlar[bul]), bul);
            const int first = std::max(bul - kDilim / 2, 0);
            const QVariantList s = dilim(*k, first, n);
            for (qsizetype r = 0; r < s.size(); ++r)
                ASSERT_EQ(s[r].toInt(), anahtarlar[first + r].toInt()) << bul << ' ' << first + r;
        }
        EXPECT_EQ(l->placeOf(QStringLiteral("Satir"), 7), -1);
        // A name typed in another order: the first row whose name begins with it.
        const QVariantList adlar = butunu(butun, QStringLiteral("Ad"));
        for (const char* metin : {"ç", "Su 3", "yok"}) {
            const QString aranan = ormo::db::trUpper(QString::fromUtf8(metin));
            int beklenen = -1;
            for (int r = 0; r < n && beklenen < 0; ++r)
                if (ormo::db::trUpper(adlar[r].toString()).startsWith(aranan))
                    beklenen = r;
            EXPECT_EQ(yeni()->placeWhere(QStringLiteral("Ad"),
                                         QStringLiteral("%1 LIKE :Gm1 ESCAPE '!'"),
                                         {QVariant(QString::fromUtf8(metin) + u'%')}),
                      beklenen)
                << metin;
        }
        const QVariantList hepsi = l->values(QStringLiteral("Satir"));
        ASSERT_EQ(hepsi.size(), anahtarlar.size());
        for (qsizetype r = 0; r < hepsi.size(); ++r)
            ASSERT_EQ(hepsi[r].toInt(), anahtarlar[r].toInt()) << r;
        if (!d.hesapca)
            continue;
        // A typed title: the first row at or after it, the rows without a title before all.
        for (const char* metin : {"", "ır", "IRMAK", "o", "Ş", "zz"}) {
            const QString text = QString::fromUtf8(metin);
            ormo::db::Query once(*c_, QStringLiteral("SELECT COUNT(*) FROM (") + secim +
                                          QStringLiteral(") Hepsi WHERE Karsiadi IS NULL OR "
                                                         "Karsiadi < :Metin"));
            bagla(once);
            once.bind(QStringLiteral("Metin"), text);
            once.open();
            const int oncekiler = once.value(0).toInt();
            once.close();
            EXPECT_EQ(yeni()->placeAtOrAfter(QStringLiteral("Karsiadi"), text),
                      oncekiler == n ? -1 : oncekiler)
                << metin;
        }
        // The directory counted off the window's thread is taken over by the list it serves.
        const auto sayilan = l->copier()(*c_);
        sayilan->countWhole();
        const auto devralan = yeni();
        devralan->keepCounts(*sayilan);
        EXPECT_EQ(dilim(*devralan, n / 2, n).first().toInt(), anahtarlar[n / 2].toInt());
    }
}

// A grouped order's directory, counted off the window's thread, is kept by the joining column's
// values with the list's count: another order of the same counterparties (a title's click by
// their names after one by their keys) counts no row again and reads only their tables, and its
// rows stand where the whole read has them, those of a counterparty deleted since among the rows
// without one.
TEST_P(ListUnionTest, AnotherOrderOfTheSameCounterpartiesCountsNoRowAgain) {
    const QString secim = karsiHesaplariKur();
    QStringList sayimlar;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
        if (sql.contains(QStringLiteral("GROUP BY Fis.Grup")))
            sayimlar << sql;
    });
    const auto sayilan =
        std::make_unique<ormo::db::ListQuery>(*c_, secim, QStringLiteral("Karsino, Sirano"),
                                              QStringLiteral("Satir"), bagla)
            ->copier()(*c_);
    sayilan->countWhole();
    EXPECT_EQ(sayimlar.size(), 1);
    sayimlar.clear();
    c_->exec(QStringLiteral("DELETE FROM Hesap WHERE Sirano = 2"));
    const QVariantList anahtarlar = karsiAdiyla(secim);
    const int n = static_cast<int>(anahtarlar.size());
    for (const int bul : {3, n / 3, n / 2 + 1, n - 5}) {
        const auto l = karsiAdiylaListe(secim);
        l->keepCounts(*sayilan);
        ASSERT_EQ(l->placeOf(QStringLiteral("Satir"), anahtarlar[bul]), bul)
            << anahtarlar[bul].toInt();
        for (const int first : {std::max(bul - kDilim / 2, 0), bul}) {
            const QVariantList d = dilim(*l, first, n);
            ASSERT_EQ(d.size(), std::min(kDilim, n - first)) << first;
            for (qsizetype r = 0; r < d.size(); ++r)
                ASSERT_EQ(d[r].toInt(), anahtarlar[first + r].toInt()) << bul << ' ' << first + r;
        }
    }
    c_->setStatementWatch({});
    EXPECT_TRUE(sayimlar.isEmpty()) << qPrintable(sayimlar.value(0));
}

// The union read whole, as print and export read it, gives the window's columns and no column
// of its own: in a plain order and in one read group by group (each half's counterparty), its
// rows in the order of the slices.
TEST_P(ListUnionTest, TheWholeReadGivesTheWindowsColumnsOnly) {
    const QString karsi = karsiHesaplariKur();
    struct Durum {
        const QString* secim;
        const char* sira;
        bool hesapca; // read account by account
        QStringList alanlar;
    };
    const QStringList duz = {QStringLiteral("Sirano"),  QStringLiteral("Tarih"),
                             QStringLiteral("Ad"),      QStringLiteral("Tutar"),
                             QStringLiteral("Grupadi"), QStringLiteral("Ek"),
                             QStringLiteral("Yari"),    QStringLiteral("Satir")};
    const QStringList karsiAlanlar = {QStringLiteral("Sirano"),   QStringLiteral("Ad"),
                                      QStringLiteral("Karsiadi"), QStringLiteral("Karsino"),
                                      QStringLiteral("Yari"),     QStringLiteral("Satir")};
    const Durum durumlar[] = {{&kSecim, "Ad, Sirano", false, duz},
                              {&kSecim, "Tutar DESC, Sirano", false, duz},
                              {&karsi, "Karsiadi, Sirano", true, karsiAlanlar}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.sira);
        ormo::db::ListQuery l(*c_, *d.secim, QString::fromLatin1(d.sira), QStringLiteral("Satir"),
                              bagla);
        ASSERT_TRUE(l.canSlice());
        EXPECT_EQ(l.slicesBeforeCount(), !d.hesapca);
        const int n = l.count();
        ormo::db::Query q(*c_);
        l.openWhole(q);
        QStringList alanlar;
        for (int i = 0; i < q.fieldCount(); ++i)
            alanlar << q.fieldName(i);
        EXPECT_EQ(alanlar, d.alanlar);
        QVariantList butunu;
        for (; !q.eof(); q.next())
            butunu << q.value(QStringLiteral("Satir"));
        q.close();
        ASSERT_EQ(butunu.size(), n);
        for (const int first : {0, n / 2, (n - 1) / kDilim * kDilim}) {
            const QVariantList s = dilim(l, first, n);
            for (qsizetype r = 0; r < s.size(); ++r)
                ASSERT_EQ(s[r].toInt(), butunu[first + r].toInt()) << first + r;
        }
    }
    // An order the window left open, the counterparty alone, with accounts both halves hold:
    // every page is read, each of the list's rows (which of the rows tied on the account a
    // page holds is the engine's choice).
    ormo::db::ListQuery acik(*c_, karsi, QStringLiteral("Karsiadi"), QStringLiteral("Satir"),
                             bagla);
    ASSERT_TRUE(acik.canSlice());
    const int n = acik.count();
    const QVariantList butun = acik.values(QStringLiteral("Satir"));
    ASSERT_EQ(butun.size(), n);
    for (int first = 0; first < n; first += kDilim) {
        const QVariantList d = dilim(acik, first, n);
        ASSERT_EQ(d.size(), std::min(kDilim, n - first)) << first;
        for (const QVariant& v : d)
            ASSERT_TRUE(butun.contains(v)) << first << ' ' << v.toInt();
    }
}

// Whether a row may begin with a typed text, asked of a field other than the order's first
// before its order is walked: told over the field's index of each half's table, "maybe"
// wherever no index of a text column tells (a number's or a date's column, a looked-up
// table's, a value the select makes).
TEST_P(ListUnionTest, ATextNoRowBeginsWithIsToldOverTheFieldsIndex) {
    struct Durum {
        const char* alan;
        const char* metin;
        bool olabilir;
    };
    const Durum durumlar[] = {
        // The names are "çam N" and "Su N" (and none).
        {"Ad", "çam", true},  {"Ad", "ÇAM 1", true}, {"Ad", "su 4", true},
        {"Ad", "s", true},    {"Ad", "", true},      {"Ad", "yok", false},
        {"Ad", "Zz", false},  {"Ad", "çamx", false}, {"Ad", "İ", false},
        {"Ad", "ı", false},   {"Ad", "Ş", false},    {"Ad", "c", false},
        {"Tarih", "x", true}, {"Tarih", "4", true},  {"Grupadi", "yok", true},
        {"Tutar", "x", true}, {"Yari", "x", true},
    };
    const auto l = liste(QStringLiteral("Tarih, Sirano"));
    for (const Durum& d : durumlar) {
        const QString metin = QString::fromUtf8(d.metin);
        EXPECT_EQ(l->mayBegin(QString::fromLatin1(d.alan), metin), d.olabilir)
            << d.alan << ' ' << d.metin;
        if (d.olabilir)
            continue;
        // What it tells is what the walk finds: nothing.
        EXPECT_EQ(l->placeWhere(QString::fromLatin1(d.alan),
                                QStringLiteral("%1 LIKE :Gm1 ESCAPE '!'"),
                                {QVariant(metin + u'%')}),
                  -1)
            << d.metin;
    }
    // A half without the rows: the other's tell. The slips hold no "Kestane", the invoices do.
    c_->exec(QStringLiteral("UPDATE Fatura SET Ad = 'Kestane' WHERE Sirano = 7"));
    EXPECT_TRUE(l->mayBegin(QStringLiteral("Ad"), QStringLiteral("kest")));
    c_->exec(QStringLiteral("DELETE FROM Fatura"));
    EXPECT_FALSE(l->mayBegin(QStringLiteral("Ad"), QStringLiteral("kest")));
}

// A text typed in another field than the order's first: the first row in the order that
// begins with it, whether few rows begin with it and only those are read over the field's
// index (a range of it, to its end or to the first row after them), or many and the order is
// walked to it. Of the union and of one of its selects alone.
TEST_P(ListUnionTest, ATextTypedInAnotherFieldFindsTheFirstRowThatBeginsWithIt) {
    struct Durum {
        const char* metin;
        int az;        // the most rows read over the index
        bool endekste; // read over the index
    };
    // The names are "çam N" and "Su N", N of 0 to 4, 150 rows of each in each table (and none).
    const Durum durumlar[] = {
        {"su 3", 4000, true}, {"SU 4", 4000, true}, {"s", 4000, true},    {"ÇAM 0", 4000, true},
        {"ç", 4000, true},    {"yok", 4000, true},  {"zz", 4000, true},   {"s", 200, false},
        {"su 3", 200, true},  {"su 3", 100, false}, {"su 4", 100, false}, {"çam 4", 200, true},
    };
    const QString yalniz = kSecim.section(QStringLiteral(" UNION ALL "), 0, 0);
    for (const bool birlesik : {true, false})
        for (const char* s : {"Tarih, Sirano", "Tutar DESC, Sirano"})
            for (const Durum& d : durumlar) {
                SCOPED_TRACE(std::string(birlesik ? "union " : "one ") + s + " / " + d.metin +
                             " / " + std::to_string(d.az));
                const QString sira = QString::fromLatin1(s);
                const QString metin = QString::fromUtf8(d.metin);
                const QString secim = birlesik ? kSecim : yalniz;
                ormo::db::Query q(*c_, QStringLiteral("SELECT * FROM (") + secim +
                                           QStringLiteral(") Hepsi ORDER BY ") + sira +
                                           (birlesik ? QStringLiteral(", Yari") : QString()));
                bagla(q);
                QVariantList adlar, anahtarlar;
                for (q.open(); !q.eof(); q.next()) {
                    adlar << q.value(QStringLiteral("Ad"));
                    anahtarlar << q.value(QStringLiteral("Satir"));
                }
                q.close();
                int beklenen = -1;
                for (int r = 0; r < adlar.size() && beklenen < 0; ++r)
                    if (ormo::db::trUpper(adlar[r].toString()).startsWith(ormo::db::trUpper(metin)))
                        beklenen = r;
                ormo::db::ListQuery l(*c_, secim, sira, QStringLiteral("Satir"), bagla);
                l.setFewBeginning(d.az);
                const int n = l.count();
                QStringList arayan;
                c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
                    if (sql.contains(QLatin1String(" LIKE ")))
                        arayan << sql;
                });
                const int yer = l.placeOfBeginning(QStringLiteral("Ad"), metin);
                c_->setStatementWatch({});
                ASSERT_EQ(yer, beklenen);
                // No row begins with the text: the index tells before any walk.
                ASSERT_EQ(arayan.isEmpty(), beklenen < 0);
                if (beklenen < 0)
                    continue;
                EXPECT_EQ(arayan.front().contains(QLatin1String("Ad >= :Gm")), d.endekste)
                    << arayan.front().toStdString();
                const int first = yer / kDilim * kDilim;
                const QVariantList dilimi = dilim(l, first, n);
                ASSERT_GT(dilimi.size(), yer - first);
                EXPECT_EQ(dilimi[yer - first].toInt(), anahtarlar[yer].toInt());
            }
}

// The union read far from the end it is read from: each slice's first (or, from the end, last)
// row is found over the halves' order indexes and its rows are read from it. Every slice shows
// the whole read's rows, in every order, from either end and with the count not known yet.
TEST_P(ListUnionTest, SlicesFarFromTheirEndShowTheWholeReadsRows) {
    for (const char* s : kSiralar) {
        SCOPED_TRACE(s);
        const QString sira = QString::fromLatin1(s);
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Satir"));
        const int n = static_cast<int>(anahtarlar.size());
        const auto l = liste(sira);
        ASSERT_TRUE(l->canSlice());
        l->setSeekFrom(150); // the middle slices all sought, from both ends
        ASSERT_NO_FATAL_FAILURE(herDilim(*l, anahtarlar));
        // Beyond the last row: nothing.
        EXPECT_TRUE(dilim(*l, n, -1, n + kDilim).isEmpty());
    }
}

// A slice deep in a group that both halves hold is read from its first row, found over the
// order's values alone: no statement reads the window's columns of the rows before it. Its rows
// are the whole read's, from either end and with the count not known yet.
TEST_P(ListUnionTest, ASliceDeepInAGroupOfBothHalvesIsReadFromItsFirstRow) {
    const char* const siralar[] = {"Grupadi, Sirano", "Grupadi, Tarih DESC, Sirano",
                                   "Grupadi, Ad, Sirano"};
    for (const char* s : siralar) {
        SCOPED_TRACE(s);
        const QString sira = QString::fromLatin1(s);
        const QVariantList anahtarlar = butun(sira, QStringLiteral("Satir"));
        const auto l = liste(sira);
        ASSERT_TRUE(l->canSlice());
        l->setSeekFrom(150);
        // The widest read of the window's columns: as far into a group as a slice reaches.
        int enUzak = 0;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
            static const QRegularExpression kesim(QStringLiteral("LIMIT ([0-9]+)\\) Gmyarim"));
            if (!sql.contains(QStringLiteral("Fis.Miktar AS Tutar")))
                return;
            for (auto it = kesim.globalMatch(sql); it.hasNext();)
                enUzak = std::max(enUzak, it.next().captured(1).toInt());
        });
        ASSERT_NO_FATAL_FAILURE(herDilim(*l, anahtarlar));
        c_->setStatementWatch({});
        EXPECT_LT(enUzak, 150 + kDilim);
    }
}

// A half none of whose rows has its counterparty: with the directory counted off the window's
// thread and taken over, a row of it found deep among the rows without one stands where the
// whole read has it, and the rows around it are the whole read's.
TEST_P(ListUnionTest, ARowOfAHalfWithoutCounterpartiesStandsWhereTheWholeReadHasIt) {
    const QString secim = karsiHesaplariKur();
    c_->exec(QStringLiteral("DELETE FROM Hesap"));
    const QVariantList anahtarlar = karsiAdiyla(secim);
    const auto yeni = [&] { return karsiAdiylaListe(secim); };
    const auto sayilan = yeni()->copier()(*c_);
    sayilan->countWhole();
    const int n = static_cast<int>(anahtarlar.size());
    for (const int bul : {n / 3, n / 2 + 1, n / 2 + 2}) {
        const auto l = yeni();
        l->keepCounts(*sayilan);
        ASSERT_EQ(l->placeOf(QStringLiteral("Satir"), anahtarlar[bul]), bul)
            << anahtarlar[bul].toInt();
        // The rows around it, read from it.
        for (const int first : {bul - kDilim / 2, bul, bul - kDilim + 1, bul + 3 * kDilim}) {
            const QVariantList d = dilim(*l, first, n);
            ASSERT_EQ(d.size(), std::min(kDilim, n - first)) << first;
            for (qsizetype r = 0; r < d.size(); ++r)
                ASSERT_EQ(d[r].toInt(), anahtarlar[first + r].toInt()) << bul << ' ' << first + r;
        }
    }
}

// Of many more values of the joining column without a counterparty (an emptied table of them)
// than the rows are read over, a row among those rows is still placed by counts over that
// column's values, each a range of its index: testing every row's joined key for NULL counted
// through the whole table, on the window's thread.
TEST_P(ListUnionTest, ARowAmongManyValuesWithoutCounterpartiesIsPlacedOverTheirColumn) {
    const QString secim = karsiHesaplariKur();
    c_->exec(QStringLiteral("DELETE FROM Hesap"));
    c_->exec(QStringLiteral("UPDATE Fis SET Grup = Sirano % 40"));
    c_->exec(QStringLiteral("CREATE INDEX Fis_GrupSira ON Fis (Grup, Sirano, Tur)"));
    const QVariantList anahtarlar = karsiAdiyla(secim);
    const auto yeni = [&] { return karsiAdiylaListe(secim); };
    const auto sayilan = yeni()->copier()(*c_);
    sayilan->countWhole();
    const int n = static_cast<int>(anahtarlar.size());
    for (const int bul : {n / 3, n / 2 + 1, n - 5}) {
        const auto l = yeni();
        l->keepCounts(*sayilan);
        QStringList sayimlar;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
            if (sql.startsWith(QStringLiteral("SELECT COUNT(")))
                sayimlar << sql;
        });
        const int yer = l->placeOf(QStringLiteral("Satir"), anahtarlar[bul]);
        c_->setStatementWatch({});
        ASSERT_EQ(yer, bul) << anahtarlar[bul].toInt();
        EXPECT_FALSE(sayimlar.isEmpty());
        for (const QString& sql : sayimlar)
            EXPECT_FALSE(sql.contains(QStringLiteral("Hesap.Sirano IS NULL"))) << qPrintable(sql);
        // The rows around it, read from it.
        for (const int first : {bul - kDilim / 2, bul - kDilim + 1}) {
            const QVariantList d = dilim(*l, first, n);
            ASSERT_EQ(d.size(), std::min(kDilim, n - first)) << first;
            for (qsizetype r = 0; r < d.size(); ++r)
                ASSERT_EQ(d[r].toInt(), anahtarlar[first + r].toInt()) << bul << ' ' << first + r;
        }
    }
}

// The directory of a grouped order counts each half's rows over an index of its joining
// column that holds the columns of the half's condition, met within it: over a wider one
// without them every row would be looked up. A server's engine picks its own.
TEST_P(ListUnionTest, TheDirectoryCountsAHalfOverAnIndexHoldingItsCondition) {
    c_->exec(QStringLiteral("CREATE INDEX Fis_GrupGenis ON Fis (Grup, Tarih, Ad, Sirano)"));
    c_->exec(QStringLiteral("CREATE INDEX Fis_GrupTur ON Fis (Grup, Sirano, Tur)"));
    const QString sira = QStringLiteral("Grupadi, Sirano");
    const QVariantList anahtarlar = butun(sira, QStringLiteral("Satir"));
    const auto l = liste(sira);
    QStringList dizin;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
        if (sql.contains(QStringLiteral("GROUP BY Fis.Grup")))
            dizin << sql;
    });
    const int n = l->count();
    const QVariantList d = dilim(*l, n / 2, n);
    c_->setStatementWatch({});
    ASSERT_EQ(n, anahtarlar.size());
    ASSERT_FALSE(d.isEmpty());
    EXPECT_EQ(d.first().toInt(), anahtarlar[n / 2].toInt());
    ASSERT_EQ(dizin.size(), 1);
    EXPECT_FALSE(dizin.front().contains(QStringLiteral("Fis_GrupGenis")));
    if (GetParam() == TestBackend::Sqlite) {
        EXPECT_TRUE(dizin.front().contains(QStringLiteral("\"Fis_GrupTur\"")))
            << qPrintable(dizin.front());
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ListUnionTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
