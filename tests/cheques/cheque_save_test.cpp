/*
 * Follows a cheque through saving, editing, deleting and the carried-over operations, and checks
 * each table that has to move with it: account movement and balance, bank totals, closing row and
 * history. CekKaydet takes 1 for a new cheque and 2 for an edit, and writes the new keys back into
 * the record, which the later calls in a test rely on. Refusals arrive as DbError with the user's
 * message as headline. Where nothing may be written, the text of the tables before and after is
 * compared.
 */
#include "cheque_fixture.h"

#include "cashbank/banka_bakiye.h"
#include "cheques/cek_servisi.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

using ormo::db::DbError;

namespace {

class ChequeSave : public ChequeTest {};

// Gives back the SQL and not the amount, because a free function has no connection; the caller
// passes it to sayi.
QString kesilen(int banka) {
    return QStringLiteral("SELECT Kesilencek FROM Bankalar WHERE Sirano = %1").arg(banka);
}

} // namespace

TEST_P(ChequeSave, EachKindPostsItsMovementClosingRowAndHistory) {
    // Kind 1 is the one row that raises the bank's issued total. Kind 3 also names bank account 1
    // but must leave the total at 0.
    const struct {
        int Ctur;
        int Tur;   // the movement's type, 0 none
        int Islem; // its direction
        const char* Aciklama;
        double Kesilen;
    } durumlar[] = {
        {2, 17, 1, "A100 Nolu Çek İle Tahsil", 0},
        {1, 18, 2, "A100 Nolu Çek İle Ödeme", 1000},
        {3, 0, 0, "", 0},
        {4, 0, 0, "", 0},
    };
    // All kinds run in one database, and the counts at the end of a pass cover whole tables. Each
    // pass therefore has to remove everything it wrote before the next begins.
    for (const auto& d : durumlar) {
        CekServisi s(c());
        CekKaydi k = cek(d.Ctur, 1000);
        s.CekKaydet(1, k);
        ASSERT_NE(k.Csirano, 0);
        const QString anahtar = QString::number(k.Csirano);
        EXPECT_EQ(sayi(kesilen(1)), d.Kesilen) << d.Ctur;
        // The first history row goes from -1, meaning no earlier status, to 0, waiting.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Cekdurum WHERE Ceksirano = ") +
                       anahtar + QStringLiteral(" AND Eskidurum = -1 AND Yenidurum = 0")),
                  1)
            << d.Ctur;
        const bool hareketli = d.Tur != 0;
        // Ccrhar holds the key of the posted movement and stays 0 for a kind that posts none.
        EXPECT_EQ(k.Ccrhar != 0, hareketli) << d.Ctur;
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Heskapat WHERE Tip = 3 AND Belgesira "
                                      "= ") +
                       anahtar),
                  hareketli ? 1 : 0)
            << d.Ctur;
        if (hareketli) {
            ormo::db::Query q(c(), QStringLiteral("SELECT Tur, Islem, Miktar, Aciklama, Ozelkod, "
                                                  "Karsievrno FROM Carihar WHERE Cariharkod = ") +
                                       QString::number(k.Ccrhar));
            q.open();
            ASSERT_FALSE(q.eof());
            EXPECT_EQ(q.asInt(QStringLiteral("Tur")), d.Tur);
            EXPECT_EQ(q.asInt(QStringLiteral("Islem")), d.Islem);
            EXPECT_EQ(q.asDouble(QStringLiteral("Miktar")), 1000);
            EXPECT_EQ(q.asText(QStringLiteral("Aciklama"), 50), QString::fromUtf8(d.Aciklama));
            EXPECT_EQ(q.asText(QStringLiteral("Ozelkod"), 10), QStringLiteral("ÇEK"));
            EXPECT_EQ(q.asInt(QStringLiteral("Karsievrno")), k.Csirano);
        }
        ASSERT_TRUE(s.CekKaydiSil(k.Csirano));
        // The bar after the name keeps a Cekdurum row from matching.
        EXPECT_EQ(goruntu().find("Cek|"), std::string::npos) << d.Ctur;
        EXPECT_EQ(sayi(kesilen(1)), 0);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar")), 0);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Cekdurum")), 0);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Heskapat")), 0);
        EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Borc) + SUM(Alacak) FROM Carikart")), 0);
        // Deleting a cheque that is already gone returns false and does not throw.
        EXPECT_FALSE(s.CekKaydiSil(k.Csirano));
    }
}

TEST_P(ChequeSave, AGivenChequeMovesTheIssuedTotalOfItsBankByTheEdit) {
    CekServisi s(c());
    CekKaydi k = cek(1, 1000);
    s.CekKaydet(1, k);
    // The edit has to move the total by the difference: 1000 is booked, 1200 is wanted, so 200 is
    // added. Adding the full new amount would give 2200.
    k.Ctutar = 1200;
    s.CekKaydet(2, k);
    EXPECT_EQ(sayi(kesilen(1)), 1200);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 1")), 1200);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Heskapat WHERE Tip = 3")), 1200);
    // Bank, amount and account change in one edit. The old bank must get back the 1200 booked on
    // it and not the new 1500, which would leave it at -300; bank 2 then takes 1500.
    k.Cbnsirano = 2;
    k.Ctutar = 1500;
    k.Ccrsirano = 2;
    s.CekKaydet(2, k);
    EXPECT_EQ(sayi(kesilen(1)), 0);
    EXPECT_EQ(sayi(kesilen(2)), 1500);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 1")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 2")), 1500);
    // The edit keeps a single movement even though the account changed.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar")), 1);
    // An edit writes no history row.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Cekdurum")), 1);
}

// "Cariye Dövizi Ata" books the currency amount; switching it off books the local amount and
// takes the currency amount back off.
TEST_P(ChequeSave, TogglingTheCurrencyBookingReversesWhatWasBooked) {
    CekServisi s(c());
    CekKaydi k = cek(2, 1000);
    k.Cdovsira = 2;
    k.Cdovkur = 25;
    // 1000 at a rate of 25 makes 40. With Cdovkay at 1 the account is credited with 40 and not
    // 1000.
    k.Cdoviz = 40;
    k.Cdovkay = 1;
    s.CekKaydet(1, k);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 1")), 40);
    // The reversal has to follow the flag as it was when the amount was booked: 40 - 40 + 1000 =
    // 1000. Reversing by the new flag would take off 1000 and put 1000 on, leaving 40.
    k.Cdovkay = 0;
    s.CekKaydet(2, k);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 1")), 1000);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Carihar")), 1000);
}

// A movement deleted elsewhere is posted again by the next edit.
TEST_P(ChequeSave, AnEditOfAChequeWhoseMovementWentPostsItAgain) {
    CekServisi s(c());
    CekKaydi k = cek(2, 1000);
    s.CekKaydet(1, k);
    c().exec(QStringLiteral("DELETE FROM Carihar"));
    // The balance is cleared together with the movement, as if its effect had been taken back too.
    // The edit must then add 1000 without first reversing the old 1000, which would end at 0.
    c().exec(QStringLiteral("UPDATE Carikart SET Alacak = 0"));
    s.CekKaydet(2, k);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar")), 1);
    // The cheque must point to the movement just posted and not to the key of the deleted one.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Ccrhar FROM Cek")),
              sayi(QStringLiteral("SELECT Cariharkod FROM Carihar")));
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 1")), 1000);
}

TEST_P(ChequeSave, AFailureAtAnyStepLeavesNothingWritten) {
    CekServisi s(c());
    // This cheque is saved before the hook is set, so that the edits and deletes below have a
    // stored row to fail on.
    CekKaydi eski = cek(1, 500);
    s.CekKaydet(1, eski);
    for (int adim = 1; adim <= 6; ++adim) {
        const std::string once = goruntu();
        // The service calls ArayaGir with the number of the step it has reached. Throwing at one
        // chosen number stops the work there, so each pass tests the rollback of a different
        // amount of finished work.
        s.ArayaGir = [adim](int n) {
            if (n == adim)
                throw DbError(QStringLiteral("Deneme arızası"));
        };
        CekKaydi yeni = cek(1, 1000, QStringLiteral("B1"));
        EXPECT_THROW(s.CekKaydet(1, yeni), DbError) << "new " << adim;
        // A failed insert must not leave a key in the record, or the caller would take the cheque
        // for a stored one.
        EXPECT_EQ(yeni.Csirano, 0);
        // The edit works on a copy, so eski still matches the stored row in the next pass.
        CekKaydi duzelt = eski;
        duzelt.Ctutar = 700;
        duzelt.Cbnsirano = 2;
        EXPECT_THROW(s.CekKaydet(2, duzelt), DbError) << "edit " << adim;
        // The delete is tried for steps 1 to 5. One that went through would remove the cheque that
        // the next pass and the final compare need.
        if (adim <= 5) {
            EXPECT_THROW(s.CekKaydiSil(eski.Csirano), DbError) << "delete " << adim;
        }
        s.ArayaGir = {};
        EXPECT_EQ(goruntu(), once) << "step " << adim;
    }
}

// Another user moved or posted the cheque after this window read it: the edit and the delete
// are refused on the stored row and nothing is written.
TEST_P(ChequeSave, AChequeChangedByAnotherUserIsRefusedToAStaleWindow) {
    // Each entry changes one column, so the message shows which check refused. Edit and delete
    // have their own wording for the same cause.
    const struct {
        const char* Degisiklik;
        const char* Duzeltme;
        const char* Silme;
    } durumlar[] = {
        {"Cdurum = 3", "Çeki Düzeltmek İçin Lütfen Önce Beklemeye Alın !..",
         "Çeki Silmek İçin Lütfen Önce Beklemeye Alın !.."},
        {"Muhasebe = 'M'", "Bu Çek Muhasebeleştirilmiş. Düzeltemezsiniz !..",
         "Bu Çek Muhasebeleştirilmiş. Silemezsiniz !.."},
        {"Cbordrono = 4", "Bu Çeki Bordrodan Düzeltebilirsiniz !..",
         "Bu Çeki Bordrodan Silebilirsiniz !.."},
        {"Cekkaynak = 9", "Bu Çeki Buradan Düzeltemezsiniz !..", "Bu Çek Buradan Silemezsiniz !.."},
    };
    for (const auto& d : durumlar) {
        CekServisi s(c());
        CekKaydi k = cek(1, 1000);
        s.CekKaydet(1, k);
        // The change goes straight to the table while k keeps its old values, as a stale window
        // would. It needs no WHERE because the table holds one cheque at this point.
        c().exec(QStringLiteral("UPDATE Cek SET ") + QString::fromUtf8(d.Degisiklik));
        const std::string once = goruntu();
        k.Ctutar = 2000;
        try {
            s.CekKaydet(2, k);
            // Reached when the save did not throw; without it a missing refusal would pass
            // unnoticed.
            ADD_FAILURE() << d.Degisiklik;
        } catch (const DbError& e) {
            EXPECT_EQ(e.headline(), QString::fromUtf8(d.Duzeltme));
        }
        try {
            s.CekKaydiSil(k.Csirano);
            ADD_FAILURE() << d.Degisiklik;
        } catch (const DbError& e) {
            EXPECT_EQ(e.headline(), QString::fromUtf8(d.Silme));
        }
        EXPECT_EQ(goruntu(), once);
        // Leaves one cheque per pass for the update above. Movements and history rows of earlier
        // passes stay, which does no harm because the compare text is taken anew each time.
        c().exec(QStringLiteral("DELETE FROM Cek"));
    }
    CekServisi s(c());
    CekKaydi yok = cek(2, 10);
    // An edit with an unknown key has to be refused and must not turn into an insert.
    yok.Csirano = 999;
    try {
        s.CekKaydet(2, yok);
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_EQ(e.headline(), CekBulunamadiMesaji());
    }
}

TEST_P(ChequeSave, TheReturnRowStandsOnTheOtherSideUnderItsOwnTitle) {
    CekServisi s(c());
    CekKaydi k = cek(2, 1000);
    s.CekKaydet(1, k);
    s.CekIadeHeskapatYaz(k, 1, QDate(2026, 5, 5));
    ormo::db::Query q(c(), QStringLiteral("SELECT Calisma, Tipprompt, Islemtarih FROM Heskapat "
                                          "WHERE Tip = 6"));
    q.open();
    ASSERT_FALSE(q.eof());
    // A received cheque stands on side 1, so its return row stands on side 2.
    EXPECT_EQ(q.asInt(QStringLiteral("Calisma")), 2);
    EXPECT_EQ(q.asText(QStringLiteral("Tipprompt"), 20), QStringLiteral("Alınan Çek İadesi"));
    EXPECT_EQ(q.asDate(QStringLiteral("Islemtarih")), QDate(2026, 5, 5));
    q.close();
    s.CekIadeHeskapatSil(k.Csirano);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Heskapat WHERE Tip = 6")), 0);
    // Both rows belong to the same document and differ by type, so removing the return must leave
    // the cheque's own closing row.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Heskapat WHERE Tip = 3")), 1);
}

TEST_P(ChequeSave, TheBankTotalsTakeSignedAmountsOfTheirOwnKind) {
    ormo::db::Query q(c());
    // The third argument picks the column: 1 the issued total, 2 the collection total. The amount
    // is added with its sign, so 100 and -100 end at 0.
    BankaCekToplamEkle(q, 1, 1, 100);
    BankaCekToplamEkle(q, 1, 1, -100);
    BankaCekToplamEkle(q, 1, 2, 1234.5);
    BankaSenetToplamEkle(q, 1, 2, 10.25);
    // If this were booked, the 99 would show up in one of the totals below, for example as 109.25
    // in place of 10.25.
    BankaSenetToplamEkle(q, 1, 1, 99); // not a note total
    EXPECT_EQ(sayi(kesilen(1)), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Tahsilcek FROM Bankalar WHERE Sirano = 1")), 1234.5);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Tahsilsen FROM Bankalar WHERE Sirano = 1")), 10.25);
}

// The carried-over operations move a received carried-over cheque alone, each from its own
// status, and post nothing.
TEST_P(ChequeSave, CarriedOverOperationsMoveOnlyAReceivedCarriedOverCheque) {
    CekServisi s(c());
    CekKaydi devir = cek(4, 800);
    s.CekKaydet(1, devir);
    CekKaydi alinan = cek(2, 100);
    s.CekKaydet(1, alinan);
    // Packs two columns into one number: status 2 with source 9 reads as 209, status 3 with source
    // 9 as 309, and a waiting cheque with source 0 as 0.
    const auto durum = [&] {
        return sayi(QStringLiteral("SELECT Cdurum * 100 + Cekkaynak FROM Cek WHERE Csirano = ") +
                    QString::number(devir.Csirano));
    };
    const std::string once = goruntu();
    // The steps run in order and each starts from the state the one before left. Operation 1 leads
    // to 209 and 2 takes it back, 3 leads to 309 and 4 takes it back. The refusals in between try
    // an operation from the wrong status.
    const struct {
        int Csirano; // 0: the carried-over cheque
        int Islem;
        const char* Red; // nullptr: done
        double Sonra;    // Cdurum * 100 + Cekkaynak
    } adimlar[] = {
        {-1, 1, "Bu işlemi alınan devir çekleri üzerinde yapabilirsiniz !..", 0},
        {0, 2, "Bu işlemi sadece cirolanmış devir çekleri üzerinde yapabilirsiniz !..", 0},
        {0, 1, nullptr, 209},
        {0, 3, "Bu işlemi sadece portföydeki devir çekleri üzerinde yapabilirsiniz !..", 209},
        {0, 2, nullptr, 0},
        {0, 4,
         "Bu işlemi sadece bankaya tahsile verilmiş devir çekleri üzerinde yapabilirsiniz !..", 0},
        {0, 3, nullptr, 309},
        {0, 4, nullptr, 0},
    };
    for (const auto& a : adimlar) {
        // Any value other than 0 picks the received cheque, which these operations must refuse.
        const int anahtar = a.Csirano == 0 ? devir.Csirano : alinan.Csirano;
        if (a.Red) {
            try {
                s.CekDevirIslemi(anahtar, a.Islem, 2);
                ADD_FAILURE() << a.Red;
            } catch (const DbError& e) {
                EXPECT_EQ(e.headline(), QString::fromUtf8(a.Red));
            }
        } else {
            s.CekDevirIslemi(anahtar, a.Islem, 2);
        }
        // Checked after refusals too, and on the carried-over cheque whichever one was tried, so a
        // refused step that still wrote to it is caught.
        EXPECT_EQ(durum(), a.Sonra) << a.Islem;
    }
    EXPECT_EQ(goruntu(), once); // back where it began, nothing posted on the way
}

ORMO_COMPANY_BACKENDS(ChequeSave);
