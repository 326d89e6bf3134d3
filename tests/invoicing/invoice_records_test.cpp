/*
 * Checks reading, writing and deleting of invoice headers, lines and customs rows against real
 * tables, and the rules for filter defaults and seeded invoice types. The record tests clear a
 * struct, write it through a query prepared with the insert or update SQL, and read it back into
 * another struct to see what survives the round trip. Header updates also leave a row in the
 * change log Duzhar. The rule tests at the end need no database and work on structs and the
 * schema's seed rows.
 */
#include "invoicing/fatsatir_record.h"
#include "invoicing/fatura_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"
#include "shell/data/duzhar.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>
#include <memory>

using ormo::db::Query;

namespace {

class InvoiceRecords : public ::testing::TestWithParam<TestBackend> {
protected:
    // The backend check comes first because everything after it opens a database. Only the four
    // tables these tests touch are created, from the company schema, and the commit makes them
    // permanent before any test body runs.
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        ormo::db::Transaction t(*c_);
        for (const char* ad : {"Fatura", "Fatsatir", "Fatgumruk", "Duzhar"})
            ormo::db::createTable(*c_, *sema.find(QString::fromLatin1(ad)));
        t.commit();
        Kullanici = QStringLiteral("ORMO");
    }

    ormo::db::Connection& c() { return *c_; }
    QVariant deger(const QString& sql) { return c().scalar(sql); }

    // Clearing first gives the fields not set here a defined value before the record is written.
    // Faciklama5 gets 41 characters, one more than is expected back, and a non-ASCII letter so
    // that a limit counted in bytes would show.
    FaturaBilgi fatura(int Sirano) {
        FaturaBilgi f;
        FaturaTemizle(f);
        f.Sirano = Sirano;
        f.Fbelgeno = QStringLiteral("A000012");
        f.Crsirano = 7;
        f.Ftur = 2;
        f.Fcalistipi = 2;
        f.Fdepo = 1;
        f.Ftutar = 118;
        f.Fkdvor10 = 18;
        f.Faciklama5 = QString(41, u'ğ');
        f.Acan = QStringLiteral("ORMO");
        f.Actarih = QDate(2026, 2, 1);
        f.Acsaat = QStringLiteral("10:00");
        return f;
    }

    // Members are destroyed in reverse order, so the connection closes before its database goes
    // away. Keep db_ declared above c_.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

TEST_P(InvoiceRecords, HeaderIsClearedReadWrittenAndItsUpdateLoggedOnce) {
    FaturaBilgi bos;
    FaturaTemizle(bos);
    // Cleared dates are today at midnight, in the Okunan copy as well, whereas Firstar and Actarih
    // stay invalid.
    const QDateTime bugun(QDate::currentDate(), QTime(0, 0));
    EXPECT_EQ(bos.Ftarih, bugun);
    EXPECT_EQ(bos.Fvade, bugun);
    EXPECT_EQ(bos.Teslimtarihi, bugun);
    EXPECT_EQ(bos.Gumrukvertar, bugun);
    EXPECT_EQ(bos.Okunan.Ftarih, bugun);
    EXPECT_FALSE(bos.Firstar.isValid());
    EXPECT_FALSE(bos.Actarih.isValid());
    EXPECT_EQ(bos.Fsaat.size(), 5);
    EXPECT_EQ(bos.Bulundu, 0);

    FaturaBilgi f = fatura(1);
    f.Ftarih = QDateTime(QDate(2026, 3, 5), QTime(14, 30));
    Query ekle(c(), FaturaEkleSql());
    // The last argument is the mode and has to fit the prepared SQL: 1 goes with the insert and 2
    // with the update. An insert leaves the log empty.
    FaturaYaz(ekle, f, 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Duzhar")).toInt(), 0);

    Query q(c());
    FaturaBilgi o;
    FaturaTemizle(o);
    FaturaOku(1, q, o);
    ASSERT_EQ(o.Bulundu, 1);
    // The time of day, 14:30, must survive along with the date.
    EXPECT_EQ(o.Ftarih, f.Ftarih);
    EXPECT_EQ(o.Fkdvor10, 18);
    EXPECT_EQ(o.Faciklama5.size(), 40);
    // Okunan keeps the values as they were read, so they remain available after the caller edits
    // the fields themselves.
    EXPECT_EQ(o.Okunan.Fbelgeno, QStringLiteral("A000012"));
    EXPECT_EQ(o.Okunan.Crsirano, 7);
    EXPECT_EQ(o.Okunan.Ftutar, 118);
    EXPECT_EQ(o.Okunan.Fdepo, 1);
    EXPECT_EQ(o.Okunan.Actarih, QDate(2026, 2, 1));

    // Account and amount are both changed, so the log must show the pairs 7 to 8 and 118 to 236 in
    // a single row.
    o.Crsirano = 8;
    o.Ftutar = 236;
    Query duzelt(c(), FaturaDuzeltSql());
    FaturaYaz(duzelt, o, 2);
    Query log(c(), QStringLiteral("SELECT * FROM Duzhar"));
    log.open();
    ASSERT_FALSE(log.eof());
    EXPECT_EQ(log.asInt(QStringLiteral("Tip")), 4);
    EXPECT_EQ(log.asInt(QStringLiteral("Islem")), 1);
    EXPECT_EQ(log.asText(QStringLiteral("Modul")), QStringLiteral("Fatura"));
    EXPECT_EQ(log.asInt(QStringLiteral("Harsirano")), 1);
    EXPECT_EQ(log.asDouble(QStringLiteral("Orkultutar")), 118);
    EXPECT_EQ(log.asDouble(QStringLiteral("Sontutar")), 236);
    EXPECT_EQ(log.asInt(QStringLiteral("Oncari")), 7);
    EXPECT_EQ(log.asInt(QStringLiteral("Soncari")), 8);
    EXPECT_EQ(log.asText(QStringLiteral("Ongirkul")), QStringLiteral("ORMO"));
    EXPECT_EQ(log.asDate(QStringLiteral("Ongirtarih")), QDate(2026, 2, 1));
    EXPECT_EQ(log.asInt(QStringLiteral("Onstok")), 0);
    EXPECT_EQ(log.asInt(QStringLiteral("Durum")), 1);
    // Moving past the first row must reach the end, which proves that one update wrote one log
    // row.
    log.next();
    EXPECT_TRUE(log.eof());
    log.close();

    FaturaSil(1, q);
    // Starts from a filled record with Bulundu 1. A failed read sets Bulundu to 255 but leaves the
    // other fields alone (Ftutar is still 236), so callers must check Bulundu before using the
    // record.
    FaturaBilgi yok = o;
    FaturaOku(1, q, yok);
    EXPECT_EQ(yok.Bulundu, 255);
    EXPECT_EQ(yok.Ftutar, 236);
}

TEST_P(InvoiceRecords, CancelMarkAndVoucherStayWithTheirOwnStatements) {
    FaturaBilgi f = fatura(1);
    Query ekle(c(), FaturaEkleSql());
    FaturaYaz(ekle, f, 1);
    // Sets both columns behind the record's back, so the later update can be caught if it
    // overwrites them.
    c().exec(QStringLiteral("UPDATE Fatura SET Iptal = 'x', Muhfisno = 44 WHERE Sirano = 1"));

    Query q(c());
    FaturaBilgi o;
    FaturaTemizle(o);
    FaturaOku(1, q, o);
    // The mark is in the table but is not carried into the record. The update below must therefore
    // leave the column alone, or an empty value would erase the mark.
    EXPECT_TRUE(o.Iptal.isEmpty());
    Query duzelt(c(), FaturaDuzeltSql());
    FaturaYaz(duzelt, o, 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT Iptal FROM Fatura WHERE Sirano = 1")).toString(),
              QStringLiteral("x"));
    EXPECT_EQ(deger(QStringLiteral("SELECT Muhfisno FROM Fatura WHERE Sirano = 1")).toInt(), 44);

    // A copy inserted under a new key starts without the cancel mark and voucher number of its
    // source row. The QString comparison treats null and empty text alike, so either may be
    // stored.
    FaturaBilgi kopya = o;
    kopya.Sirano = 2;
    FaturaYaz(ekle, kopya, 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT Iptal FROM Fatura WHERE Sirano = 2")).toString(),
              QString());
    EXPECT_EQ(deger(QStringLiteral("SELECT Muhfisno FROM Fatura WHERE Sirano = 2")).toInt(), 0);
}

TEST_P(InvoiceRecords, LinesGetEngineKeysAndReadTheVatRateAsAWholeNumber) {
    Query ekle(c(), FatsatirEkleSql());
    Query duzelt(c(), FatsatirDuzeltSql());
    Query q(c());
    // Reading rounds halves to the even neighbour: 8.5 gives 8 but 9.5 gives 10. Ordinary rounding
    // up would turn 8.5 into 9.
    const struct { double yazilan, okunan; } oranlar[] = {{8.5, 8}, {9.5, 10}, {18, 18}, {0.4, 0}};
    int onceki = 0;
    for (const auto& o : oranlar) {
        SCOPED_TRACE(o.yazilan);
        FatsatirBilgi s;
        FatsatirTemizle(s);
        s.Ffatsirano = 1;
        s.FsStsirano = 3;
        s.FsKdvoran = o.yazilan;
        s.Fslotno = QStringLiteral("LOT-1");
        s.Fslottar = QDate(2027, 1, 31);
        s.Crsirano = 5;
        FatsatirYaz(ekle, s, 1);
        // The insert puts the key assigned by the database into the record. The update that
        // follows depends on it to hit the same row, and keys must grow from one insert to the
        // next.
        EXPECT_GT(s.FsSirano, onceki);
        onceki = s.FsSirano;
        s.FsTutar = 50;
        FatsatirYaz(duzelt, s, 2);

        ASSERT_TRUE(ormo::db::openByKey(q, QStringLiteral("Fatsatir"), QStringLiteral("FsSirano"),
                                        s.FsSirano));
        FatsatirBilgi okunan;
        FatsatirAlanlariOku(q, okunan);
        // Closed here because the same query object is opened again for the next rate.
        q.close();
        EXPECT_EQ(okunan.FsKdvoran, o.okunan);
        EXPECT_EQ(okunan.FsTutar, 50);
        EXPECT_EQ(okunan.Fslottar, QDate(2027, 1, 31));
        EXPECT_EQ(okunan.Fslotno, QStringLiteral("LOT-1"));
        // The account number 5 set before writing does not come back when the line's fields are
        // read.
        EXPECT_EQ(okunan.Crsirano, 0);
    }
    // Four rates give four rows, so the updates changed rows and added none.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Fatsatir")).toInt(), 4);
    // Only the reading rounds; the column still holds 8.5, even after the update. The range picks
    // out that row without testing a fraction for equality.
    EXPECT_EQ(deger(QStringLiteral("SELECT FsKdvoran FROM Fatsatir WHERE FsKdvoran > 8 AND "
                                   "FsKdvoran < 9"))
                  .toDouble(),
              8.5);
}

TEST_P(InvoiceRecords, CustomsRowIsFoundByItsInvoice) {
    Query q(c());
    FatgumrukBilgi g;
    FatgumrukTemizle(g);
    EXPECT_EQ(g.Gumtarih, QDate::currentDate());
    // The first argument is the invoice key, not the customs row's own key. With no such row
    // Bulundu becomes 255, as for headers.
    FatgumrukOku(9, q, g);
    EXPECT_EQ(g.Bulundu, 255);

    g.Fatsirano = 9;
    g.Crsirano = 4;
    g.Gumfatno = QStringLiteral("G-1");
    g.Aratoplam = 100;
    g.Kdvor = 18;
    g.Toplam = 350;
    g.Digermuh = 12;
    Query ekle(c(), FatgumrukEkleSql());
    // There is no mode argument here; the SQL prepared in the query decides between insert and
    // update.
    FatgumrukYaz(ekle, g);
    g.Toplam = 400;
    Query duzelt(c(), FatgumrukDuzeltSql());
    FatgumrukYaz(duzelt, g);

    FatgumrukBilgi o;
    FatgumrukOku(9, q, o);
    ASSERT_EQ(o.Bulundu, 1);
    // The test assigns no Sirano itself, yet the stored row must have a positive one.
    EXPECT_GT(o.Sirano, 0);
    EXPECT_EQ(o.Gumfatno, QStringLiteral("G-1"));
    EXPECT_EQ(o.Toplam, 400);
    EXPECT_EQ(o.Kdvor, 18);
    EXPECT_EQ(o.Digermuh, 12);
    // The second write replaced the total 350 with 400 in the same row instead of adding another.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Fatgumruk")).toInt(), 1);
}

// Runs each InvoiceRecords test once per available backend and puts the backend's name into the
// test name, so a failure shows where it happened.
INSTANTIATE_TEST_SUITE_P(Backends, InvoiceRecords, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

TEST(InvoiceRules, ClearedFilterShowsEveryTypeAndAllInvoices) {
    // The fields are first set to values other than the defaults, so the checks show a real reset.
    // A cleared filter has type 0 in Tipler and 1 in the Gosterilen flags checked.
    FaturaFiltre f;
    f.Kodbas = QStringLiteral("120");
    f.Tipler[0] = 2;
    f.Gosterilen[24] = 0;
    f.Iptal = 2;
    f.Songun = 3;
    FaturaFiltresiTemizle(f);
    EXPECT_TRUE(f.Kodbas.isEmpty());
    EXPECT_EQ(f.Tipler[0], 0);
    EXPECT_EQ(f.Gosterilen[0], 1);
    EXPECT_EQ(f.Gosterilen[24], 1);
    EXPECT_EQ(f.Iptal, 0);
    EXPECT_EQ(f.Songun, 0);
}

// Every invoice type's stock type exists and moves stock the way the invoice does, and its
// account type exists with the invoice's side.
TEST(InvoiceRules, SeededInvoiceTypesPostExistingTypesOnTheirSide) {
    const ormo::db::Schema sema = SirketVeritabaniSemasi();
    // Type code -> direction (Calistipi) of a type table.
    const auto yonler = [&](const char* tablo, int yonSutunu) {
        QHash<int, int> y;
        for (const QVariantList& r : sema.find(QString::fromLatin1(tablo))->rows)
            y.insert(r.at(0).toInt(), r.at(yonSutunu).toInt());
        return y;
    };
    // The direction sits in a different column of each seed table: index 3 in Shartip, index 2 in
    // Chartip.
    const QHash<int, int> stok = yonler("Shartip", 3);
    const QHash<int, int> cari = yonler("Chartip", 2);
    const ormo::db::TableDef* fattip = sema.find(QStringLiteral("Fattip"));
    // Stops the test here if the table is absent, since the loop dereferences the pointer.
    ASSERT_TRUE(fattip);
    QList<int> tipler;
    for (const QVariantList& r : fattip->rows) {
        const int tur = r.at(0).toInt();
        SCOPED_TRACE(tur);
        tipler << tur;
        EXPECT_LE(r.at(1).toString().size(), 20);
        EXPECT_LE(r.at(2).toString().size(), 10);
        EXPECT_LE(r.at(8).toInt(), 3);
        const int yon = r.at(5).toInt();
        const int crtur = r.at(6).toInt();
        const int sttur = r.at(7).toInt();
        // Zero means the invoice type has no stock type. For others QHash::value returns 0 when
        // the code is missing, so an unknown type fails against a direction of 1 or 2 just like a
        // wrong one.
        if (sttur != 0) {
            EXPECT_EQ(stok.value(sttur), yon);
        }
        // A purchase credits the supplier (1), a sale debits the customer (2).
        if (crtur != 0) {
            EXPECT_EQ(cari.value(crtur), yon);
        }
    }
    // The loop above checks only the rows that exist, so a deleted type would go unnoticed without
    // this list of required codes.
    for (int gerekli : {1, 2, 3, 4, 6, 11})
        EXPECT_TRUE(tipler.contains(gerekli)) << gerekli;
}

} // namespace
