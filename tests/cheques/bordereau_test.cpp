/*
 * Checks the bordereau service without a window: it saves, reloads, edits and deletes bordereaux
 * and reads the cheques, account balances, bank totals and history after each step. Four kinds
 * occur: 1 given, 2 received, 3 sent to a bank for collection and 4 returned. BordroKaydet takes 1
 * for a new bordereau and 2 for an edit, and edits work on lines reloaded from the database.
 * Refusals and failures halfway are held against a text snapshot of the tables, which must come
 * out unchanged.
 */
#include "cheque_fixture.h"

#include "cheques/bordro_servisi.h"
#include "cheques/cek_servisi.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/table_rows.h"

#include <regex>

using ormo::db::DbError;

namespace {

// A fixed day from which the other dates follow: the average due date is 25 March and a typed
// cheque falls due on 4 April 2026.
const QDate kTarih(2026, 3, 5);

// Adds the bordereau tables to the cheque fixture, with builders for headers and lines and short
// queries for the results.
class Bordereau : public ChequeTest {
protected:
    void SetUp() override {
        ChequeTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Borbas", "Borsatir", "Bortip"});
    }

    // A received cheque of account Cari in the portfolio.
    int portfoy(double Tutar, int Cari = 2) {
        // The number is made from the amount, 300 giving P300, so cheques within one test need
        // different amounts to have different numbers.
        CekKaydi k = cek(2, Tutar, QStringLiteral("P%1").arg(Tutar));
        k.Ccrsirano = Cari;
        CekServisi(c()).CekKaydet(1, k);
        return k.Csirano;
    }
    // A header without its total: the test sets Tutar to the sum of its lines. A bank bordereau
    // passes account 0 and names a bank instead.
    static BorbasKaydi bordro(int Btur, const QString& No, int Cari = 1, int Banka = 0) {
        BorbasKaydi b;
        BorbasTemizle(b);
        b.Btur = Btur;
        b.Bordrono = No;
        b.Tarih = kTarih;
        b.Crsirano = Cari;
        b.Bansirano = Banka;
        b.Aciklama = QStringLiteral("Deneme");
        b.Ortvade = kTarih.addDays(20);
        return b;
    }
    // A line typed into the bordereau. Its cheque doesn't exist yet, so it has no cheque key, and
    // the save creates the cheque and writes the key back into the line. A cheque of kind 1 is
    // drawn on bank 1; a received one names no bank of the company. The foreign amount follows
    // from the rate: 200 / 1.2345 is about 162.01.
    static BordroSatiri yazilan(int Btur, double Tutar, const QString& Cekno) {
        BordroSatiri s;
        s.Satir.Tutar = Tutar;
        s.Satir.Cekno = Cekno;
        s.Satir.Vade = kTarih.addDays(30);
        s.Satir.Bankakod = QStringLiteral("AKB");
        s.Satir.Bnsirano = Btur == 1 ? 1 : 0;
        s.Satir.Cektip = Btur;
        s.Satir.Cdovsira = 2;
        s.Satir.Cdovkur = 1.2345;
        s.Satir.Cdoviz = Tutar / 1.2345;
        return s;
    }
    // A line for a cheque already in the portfolio, filled from its row. Cekdurum keeps the status
    // seen at this moment, as a window would have shown it.
    BordroSatiri secilen(int Csirano) {
        CekKaydi k;
        CekServisi(c()).CekGetir(Csirano, k);
        BordroSatiri s;
        s.Satir.Ceksirano = Csirano;
        s.Satir.Cektip = k.Ctur;
        s.Satir.Crsirano = k.Ccrsirano;
        s.Satir.Tutar = k.Ctutar;
        s.Satir.Cekno = k.Ccekno;
        s.Satir.Vade = k.Cvade;
        s.Satir.Cekciro = 1;
        s.Cekdurum = k.Cdurum;
        return s;
    }
    // Replaces :K throughout the text, so one query can use the key several times. Counts and
    // amounts both come back as double.
    double say(const QString& Sql, int Anahtar = 0) {
        return sayi(QString(Sql).replace(QStringLiteral(":K"), QString::number(Anahtar)));
    }
    int durum(int Csirano) {
        return static_cast<int>(
            say(QStringLiteral("SELECT Cdurum FROM Cek WHERE Csirano = :K"), Csirano));
    }
    double tahsil(int Banka = 2) {
        return say(QStringLiteral("SELECT Tahsilcek FROM Bankalar WHERE Sirano = :K"), Banka);
    }
    // Every row that carries the bordereau's key.
    double izleri(int Sirano) {
        // Adds six counts. None can be negative, so a total of 0 means that none of the places
        // holds the key any more.
        return say(QStringLiteral("SELECT (SELECT COUNT(*) FROM Borbas WHERE Sirano = :K) + "
                                  "(SELECT COUNT(*) FROM Borsatir WHERE Bordrosira = :K) + "
                                  "(SELECT COUNT(*) FROM Cek WHERE Cbordrono = :K) + (SELECT "
                                  "COUNT(*) FROM Cekdurum WHERE Bordrono = :K) + (SELECT COUNT(*) "
                                  "FROM Heskapat WHERE Tip = 10 AND Belgesira = :K) + (SELECT "
                                  "COUNT(*) FROM Carihar WHERE Tur IN (32, 33, 34) AND "
                                  "Karsievrno = :K)"),
                   Sirano);
    }
    // The snapshot for comparisons before and after. Ayrilannumara is part of it, so a failed save
    // may not leave a row there either.
    std::string hepsi() {
        return goruntu() + tableRowsText(c(), {QStringLiteral("Borbas"), QStringLiteral("Borsatir"),
                                               QStringLiteral("Ayrilannumara")});
    }
    // Runs an operation that has to be refused with exactly this headline and then compares the
    // whole snapshot. If nothing is thrown, the failure is recorded and the comparison still
    // follows; an exception of another type is not caught here.
    void reddedilir(const std::function<void()>& Islem, const QString& Metin) {
        const std::string once = hepsi();
        try {
            Islem();
            ADD_FAILURE() << "not refused: " << Metin.toStdString();
        } catch (const DbError& e) {
            EXPECT_EQ(e.headline(), Metin);
        }
        EXPECT_EQ(hepsi(), once) << Metin.toStdString();
    }
};

} // namespace

// A given bordereau to account 1 with one cheque of its own and one endorsed from account 2,
// followed by a delete that has to undo both.
TEST_P(Bordereau, GivenBordereauWritesItsChequeEndorsesThePickedOneAndDeletesBackToNothing) {
    const int alinan = portfoy(300);
    // Read after the portfolio cheque was saved, so it includes that cheque's own posting;
    // endorsing and deleting must leave it as it is.
    const double alacak = say(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 2"));
    BordroServisi s(c());
    BorbasKaydi b = bordro(1, QStringLiteral("V1"));
    // The sum of the typed 700 and the picked 300.
    b.Tutar = 1000;
    std::vector<BordroSatiri> l = {yazilan(1, 700, QStringLiteral("K700")), secilen(alinan)};
    s.BordroKaydet(1, b, l);
    ASSERT_GT(b.Sirano, 0);
    // The key the save gave to the new cheque, found in the caller's line.
    const int kendi = l[0].Satir.Ceksirano;
    // Three columns checked in one number: amount 700, plus 10 times status 0, plus kind 1, gives
    // 701.
    EXPECT_EQ(say(QStringLiteral("SELECT Ctutar + 10 * Cdurum + Ctur FROM Cek WHERE Cbordrono = "
                                 ":K AND Csirano = ") +
                      QString::number(kendi),
                  b.Sirano),
              701);
    EXPECT_EQ(durum(alinan), 2);
    EXPECT_EQ(say(QStringLiteral("SELECT Ccirocari FROM Cek WHERE Csirano = :K"), alinan), 1);
    // The account gets a single movement for the bordereau's total of 1000, not one per cheque.
    EXPECT_EQ(say(QStringLiteral("SELECT Miktar FROM Carihar WHERE Tur = 33 AND Islem = 2 AND "
                                 "Crsirano = 1 AND Karsievrno = :K"),
                  b.Sirano),
              1000);
    EXPECT_EQ(say(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 1")), 1000);
    EXPECT_EQ(say(QStringLiteral("SELECT Miktar FROM Heskapat WHERE Tip = 10 AND Belgesira = :K"),
                  b.Sirano),
              1000);
    // The cheque drawn by the company counts here; the endorsed 300 is not drawn on its bank.
    EXPECT_EQ(say(QStringLiteral("SELECT Kesilencek FROM Bankalar WHERE Sirano = 1")), 700);
    // The bordereau's own cheque has no closing row of its own.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Heskapat WHERE Tip = 3 AND Belgesira = :K"),
                  kendi),
              0);

    // Collected meanwhile: the delete is refused until the cheque is endorsed again.
    c().exec(QStringLiteral("UPDATE Cek SET Cdurum = 1 WHERE Csirano = %1").arg(alinan));
    reddedilir([&] { s.BordroSil(b.Sirano); },
               QStringLiteral("Bu Bordrodaki Bir Çek İçin Çekler Ekranında Durum Değiştirilmiş. "
                              "Bordroyu Silmek İçin Çeki Ciro Durumuna Geri Almalısınız."));
    // Puts the endorsement back, the condition the refusal asked for, so the delete can go
    // through.
    c().exec(QStringLiteral("UPDATE Cek SET Cdurum = 2 WHERE Csirano = %1").arg(alinan));
    EXPECT_TRUE(s.BordroSil(b.Sirano));
    EXPECT_EQ(izleri(b.Sirano), 0);
    EXPECT_EQ(durum(alinan), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT Ccirocari FROM Cek WHERE Csirano = :K"), alinan), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 1")), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 2")), alacak);
    EXPECT_EQ(say(QStringLiteral("SELECT Kesilencek FROM Bankalar WHERE Sirano = 1")), 0);
    // The bordereau is already gone: a second delete returns false and doesn't throw.
    EXPECT_FALSE(s.BordroSil(b.Sirano));
}

// Sends two received cheques to bank 2, saves again without a change, takes one out and deletes
// the rest, following the bank's collection total through 350, 100 and 0.
TEST_P(Bordereau, BankBordereauMovesTheCollectionTotalOnlyWithItsCheques) {
    const int c1 = portfoy(100), c2 = portfoy(250);
    BordroServisi s(c());
    BorbasKaydi b = bordro(3, QStringLiteral("T1"), 0, 2);
    b.Tutar = 350;
    std::vector<BordroSatiri> l = {secilen(c1), secilen(c2)};
    s.BordroKaydet(1, b, l);
    EXPECT_EQ(tahsil(), 350);
    // Both cheques at status 3 add up to 6.
    EXPECT_EQ(durum(c1) + durum(c2), 6);
    EXPECT_EQ(say(QStringLiteral("SELECT Ctahhesap FROM Cek WHERE Csirano = :K"), c1), 2);
    // Handing cheques to the bank touches no account, so there is neither a movement nor a closing
    // row.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Carihar WHERE Karsievrno = :K AND Tur "
                                 "IN (32, 33, 34)"),
                  b.Sirano),
              0);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Heskapat WHERE Tip = 10")), 0);
    // Saved again unchanged: neither the total nor the history moves. Each save stamps the
    // cheques' change day and minute, which a minute's turn between the two saves would move.
    const auto degismeden = [this] {
        // Empties the values of the two stamps and keeps their names: Degsaat=14:05 becomes
        // Degsaat=, and everything else in the snapshot is still compared.
        static const std::regex damga("Deg(tarih|saat)=[^|\\n]*");
        return std::regex_replace(goruntu(), damga, "Deg$1=");
    };
    const std::string once = degismeden();
    std::vector<BordroSatiri> yeniden = s.BordroSatirlariYukle(b.Sirano);
    // Stops the test here if a line is missing, since the code below indexes the second one.
    ASSERT_EQ(yeniden.size(), 2u);
    s.BordroKaydet(2, b, yeniden);
    // A save that took the cheques back and sent them again would end with the same total but with
    // extra history rows, which this comparison shows.
    EXPECT_EQ(degismeden(), once);
    // A line taken out takes its amount off and its cheque back to the portfolio.
    yeniden[1].Durum = 9;
    // Durum 9 marks a line as removed. The line stays in the vector so that the service can undo
    // its cheque, and the caller lowers the total itself, from 350 to 100.
    b.Tutar = 100;
    s.BordroKaydet(2, b, yeniden);
    EXPECT_EQ(tahsil(), 100);
    EXPECT_EQ(durum(c2), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT Ctahhesap FROM Cek WHERE Csirano = :K"), c2), 0);
    EXPECT_EQ(s.BordroSatirlariYukle(b.Sirano).size(), 1u);
    EXPECT_TRUE(s.BordroSil(b.Sirano));
    EXPECT_EQ(tahsil(), 0);
    EXPECT_EQ(durum(c1), 0);
    EXPECT_EQ(izleri(b.Sirano), 0);
}

// Cheques typed into a received bordereau belong to it: they follow its account when that changes,
// and a removed line deletes its cheque.
TEST_P(Bordereau, ReceivedBordereauKeepsRatesFollowsItsAccountAndDeletesRemovedCheques) {
    BordroServisi s(c());
    BorbasKaydi b = bordro(2, QStringLiteral("A1"));
    b.Calistipi = 1;
    b.Tutar = 500;
    std::vector<BordroSatiri> l = {yazilan(2, 200, QStringLiteral("R1")),
                                   yazilan(2, 300, QStringLiteral("R2"))};
    s.BordroKaydet(1, b, l);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Cek WHERE Ctur = 2 AND Cdurum = 0 AND "
                                 "Cbordrono = :K"),
                  b.Sirano),
              2);
    EXPECT_EQ(say(QStringLiteral("SELECT Miktar FROM Carihar WHERE Tur = 32 AND Islem = 1 AND "
                                 "Karsievrno = :K"),
                  b.Sirano),
              500);
    std::vector<BordroSatiri> yuklu = s.BordroSatirlariYukle(b.Sirano);
    ASSERT_EQ(yuklu.size(), 2u);
    // All four decimals of the rate have to survive saving and loading.
    EXPECT_DOUBLE_EQ(yuklu[0].Satir.Cdovkur, 1.2345);
    // Kept now, because the cheque's row is gone after the edit and could no longer be looked up.
    const int silinen = yuklu[1].Satir.Ceksirano;
    // Another account, the second line taken out.
    yuklu[1].Durum = 9;
    b.Crsirano = 2;
    b.Tutar = 200;
    s.BordroKaydet(2, b, yuklu);
    // The old account is cleared of the full 500 and the new one gets the 200 that remain, so the
    // posting moves together with the correction.
    EXPECT_EQ(say(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 1")), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 2")), 200);
    // Unlike a picked cheque, which goes back to the portfolio, this one came into being with the
    // bordereau and disappears with its line and its history.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Cek WHERE Csirano = :K"), silinen), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Cekdurum WHERE Ceksirano = :K"), silinen),
              0);
    // The history rows of the remaining cheque change account too; none may still name account 1.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Cekdurum WHERE Bordrono = :K AND Crsirano "
                                 "<> 2"),
                  b.Sirano),
              0);
    EXPECT_EQ(say(QStringLiteral("SELECT Ccrsirano FROM Cek WHERE Cbordrono = :K"), b.Sirano), 2);
    yuklu = s.BordroSatirlariYukle(b.Sirano);
    ASSERT_EQ(yuklu.size(), 1u);
    EXPECT_DOUBLE_EQ(yuklu[0].Satir.Cdovkur, 1.2345);
    // A cheque of it moved in the portfolio: the delete is refused.
    c().exec(QStringLiteral("UPDATE Cek SET Cdurum = 1 WHERE Cbordrono = %1").arg(b.Sirano));
    reddedilir([&] { s.BordroSil(b.Sirano); },
               QStringLiteral("Bordrodaki Bir Çekin Durumu Değiştirilmiş !.."));
    // Restores the status the bordereau gave its cheque, without which the delete would be refused
    // again.
    c().exec(QStringLiteral("UPDATE Cek SET Cdurum = 0 WHERE Cbordrono = %1").arg(b.Sirano));
    EXPECT_TRUE(s.BordroSil(b.Sirano));
    EXPECT_EQ(izleri(b.Sirano), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 2")), 0);
}

TEST_P(Bordereau, ReturnBordereauReturnsItsChequesAndTakesThemBack) {
    // Both cheques came from account 1, the same account the return bordereau is made out to.
    const int c1 = portfoy(100, 1), c2 = portfoy(200, 1);
    BordroServisi s(c());
    BorbasKaydi b = bordro(4, QStringLiteral("I1"));
    b.Tutar = 300;
    std::vector<BordroSatiri> l = {secilen(c1), secilen(c2)};
    s.BordroKaydet(1, b, l);
    // Two returned cheques at status 5 add up to 10.
    EXPECT_EQ(durum(c1) + durum(c2), 10);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Carihar WHERE Tur = 34 AND Karsievrno = :K"),
                  b.Sirano),
              1);
    std::vector<BordroSatiri> yuklu = s.BordroSatirlariYukle(b.Sirano);
    // Takes the first cheque, 100, out of the return, leaving 200 for the total.
    yuklu[0].Durum = 9;
    b.Tutar = 200;
    s.BordroKaydet(2, b, yuklu);
    EXPECT_EQ(durum(c1), 0);
    // The way back is written as a history row of its own, from 5 to 0, beside the one of the
    // return.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Cekdurum WHERE Ceksirano = :K AND "
                                 "Eskidurum = 5 AND Yenidurum = 0"),
                  c1),
              1);
    EXPECT_TRUE(s.BordroSil(b.Sirano));
    EXPECT_EQ(durum(c2), 0);
    EXPECT_EQ(izleri(b.Sirano), 0);
}

// Each refusal is set up alone: the obstacle of the previous case is put back first, so the
// message expected can only come from the new one.
TEST_P(Bordereau, RefusalsWriteNothing) {
    const int c1 = portfoy(100);
    BordroServisi s(c());
    BorbasKaydi b = bordro(3, QStringLiteral("T1"), 0, 2);
    b.Belgeno = QStringLiteral("BLG");
    b.Tutar = 100;
    std::vector<BordroSatiri> l = {secilen(c1)};
    s.BordroKaydet(1, b, l);
    // A cheque still free in the portfolio, so that in the loop nothing but the numbers can be at
    // fault.
    const int c2 = portfoy(50);
    // A bordereau number in use, a new number with a document number in use, and an empty number.
    // The first bordereau saved above holds T1 and BLG.
    const struct {
        const char* No;
        const char* Belge;
        const char* Metin;
    } numaralar[] = {{"T1", "", "Bu Bordro Numarası Önceden Kullanılmış !.."},
                     {"T2", "BLG", "Bu Belge Numarası Önceden Kullanılmış !.."},
                     {"", "", "Bordro Numarası Girmelisiniz !.."}};
    for (const auto& n : numaralar) {
        BorbasKaydi y = bordro(3, QString::fromUtf8(n.No), 0, 2);
        y.Belgeno = QString::fromUtf8(n.Belge);
        std::vector<BordroSatiri> yl = {secilen(c2)};
        reddedilir([&] { s.BordroKaydet(1, y, yl); }, QString::fromUtf8(n.Metin));
    }
    // A cheque another bordereau took while this window showed it in the portfolio.
    BorbasKaydi y = bordro(3, QStringLiteral("T3"), 0, 1);
    std::vector<BordroSatiri> bayat = {secilen(c1)};
    // The line as a window would have read it before the other bordereau took the cheque; secilen
    // has just read status 3.
    bayat[0].Cekdurum = 0;
    // The row now says 0 as well, so comparing statuses finds no difference and the refusal has to
    // come from the cheque belonging to another bordereau.
    c().exec(QStringLiteral("UPDATE Cek SET Cdurum = 0 WHERE Csirano = %1").arg(c1));
    reddedilir([&] { s.BordroKaydet(1, y, bayat); }, BordroDisiDegisimMesaji(c1));
    c().exec(QStringLiteral("UPDATE Cek SET Cdurum = 3 WHERE Csirano = %1").arg(c1));
    // Its own cheque moved outside: the edit is refused; posted: edit and delete are.
    std::vector<BordroSatiri> yuklu = s.BordroSatirlariYukle(b.Sirano);
    c().exec(QStringLiteral("UPDATE Cek SET Cdurum = 4 WHERE Csirano = %1").arg(c1));
    reddedilir([&] { s.BordroKaydet(2, b, yuklu); }, BordroDisiDegisimMesaji(c1));
    reddedilir([&] { s.BordroSil(b.Sirano); }, BordroDisiDegisimMesaji(c1));
    // Back to status 3, so that the posting mark set next is the only reason left to refuse.
    c().exec(QStringLiteral("UPDATE Cek SET Cdurum = 3 WHERE Csirano = %1").arg(c1));
    c().exec(QStringLiteral("UPDATE Borbas SET Muhasebe = 'M'"));
    reddedilir([&] { s.BordroKaydet(2, b, yuklu); },
               QStringLiteral("Bu Bordro Muhasebeleştirilmiş. Düzeltemezsiniz !.."));
    reddedilir([&] { s.BordroSil(b.Sirano); },
               QStringLiteral("Bu Bordro Muhasebeleştirilmiş. Silemezsiniz !.."));
}

// Breaks off a new save, an edit and a delete at each of their steps in turn and expects the
// tables to be as they were before.
TEST_P(Bordereau, AFailureAtAnyStepLeavesNothingWritten) {
    const int alinan = portfoy(300);
    BordroServisi s(c());
    BorbasKaydi eski = bordro(1, QStringLiteral("V1"));
    eski.Tutar = 1000;
    std::vector<BordroSatiri> el = {yazilan(1, 700, QStringLiteral("K700")), secilen(alinan)};
    s.BordroKaydet(1, eski, el);
    const int diger = portfoy(80);
    // Every round starts from the same stored bordereau, because the failures of the round before
    // have left nothing behind.
    for (int adim = 1; adim <= 6; ++adim) {
        const std::string once = hepsi();
        // The service calls this hook with the number of the step it has reached; throwing there
        // stands for a database error at that point.
        s.ArayaGir = [adim](int n) {
            if (n == adim)
                throw DbError(QStringLiteral("Deneme arızası"));
        };
        // Built anew each round, so nothing a failed save put into the header or its lines carries
        // over. The total 580 is 500 typed plus 80 picked.
        BorbasKaydi yeni = bordro(1, QStringLiteral("V2"));
        yeni.Tutar = 580;
        std::vector<BordroSatiri> yl = {yazilan(1, 500, QStringLiteral("K500")), secilen(diger)};
        EXPECT_THROW(s.BordroKaydet(1, yeni, yl), DbError) << "new " << adim;
        // The caller's header must not keep a key for a bordereau that was rolled back.
        EXPECT_EQ(yeni.Sirano, 0);
        // The edit changes both kinds of line at once: the own cheque goes from 700 to 600 and the
        // endorsed one is taken out, so the new total is 600.
        std::vector<BordroSatiri> dl = s.BordroSatirlariYukle(eski.Sirano);
        dl[0].Satir.Tutar = 600;
        dl[1].Durum = 9;
        BorbasKaydi duzelt = eski;
        duzelt.Tutar = 600;
        EXPECT_THROW(s.BordroKaydet(2, duzelt, dl), DbError) << "edit " << adim;
        // The delete is tried for steps 1 to 5. In round 6 it is left out, since a delete that ran
        // to its end would remove the bordereau the snapshot contains.
        if (adim <= 5) {
            EXPECT_THROW(s.BordroSil(eski.Sirano), DbError) << "delete " << adim;
        }
        s.ArayaGir = {};
        // One comparison covers all the failed operations of the round.
        EXPECT_EQ(hepsi(), once) << "step " << adim;
    }
}

// Gives the TEST_P bodies of this fixture their parameters; without it they would not run.
ORMO_COMPANY_BACKENDS(Bordereau);
