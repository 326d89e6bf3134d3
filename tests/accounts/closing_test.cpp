/*
 * Tests the closing of account rows against each other and the rebuilding of those rows from their
 * documents. A closing pairs a row to be closed with a closing row and moves the smaller amount
 * into Kapanan of the first and Kapatan of the second, with the invoice, cheque or note behind
 * them following along. Closing works on rows written by hand, and checks limits, rounding,
 * take-backs and rollback. Rebuild fills the document tables in SetUp and then compares the rows
 * HesapKapamaYenile leaves with the expected text lines. Both compare table snapshots to prove
 * that a refused or failed run wrote nothing.
 */
#include "accounts/hesap_kapama.h"
#include "accounts/hesap_kapama_yenile.h"
#include "closing_fixture.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "support/db/failing_write.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

const QDate kGun(2026, 3, 1);

// The title is a filler: these tests identify a row by its key, kind and document.
KapamaSatiri satir(int Sirano, int Tip, int Belgesira) {
    return {Sirano, Tip, QStringLiteral("Tip"), Belgesira};
}

class Closing : public ClosingTest {
protected:
    double kapanan(int Sirano) {
        return deger(QStringLiteral("SELECT Kapanan FROM Heskapat WHERE Sirano = :K"), Sirano);
    }
    double kapatan(int Sirano) {
        return deger(QStringLiteral("SELECT Kapatan FROM Heskapat WHERE Sirano = :K"), Sirano);
    }
    double faturaKapanan(int Fatura) {
        return deger(QStringLiteral("SELECT Kapanan FROM Fatura WHERE Sirano = :K"), Fatura);
    }
    QString kapanmis(int Fatura) {
        return metin(QStringLiteral("SELECT Kapanmis FROM Fatura WHERE Sirano = :K"), Fatura);
    }
    // The order matters: the first triple is the row to be closed, whose Kapanan grows, and the
    // second is the closing row, whose Kapatan grows. ma and mb are the amounts offered for each
    // side, and the smaller one is what gets closed.
    HesapKapama cift(int a, int aTip, int aBelge, int b, int bTip, int bBelge, double ma,
                     double mb) {
        return {satir(a, aTip, aBelge), satir(b, bTip, bBelge), ma, mb};
    }
};

TEST_P(Closing, InvoiceAndReturnedPapersFollowClosingsAndTakeBacks) {
    kartEkle(1, QStringLiteral("C1"));
    fatura(1, 1, 2, kGun, 1200);
    const int A = kapama(1, 2, 1, 1, 1200, kGun);
    const int P1 = kapama(2, 1, 1, 11, 500, kGun);
    const int P2 = kapama(2, 1, 1, 12, 700, kGun);

    // The smaller of 1,200 and 500 is closed, so the invoice stands at 500 and stays unmarked.
    ASSERT_TRUE(KapamaUygula(c(), cift(A, 1, 1, P1, 2, 11, 1200, 500)));
    EXPECT_DOUBLE_EQ(faturaKapanan(1), 500);
    EXPECT_EQ(kapanmis(1), QString());
    EXPECT_DOUBLE_EQ(kapanan(A), 500);
    EXPECT_DOUBLE_EQ(kapatan(P1), 500);
    // The second closing adds 700 to the 500, which reaches the invoice total of 1,200 and sets
    // the mark K.
    ASSERT_TRUE(KapamaUygula(c(), cift(A, 1, 1, P2, 2, 12, 700, 700)));
    EXPECT_DOUBLE_EQ(faturaKapanan(1), 1200);
    EXPECT_EQ(kapanmis(1), QStringLiteral("K"));
    // Taking back the first pair subtracts its 500 from 1,200. The invoice drops to 700 and must
    // lose its mark, while the closing with P2 stays in force.
    ASSERT_TRUE(KapamaGeriAl(c(), cift(A, 1, 1, P1, 2, 11, 1200, 500)));
    EXPECT_DOUBLE_EQ(faturaKapanan(1), 700);
    EXPECT_EQ(kapanmis(1), QString());
    EXPECT_DOUBLE_EQ(kapanan(A), 700);
    EXPECT_DOUBLE_EQ(kapatan(P1), 0);

    // A returned cheque and a returned note keep their closed amount on the side to be closed
    // only; a purchase invoice on the closing side keeps its own.
    c().exec(QStringLiteral("INSERT INTO Cek (Csirano, Ccrsirano, Kapaniade) VALUES (5, 1, 0), "
                            "(6, 1, 0)"));
    c().exec(QStringLiteral("INSERT INTO Senet (Ssirano, Scrsirano, Kapaniade) VALUES (7, 1, 0)"));
    fatura(2, 1, 1, kGun, 300);
    const int cekIade = kapama(6, 2, 1, 5, 300, kGun);
    const int senetIade = kapama(7, 2, 1, 7, 100, kGun);
    const int cekKarsi = kapama(6, 1, 1, 6, 250, kGun);
    const int alis = kapama(1, 1, 1, 2, 300, kGun);
    // Both rows are of kind 6, so only the side tells them apart: cheque 5 is to be closed and
    // records 250 in Kapaniade, cheque 6 is closing and stays at 0.
    ASSERT_TRUE(KapamaUygula(c(), cift(cekIade, 6, 5, cekKarsi, 6, 6, 300, 250)));
    ASSERT_TRUE(KapamaUygula(c(), cift(senetIade, 7, 7, alis, 1, 2, 100, 300)));
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Kapaniade FROM Cek WHERE Csirano = :K"), 5), 250);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Kapaniade FROM Cek WHERE Csirano = :K"), 6), 0);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Kapaniade FROM Senet WHERE Ssirano = :K"), 7),
                     100);
    // Invoice 2 stands on the closing side and still records the 100 it gave, unlike cheque 6
    // above.
    EXPECT_DOUBLE_EQ(faturaKapanan(2), 100);
    // The balance takes Miktar of the rows with Calisma 2 less those with Calisma 1, whatever has
    // been closed: 1,600 - 1,750 = -150.
    EXPECT_DOUBLE_EQ(KapamaBakiyesi(c(), 1), 1200 + 300 + 100 - 500 - 700 - 250 - 300);
}

// Decimal cents have no exact binary form, so adding 0.10 and 0.20 need not give the same double
// as 0.30. An exact comparison could leave a fully paid invoice unmarked or refuse its last
// payment.
TEST_P(Closing, CentsAddUpToTheWholeInvoice) {
    kartEkle(1, QStringLiteral("C1"));
    fatura(1, 1, 2, kGun, 0.30);
    const int A = kapama(1, 2, 1, 1, 0.30, kGun);
    const int P1 = kapama(2, 1, 1, 11, 0.10, kGun);
    const int P2 = kapama(2, 1, 1, 12, 0.20, kGun);
    ASSERT_TRUE(KapamaUygula(c(), cift(A, 1, 1, P1, 2, 11, 0.30, 0.10)));
    // What is left, 0.30 - 0.10, is a hair below 0.20: the limit holds at 2 decimals.
    ASSERT_TRUE(KapamaUygula(c(), cift(A, 1, 1, P2, 2, 12, 0.30 - 0.10, 0.20)));
    EXPECT_EQ(kapanmis(1), QStringLiteral("K"));
    EXPECT_TRUE(KapamaTutarlariEsit(kapanan(A), 0.30));
    // Zero is the answer when no row of that side is open.
    EXPECT_EQ(IlkAcikKapamaSatiri(c(), 1, 2), 0);
}

// A remainder counts as open only above 0.50. The two older rows leave 0.50 and 0.40 and are
// passed over, so the search must return the newest row, which leaves 0.51, and not simply the
// first by date.
TEST_P(Closing, RemaindersAboveFiftyCentsAreOpen) {
    kartEkle(1, QStringLiteral("C1"));
    const int yarim = kapama(2, 2, 1, 1, 10.50, kGun.addDays(-2), 10);
    const int kirk = kapama(2, 2, 1, 2, 10.40, kGun.addDays(-1), 10);
    const int acik = kapama(2, 2, 1, 3, 10.51, kGun, 10);
    EXPECT_EQ(IlkAcikKapamaSatiri(c(), 1, 2), acik);
    EXPECT_FALSE(KapamaKalaniAcik(10.50 - 10));
    EXPECT_TRUE(KapamaKalaniAcik(10.51 - 10));
    EXPECT_NE(yarim, kirk);
    // The account has no rows with Calisma 1, so the search on that side gives 0 as well.
    EXPECT_EQ(IlkAcikKapamaSatiri(c(), 1, 1), 0);
}

TEST_P(Closing, RefusedAmountsWriteNothing) {
    kartEkle(1, QStringLiteral("C1"));
    fatura(1, 1, 2, kGun, 1000);
    const int A = kapama(1, 2, 1, 1, 1000, kGun);
    const int P = kapama(2, 1, 1, 11, 700, kGun);
    const int Q = kapama(2, 1, 1, 12, 900, kGun);
    // Another user closes 800 of the invoice after this one read its remainder of 1,000.
    {
        ScriptedMessages m;
        // This closing leaves 200 of A and 100 of Q, and nothing closed on P. The limits in the
        // table below follow from these figures.
        ASSERT_TRUE(KapamaUygula(c(), cift(A, 1, 1, Q, 2, 12, 1000, 800)));
    }
    // Taken after the 800 were closed, so that each refusal is measured against the state the
    // other user left.
    const QStringList once = goruntu();
    struct Durum {
        const char* ad;
        double a, b;
        bool geriAl;
        const char* mesaj;
    };
    // The cases differ in which side is at fault. In the third, the smaller amount is 700, which P
    // could give but A, with 200 left, can't take. In the fourth, A has 800 closed, yet P has
    // closed nothing, so the limit of 0 comes from the closing side.
    const Durum durumlar[] = {
        {"zero", 0, 700, false, "Kapanan Miktar Sıfırdan Büyük Olmalı !.."},
        {"negative", 1000, -5, false, "Kapatan Miktar Sıfırdan Büyük Olmalı !.."},
        {"more than is left", 1000, 700, false, "Kapanan Miktar En Fazla 200 Olabilir !.."},
        {"take back more than closed", 800, 700, true, "Kapatan Miktar En Fazla 0 Olabilir !.."},
    };
    // Each case gets its own ScriptedMessages, so a message that fails to appear is reported under
    // the name of the case that should have raised it.
    for (const Durum& d : durumlar) {
        ScriptedMessages m;
        m.expect(QString::fromUtf8(d.mesaj));
        const HesapKapama k = cift(A, 1, 1, P, 2, 11, d.a, d.b);
        EXPECT_FALSE(d.geriAl ? KapamaGeriAl(c(), k) : KapamaUygula(c(), k)) << d.ad;
        EXPECT_TRUE(m.allAnswered()) << d.ad;
        EXPECT_EQ(goruntu(), once) << d.ad;
    }
    EXPECT_DOUBLE_EQ(faturaKapanan(1), 800);
    // The limit is written the Turkish way, with a point for thousands and a comma for decimals,
    // and without padding 1234.5 to two decimals. The first argument picks the Kapanan wording.
    EXPECT_EQ(KapamaSiniriMesaji(true, 1234.5),
              QStringLiteral("Kapanan Miktar En Fazla 1.234,5 Olabilir !.."));
}

TEST_P(Closing, AFailureMidClosingChangesNothing) {
    kartEkle(1, QStringLiteral("C1"));
    fatura(1, 1, 2, kGun, 1000);
    const int A = kapama(1, 2, 1, 1, 1000, kGun);
    const int P = kapama(2, 1, 1, 11, 1000, kGun);
    const QStringList once = goruntu();
    {
        // The failure is set on the update of Heskapat, while a closing also writes to Fatura. The
        // two must succeed or fail together, or the invoice would show an amount that its row
        // doesn't.
        const FailingWrite hata(c(), QStringLiteral("Heskapat"), QStringLiteral("UPDATE"));
        EXPECT_ANY_THROW(KapamaUygula(c(), cift(A, 1, 1, P, 2, 11, 1000, 1000)));
    }
    EXPECT_EQ(goruntu(), once);
    EXPECT_DOUBLE_EQ(faturaKapanan(1), 0);
    EXPECT_EQ(kapanmis(1), QString());
}

// Documents of every kind for account 1, some closed, some another account's row holds.
class Rebuild : public Closing {
protected:
    void SetUp() override {
        Closing::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the inserts below would still run, with no usable database behind them.
        if (IsSkipped() || HasFatalFailure())
            return;
        kartEkle(1, QStringLiteral("C1"));
        kartEkle(2, QStringLiteral("C2"));
        // The kind rows of the company give way to the test's own titles.
        for (const char* sql :
             {"DELETE FROM Cektip", "DELETE FROM Sentip", "DELETE FROM Bortip",
              "INSERT INTO Cektip (Cektip, Tipprompt, Calistipi) VALUES (1, 'Verilen Çek', 2), "
              "(2, 'Alınan Çek', 1), (3, 'Verilen Devir Çeki', 2), (4, 'Alınan Devir Çeki', 1)",
              "INSERT INTO Sentip (Senettip, Tipprompt, Calistipi) VALUES (1, 'Verilen Senet', "
              "2), (2, 'Alınan Senet', 1), (3, 'Verilen Devir', 2), (4, 'Alınan Devir', 1)",
              "INSERT INTO Bortip (Bortip, Tipprompt, Calistipi) VALUES (1, 'Verilen Bordro', "
              "2), (2, 'Alınan Bordro', 1), (3, 'Tahsil Bordrosu', 0)",
              "INSERT INTO Giderbas (Sirano, Crsirano, Fisno, Tarih, Tutar) VALUES (1, 1, 'G1', "
              "46100, 50)",
              "INSERT INTO Bankahar (Sirano, Fisno, Tarih, Tur, Crsirano, Miktar) VALUES (1, 'B1', "
              "46100, 4, 1, 60)",
              "INSERT INTO Borbas (Sirano, Crsirano, Tarih, Btur, Bordrono, Tutar, Ortvade) "
              "VALUES (1, 1, 46100, 2, 'BR1', 70, 46130), (2, 1, 46100, 3, 'BR2', 75, 46130)",
              // A cheque in portfolio, one in a bordereau, a carried-over one, a returned one.
              "INSERT INTO Cek (Csirano, Ccrsirano, Cbordrono, Ctur, Cdurum, Ccekno, Calvertar, "
              "Cvade, Ctutar, Kapaniade) VALUES (1, 1, 0, 2, 0, 'C1', 46100, 46140, 80, 0), (2, "
              "1, 1, 2, 0, 'C2', 46100, 46140, 81, 0), (3, 1, 0, 4, 0, 'C3', 46100, 46140, 82, "
              "0), (4, 1, 0, 2, 5, 'C4', 46100, 46140, 83, 40)",
              "INSERT INTO Senet (Ssirano, Scrsirano, Stur, Sdurum, Ssenetno, Salvertar, Svade, "
              "Stutar, Kapaniade) VALUES (1, 1, 1, 0, 'S1', 46100, 46150, 90, 0), (2, 1, 1, 2, "
              "'S2', 46100, 46150, 91, 20)"})
            c().exec(QString::fromUtf8(sql));
        fatura(1, 1, 2, kGun, 100);
        // A cancelled invoice, which must not get a row.
        fatura(2, 1, 2, kGun, 110, {}, QStringLiteral("x"));
        // The invoice starts closed and marked, so that the rebuild has something to reopen.
        c().exec(
            QStringLiteral("UPDATE Fatura SET Kapanan = 100, Kapanmis = 'K' WHERE Sirano = 1"));
        // A movement of a closing type, a debit of type 3 whose type is not offered for closing.
        c().exec(QStringLiteral("UPDATE Chartip SET Chargir = 1 WHERE Carhartip = 1"));
        c().exec(QStringLiteral("UPDATE Chartip SET Chargir = 0 WHERE Carhartip = 3"));
        // Movement 21 belongs to account 1, although its existing row is written under account 2
        // further down. Movement 22 is a debit, Islem 2, and is expected as a row with Calisma 2.
        hareketYaz(21, 1, 1, 1, 30);
        hareketYaz(22, 1, 3, 2, 40);
        // A transfer of 25 from account 2 to account 1, with each side's row as the transfer
        // entry wrote it and account 2's already used.
        c().exec(QStringLiteral("INSERT INTO Crvirman (Sirano, Virmanno, Valinan, Vverilen, "
                                "Vtarih, Vmiktar, Vcrhar1, Vcrhar2) VALUES (1, 'V1', 1, 2, "
                                "46100, 25, 31, 32)"));
        // Both sides start partly used, 10 on the receiving row and 15 on the giving one. A
        // rebuild of one account must clear its own figure and leave the other.
        virmanAlinan_ = kapama(8, 1, 1, 31, 25, kGun, 0, 10);
        virmanVerilen_ = kapama(8, 2, 2, 32, 25, kGun, 15);
        // The invoice's row, closed, and the collection's row, which another account holds.
        kapama(1, 2, 1, 1, 100, kGun, 100);
        devreden_ = kapama(2, 1, 2, 21, 30, kGun, 0, 30);
    }
    // The slip number is H plus the key, which lets the expected lines show that Belgeno came from
    // the movement.
    void hareketYaz(int Cariharkod, int Crsirano, int Tur, int Islem, double Miktar) {
        c().exec(QStringLiteral("INSERT INTO Carihar (Cariharkod, Carifisno, Crsirano, Tarih, "
                                "Miktar, Islem, Tur) VALUES (:K, :F, :C, 46100, :M, :I, :T)"),
                 {{QStringLiteral("K"), Cariharkod},
                  {QStringLiteral("F"), QStringLiteral("H%1").arg(Cariharkod)},
                  {QStringLiteral("C"), Crsirano},
                  {QStringLiteral("M"), Miktar},
                  {QStringLiteral("I"), Islem},
                  {QStringLiteral("T"), Tur}});
    }
    // Turns the rows of an account into lines of the form kind/side/document, title, number,
    // amount, closed/closing. The query sorts by document before side, so the order doesn't depend
    // on keys, which differ with the order of inserts.
    QStringList satirlar(int Crsirano) {
        ormo::db::Query q(c(), QStringLiteral("SELECT Tip, Calisma, Belgesira, Tipprompt, Belgeno, "
                                              "Miktar, Kapanan, Kapatan FROM Heskapat WHERE "
                                              "Crsirano = :C ORDER BY Tip, Belgesira, Calisma"));
        q.bind(QStringLiteral("C"), Crsirano);
        q.open();
        QStringList s;
        for (; !q.eof(); q.next())
            s << QStringLiteral("%1/%2/%3 %4 %5 %6 %7/%8")
                     .arg(q.asInt(QStringLiteral("Tip")))
                     .arg(q.asInt(QStringLiteral("Calisma")))
                     .arg(q.asInt(QStringLiteral("Belgesira")))
                     .arg(q.asText(QStringLiteral("Tipprompt")),
                          q.asText(QStringLiteral("Belgeno")))
                     .arg(q.asDouble(QStringLiteral("Miktar")))
                     .arg(q.asDouble(QStringLiteral("Kapanan")))
                     .arg(q.asDouble(QStringLiteral("Kapatan")));
        return s;
    }
    // Keys of rows SetUp wrote, kept so that a test can tell a row updated in place from one
    // deleted and inserted again.
    int virmanAlinan_ = 0, virmanVerilen_ = 0, devreden_ = 0;
};

TEST_P(Rebuild, RowsComeFromTheDocumentsReopenedAndTheOtherSideStays) {
    std::vector<int> ilerleme;
    // The callback gets the progress in rising steps and ends at 90, not 100.
    HesapKapamaYenile(c(), 1, [&](int y) { ilerleme.push_back(y); });
    EXPECT_EQ(ilerleme, (std::vector<int>{0, 20, 30, 40, 50, 60, 70, 80, 90}));
    // Thirteen rows are expected, as some documents give none and some give two. Left out are the
    // cancelled invoice 2, cheque C2 in a bordereau, carried-over cheque C3 and bordereau BR2,
    // whose type has Calistipi 0. The returned cheque C4 and note S2 appear twice: once as
    // received or given, and once as a return on the opposite side.
    EXPECT_EQ(satirlar(1), (QStringList{
                               QStringLiteral("1/2/1 Satış Faturası F1 100 0/0"),
                               QStringLiteral("2/1/21 Nakit Tahsilat H21 30 0/0"),
                               QStringLiteral("2/2/22 Borç Fişi H22 40 0/0"),
                               QStringLiteral("3/1/1 Alınan Çek C1 80 0/0"),
                               QStringLiteral("3/1/4 Alınan Çek C4 83 0/0"),
                               QStringLiteral("4/2/1 Verilen Senet S1 90 0/0"),
                               QStringLiteral("4/2/2 Verilen Senet S2 91 0/0"),
                               QStringLiteral("5/1/1 Bize Gelen Havale B1 60 0/0"),
                               QStringLiteral("6/2/4 Alınan Çek İadesi C4 83 0/0"),
                               QStringLiteral("7/1/2 Verilen Senet İadesi S2 91 0/0"),
                               QStringLiteral("8/1/31 Alınan Virman V1 25 0/0"),
                               QStringLiteral("9/1/1 GiderFaturası G1 50 0/0"),
                               QStringLiteral("10/1/1 Alınan Bordro BR1 70 0/0"),
                           }));
    // The amounts kept on the documents are reset along with the rows: the invoice loses its 100
    // and its mark, cheque C4 its 40 and note S2 its 20.
    EXPECT_EQ(kapanmis(1), QString());
    EXPECT_DOUBLE_EQ(faturaKapanan(1), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Cek"), QStringLiteral("Kapaniade <> 0")), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Senet"), QStringLiteral("Kapaniade <> 0")), 0);
    // The collection's row moved over to this account; the transfer's own side was rebuilt
    // in place and the giving side stays account 2's, closed as it was.
    EXPECT_EQ(satirSayisi(QStringLiteral("Heskapat"),
                          QStringLiteral("Crsirano = 1 AND Sirano = %1").arg(devreden_)),
              1);
    // The title and number are still those the fixture wrote, and 15 is still closed, which shows
    // that rebuilding account 1 didn't touch this row. The collection's row is gone from account
    // 2.
    EXPECT_EQ(satirlar(2), (QStringList{QStringLiteral("8/2/32 Tip 8 B32 25 15/0")}));
    EXPECT_EQ(
        satirSayisi(QStringLiteral("Heskapat"), QStringLiteral("Sirano = %1").arg(virmanVerilen_)),
        1);

    // Rebuilding account 2 reopens its side of the transfer and leaves account 1's alone.
    HesapKapamaYenile(c(), 2);
    // Now the title and number come from the transfer itself and the 15 is cleared.
    EXPECT_EQ(satirlar(2), (QStringList{QStringLiteral("8/2/32 Verilen Virman V1 25 0/0")}));
    EXPECT_EQ(satirlar(1).size(), 13);
}

TEST_P(Rebuild, AnAccountOfManyDocumentsGetsARowForEach) {
    for (int i = 0; i < 120; ++i) // more rows than one statement writes
        hareketYaz(1000 + i, 3, 1, 1, i + 1);
    HesapKapamaYenile(c(), 3);
    // The count alone could hide a row written twice in place of another, so the sum is checked
    // too: the amounts 1 to 120 add up to 120 * 121 / 2 = 7,260.
    EXPECT_EQ(satirSayisi(QStringLiteral("Heskapat"), QStringLiteral("Crsirano = 3")), 120);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT SUM(Miktar) FROM Heskapat WHERE Crsirano = 3 AND "
                                        "Tip = 2 AND Belgesira BETWEEN 1000 AND 1119"))
                  .toDouble(),
              7260.0);
    EXPECT_EQ(satirlar(3).first(), QStringLiteral("2/1/1000 Nakit Tahsilat H1000 1 0/0"));
}

TEST_P(Rebuild, ASecondRebuildKeepsEachRowAndWritesOnlyWhatDiffers) {
    // Pairs each key with the document it stands for, so a row deleted and inserted anew shows up
    // as a difference even if its contents are equal.
    const auto anahtarlar = [&] {
        ormo::db::Query q(c(), QStringLiteral("SELECT Sirano, Tip, Calisma, Belgesira FROM "
                                              "Heskapat WHERE Crsirano = 1 ORDER BY Sirano"));
        q.open();
        QStringList s;
        for (; !q.eof(); q.next())
            s << QStringLiteral("%1:%2/%3/%4")
                     .arg(q.asInt(QStringLiteral("Sirano")))
                     .arg(q.asInt(QStringLiteral("Tip")))
                     .arg(q.asInt(QStringLiteral("Calisma")))
                     .arg(q.asInt(QStringLiteral("Belgesira")));
        return s;
    };
    // The first rebuild brings the rows into line with the documents; the comparison starts from
    // there.
    HesapKapamaYenile(c(), 1);
    const QStringList once = anahtarlar();
    const QStringList satirlarOnce = satirlar(1);
    // Nothing changed: every row stays as it was, under its key.
    HesapKapamaYenile(c(), 1);
    EXPECT_EQ(anahtarlar(), once);
    EXPECT_EQ(satirlar(1), satirlarOnce);

    // A closing, a document changed and a row without a document.
    c().exec(QStringLiteral("UPDATE Heskapat SET Kapanan = 40 WHERE Crsirano = 1 AND Tip = 1"));
    c().exec(QStringLiteral("UPDATE Giderbas SET Tutar = 55, Fisno = NULL WHERE Sirano = 1"));
    // No movement 999 exists, so the rebuild has to remove this row. The unchanged key list below
    // proves that it did, and that the two changed rows were updated under their old keys.
    kapama(2, 1, 1, 999, 5, kGun);
    HesapKapamaYenile(c(), 1);
    EXPECT_EQ(anahtarlar(), once);
    QStringList beklenen = satirlarOnce;
    // The missing slip number prints as empty text, which leaves two spaces before the new amount.
    beklenen.replaceInStrings(QStringLiteral("GiderFaturası G1 50"),
                              QStringLiteral("GiderFaturası  55"));
    EXPECT_EQ(satirlar(1), beklenen);
    // The text lines can't tell a null from an empty number, so the column is asked directly: a
    // null Fisno must arrive as null.
    EXPECT_TRUE(c().scalar(QStringLiteral("SELECT Belgeno FROM Heskapat WHERE Tip = 9 AND "
                                          "Belgesira = 1"))
                    .isNull());
}

TEST_P(Rebuild, AFailureLeavesTheRowsAsTheyWere) {
    const QStringList once = goruntu();
    {
        // Note S2 holds 20 in Kapaniade, so the rebuild has to update Senet and runs into the
        // failure. Invoice 1 must then still carry its mark K.
        const FailingWrite hata(c(), QStringLiteral("Senet"), QStringLiteral("UPDATE"));
        EXPECT_ANY_THROW(HesapKapamaYenile(c(), 1));
    }
    EXPECT_EQ(goruntu(), once);
    EXPECT_EQ(kapanmis(1), QStringLiteral("K"));
}

// Rebuild derives from Closing but doesn't inherit its tests, and a parameterized suite runs only
// when it is instantiated, so each needs its own line.
ACCOUNTS_BACKENDS(Closing);
ACCOUNTS_BACKENDS(Rebuild);

} // namespace
