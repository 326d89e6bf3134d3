/*
 * Saves, edits, deletes and moves notes between statuses on a company database, then checks the
 * rows and totals this leaves behind. The Notes fixture fills a note record, saves it under a
 * fresh key and asks for status changes from the status stored at that moment. Its text picture of
 * the tables, taken before and after, shows whether a refused or interrupted operation left
 * anything changed. Kinds and statuses are plain numbers, and the meaning of a status depends on
 * the note's kind.
 */
#include "cheque_fixture.h"

#include "cheques/senet_durum.h"
#include "cheques/senet_servisi.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/table_rows.h"

using ormo::db::DbError;

TEST(NoteEntry, RequiredStampDutyAndTimeAsTyped) {
    // The rate is per thousand and the third argument is added on top: 10000 * 7.5 / 1000 = 75,
    // and with 2 more it is 77.
    EXPECT_DOUBLE_EQ(GerekliPulTutari(10000, 7.5, 0), 75);
    EXPECT_DOUBLE_EQ(GerekliPulTutari(10000, 7.5, 2), 77);
    // Hour and minute are joined as typed, with no zero padding, so "9" and "5" stay "9:5".
    EXPECT_EQ(SenetSaati(QStringLiteral("9"), QStringLiteral("5")), QStringLiteral("9:5"));
    EXPECT_EQ(SenetSaati(QStringLiteral("09"), QStringLiteral("05")), QStringLiteral("09:05"));
}

namespace {

class Notes : public ChequeTest {
protected:
    void SetUp() override {
        ChequeTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be tested here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Senet", "Sendurum", "Sentip", "Sendurtip", "Bankahar", "Params2"});
        c().exec(QStringLiteral("INSERT INTO Params2 (Cekeskidurum) VALUES (0)"));
        // Desk 1 is the one the cash payment test passes as Kasa.
        c().exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, "
                                "'K1', 'Merkez', 0)"));
    }

    // Fills an unsaved note on account 1, the account whose totals the tests read. SenetTemizle
    // has to run first, since it resets the record the assignments then fill.
    SenetKaydi senet(int Stur, double Tutar, const QString& No = QStringLiteral("S100")) {
        SenetKaydi k;
        SenetTemizle(k);
        k.Stur = Stur;
        k.Scrsirano = 1;
        k.Salvertar = QDate(2026, 3, 2);
        k.Svade = QDate(2026, 5, 4);
        k.Salversaat = QStringLiteral("10:15");
        k.Ssenetno = No;
        k.Stutar = Tutar;
        k.Spulmiktari = 7.5;
        k.Acan = QStringLiteral("ALI");
        return k;
    }
    // Saves a new note (mode 1) and returns the key the save wrote into the record. A test that
    // calls this twice must give each note its own number, because a number already held is
    // refused.
    int yeni(int Stur, double Tutar = 2000, const QString& No = QStringLiteral("S100")) {
        SenetKaydi k = senet(Stur, Tutar, No);
        SenetServisi(c()).SenetKaydet(1, k);
        return k.Ssirano;
    }
    double say(const QString& Sql) { return sayi(Sql); }
    double say(const char* Sql) { return sayi(QString::fromUtf8(Sql)); }
    int durum(int Ssirano) {
        return static_cast<int>(
            say(QStringLiteral("SELECT Sdurum FROM Senet WHERE Ssirano = %1").arg(Ssirano)));
    }
    // Passes the stored status as the one the user saw, so a change made through here is not
    // stale. The stale case needs a DurumIstegi filled by hand.
    DurumBelgesi degistir(int Ssirano, int Yeni, int Hesap = 0, int Kasa = 0) {
        return SenetDurumDegistir(c(), istek(Ssirano, durum(Ssirano), Yeni, Hesap, Kasa));
    }
    // Renders the tables as one string, so a single comparison catches an added, lost or altered
    // row in them.
    std::string hepsi() {
        return goruntu() +
               tableRowsText(c(), {QStringLiteral("Senet"), QStringLiteral("Sendurum"),
                                   QStringLiteral("Kasahar"), QStringLiteral("Bankahar")});
    }
};

} // namespace

TEST_P(Notes, ASavedNotePostsItsKindsMovementClosingRowAndFirstHistoryRow) {
    // Borc and Alacak are the running totals of account 1 after that row's save, not the amounts
    // of the save itself. Kind 2 credits 2000, kind 1 then debits 2000, and kinds 3 and 4 leave
    // both at 2000, so the order of the rows matters.
    const struct {
        int Stur;
        int Tur, Islem; // 0: no movement and no closing row
        const char* Metin;
        double Borc, Alacak;
    } durumlar[] = {
        {2, 20, 1, "N2 Nolu Senet İle Tahsil", 0, 2000},
        {1, 21, 2, "N1 Nolu Senet İle Ödeme", 2000, 2000},
        {3, 0, 0, "", 2000, 2000},
        {4, 0, 0, "", 2000, 2000},
    };
    for (const auto& d : durumlar) {
        // The number carries the kind, N2 or N1, which keeps the four notes distinct and shows up
        // again in the expected description.
        const int s = yeni(d.Stur, 2000, QStringLiteral("N%1").arg(d.Stur));
        const QString k = QString::number(s);
        ormo::db::Query q(c(), QStringLiteral("SELECT Tur, Islem, Ozelkod, Aciklama, Karsievrno "
                                              "FROM Carihar WHERE Karsievrno = ") +
                                   k);
        q.open();
        // The movement is found through Karsievrno, which holds the note's key. No row may come
        // back for a kind whose Tur is 0, and the fields are read only when there is a row.
        EXPECT_EQ(q.eof(), d.Tur == 0) << d.Stur;
        if (!q.eof()) {
            EXPECT_EQ(q.asInt(QStringLiteral("Tur")), d.Tur);
            EXPECT_EQ(q.asInt(QStringLiteral("Islem")), d.Islem);
            EXPECT_EQ(q.asText(QStringLiteral("Ozelkod"), 10), QStringLiteral("SENET"));
            EXPECT_EQ(q.asText(QStringLiteral("Aciklama"), 50), QString::fromUtf8(d.Metin));
        }
        q.close();
        EXPECT_EQ(say("SELECT Borc FROM Carikart WHERE Crsirano = 1"), d.Borc) << d.Stur;
        EXPECT_EQ(say("SELECT Alacak FROM Carikart WHERE Crsirano = 1"), d.Alacak) << d.Stur;
        EXPECT_EQ(
            say(QStringLiteral("SELECT COUNT(*) FROM Heskapat WHERE Tip = 4 AND Belgesira = ") + k),
            d.Tur == 0 ? 0 : 1)
            << d.Stur;
        // The save itself writes the first history row, going from -1 to status 0.
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Sendurum WHERE Eskidurum = -1 AND "
                                     "Yenidurum = 0 AND Crsirano = 1 AND Sensirano = ") +
                      k),
                  1);
        EXPECT_EQ(say(QStringLiteral("SELECT Spulmiktari FROM Senet WHERE Ssirano = ") + k), 7.5);
    }
}

// The number is checked in any letter case, inside the save: a new note and an edit that takes
// another note's number are refused, an edit that keeps its own passes.
TEST_P(Notes, ANumberAnotherNoteHoldsIsRefusedInAnyLetterCase) {
    // Turkish pairs İ with i. Upper-casing "ik1" by the plain Latin rule gives "IK1", which would
    // miss this number.
    yeni(2, 100, QStringLiteral("İK1"));
    const int ikinci = yeni(2, 100, QStringLiteral("B2"));
    SenetServisi s(c());
    SenetKaydi k = senet(2, 100, QStringLiteral("ik1"));
    try {
        s.SenetKaydet(1, k);
        ADD_FAILURE() << "new";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Bu Senet No Önceden Girilmiş !.."));
    }
    SenetKaydi d;
    // The edit starts from the stored record, so it still carries B2, its own number, and mode 2
    // must accept it.
    s.SenetGetir(ikinci, d);
    d.Stutar = 300;
    s.SenetKaydet(2, d);
    EXPECT_EQ(say(QStringLiteral("SELECT Stutar FROM Senet WHERE Ssirano = %1").arg(ikinci)), 300);
    d.Ssenetno = QStringLiteral("ik1");
    try {
        s.SenetKaydet(2, d);
        ADD_FAILURE() << "edit";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Bu Nolu Senet Önceden Girilmiş !.."));
    }
    // Neither refused save added a row: İK1 and B2 are all there is.
    EXPECT_EQ(say("SELECT COUNT(*) FROM Senet"), 2);
}

TEST_P(Notes, AFailureAtEachStepOfASaveOrDeleteLeavesNothing) {
    SenetServisi s(c());
    SenetKaydi eski = senet(2, 1000);
    s.SenetKaydet(1, eski);
    // A save is broken at steps 1 to 5, a delete at steps 1 to 4. Each round does a new save, an
    // edit and a delete against the same stored note, and all of them have to be undone for the
    // next round to start alike.
    for (int adim = 1; adim <= 5; ++adim) {
        const std::string once = hepsi();
        // The service calls ArayaGir with the number of the step it has reached; throwing there
        // breaks the operation off halfway.
        s.ArayaGir = [adim](int n) {
            if (n == adim)
                throw DbError(QStringLiteral("Deneme arızası"));
        };
        SenetKaydi yeniSenet = senet(2, 500, QStringLiteral("B1"));
        EXPECT_THROW(s.SenetKaydet(1, yeniSenet), DbError) << "new " << adim;
        // The key must still be 0 after the failure, or the record would point to a note that was
        // rolled back.
        EXPECT_EQ(yeniSenet.Ssirano, 0);
        // The edit works on a copy, so eski keeps matching the stored note for later rounds and
        // for the final delete.
        SenetKaydi duzelt = eski;
        duzelt.Stutar = 700;
        EXPECT_THROW(s.SenetKaydet(2, duzelt), DbError) << "edit " << adim;
        if (adim <= 4) {
            EXPECT_THROW(s.SenetKaydiSil(eski.Ssirano), DbError) << "delete " << adim;
        }
        // Cleared so the hook cannot interfere with the uninterrupted delete after the loop.
        s.ArayaGir = {};
        EXPECT_EQ(hepsi(), once) << "step " << adim;
    }
    // A delete that goes through takes the history, the movement and the closing row with it and
    // brings the account's credit from 1000 back to 0.
    EXPECT_TRUE(s.SenetKaydiSil(eski.Ssirano));
    EXPECT_EQ(say("SELECT COUNT(*) FROM Senet"), 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Sendurum"), 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar"), 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Heskapat"), 0);
    EXPECT_EQ(say("SELECT Alacak FROM Carikart WHERE Crsirano = 1"), 0);
    // Deleting a note that is gone reports false instead of throwing.
    EXPECT_FALSE(s.SenetKaydiSil(eski.Ssirano));
}

TEST_P(Notes, EndorsedThenTakenBackThenWaitingAgainLeavesNoMovement) {
    SenetKaydi k = senet(2, 2000);
    k.Ssenetacik = QStringLiteral("Mart kirası");
    SenetServisi(c()).SenetKaydet(1, k);
    const int s = k.Ssirano;
    // Status 2 endorses the received note to account 2.
    degistir(s, 2, 2);
    EXPECT_EQ(say("SELECT SUM(Miktar) FROM Carihar WHERE Tur = 42 AND Crsirano = 2"), 2000);
    // The endorsement names the note's own description; the other two their note.
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT Aciklama FROM Carihar WHERE Tur = 42")).toString(),
              QStringLiteral("Mart kirası"));
    // Taking it back does not remove the endorsement: movement 42 stays, and 43 on the note's
    // account and 44 on the endorsee's are added beside it.
    degistir(s, 6);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar WHERE Tur = 42 AND Crsirano = 2"), 1);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT Aciklama FROM Carihar WHERE Tur = 44")).toString(),
              QStringLiteral("S100 Nolu Senedin Geri Alınması"));
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar WHERE Tur = 43 AND Crsirano = 1"), 1);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar WHERE Tur = 44 AND Crsirano = 2"), 1);
    // Waiting again removes 42, 43 and 44 together. What remains is the saved note's own movement
    // 20, so account 1 stands at 0 - 2000 = -2000 and account 2 at 0.
    degistir(s, 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar WHERE Tur <> 20"), 0);
    EXPECT_EQ(say("SELECT Borc - Alacak FROM Carikart WHERE Crsirano = 2"), 0);
    EXPECT_EQ(say("SELECT Borc - Alacak FROM Carikart WHERE Crsirano = 1"), -2000);
    EXPECT_EQ(say(QStringLiteral("SELECT Scirocari + Scirochar + Sencrhiade + Sencrhiade2 FROM "
                                 "Senet WHERE Ssirano = %1")
                      .arg(s)),
              0);
    // Every history row names the note's own account; the endorsee is in Cirocari.
    EXPECT_EQ(say("SELECT COUNT(*) FROM Sendurum WHERE Crsirano = 1"), 4);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Sendurum WHERE Yenidurum = 2 AND Cirocari = 2"), 1);
}

TEST_P(Notes, HandedToABankCollectedAndBackMovesTheBankTotals) {
    const int s = yeni(2);
    // Status 3 puts the amount in the bank's Tahsilsen; status 4 moves the same 2000 on to Yatan,
    // so it is not counted in both.
    degistir(s, 3, 1);
    EXPECT_EQ(say("SELECT Tahsilsen FROM Bankalar WHERE Sirano = 1"), 2000);
    const DurumBelgesi b = degistir(s, 4, 1);
    EXPECT_EQ(say("SELECT Tahsilsen FROM Bankalar WHERE Sirano = 1"), 0);
    EXPECT_EQ(say("SELECT Yatan FROM Bankalar WHERE Sirano = 1"), 2000);
    // The change returns the key of the bank movement it wrote, which finds the row directly.
    ormo::db::Query q(c(), QStringLiteral("SELECT Tur, Ozelkod, Aciklama FROM Bankahar WHERE "
                                          "Sirano = %1")
                               .arg(b.Banharno));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Tur")), 10);
    EXPECT_EQ(q.asText(QStringLiteral("Ozelkod"), 10), QStringLiteral("Senet"));
    EXPECT_EQ(q.asText(QStringLiteral("Aciklama"), 50),
              QStringLiteral("Vade :04.05.2026,SenNo:S100,Cari:C1"));
    q.close();
    // Going straight from 4 to 0 has to undo both earlier steps: the bank movement goes and both
    // totals return to 0.
    degistir(s, 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Bankahar"), 0);
    EXPECT_EQ(say("SELECT Yatan + Tahsilsen FROM Bankalar WHERE Sirano = 1"), 0);
    EXPECT_EQ(
        say(QStringLiteral("SELECT Stahhesap + Sbanharno FROM Senet WHERE Ssirano = %1").arg(s)),
        0);
}

TEST_P(Notes, AGivenNoteIsPaidInCashOrTakenBack) {
    const int odenen = yeni(1, 2000, QStringLiteral("V1"));
    // Paying from desk 1 writes a cash row with the amount in Cikan and nothing in Giren, and
    // returns its key in Kasahno.
    const DurumBelgesi b = degistir(odenen, 1, 0, 1);
    ormo::db::Query q(c(), QStringLiteral("SELECT Tur, Islem, Cikan, Giren, Aciklama FROM Kasahar "
                                          "WHERE Sirano = %1")
                               .arg(b.Kasahno));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Tur")), 14);
    EXPECT_EQ(q.asInt(QStringLiteral("Islem")), 1);
    EXPECT_EQ(q.asDouble(QStringLiteral("Cikan")), 2000);
    EXPECT_EQ(q.asDouble(QStringLiteral("Giren")), 0);
    EXPECT_EQ(q.asText(QStringLiteral("Aciklama"), 50),
              QStringLiteral("Senet Ödemesi, Senet No:V1"));
    q.close();
    degistir(odenen, 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Kasahar"), 0);

    const int geri = yeni(1, 500, QStringLiteral("V2"));
    // On a note of kind 1, status 2 is the taking back, where on kind 2 it was the endorsement.
    // The movement therefore lands on account 1, the note's own.
    degistir(geri, 2);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar WHERE Tur = 44 AND Islem = 1 AND Crsirano = 1"), 1);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Heskapat WHERE Tip = 7 AND Calisma = 1 AND "
                                 "Belgesira = %1")
                      .arg(geri)),
              1);
    // Returning to 0 must remove both the movement and its Tip 7 closing row.
    degistir(geri, 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Carihar WHERE Tur = 44"), 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM Heskapat WHERE Tip = 7"), 0);
}

// Another user moved the note after this window read it, or a step of the change fails: the
// change is refused and nothing is written.
TEST_P(Notes, AStatusChangeOnAStaleWindowOrFailingAtAnyStepLeavesNothing) {
    const int s = yeni(2);
    DurumIstegi i;
    i.Belgesira = s;
    // The window saw status 0. The change to 3 below happens after that, so the stored status no
    // longer agrees when the request arrives.
    i.Gorulen = 0;
    i.Yeni = 1;
    i.Kasa = 1;
    i.Tarih = QDate(2026, 3, 10);
    degistir(s, 3, 1);
    // Taken after the other user's change, which has to survive the refusal.
    const std::string once = hepsi();
    try {
        SenetDurumDegistir(c(), i);
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), SenetDurumuDegismisMesaji());
    }
    EXPECT_EQ(hepsi(), once);

    // From the bank on to its account, a received note endorsed and taken back, a given one
    // taken back: every step of each fails in turn.
    const int ciro = yeni(2, 700, QStringLiteral("S200"));
    // Endorsed beforehand, because the change under test takes this note from 2 to 6.
    degistir(ciro, 2, 2);
    const int verilen = yeni(1, 300, QStringLiteral("V300"));
    const struct {
        int Senet, Yeni, Hesap;
    } degisimler[] = {{s, 4, 1}, {ciro, 6, 0}, {verilen, 2, 0}};
    for (const auto& d : degisimler) {
        const std::string oncesi = hepsi();
        for (int adim = 1; adim <= 5; ++adim) {
            // The changer is built directly here because the hook has to be set on it before the
            // change starts.
            DurumDegistirici g(c(), SenetDurumHaritasi());
            g.ArayaGir = [adim](int n) {
                if (n == adim)
                    throw DbError(QStringLiteral("Deneme arızası"));
            };
            // A rolled-back failure leaves the old status in place, so each of the five attempts
            // starts from the same one.
            EXPECT_THROW(g.Degistir(istek(d.Senet, durum(d.Senet), d.Yeni, d.Hesap, 0)), DbError)
                << d.Yeni << " " << adim;
            EXPECT_EQ(hepsi(), oncesi) << d.Yeni << " " << adim;
        }
        // The same change without the hook must go through and alter the tables. Otherwise the
        // throws above could have come from a change that was refused anyway.
        degistir(d.Senet, d.Yeni, d.Hesap);
        EXPECT_NE(hepsi(), oncesi) << d.Yeni;
    }
}

// Runs the TEST_P bodies once per backend; without an instantiation they would not run.
ORMO_COMPANY_BACKENDS(Notes);
