/*
 * Drives cheques from one status to another and checks what each change posts and takes back in
 * the cash, bank, account, closing and history tables. A test saves a cheque with yeni and moves
 * it with degistir, which reads the stored status first so that the request is never stale. The
 * result is read with SQL or from the returned DurumBelgesi. The number of a status depends on the
 * side of the cheque: 2 is an endorsement for a received cheque but a return for a given one. The
 * last test builds its requests by hand to get refusals and failures half way.
 */
#include "cheque_fixture.h"

#include "cheques/cek_durum.h"
#include "cheques/cek_servisi.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/table_rows.h"

using ormo::db::DbError;

namespace {

class ChequeStatus : public ChequeTest {
protected:
    // The checks for a skip or failure are repeated because the base SetUp may have returned early
    // without creating its tables.
    void SetUp() override {
        ChequeTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Bankahar", "Params2"});
        // With 0 the history is kept when a cheque goes back to waiting; the reset test switches
        // this to 1.
        c().exec(QStringLiteral("INSERT INTO Params2 (Cekeskidurum) VALUES (0)"));
        // Box 1 is kept in currency 2, box 2 in the local currency.
        c().exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, "
                                "'K1', 'Döviz Kasa', 2), (2, 'K2', 'Merkez', 0)"));
    }

    // Saves a cheque in currency 2 at a rate of 25, so the default 1000 is worth 40. Cdovkay is
    // not set here, and the tests expect the accounts to move by the local 1000.
    int yeni(int Ctur, double Tutar = 1000) {
        CekKaydi k = cek(Ctur, Tutar);
        k.Cdovsira = 2;
        k.Cdovkur = 25;
        k.Cdoviz = Tutar / 25;
        CekServisi(c()).CekKaydet(1, k);
        return k.Csirano;
    }
    int durum(int Csirano) {
        return static_cast<int>(sayi(QStringLiteral("SELECT Cdurum FROM Cek WHERE Csirano = ") +
                                     QString::number(Csirano)));
    }
    // Hesap is read by the new status: for an endorsement it is the current account, for
    // collection through a bank it is the bank account.
    DurumBelgesi degistir(int Csirano, int Yeni, int Hesap = 0, int Kasa = 0) {
        return CekDurumDegistir(c(), istek(Csirano, durum(Csirano), Yeni, Hesap, Kasa));
    }
    double say(const char* Sql) { return sayi(QString::fromUtf8(Sql)); }
    // Adds the cash and bank movements to goruntu, since a status change writes those as well.
    std::string hepsi() {
        return goruntu() +
               tableRowsText(c(), {QStringLiteral("Kasahar"), QStringLiteral("Bankahar")});
    }
};

} // namespace

TEST_P(ChequeStatus, CashCollectionCountsTheCurrencyAmountOnlyInABoxOfTheChequesCurrency) {
    // Box 1 is kept in the cheque's currency and takes 1000 / 25 = 40. Box 2 is in local currency
    // and takes the full 1000.
    const struct {
        int Kasa;
        double Giren;
    } durumlar[] = {{1, 40}, {2, 1000}};
    for (const auto& d : durumlar) {
        const int k = yeni(2);
        const DurumBelgesi b = degistir(k, 1, 0, d.Kasa);
        ormo::db::Query q(c(), QStringLiteral("SELECT Tur, Islem, Giren, Kasakod, Hareketno, "
                                              "Aciklama FROM Kasahar WHERE Sirano = ") +
                                   QString::number(b.Kasahno));
        q.open();
        ASSERT_FALSE(q.eof()) << d.Kasa;
        EXPECT_EQ(q.asInt(QStringLiteral("Tur")), 12);
        EXPECT_EQ(q.asInt(QStringLiteral("Islem")), 2);
        EXPECT_EQ(q.asDouble(QStringLiteral("Giren")), d.Giren);
        // The cash movement carries the key of the cheque it came from.
        EXPECT_EQ(q.asInt(QStringLiteral("Hareketno")), k);
        EXPECT_EQ(q.asText(QStringLiteral("Aciklama"), 50),
                  QStringLiteral("Çek Tahsili, Çek No:A100"));
        q.close();
        EXPECT_EQ(b.Kasano, d.Kasa);
        // Back to waiting: the cash movement goes and the box columns are cleared.
        const DurumBelgesi geri = degistir(k, 0);
        EXPECT_EQ(say("SELECT COUNT(*) FROM Kasahar"), 0);
        // Both the box and the movement key must be cleared, or the cheque would point to a
        // deleted row.
        EXPECT_EQ(geri.Kasano + geri.Kasahno, 0);
        EXPECT_TRUE(geri.Kasakod.isEmpty());
    }
}

TEST_P(ChequeStatus, EndorsementTakenBackAndReturnedKeepsTheEndorsementUntilItIsLeft) {
    const int k = yeni(2);
    // A second cheque that stays waiting, for the refused change. It also credits account 1, so
    // the later compare shows that the other cheque's credit is left alone.
    const int baska = yeni(2);
    // Both cheques are credited by now, so this is 2000 and not 1000.
    const double alacak = say("SELECT Alacak FROM Carikart WHERE Crsirano = 1"); // the cheques'
    degistir(k, 2, 2);
    EXPECT_EQ(say("SELECT Borc FROM Carikart WHERE Crsirano = 2"), 1000);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar WHERE Tur = 29 AND Islem = 2 AND Crsirano = 2 AND "
                  "Aciklama LIKE '% Sıra Nolu,A100 Nolu Çekin Cirosu'"),
              1);
    // 6 only from 2: refused from 0 on another cheque.
    EXPECT_THROW(degistir(baska, 6), DbError);
    // Status 6 adds to the endorsement and does not replace it: the type 29 row stays, account 1
    // gets a return row and account 2 a row for taking the cheque back.
    degistir(k, 6);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar WHERE Tur = 29"), 1);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar WHERE Tur = 30 AND Islem = 2 AND Crsirano = 1 AND "
                  "Aciklama = 'A100 Nolu Çekin İadesi'"),
              1);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar WHERE Tur = 31 AND Islem = 1 AND Crsirano = 2 AND "
                  "Aciklama = 'A100 Nolu Çekin Geri Alınması'"),
              1);
    // The literal key 1 relies on k being the first cheque saved in a new database.
    EXPECT_EQ(say("SELECT Ccirocari FROM Cek WHERE Csirano = 1"), 2);
    // Leaving status 6 must undo all three movements and not just the two that status 6 itself
    // posted.
    degistir(k, 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar WHERE Tur IN (29, 30, 31)"), 0);
    EXPECT_EQ(say("SELECT Borc - Alacak FROM Carikart WHERE Crsirano = 2"), 0);
    EXPECT_EQ(say("SELECT Alacak - Borc FROM Carikart WHERE Crsirano = 1"), alacak);
    // Four links are checked by one sum; a key left in one of them would make it differ from 0.
    EXPECT_EQ(say("SELECT Ccirocari + Ccirochar + Cekcrhiade + Cekcrhiade2 FROM Cek WHERE "
                  "Csirano = 1"),
              0);
}

TEST_P(ChequeStatus, ABordereauEndorsementLeftCreditsTheEndorseeBack) {
    const int k = yeni(2);
    // Sets up an endorsement that names account 2 but has no movement of its own, with Ccirochar
    // at 0. There is nothing to delete when it is left, so a counter movement of type 5 has to be
    // posted.
    c().exec(QStringLiteral("UPDATE Cek SET Cdurum = 2, Ccirocari = 2, Ccirochar = 0"));
    degistir(k, 0);
    ormo::db::Query q(c(), QStringLiteral("SELECT Tur, Islem, Miktar, Aciklama FROM Carihar WHERE "
                                          "Crsirano = 2"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Tur")), 5);
    EXPECT_EQ(q.asInt(QStringLiteral("Islem")), 1);
    EXPECT_EQ(q.asDouble(QStringLiteral("Miktar")), 1000);
    EXPECT_EQ(q.asText(QStringLiteral("Aciklama"), 50),
              QString::number(k) +
                  QStringLiteral(" Sıra Nolu,A100 Nolu Çekin Cirosunun Geri İadesi"));
    q.close();
    EXPECT_EQ(say("SELECT Ccirocari FROM Cek"), 0);
}

TEST_P(ChequeStatus, FromCollectionAtOneBankToCollectedIntoAnotherRecordsBothBanks) {
    const int k = yeni(2);
    degistir(k, 3, 1);
    EXPECT_EQ(say("SELECT Tahsilcek FROM Bankalar WHERE Sirano = 1"), 1000);
    // Two banks are involved: bank 1 loses the 1000 waiting for collection, and bank 2 receives it
    // as deposited.
    const DurumBelgesi b = degistir(k, 4, 2);
    EXPECT_EQ(say("SELECT Tahsilcek FROM Bankalar WHERE Sirano = 1"), 0);
    EXPECT_EQ(say("SELECT Yatan FROM Bankalar WHERE Sirano = 2"), 1000);
    // The text is built from the due date, cheque number and account code, not from the request's
    // own description.
    EXPECT_EQ(say("SELECT COUNT(*) FROM Bankahar WHERE Tur = 7 AND Calismatip = 1 AND Hesap = 2 "
                  "AND Degis = 4 AND Aciklama = 'Vade :30.04.2026,ÇekNo:A100,Cari:C1'"),
              1);
    EXPECT_EQ(b.Tahhesap, 2);
    // The one history row has to name both the bank the cheque came from and the bank that
    // collected it.
    EXPECT_EQ(say("SELECT COUNT(*) FROM Cekdurum WHERE Eskidurum = 3 AND Yenidurum = 4 AND "
                  "Takbanka = 1 AND Tahbanka = 2"),
              1);
    // Going from collected to returned first removes the bank movement and the deposit, then posts
    // the return to the account and its closing row.
    degistir(k, 5);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Bankahar"), 0);
    EXPECT_EQ(say("SELECT Yatan FROM Bankalar WHERE Sirano = 2"), 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar WHERE Tur = 30"), 1);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Heskapat WHERE Tip = 6"), 1);
    // A status chosen again is taken back and posted anew.
    degistir(k, 5);
    // Without taking the first posting back, choosing status 5 twice would leave two rows.
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar WHERE Tur = 30"), 1);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Heskapat WHERE Tip = 6"), 1);
}

TEST_P(ChequeStatus, AGivenChequePaidAndTakenBack) {
    const int k = yeni(1);
    degistir(k, 1);
    EXPECT_EQ(say("SELECT Cekilen FROM Bankalar WHERE Sirano = 1"), 1000);
    // Here the request's description is used as it stands, unlike the collection of a received
    // cheque.
    EXPECT_EQ(say("SELECT COUNT(*) FROM Bankahar WHERE Tur = 3 AND Calismatip = 2 AND Aciklama = "
                  "'Deneme'"),
              1);
    // For a given cheque status 2 is the return, so the payment is taken back and a type 31
    // movement goes to account 1.
    degistir(k, 2);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Bankahar"), 0);
    EXPECT_EQ(say("SELECT Cekilen FROM Bankalar WHERE Sirano = 1"), 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar WHERE Tur = 31 AND Islem = 1 AND Crsirano = 1"), 1);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Heskapat WHERE Tip = 6"), 1);
    // No history row of a given cheque may name an endorsee or a collecting bank.
    EXPECT_EQ(say("SELECT COUNT(*) FROM Cekdurum WHERE Cirocari + Tahbanka + Takbanka <> 0"), 0);
}

// Waiting again with the old statuses removed: the rows posted to the ledger stay, the others
// give way to one -1 -> 0 row, and the old status's postings are taken back.
TEST_P(ChequeStatus, AResetKeepsPostedHistoryAndTakesBackTheOldPostings) {
    c().exec(QStringLiteral("UPDATE Params2 SET Cekeskidurum = 1"));
    const int k = yeni(2);
    degistir(k, 2, 2);
    // Marks the row for the endorsement as posted to the ledger, so the reset must keep it.
    c().exec(QStringLiteral("UPDATE Cekdurum SET Muhfisno = 7, Muhasebe = 'M' WHERE Yenidurum = "
                            "2"));
    degistir(k, 3, 1);
    // Before this the history holds -1 to 0, 0 to 2 and 2 to 3. The reset drops the first and
    // last, keeps the marked one and adds a new -1 to 0, which makes two.
    degistir(k, 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Cekdurum"), 2);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Cekdurum WHERE Muhfisno = 7"), 1);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Cekdurum WHERE Eskidurum = -1 AND Yenidurum = 0"), 1);
    EXPECT_EQ(say("SELECT Tahsilcek FROM Bankalar WHERE Sirano = 1"), 0);
    // The endorsement was taken back when the cheque went on to status 3, so account 2 owes
    // nothing although its history row stays.
    EXPECT_EQ(say("SELECT Borc FROM Carikart WHERE Crsirano = 2"), 0);
}

TEST_P(ChequeStatus, AStaleDialogOrAFailureAtAnyStepLeavesNothingWritten) {
    const int k = yeni(2);
    degistir(k, 2, 2);
    const std::string once = hepsi();
    DurumIstegi eski;
    eski.Belgesira = k;
    // If it were let through, this request would write a cash movement into box 2, which the
    // compare would show.
    eski.Yeni = 1;
    eski.Kasa = 2;
    eski.Tarih = QDate(2026, 3, 11);
    const struct {
        // The first case sends status 0 while 2 is stored. The second sends the right status, so
        // the refusal has to come from the carried-over check.
        const char* Degisiklik; // for the time of the change, then undone
        int Gorulen;
        QString Mesaj;
    } redler[] = {
        // What another user's window showed before the endorsement.
        {nullptr, 0, CekDurumuDegismisMesaji()},
        // Moved by the carried-over menu meanwhile.
        {"Ctur = 4, Cekkaynak = 9", 2, CekDevirDurumuEngeli()},
    };
    for (const auto& r : redler) {
        if (r.Degisiklik)
            c().exec(QStringLiteral("UPDATE Cek SET ") + QString::fromUtf8(r.Degisiklik));
        eski.Gorulen = r.Gorulen;
        try {
            CekDurumDegistir(c(), eski);
            ADD_FAILURE() << r.Mesaj.toStdString();
        } catch (const DbError& e) {
            EXPECT_EQ(e.headline(), r.Mesaj);
        }
        // The test's own change has to be undone before the compare, or it would count as a
        // difference.
        if (r.Degisiklik)
            c().exec(QStringLiteral("UPDATE Cek SET Ctur = 2, Cekkaynak = 0"));
        EXPECT_EQ(hepsi(), once) << r.Mesaj.toStdString();
    }
    for (int adim = 1; adim <= 5; ++adim) {
        // Uses the class directly because the hook is set on the object, which CekDurumDegistir
        // does not hand out.
        DurumDegistirici d(c(), CekDurumHaritasi());
        d.ArayaGir = [adim](int n) {
            if (n == adim)
                throw DbError(QStringLiteral("Deneme arızası"));
        };
        DurumIstegi i = eski;
        i.Gorulen = 2;
        // The change from 2 to 6 is allowed and posts two account movements, so a failure in
        // between would leave a trace if the work were not rolled back.
        i.Yeni = 6;
        EXPECT_THROW(d.Degistir(i), DbError) << adim;
        EXPECT_EQ(hepsi(), once) << adim;
    }
}

ORMO_COMPANY_BACKENDS(ChequeStatus);
