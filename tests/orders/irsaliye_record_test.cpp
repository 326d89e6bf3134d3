/*
 * Checks that note headers, template headers and note lines come back from the database as they
 * were written, on each engine. A record is cleared, filled and written through a prepared insert
 * or update, then read into a second record and compared. One write function serves both
 * statements of a table, so they must take the same parameters. Reading also fills the Eski
 * fields, the loaded values that a later change is measured against.
 */
#include "orders/irsaliye_record.h"
#include "orders/order_tables.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

using ormo::db::Query;

namespace {

class IrsaliyeRecords : public ::testing::TestWithParam<TestBackend> {
protected:
    // The order tables are created from their own definitions, without the rest of the company
    // schema. Rows that belong to those definitions arrive here too, as the last test shows.
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        ormo::db::Schema schema;
        SiparisIrsaliyeTablolariTanimla(schema);
        ormo::db::Transaction t(*c_);
        ormo::db::createSchema(*c_, schema);
        t.commit();
    }

    // Clearing comes first, so a field not named below holds what IrsaliyeTemizle gives it and not
    // a leftover. The values differ from one another where a mixed-up column should show.
    static IrsaliyeKaydi baslik(int Sirano) {
        IrsaliyeKaydi b;
        IrsaliyeTemizle(b);
        b.Sirano = Sirano;
        b.Ibelgeno = QStringLiteral("IRS000000001"); // 12: the row keeps 10
        b.Crsirano = 7;
        b.Itur = 2;
        b.Icalistipi = 2;
        b.Idepo = 3;
        // Has a time of day, unlike Actarih below, to tell a column that keeps the time from one
        // that holds a date.
        b.Itarih = QDateTime(QDate(2026, 3, 14), QTime(15, 30));
        b.Iaciklama1 = QStringLiteral("Sevk");
        b.Isoniskor3 = 2.5;
        b.Ikdvmik10 = 1.25;
        b.Itutar = 118.5;
        b.Idovkod = QStringLiteral("2");
        b.Actarih = QDate(2026, 3, 14);
        b.Keyvalue = QStringLiteral("ANAHTAR");
        return b;
    }

    // Flattens a row to text so that whole rows compare in one step. The table name is joined into
    // the statement because a table name cannot be a bound parameter.
    QString satirKopyasi(const QString& tablo, int Sirano) {
        Query q(*c_, QStringLiteral("SELECT * FROM ") + tablo + QStringLiteral(" WHERE Sirano = ") +
                         QString::number(Sirano));
        q.open();
        QStringList degerler;
        // Starts at 1: the first column is left out of the copy.
        for (int i = 1; i < q.fieldCount(); ++i)
            degerler << q.value(i).toString();
        return degerler.join(u'|');
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

// Takes one header through insert, update, read and delete.
TEST_P(IrsaliyeRecords, HeaderWrittenByInsertAndUpdateReadsBackTheSame) {
    IrsaliyeKaydi b = baslik(5);
    Query ekle(*c_, IrsaliyeEkleSql());
    IrsaliyeYaz(ekle, b);
    // The row as the insert left it is the yardstick. The update writes the same record again, so
    // a value it puts into the wrong column makes the two copies differ.
    const QString eklenen = satirKopyasi(QStringLiteral("Irsaliye"), 5);
    Query duzelt(*c_, IrsaliyeDuzeltSql());
    IrsaliyeYaz(duzelt, b);
    EXPECT_EQ(satirKopyasi(QStringLiteral("Irsaliye"), 5), eklenen);

    IrsaliyeKaydi okunan;
    Query q(*c_);
    IrsaliyeOku(5, q, okunan);
    EXPECT_EQ(okunan.Bulundu, 1);
    // Twelve characters went in, and the first ten come back.
    EXPECT_EQ(okunan.Ibelgeno, QStringLiteral("IRS0000000"));
    EXPECT_EQ(okunan.Itarih, b.Itarih); // the time of day stays
    EXPECT_EQ(okunan.Actarih, QDate(2026, 3, 14));
    EXPECT_DOUBLE_EQ(okunan.Isoniskor3, 2.5);
    EXPECT_DOUBLE_EQ(okunan.Ikdvmik10, 1.25);
    EXPECT_EQ(okunan.Idovkod, QStringLiteral("2"));
    EXPECT_EQ(okunan.Keyvalue, QStringLiteral("ANAHTAR"));
    // The values the save compares with.
    EXPECT_EQ(okunan.EskiCari, 7);
    EXPECT_EQ(okunan.EskiDepo, 3);
    EXPECT_DOUBLE_EQ(okunan.EskiTutar, 118.5);

    // A key without a row leaves the record as it was but for the marker.
    IrsaliyeKaydi bos = okunan;
    IrsaliyeOku(6, q, bos);
    // 255 marks a key without a row and 1 a row that was read. Callers must look at Bulundu, since
    // the other fields still show the earlier record.
    EXPECT_EQ(bos.Bulundu, 255);
    EXPECT_EQ(bos.Ibelgeno, okunan.Ibelgeno);
    EXPECT_EQ(bos.Crsirano, 7);

    IrsaliyeSil(5, q);
    IrsaliyeOku(5, q, bos);
    EXPECT_EQ(bos.Bulundu, 255);
}

// The template table takes its header through IrsaliyeYaz as well, just with another statement,
// and is read into the same record type with its Eski fields filled.
TEST_P(IrsaliyeRecords, TemplateHeaderFillsTheNoteRecord) {
    IrsaliyeKaydi b = baslik(9);
    Query ekle(*c_, IrssabbasEkleSql());
    IrsaliyeYaz(ekle, b);
    IrsaliyeKaydi okunan;
    Query q(*c_);
    IrssabbasOku(9, q, okunan);
    EXPECT_EQ(okunan.Bulundu, 1);
    EXPECT_EQ(okunan.Iaciklama1, QStringLiteral("Sevk"));
    EXPECT_EQ(okunan.EskiCari, 7);
    EXPECT_EQ(okunan.EskiDepo, 3);
    EXPECT_DOUBLE_EQ(okunan.EskiTutar, 118.5);
    IrssabbasSil(9, q);
    IrssabbasOku(9, q, okunan);
    EXPECT_EQ(okunan.Bulundu, 255);
}

// Inserts a line, changes it by update and reads the one row that must result.
TEST_P(IrsaliyeRecords, LineKeepsItsWidthsAndItsLoadedValues) {
    IrssatirKaydi s;
    IrssatirTemizle(s);
    s.IrsSirano = 11;
    s.Irsaliyeno = 5;
    s.IrsSatirno = 2;
    s.IrsStsirano = 40;
    // Ten characters longer than the column: the read below expects 50.
    s.IrsSatacik = QString(60, u'x');
    s.IrsMiktar = 3;
    s.IrsAsilmik = 36;
    s.Irsdepo = 4;
    s.IrsBirim = QStringLiteral("KOLİ");
    s.Irsdovsira = 2;
    s.Irsisktop5 = 0.75;
    s.Irslotno = QStringLiteral("L-1");
    s.Irslottar = QDate(2027, 1, 31);
    s.Irstur = 2;
    Query ekle(*c_, IrssatirEkleSql());
    IrssatirYaz(ekle, s);
    // Changed after the insert, so reading 4 proves that the update reached the row.
    s.IrsMiktar = 4;
    Query duzelt(*c_, IrssatirDuzeltSql());
    IrssatirYaz(duzelt, s);

    Query q(*c_, QStringLiteral("SELECT * FROM Irssatir WHERE Irsaliyeno = 5"));
    q.open();
    // The fields are read from the query's current row, so there has to be one; the test stops
    // here otherwise.
    ASSERT_FALSE(q.eof());
    IrssatirKaydi okunan;
    IrssatirAlanlariOku(q, okunan);
    EXPECT_EQ(okunan.IrsSatacik, QString(50, u'x'));
    EXPECT_DOUBLE_EQ(okunan.IrsMiktar, 4);
    EXPECT_EQ(okunan.IrsBirim, QStringLiteral("KOLİ"));
    EXPECT_EQ(okunan.Irsdovsira, 2);
    EXPECT_DOUBLE_EQ(okunan.Irsisktop5, 0.75);
    EXPECT_EQ(okunan.Irslottar, QDate(2027, 1, 31));
    // These were never set on okunan, so they can only come from the read.
    EXPECT_EQ(okunan.EskiSatirno, 2);
    EXPECT_EQ(okunan.EskiStsirano, 40);
    EXPECT_DOUBLE_EQ(okunan.EskiAsilmik, 36);
    EXPECT_EQ(okunan.EskiDepo, 4);
}

TEST_P(IrsaliyeRecords, TypesComeWithTheCompanyInKeyOrder) {
    Query q(*c_, QStringLiteral("SELECT Irstip, Sttur, Calistipi FROM Irstip"));
    q.open();
    QStringList satirlar;
    for (; !q.eof(); q.next())
        satirlar << QStringLiteral("%1:%2:%3")
                        .arg(q.asInt(QStringLiteral("Irstip")))
                        .arg(q.asInt(QStringLiteral("Sttur")))
                        .arg(q.asInt(QStringLiteral("Calistipi")));
    // Each text is Irstip, Sttur and Calistipi. The test inserts nothing: both rows came with the
    // creation of the tables.
    EXPECT_EQ(satirlar, QStringList({QStringLiteral("1:30:1"), QStringLiteral("2:31:2")}));
}

INSTANTIATE_TEST_SUITE_P(Backends, IrsaliyeRecords, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
