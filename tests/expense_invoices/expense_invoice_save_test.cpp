/*
 * Runs expense invoices through GiderFaturaServisi and checks the rows and balances it leaves
 * behind. A test builds a header and lines, saves them, and reads the keys the service wrote back
 * into the header. Edits and copies start from oku and satirlar, and Kayitmodu then decides
 * between them: 2 rewrites the stored invoice, 1 writes a new one. The last test breaks off saves
 * and deletes midway through the ArayaGir hook and expects the database as it was before.
 */
#include "accounts/closing_meeting_transfer_records.h"
#include "expense_invoice_fixture.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

#include <stdexcept>

namespace {

class ExpenseInvoiceSave : public ExpenseInvoiceTest {
protected:
    double alacak(int Crsirano) {
        return tutar(
            QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = %1").arg(Crsirano));
    }
    double dovbakiye(int Crsirano) {
        return tutar(
            QStringLiteral("SELECT Dovbakiye FROM Carikart WHERE Crsirano = %1").arg(Crsirano));
    }
    // Besides the stored fields, the read fills EskiCrsirano and EskiTutar with the account and
    // amount as they were saved.
    GiderBas oku(int Sirano) {
        GiderBas g;
        ormo::db::Query q(c());
        GiderbasOku(Sirano, q, g);
        return g;
    }
    // The stored lines as the dialog loads them.
    std::vector<GiderSatiri> satirlar(int Sirano, int Degismis) {
        ormo::db::Query q(c(), QStringLiteral("SELECT Sirano, Satirno, Gidsirano, Bruttutar FROM "
                                              "Genelgid WHERE Fisbasno = :F ORDER BY Satirno"));
        q.bind(QStringLiteral("F"), Sirano);
        std::vector<GiderSatiri> s;
        for (q.open(); !q.eof(); q.next())
            s.push_back(satir(q.asInt(QStringLiteral("Satirno")),
                              q.asInt(QStringLiteral("Gidsirano")),
                              q.asDouble(QStringLiteral("Bruttutar")), Degismis,
                              q.asInt(QStringLiteral("Sirano"))));
        return s;
    }
    // Row count over the four tables an invoice writes to. Carikart is left out because its rows
    // are updated in place, so balances are checked separately.
    int toplam() {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Giderbas")) +
               sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgid")) +
               sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar")) +
               sayi(QStringLiteral("SELECT COUNT(*) FROM Heskapat"));
    }
};
EXPENSE_INVOICE_BACKENDS(ExpenseInvoiceSave);

TEST_P(ExpenseInvoiceSave, AnInvoiceOnAnAccountCreditsTheSupplierAndGetsItsClosingRow) {
    GiderFaturaServisi s(c());
    // The header total is credited as given. It is deliberately not the sum of the lines, which
    // would be 118 + 11.8 with tax.
    GiderBas g = baslik(11, 1, QStringLiteral("FT0001"), 91.2);
    g.Aracsira = g.Kaynaksira = 7;
    g.Kaynak = 5;
    g.Dovkur = 2;
    // The second line has type 0 and is dropped, which is why two rows are expected below.
    s.GiderFaturasiKaydet(g, {satir(1, 1, 100), satir(2, 0, 50), satir(3, 2, 10)});
    ASSERT_GT(g.Sirano, 0);
    ASSERT_GT(g.Crharno, 0);
    EXPECT_EQ(g.Keyvalue.size(), 20);
    const GiderBas okunan = oku(g.Sirano);
    EXPECT_EQ(okunan.Crharno, g.Crharno);
    EXPECT_EQ(okunan.Keyvalue, g.Keyvalue);
    EXPECT_EQ(okunan.EskiCrsirano, 1);
    EXPECT_DOUBLE_EQ(okunan.EskiTutar, 91.2);

    // Lines without a type stay out; the lines carry the header's keys and source.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgid WHERE Fisbasno = %1 AND Fistip "
                                  "= 11 AND Referans = :R AND Kaynak = 5 AND Kaynaksira = 7 "
                                  "AND Aracsira = 7 AND Crsirano = 1 AND Fisno = 'FT0001' AND "
                                  "Duzelt = 2")
                       .arg(g.Sirano),
                   {{QStringLiteral("R"), g.Keyvalue}}), // a random key: never spliced into SQL
              2);
    // The line total divided by the header's rate: 118 / 2 = 59.
    EXPECT_DOUBLE_EQ(tutar(QStringLiteral("SELECT Doviz FROM Genelgid WHERE Satirno = 1")), 59);

    // Header and movement point at each other: Crharno leads to the movement, Karsievrno back to
    // the invoice.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar WHERE Cariharkod = %1 AND Tur = "
                                  "91 AND Islem = 1 AND Crsirano = 1 AND Karsievrno = %2 AND "
                                  "Karsievrak = 'FT0001'")
                       .arg(g.Crharno)
                       .arg(g.Sirano)),
              1);
    EXPECT_DOUBLE_EQ(alacak(1), 91.2);
    EXPECT_DOUBLE_EQ(dovbakiye(1), 45.6);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Heskapat WHERE Tip = 9 AND Calisma = 1 "
                                  "AND Belgesira = %1 AND Crsirano = 1 AND Belgeno = 'FT0001' "
                                  "AND Miktar = 91.2 AND Tipprompt = 'Gider Faturası'")
                       .arg(g.Sirano)),
              1);

    // With no account there is no movement and Crharno stays 0, yet the closing row is still
    // written, with account 0.
    GiderBas tek = baslik(10, 0, QStringLiteral("FT0002"), 20);
    s.GiderFaturasiKaydet(tek, {});
    EXPECT_EQ(tek.Crharno, 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Heskapat WHERE Tip = 9 AND Crsirano = 0 "
                                  "AND Belgesira = %1")
                       .arg(tek.Sirano)),
              1);
}

TEST_P(ExpenseInvoiceSave, AnEditMovesTheCreditAndKeepsLinesClosingAmountsAndPayment) {
    GiderFaturaServisi s(c());
    GiderBas g = baslik(11, 1, QStringLiteral("FT0001"), 100);
    s.GiderFaturasiKaydet(g, {satir(1, 1, 50), satir(2, 2, 30)});
    // Stands for 40 of the invoice having been closed already; the edit must keep this while it
    // raises Miktar to 150.
    c().exec(QStringLiteral("UPDATE Heskapat SET Kapatan = 40 WHERE Tip = 9"));
    std::vector<GiderSatiri> eski = satirlar(g.Sirano, 2);
    ASSERT_EQ(eski.size(), 2u);
    const int kalan = eski[0].Dfsirano;
    const int giden = eski[1].Dfsirano;

    GiderBas d = oku(g.Sirano);
    // The edit moves the invoice to another account with new amounts, so account 1 has to lose its
    // 100 and 50 and account 2 has to gain 150 and 60. Dovtutar is no longer half of Tutar, which
    // shows that the foreign balance follows the header's own figure.
    d.Kayitmodu = 2;
    d.Crsirano = 2;
    d.Tutar = 150;
    d.Dovtutar = 60;
    d.Crharno = 0; // what the dialog holds does not decide which movement is rewritten
    eski[0].Dfaratutar = 80;
    // A mark of 9 deletes the stored line and 2 rewrites it under the same key. The line added
    // next has mark 0 and no key, so it is inserted.
    eski[1].Dfdegismis = 9;
    eski.push_back(satir(3, 1, 5));
    s.GiderFaturasiKaydet(d, eski);

    // The service put the number of the stored movement back into the header, and that movement
    // was rewritten, not replaced by a second one.
    EXPECT_EQ(d.Crharno, g.Crharno);
    EXPECT_DOUBLE_EQ(alacak(1), 0);
    EXPECT_DOUBLE_EQ(dovbakiye(1), 0);
    EXPECT_DOUBLE_EQ(alacak(2), 150);
    EXPECT_DOUBLE_EQ(dovbakiye(2), 60);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar")), 1);
    EXPECT_DOUBLE_EQ(
        tutar(QStringLiteral("SELECT Bruttutar FROM Genelgid WHERE Sirano = %1").arg(kalan)), 80);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgid WHERE Sirano = %1").arg(giden)),
              0);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgid WHERE Fisbasno = %1").arg(g.Sirano)), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Heskapat")), 1);
    EXPECT_DOUBLE_EQ(tutar(QStringLiteral("SELECT Kapatan FROM Heskapat")), 40);
    EXPECT_DOUBLE_EQ(tutar(QStringLiteral("SELECT Miktar FROM Heskapat")), 150);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Crsirano FROM Heskapat")), 2);

    // A payment written meanwhile stays linked through an edit.
    GiderBas o = baslik(10, 0, QStringLiteral("FT0003"), 10);
    s.GiderFaturasiKaydet(o, {});
    // Read before the payment is written, so od still holds the old cash fields. Saving it must
    // not put them over the 99 stored in between.
    GiderBas od = oku(o.Sirano);
    c().exec(QStringLiteral("UPDATE Giderbas SET Kasaharno = 99, Kasasira = 1 WHERE Sirano = %1")
                 .arg(o.Sirano));
    od.Kayitmodu = 2;
    s.GiderFaturasiKaydet(od, {});
    EXPECT_EQ(oku(o.Sirano).Kasaharno, 99);
}

TEST_P(ExpenseInvoiceSave, ACopyWritesNewRowsOnlyAndADeleteReversesEverything) {
    GiderFaturaServisi s(c());
    GiderBas g = baslik(11, 1, QStringLiteral("FT0001"), 100);
    s.GiderFaturasiKaydet(g, {satir(1, 1, 50), satir(2, 2, 30)});
    // One header, two lines, one movement and one closing row make 5; with the copy it is 10.
    const int once = toplam();

    // The header still carries the original's Sirano here. Kayitmodu 1 makes the save assign a new
    // one, and the emptied key and movement number are filled afresh.
    GiderBas k = oku(g.Sirano);
    k.Kayitmodu = 1;
    k.Fisno = QStringLiteral("FT0002");
    k.Keyvalue.clear();
    k.Crharno = 0;
    // These lines carry the originals' keys, but mark 0 has them inserted as new rows; the
    // original invoice keeps its two.
    s.GiderFaturasiKaydet(k, satirlar(g.Sirano, 0));
    EXPECT_NE(k.Sirano, g.Sirano);
    EXPECT_NE(k.Crharno, g.Crharno);
    EXPECT_NE(k.Keyvalue, g.Keyvalue);
    EXPECT_EQ(toplam(), 2 * once);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgid WHERE Fisbasno = %1").arg(g.Sirano)), 2);
    EXPECT_DOUBLE_EQ(alacak(1), 200);

    // Deleting the copy takes back only its own credit: 200 falls to 100, and the foreign balance
    // from 100 to 50.
    EXPECT_TRUE(s.GiderFaturasiSil(k.Sirano));
    EXPECT_EQ(toplam(), once);
    EXPECT_DOUBLE_EQ(alacak(1), 100);
    EXPECT_DOUBLE_EQ(dovbakiye(1), 50);
    EXPECT_TRUE(s.GiderFaturasiSil(g.Sirano));
    EXPECT_EQ(toplam(), 0);
    EXPECT_DOUBLE_EQ(alacak(1), 0);
    EXPECT_DOUBLE_EQ(dovbakiye(1), 0);
    // Deleting an invoice that is already gone reports false and does not throw.
    EXPECT_FALSE(s.GiderFaturasiSil(g.Sirano));
}

TEST_P(ExpenseInvoiceSave, AFailureBetweenTheStepsLeavesNothingWritten) {
    GiderFaturaServisi s(c());
    GiderBas g = baslik(11, 1, QStringLiteral("FT0001"), 100);
    s.GiderFaturasiKaydet(g, {satir(1, 1, 50)});
    const int once = toplam();
    struct Durum {
        const char* ad;
        // Which call of the hook fails, counted from 1 within one operation.
        int adim;
        std::function<void()> islem;
    };
    const auto yeni = [&] {
        GiderBas y = baslik(11, 2, QStringLiteral("FT0002"), 30);
        s.GiderFaturasiKaydet(y, {satir(1, 2, 30)});
    };
    // Reads the invoice afresh on each run, which works only if the previous failure was undone.
    // Mark 9 deletes the only line, so the rollback has to bring that line back as well.
    const auto duzelt = [&] {
        GiderBas d = oku(g.Sirano);
        d.Kayitmodu = 2;
        d.Crsirano = 2;
        d.Tutar = 70;
        s.GiderFaturasiKaydet(d, satirlar(g.Sirano, 9));
    };
    const auto sil = [&] { s.GiderFaturasiSil(g.Sirano); };
    const Durum durumlar[] = {
        {"new: after the header", 1, yeni},       {"new: after the lines", 2, yeni},
        {"new: before the closing row", 3, yeni}, {"edit: after the header", 1, duzelt},
        {"edit: after the movement", 2, duzelt},  {"edit: before the closing row", 3, duzelt},
        {"delete: after the movement", 1, sil},   {"delete: before the closing row", 2, sil},
    };
    for (const Durum& d : durumlar) {
        int adim = 0;
        s.ArayaGir = [&] {
            // Counted before comparing, so with adim 2 the first call passes and the second
            // throws. The counter is declared inside the loop and starts at 0 for each case.
            if (++adim == d.adim)
                throw ormo::db::DbError(QStringLiteral("Bağlantı koptu"));
        };
        // Also fails if the operation never reaches the given step, so a case cannot pass without
        // its interruption having happened.
        EXPECT_THROW(d.islem(), ormo::db::DbError) << d.ad;
        EXPECT_EQ(toplam(), once) << d.ad;
        EXPECT_DOUBLE_EQ(alacak(1), 100) << d.ad;
        // Both new and edit aim at account 2, with 30 and 70, so a credit left behind would show
        // here.
        EXPECT_DOUBLE_EQ(alacak(2), 0) << d.ad;
        EXPECT_EQ(
            sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgid WHERE Fisbasno = %1").arg(g.Sirano)),
            1)
            << d.ad;
    }
}

} // namespace
