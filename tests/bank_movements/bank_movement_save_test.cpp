/*
 * Checks that saving, editing and deleting a bank movement keeps its linked rows and the running
 * totals in step. Expected effects come either from the table kDurumlar, through toplamlar, or
 * from numbers in the test, and bank totals are often also recomputed from the movements with
 * BankaBakiyeHesapla. Texts of the tables taken before and after show that deletes and failed
 * saves leave nothing behind. The later tests cover edits made from an outdated copy, refused
 * operations, currency accounts and card commissions.
 */
#include "bank_movement_fixture.h"
#include "cashbank/banka_bakiye.h"
#include "cashbank/banka_komisyon_orani.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "cashbank/hareket/banka_komisyon.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"

using ormo::db::DbError;

namespace {

// What a movement of 1,000 of each type writes beside its own row.
struct Durum {
    int Tur;
    // The digit at the end is the bank account: Yatan2 is the amount expected in Yatan of account
    // 2.
    double Yatan1, Cekilen1, Kkart1, Yatan2;
    int Carihar, Kasahar, Genelgid, Genelgel;
};

// Type 6, for example, takes 1000 out of account 1 and puts it into account 2, while type 14
// touches neither Yatan nor Cekilen and lowers Kkartbak by 1000.
const Durum kDurumlar[] = {
    {1, 1000, 0, 0, 0, 0, 1, 0, 0},    {2, 0, 1000, 0, 0, 0, 1, 0, 0},
    {4, 1000, 0, 0, 0, 1, 0, 0, 0},    {5, 0, 1000, 0, 0, 1, 0, 0, 0},
    {6, 0, 1000, 0, 1000, 0, 0, 0, 0}, {9, 0, 1000, 0, 0, 0, 0, 1, 0},
    {14, 0, 0, -1000, 0, 0, 0, 1, 0},  {17, 1000, 0, 0, 0, 0, 0, 0, 1},
};

} // namespace

class BankMovementSave : public BankMovementTest {
protected:
    double banka(const char* alan, int Sirano) {
        return sayi(QStringLiteral("SELECT %1 FROM Bankalar WHERE Sirano = %2")
                        .arg(QString::fromLatin1(alan))
                        .arg(Sirano));
    }
    int say(const char* tablo) {
        return c()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tablo))
            .toInt();
    }
    // Amounts are multiplied by kat but row counts are not, since an edit must change the linked
    // rows and not add more. The counts hold only while the database contains this one movement.
    void toplamlar(const Durum& d, double kat) {
        EXPECT_EQ(banka("Yatan", 1), d.Yatan1 * kat) << d.Tur;
        EXPECT_EQ(banka("Cekilen", 1), d.Cekilen1 * kat) << d.Tur;
        EXPECT_EQ(banka("Kkartbak", 1), d.Kkart1 * kat) << d.Tur;
        EXPECT_EQ(banka("Yatan", 2), d.Yatan2 * kat) << d.Tur;
        EXPECT_EQ(say("Carihar"), d.Carihar) << d.Tur;
        EXPECT_EQ(say("Kasahar"), d.Kasahar) << d.Tur;
        EXPECT_EQ(say("Genelgid"), d.Genelgid) << d.Tur;
        EXPECT_EQ(say("Genelgel"), d.Genelgel) << d.Tur;
        // One closing row is expected whatever the type.
        EXPECT_EQ(say("Heskapat"), 1) << d.Tur;
        if (d.Carihar != 0) {
            // Of the types in the table with a current-account row, 4 raises Alacak and 5 raises
            // Borc.
            const char* yan = d.Tur == 4 ? "Alacak" : "Borc";
            EXPECT_EQ(sayi(QStringLiteral("SELECT %1 FROM Carikart").arg(QString::fromLatin1(yan))),
                      1000 * kat);
        }
        // The running totals agree with the movements, so the balance check leaves them as they
        // are: commissions included.
        ormo::db::Query q(c());
        // Both accounts are checked because type 6 writes to the two of them.
        for (int hesap : {1, 2}) {
            const BankaBakiyesi b = BankaBakiyeHesapla(q, hesap, false);
            EXPECT_EQ(Yuvarla(2, b.Giren), banka("Yatan", hesap)) << d.Tur;
            EXPECT_EQ(Yuvarla(2, b.Cikan), banka("Cekilen", hesap)) << d.Tur;
            EXPECT_EQ(Yuvarla(2, b.Bloke), banka("Kkartbak", hesap)) << d.Tur;
        }
    }
};

TEST_P(BankMovementSave, EachTypeWritesItsLinkedRowsMovesByTheEditAndLeavesNothingOnDelete) {
    // Taken before the first movement. Each pass must return to this state, which is also why the
    // queries below can read a linked table without a WHERE. The change log is left out of the
    // comparison.
    const std::string bos = goruntu(false);
    for (const Durum& d : kDurumlar) {
        BankaHareketServisi s(c());
        BankaHareket h = hareket(d.Tur, 1000);
        // The save writes the new keys into h: its own in Sirano and those of the linked rows in
        // fields such as Crharno and Kasaharno, which are compared with the database below.
        s.BankaharGirisKaydet(h);
        ASSERT_NE(h.Sirano, 0);
        toplamlar(d, 1);
        const int bankaKey = h.Sirano;
        if (d.Carihar != 0) {
            EXPECT_EQ(c().scalar(QStringLiteral("SELECT Tur FROM Carihar")).toInt(),
                      d.Tur == 4 ? 48 : 47);
            EXPECT_EQ(c().scalar(QStringLiteral("SELECT Cariharkod FROM Carihar")).toInt(),
                      h.Crharno);
            EXPECT_EQ(c().scalar(QStringLiteral("SELECT Karsievrno FROM Carihar")).toInt(),
                      bankaKey);
        }
        if (d.Kasahar != 0) {
            // Money into the bank leaves the box: type 3 with the amount out.
            EXPECT_EQ(c().scalar(QStringLiteral("SELECT Tur FROM Kasahar")).toInt(),
                      d.Tur == 1 ? 3 : 4);
            EXPECT_EQ(sayi(d.Tur == 1 ? QStringLiteral("SELECT Cikan FROM Kasahar")
                                      : QStringLiteral("SELECT Giren FROM Kasahar")),
                      1000);
            EXPECT_EQ(c().scalar(QStringLiteral("SELECT Hareketno FROM Kasahar")).toInt(),
                      bankaKey);
            EXPECT_EQ(c().scalar(QStringLiteral("SELECT Sirano FROM Kasahar")).toInt(),
                      h.Kasaharno);
        }
        if (d.Genelgid != 0) {
            EXPECT_EQ(c().scalar(QStringLiteral("SELECT Fistip FROM Genelgid")).toInt(), 3);
            EXPECT_EQ(c().scalar(QStringLiteral("SELECT Sirano FROM Genelgid")).toInt(),
                      h.Gidharno);
        }
        if (d.Genelgel != 0) {
            EXPECT_EQ(c().scalar(QStringLiteral("SELECT Sirano FROM Genelgel")).toInt(),
                      h.Gelharno);
        }

        // An edit of the movement as read moves every total by the difference.
        BankaHareket e;
        s.BankaHareketGetir(bankaKey, e);
        ASSERT_EQ(e.Bulundu, 1);
        e.Kayitmodu = 2;
        e.Miktar = 1200;
        s.BankaharGirisKaydet(e);
        EXPECT_EQ(e.Sirano, bankaKey);
        // 1200 against the first 1000 gives the factor 1.2. Adding the new amount without taking
        // the old one off would give 2200.
        toplamlar(d, 1.2);
        EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Heskapat")), 1200);

        EXPECT_TRUE(s.BankaHareketiBaglantilariylaSil(bankaKey));
        EXPECT_EQ(fark(bos, goruntu(false)), "") << d.Tur;
        // Deleting a key that is already gone reports false and does not throw.
        EXPECT_FALSE(s.BankaHareketiBaglantilariylaSil(bankaKey));
    }
}

TEST_P(BankMovementSave, AFailureAtAnyStepLeavesNothingWritten) {
    BankaHareketServisi s(c());
    // These types cover the linked tables between them: 1 the cash box, 4 the current account, 9
    // the expenses and 17 the income.
    for (int tur : {1, 4, 9, 17}) {
        BankaHareket eski = hareket(tur, 500);
        s.BankaharGirisKaydet(eski);
        for (int adim : {1, 2, 3, 4, 5, 6, 7, 9}) {
            const std::string once = goruntu();
            // The service calls ArayaGir with the number of the step it has reached, so throwing
            // here stands for a database error at that step.
            s.ArayaGir = [adim](int n) {
                if (n == adim)
                    throw DbError(QStringLiteral("Deneme arızası"));
            };
            // Both ways in save whole or not at all, and leave the record as it was for a retry.
            for (const bool giris : {true, false}) {
                if (!giris && adim == 9)
                    continue; // the closing row is the entry's own step
                const auto kaydet = [&](BankaHareket& h) {
                    giris ? s.BankaharGirisKaydet(h) : s.BankaHareketKaydet(h);
                };
                BankaHareket yeni = hareket(tur, 1000);
                EXPECT_THROW(kaydet(yeni), DbError) << tur << " new " << adim << ' ' << giris;
                EXPECT_EQ(yeni.Sirano, 0);
                EXPECT_EQ(yeni.Kayitmodu, 1);
                // Each attempt edits its own copy, so nothing a failed save did to the record can
                // carry over to the next one.
                BankaHareket duzelt = eski;
                duzelt.Miktar = 700;
                EXPECT_THROW(kaydet(duzelt), DbError) << tur << " edit " << adim << ' ' << giris;
                EXPECT_EQ(duzelt.Degtarih, eski.Degtarih);
            }
            // The delete is tried only at steps where it is expected to throw. One that went
            // through would remove eski, which the later passes still edit.
            if (adim <= 5) {
                EXPECT_THROW(s.BankaHareketiBaglantilariylaSil(eski.Sirano), DbError)
                    << tur << " delete " << adim;
            }
            // The same service saves the next type's first movement, so the hook must be gone by
            // then or that save would throw as well.
            s.ArayaGir = {};
            // The log rows are included here, so even a change-log line left by a failed save
            // counts as a difference.
            EXPECT_EQ(fark(once, goruntu()), "") << tur << " step " << adim;
        }
    }
}

// An edit moves the totals from the row as it is stored when it saves, not as its user read it:
// after another user's edit of the same movement nothing is counted twice or left behind.
TEST_P(BankMovementSave, AnEditAfterAnotherUsersEditMovesTheTotalsFromTheStoredRow) {
    const struct {
        const char* ad;
        void (*baskasi)(BankaHareket&);
    } cases[] = {
        {"the amount", [](BankaHareket& h) { h.Miktar = 1500; }},
        {"the bank account", [](BankaHareket& h) { h.Hesap = 2; }},
    };
    BankaHareketServisi s(c());
    for (const auto& d : cases) {
        SCOPED_TRACE(d.ad);
        BankaHareket h = hareket(4, 1000);
        s.BankaharGirisKaydet(h);
        // Both copies are read before either is saved, which makes ben out of date once o has been
        // written.
        BankaHareket ben, o;
        s.BankaHareketGetir(h.Sirano, ben);
        s.BankaHareketGetir(h.Sirano, o);
        ben.Kayitmodu = o.Kayitmodu = 2;
        d.baskasi(o);
        s.BankaharGirisKaydet(o);
        ben.Miktar = 1200;
        s.BankaharGirisKaydet(ben);
        // In the first case the stored amount is 1500 when ben saves 1200, so the total moves by
        // -300 to 1200. Counting from the 1000 that ben had read would add 200 and give 1700.
        EXPECT_EQ(banka("Yatan", 1), 1200);
        // In the second case the stored row sits on account 2 while ben still names account 1. The
        // save must take 1000 off account 2 and put 1200 on account 1.
        EXPECT_EQ(banka("Yatan", 2), 0);
        EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart")), 1200);
        EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Heskapat")), 1200);
        ormo::db::Query q(c());
        for (int hesap : {1, 2})
            EXPECT_EQ(Yuvarla(2, BankaBakiyeHesapla(q, hesap, false).Giren), banka("Yatan", hesap));
        // Deleting also brings the totals back to 0 for the next case.
        EXPECT_TRUE(s.BankaHareketiBaglantilariylaSil(h.Sirano));
        EXPECT_EQ(banka("Yatan", 1), 0);
        EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart")), 0);
    }
}

TEST_P(BankMovementSave, RefusesStaffPaymentsPostedDeletesAndEditsOfVanishedMovements) {
    BankaHareketServisi s(c());
    BankaHareket personel = hareket(13, 100);
    // The fixture fills in no linked record for type 13, so the staff member is set here.
    personel.Persirano = 1;
    EXPECT_THROW(s.BankaHareketKaydet(personel), DbError);
    EXPECT_EQ(say("Bankahar"), 0);

    BankaHareket h = hareket(4, 100);
    s.BankaHareketKaydet(h);
    // Posting is imitated by setting the mark straight in the table; h is the only movement, so no
    // WHERE is needed.
    c().exec(QStringLiteral("UPDATE Bankahar SET Muhasebe = 'M'"));
    // A try block is used in place of EXPECT_THROW because the text of the error is checked too.
    try {
        s.BankaHareketiBaglantilariylaSil(h.Sirano);
        ADD_FAILURE() << "a posted movement was deleted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.headline(), BankaHareketiSilinemezMesaji());
    }
    EXPECT_EQ(say("Bankahar"), 1);

    BankaHareket yok = h;
    // No row has this key. The save must throw and leave the total at the 100 that h put there.
    yok.Sirano = 999;
    EXPECT_THROW(s.BankaHareketKaydet(yok), DbError);
    EXPECT_EQ(banka("Yatan", 1), 100);
}

TEST_P(BankMovementSave, ACurrencyMovementOnItsOwnAccountMovesTheCurrencyTotal) {
    BankaHareketServisi s(c());
    BankaHareket h = hareket(4, 3250);
    h.Hesap = 3;
    h.Dovsira = 2;
    h.DovKur = 32.5;
    // 100 at a rate of 32.5 makes the 3250 in Miktar. Account 3 is kept in the same currency 2, so
    // its total has to move by 100 and not by 3250.
    h.Dovtutar = 100;
    s.BankaHareketKaydet(h);
    // The test never sets Dovizli; the save fills it in.
    EXPECT_EQ(h.Dovizli, 1);
    EXPECT_EQ(banka("Yatan", 3), 100);
    BankaHareket d;
    s.BankaHareketGetir(h.Sirano, d);
    EXPECT_TRUE(s.BankaHareketiBaglantilariylaSil(d.Sirano));
    EXPECT_EQ(banka("Yatan", 3), 0);
}

TEST_P(BankMovementSave, CommissionsFollowTheRateOfTheInstalmentCount) {
    BankaKomisyonOrani oran;
    oran.Bankasira = 1;
    oran.Gidertur = 1;
    oran.Komisyonoran = 1.234;
    // The array counts from 0 and the columns from 1, so index 5 is the rate for six instalments,
    // column Takor6.
    oran.Takor[5] = 2.5;
    BankaKomisyonOranYaz(c(), oran);
    oran.Aciklama = QStringLiteral("Kart");
    BankaKomisyonOranYaz(c(), oran); // the second save rewrites the same row
    EXPECT_EQ(say("Bankakomisyon"), 1);
    ormo::db::Query q(c());
    BankaKomisyonOrani okunan;
    BankaKomisyonOranOku(q, 1, okunan);
    EXPECT_EQ(okunan.Bulundu, 1);
    EXPECT_EQ(okunan.Aciklama, QStringLiteral("Kart"));
    EXPECT_EQ(okunan.Takor[5], 2.5);
    EXPECT_EQ(TaksitOraniAlani(6), QStringLiteral("Takor6"));
    EXPECT_TRUE(TaksitOraniAlani(37).isEmpty());

    // Six instalments at 2.5 percent of 1000 give 25, written as a type 14 movement with an
    // expense row, and Kkartbak falls by the same amount.
    const KomisyonHareketi k6 = BankaKomisyonHareketiYaz(c(), 1, 6, 1000);
    EXPECT_EQ(k6.Tutar, 25);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Bankahar WHERE Sirano = %1").arg(k6.Sirano)),
              25);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT Tur FROM Bankahar")).toInt(), 14);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Genelgid")), 25);
    EXPECT_EQ(banka("Kkartbak", 1), -25);

    // A single payment takes the commission rate, rounded to kuruş.
    const KomisyonHareketi k0 = BankaKomisyonHareketiYaz(c(), 1, 0, 1000);
    EXPECT_EQ(k0.Tutar, 12.34);
    EXPECT_EQ(banka("Kkartbak", 1), -37.34);

    // No rate column, a rate of 0, an account without rates: nothing.
    for (auto [hesap, taksit] :
         {std::pair{1, 37}, std::pair{1, -1}, std::pair{1, 3}, std::pair{2, 0}})
        EXPECT_EQ(BankaKomisyonHareketiYaz(c(), hesap, taksit, 1000).Sirano, 0);
    // Still the two rows from k6 and k0, so the four calls above added none.
    EXPECT_EQ(say("Bankahar"), 2);

    // Removing the first commission gives its 25 back, from -37.34 to -12.34, and takes its
    // expense row along, leaving the one that belongs to k0.
    EXPECT_TRUE(BankaKomisyonHareketiSil(c(), k6.Sirano));
    EXPECT_EQ(banka("Kkartbak", 1), -12.34);
    EXPECT_EQ(say("Genelgid"), 1);
}

// Tests written with TEST_P run only when their suite is instantiated; this runs them once for
// each backend in testBackends().
BANK_MOVEMENT_BACKENDS(BankMovementSave);
