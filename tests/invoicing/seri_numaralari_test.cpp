/*
 * Takes serial numbers through a warehouse transfer and both sides of a work order, on each
 * database engine. Every step has the same course: SeriGirisiHazirla fills the work table Dserino
 * for a document, gir types the serials, SeriKontrol answers with an empty text or a message, and
 * SeriKaydet writes to Serino. The serial H1 is carried from step to step, so their order counts.
 */
#include "fatura_kayit_fixture.h"

#include "invoicing/seri_numaralari.h"
#include "platform/db/table_def.h"
#include "shell/schema/database_catalogue.h"
#include "workdb/work_tables.h"

#include <gtest/gtest.h>

namespace {

// The warehouse slips and work orders are another area's: the test makes what the serials read.
class SeriNumaralari : public FaturaKayitTest {
protected:
    void SetUp() override {
        FaturaKayitTest::SetUp();
        // A skip or fatal failure in the base SetUp does not end this one, so it has to be asked
        // for.
        if (IsSkipped() || HasFatalFailure())
            return;
        ormo::db::createTable(c(), *SirketVeritabaniSemasi().find(QStringLiteral("Serino")));
        ormo::db::Schema is;
        FaturaCalismaTablolariTanimla(is);
        ormo::db::createTable(c(), *is.find(QStringLiteral("Dserino")), true);
        for (const char* ad : {"Depofis", "Depohar"})
            ormo::db::createTable(c(), *SirketVeritabaniSemasi().find(QString::fromLatin1(ad)));
        ormo::db::Schema baska;
        baska.table(QStringLiteral("Urfbas"))
            .integer(QStringLiteral("Sirano"))
            .date(QStringLiteral("Tarih"));
        baska.table(QStringLiteral("Urfsat"))
            .integer(QStringLiteral("Sirano"))
            .integer(QStringLiteral("Urembasno"))
            .integer(QStringLiteral("Stsirano"))
            .integer(QStringLiteral("Tip"))
            .real(QStringLiteral("Miktar"));
        for (const ormo::db::TableDef& t : baska.tables())
            ormo::db::createTable(c(), t);
        // Depo2 = 3 is where the transfer must take H1, which starts in warehouse 1.
        c().exec(QStringLiteral("INSERT INTO Depofis (Sirano, Depo2) VALUES (7, 3)"));
        c().exec(QStringLiteral("INSERT INTO Depohar (Sirano, Dfsirano, Stsirano, Miktar) VALUES "
                                "(1, 7, 1, 1)"));
        c().exec(QStringLiteral("INSERT INTO Urfbas (Sirano, Tarih) VALUES (9, 46100)"));
        // The Tip 1 line is what document kind 72 consumes; the Tip 2 line has quantity 2, so kind
        // 73 asks for two serials.
        c().exec(QStringLiteral("INSERT INTO Urfsat (Sirano, Urembasno, Stsirano, Tip, Miktar) "
                                "VALUES (1, 9, 1, 1, 1), (2, 9, 2, 2, 2)"));
        c().exec(QStringLiteral("INSERT INTO Serino (Seri1, Seri2, Stsirano, Albelno, Albeltip, "
                                "Buldepo) VALUES ('H1', 'E', 1, 5, 1, 1)"));
    }
    // Expects the prepared rows to be numbered from 1. An UPDATE that meets no row does not fail,
    // so the tests count the rows separately.
    void gir(const QStringList& Seri1) {
        const QString d = c().work(QStringLiteral("Dserino"));
        for (int i = 0; i < Seri1.size(); ++i)
            c().exec(QStringLiteral("UPDATE %1 SET Seri1 = :S WHERE Sirano = :K").arg(d),
                     {{QStringLiteral("S"), Seri1[i]}, {QStringLiteral("K"), i + 1}});
    }
};
FATURA_BACKENDS(SeriNumaralari);

TEST_P(SeriNumaralari, TransfersAndWorkOrdersMoveOrMakeTheirSerials) {
    SeriGirisiHazirla(c(), 71, 7);
    EXPECT_EQ(satirSayisi(c().work(QStringLiteral("Dserino"))), 1);
    gir({QStringLiteral("H1")});
    ASSERT_TRUE(SeriKontrol(c(), 71, 7).isEmpty());
    SeriKaydet(c(), 71, 7);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Buldepo FROM Serino WHERE Seri1 = 'H1'")), 3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Depofisno FROM Serino WHERE Seri1 = 'H1'")), 7);

    // The raw material is consumed; the products are made, then saved again in place.
    SeriGirisiHazirla(c(), 72, 9);
    gir({QStringLiteral("H1")});
    ASSERT_TRUE(SeriKontrol(c(), 72, 9).isEmpty());
    SeriKaydet(c(), 72, 9);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satbeltip FROM Serino WHERE Seri1 = 'H1'")), 72);
    // Only Seri1 was typed; the second serial has to survive the save.
    EXPECT_EQ(deger(QStringLiteral("SELECT Seri2 FROM Serino WHERE Seri1 = 'H1'")).toString(),
              QStringLiteral("E"));
    // The second pass must accept M1 and M2 as this order's own and add no rows: with H1 there are
    // still three.
    for (int kez = 0; kez < 2; ++kez) {
        SeriGirisiHazirla(c(), 73, 9);
        EXPECT_EQ(satirSayisi(c().work(QStringLiteral("Dserino"))), 2);
        gir({QStringLiteral("M1"), QStringLiteral("M2")});
        ASSERT_TRUE(SeriKontrol(c(), 73, 9).isEmpty());
        SeriKaydet(c(), 73, 9);
    }
    EXPECT_EQ(satirSayisi(QStringLiteral("Serino"), QStringLiteral("Uretimno = 9 AND Satbeltip "
                                                                   "= 73 AND Stsirano = 2")),
              2);
    EXPECT_EQ(satirSayisi(QStringLiteral("Serino")), 3);
    // M1 and M2 still stand in the work table. For order 10 they belong to another order, and the
    // first one is reported.
    EXPECT_EQ(SeriKontrol(c(), 73, 10),
              QStringLiteral("M1 Seri Nolu Bir Ürün Önceden Girilmiş !.."));
}

} // namespace
