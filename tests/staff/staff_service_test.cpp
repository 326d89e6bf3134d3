// The staff record layer and the movement service on both engines: the running totals follow
// every write, a cash type writes its linked cash movement, the limits and the document number
// hold inside the save, and a failure at any step of a save leaves nothing.

#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "staff/personel_ekstre.h"
#include "staff/personel_hareket.h"
#include "staff/personel_kart.h"
#include "staff/toplu_maas.h"
#include "staff_fixture.h"
#include "support/db/failing_write.h"
#include "workdb/work_tables.h"

#include <QTime>
#include <functional>

using ormo::db::DbError;
using ormo::db::Query;

namespace {

class StaffServices : public StaffTest {
protected:
    // The stored movement as the edit dialog gets it, changed by `degistir`, saved in mode 2.
    PerHareket duzelt(int Perharkod, const std::function<void(PerHareket&)>& degistir) {
        // The type number is copied and its settings loaded before `degistir` runs, so the change
        // works on a complete record and has the last word over what was loaded. The key stays as
        // read, which makes the save in mode 2 rewrite that row.
        PersonelHareketServisi s(db());
        PerHareket h;
        s.PersonelHareketGetir(Perharkod, h);
        h.Perhartip = h.Phtur;
        s.PerharTipYukle(h);
        h.Kayittip = 2;
        degistir(h);
        s.PersonelHareketKaydet(h);
        return h;
    }
    // Returns the headline of the refusal, or an empty text when the save went through, so that a
    // table of cases can hold both outcomes in one field. Other exceptions pass through and fail
    // the test.
    QString reddi(const std::function<void()>& kaydet) {
        try {
            kaydet();
        } catch (const DbError& e) {
            return e.headline();
        }
        return {};
    }
};
ORMO_COMPANY_BACKENDS(StaffServices);

TEST_P(StaffServices, TheCardTotalsFollowEveryWriteAndTheRecomputeAgrees) {
    const int a = kart(QStringLiteral("A"));
    const int b = kart(QStringLiteral("B"));
    // Type 1 raises Perverdigi and type 2 raises Peraldigi. The pairs compared below are in the
    // order of toplamlar: Peraldigi first, Perverdigi second.
    const PerHareket maas = hareket(a, 1, 1000);
    EXPECT_EQ(maas.Perharkod, 1) << "the first movement of an empty table";
    EXPECT_EQ(toplamlar(a), std::make_pair(0.0, 1000.0));
    const PerHareket odeme = hareket(a, 2, 100);
    EXPECT_EQ(toplamlar(a), std::make_pair(100.0, 1000.0));
    // The edit replaces the old amount: 100 - 100 + 150 = 150, not 250.
    duzelt(odeme.Perharkod, [](PerHareket& h) { h.Phmiktar = 150; });
    EXPECT_EQ(toplamlar(a), std::make_pair(150.0, 1000.0));
    // Moved to another employee: the stored amount leaves A, the new one reaches B.
    duzelt(odeme.Perharkod, [&](PerHareket& h) {
        h.Persirano = b;
        h.Phmiktar = 200;
        h.EskiMiktar = 0; // what the dialog read does not count; the stored row does
    });
    EXPECT_EQ(toplamlar(a), std::make_pair(0.0, 1000.0));
    EXPECT_EQ(toplamlar(b), std::make_pair(200.0, 0.0));
    PersonelHareketServisi s(db());
    EXPECT_TRUE(s.PersonelHareketSil(odeme.Perharkod));
    // Deleting the same key again reports false, as the row is gone, and must not take the 200 off
    // B a second time.
    EXPECT_FALSE(s.PersonelHareketSil(odeme.Perharkod));
    EXPECT_EQ(toplamlar(b), std::make_pair(0.0, 0.0));
    // The payment's cash movement went with it, and the salary that remains never had one.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 0);

    // A read of a missing key keeps what the record held.
    PerHareket h = maas;
    s.PersonelHareketGetir(99, h);
    // -1 is how the record tells that nothing was found; the amount 1000 copied from the salary
    // stays in place, so a caller has to look at Bulundu before using the fields.
    EXPECT_EQ(h.Bulundu, -1);
    EXPECT_EQ(h.Phmiktar, 1000);
    // A movement written back keeps its bank links.
    db().exec(QStringLiteral("UPDATE Perhar SET Bansirano = 4, Banharno = 5"));
    duzelt(maas.Perharkod, [](PerHareket& y) { y.Phaciklama = QStringLiteral("not"); });
    // Only the salary row is left, so no key is needed. 4 * 10 + 5 = 45 checks both links in one
    // number; the edit changed the description and must not clear them.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Bansirano * 10 + Banharno FROM Perhar")), 45);

    // Totals put off by hand come back from the movements; a card without any gets 0.
    // Card by card, or all of them in one statement.
    for (bool tumu : {false, true}) {
        // Both totals of both cards are set wrong before each round, so the second way cannot pass
        // on the results of the first. A must return to its salary of 1000, and B, which has no
        // movements left, to 0.
        db().exec(QStringLiteral("UPDATE Personel SET Peraldigi = 7, Perverdigi = 8"));
        if (tumu)
            PersonelBakiyeleriKontrol(db());
        else
            for (int k : {a, b})
                PersonelBakiyeKontrol(db(), k);
        EXPECT_EQ(toplamlar(a), std::make_pair(0.0, 1000.0)) << tumu;
        EXPECT_EQ(toplamlar(b), std::make_pair(0.0, 0.0)) << tumu;
    }
}

TEST_P(StaffServices, ACashTypeWritesItsCashMovementLinkedBothWays) {
    const int a = kart(QStringLiteral("A"));
    // One row gives the movement entered and the cash row expected from it. In the payment from
    // the currency box, the 10 in the box's own currency leaves the box as Cikan, while the home
    // amount 300 is kept in Dovmik. A kasaTuru of 0 means that no cash row is expected.
    struct Durum {
        const char* ad;
        int tur;
        int kasa;
        int doviz;
        double tutar, dovizTutari;
        int kasaTuru, islem;
        double giren, cikan, dovmik;
    } durumlar[] = {
        {"payment", 2, 1, 0, 100, 0, 20, 1, 0, 100, 0},
        {"money received", 3, 1, 0, 40, 0, 21, 2, 40, 0, 0},
        {"payment from a box of its currency", 2, 2, 7, 300, 10, 20, 1, 0, 10, 300},
        {"salary, no cash", 1, 1, 0, 500, 0, 0, 0, 0, 0, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        PersonelHareketServisi s(db());
        PerHareket h;
        PerharTemizle(h);
        h.Kayittip = 1;
        h.Perhartip = h.Phtur = d.tur;
        s.PerharTipYukle(h);
        h.Phislem = h.Calistipi;
        h.Persirano = a;
        h.Phmiktar = d.tutar;
        h.Phdovsirano = d.doviz;
        h.Phdoviz = d.dovizTutari;
        h.Kasasira = h.Nakit == 1 ? d.kasa : 0;
        // Distinct for each case (K21, K31, K22, K11), so the comparison with the cash row's key
        // below cannot match the row of another case.
        h.Keyvalue = QStringLiteral("K%1").arg(d.tur * 10 + d.kasa);
        s.PersonelHareketKaydet(h);
        // A salary moves no cash, so its link must stay 0 and there is no row to look up.
        if (d.kasaTuru == 0) {
            EXPECT_EQ(h.Kasaharno, 0);
            continue;
        }
        Query q(db(), QStringLiteral("SELECT * FROM Kasahar WHERE Sirano = :S"));
        q.bind(QStringLiteral("S"), h.Kasaharno);
        q.open();
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q.asInt(QStringLiteral("Tur")), d.kasaTuru);
        EXPECT_EQ(q.asInt(QStringLiteral("Islem")), d.islem);
        EXPECT_EQ(q.asDouble(QStringLiteral("Giren")), d.giren);
        EXPECT_EQ(q.asDouble(QStringLiteral("Cikan")), d.cikan);
        EXPECT_EQ(q.asDouble(QStringLiteral("Dovmik")), d.dovmik);
        EXPECT_EQ(q.asInt(QStringLiteral("Kasasira")), d.kasa);
        // The link is checked from both ends: the cash row was found by the movement's Kasaharno,
        // and it must name the movement in Hareketno and the employee in Kodno.
        EXPECT_EQ(q.asInt(QStringLiteral("Hareketno")), h.Perharkod);
        EXPECT_EQ(q.asInt(QStringLiteral("Kodno")), a);
        EXPECT_EQ(q.asText(QStringLiteral("Keyvalue")), h.Keyvalue);
        EXPECT_EQ(s.KasaHareketindenBul(h.Kasaharno), h.Perharkod);
    }
    // Three of the four cases move cash; a fourth row would mean the salary had written one.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 3);
}

TEST_P(StaffServices, LimitsAndTheDocumentNumberAreCheckedAgainInsideTheSave) {
    // A salary of 1000, an advance rate of 50 % and a travel allowance of 100. The second card has
    // a rate of 0, which means no limit rather than no advance.
    const int a = kart(QStringLiteral("A"), 1000, 50, 100);
    const int serbest = kart(QStringLiteral("S"), 1000, 0, 0);
    hareket(a, 1, 200); // owed 200
    const QString avans = QStringLiteral("Personele Tanımlanandan Fazla Avans Veremezsiniz !..");
    const QString yol = QStringLiteral("Personele Tanımlanandan Fazla Yol Ücreti Giremezsiniz !..");
    const QString fis = QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !..");
    // Dated today so that it counts in the same month as the travel pay of the cases below.
    const PerHareket ilkYol = hareket(a, 5, 60, QDate::currentDate());
    hareket(a, 2, 10, {}, 1, QStringLiteral("F1"));
    // The advance limit is what is owed plus 50 % of the salary, 500, so 600 fits and 800 does
    // not. Travel pay is summed over the month: 60 + 40 = 100 just fits, and 1 more is refused.
    // The order of these rows matters, as the 40 saved by one case is what makes the next one
    // fail. F1 belongs to a payment and is refused for a salary too, so numbers are compared
    // across types.
    struct Durum {
        const char* ad;
        int kisi;
        int tur;
        double tutar;
        const char* fisno;
        QString red;
    } durumlar[] = {
        {"advance within owed + 50 %", a, 2, 600, "", QString()},
        {"advance above it", a, 2, 800, "", avans},
        {"any advance without a percentage", serbest, 2, 5000, "", QString()},
        {"travel pay up to the month's allowance", a, 5, 40, "", QString()},
        {"travel pay above it", a, 5, 1, "", yol},
        {"a document number taken", a, 1, 5, "F1", fis},
        {"empty numbers are never compared", a, 1, 5, "", QString()},
    };
    PersonelHareketServisi s(db());
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        PerHareket h;
        PerharTemizle(h);
        h.Kayittip = 1;
        h.Perhartip = h.Phtur = d.tur;
        s.PerharTipYukle(h);
        h.Phislem = h.Calistipi;
        h.Persirano = d.kisi;
        h.Phmiktar = d.tutar;
        h.Phfisno = QString::fromLatin1(d.fisno);
        h.Kasasira = h.Nakit == 1 ? 1 : 0;
        // The same record goes through the dialog's check and then the save, and both must give
        // the same text. An empty text means accepted.
        EXPECT_EQ(s.PersonelHareketSinirMesaji(h), d.red) << "the dialog's check";
        // Counted before the save, so that an accepted case must add exactly one row and a refused
        // one none.
        const int once = static_cast<int>(sayi(QStringLiteral("SELECT COUNT(*) FROM Perhar")));
        EXPECT_EQ(reddi([&] { s.PersonelHareketKaydet(h); }), d.red) << "the save's";
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Perhar")),
                  once + (d.red.isEmpty() ? 1 : 0));
        // An accepted advance would lower what is owed and so move the limit for the next case.
        if (d.tur == 2 && d.red.isEmpty() && d.kisi == a)
            s.PersonelHareketSil(h.Perharkod); // the owed balance stays 200
    }
    // The travel pay of the month, 60 and 40, may be raised by editing the 60 to 100 but not
    // beyond.
    EXPECT_EQ(reddi([&] { duzelt(ilkYol.Perharkod, [](PerHareket& h) { h.Phmiktar = 61; }); }),
              yol);
    // Saving the unchanged 60 must pass: the stored amount of the edited row is left out of the
    // month's sum, so it is 60 + 40 = 100 and not 60 + 60 + 40 = 160. The 61 before it gave 101
    // and was refused.
    EXPECT_EQ(reddi([&] { duzelt(ilkYol.Perharkod, [](PerHareket& h) { h.Phmiktar = 60; }); }),
              QString());
    // Removing the 40 leaves the whole allowance to the first row, so it may now be raised to 100.
    db().exec(QStringLiteral("DELETE FROM Perhar WHERE PhTur = 5 AND PhMiktar = 40"));
    EXPECT_EQ(reddi([&] { duzelt(ilkYol.Perharkod, [](PerHareket& h) { h.Phmiktar = 100; }); }),
              QString());
    EXPECT_EQ(s.PersonelBulunamadiMesaji(99), TanimsizPersonelMesaji());
}

TEST_P(StaffServices, AFailureAtAnyStepOfASaveOrDeleteLeavesNothing) {
    const int a = kart(QStringLiteral("A"));
    const PerHareket odeme = hareket(a, 2, 100);
    // Puts the number of movements, the number of cash rows, the cash paid out and the employee's
    // total into one text. A write that survives the failure in any of the three tables changes
    // it.
    const auto durum = [&] {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(sayi(QStringLiteral("SELECT COUNT(*) FROM Perhar")))
            .arg(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")))
            .arg(sayi(QStringLiteral("SELECT SUM(Cikan) FROM Kasahar")))
            .arg(toplamlar(a).first);
    };
    const QString once = durum();
    EXPECT_EQ(once, QStringLiteral("1 1 100 100"));
    // Each row makes one kind of write to one table fail during one operation. A new payment
    // appears with both an insert and an update of Kasahar, because its save writes the cash row
    // and also updates it. The expected exception proves that the operation does reach the write
    // named in the row.
    struct Adim {
        const char* tablo;
        const char* olay;
        int islem; // 1 a new payment, 2 the edit to 150, 3 the delete
    } adimlar[] = {
        {"Kasahar", "INSERT", 1},  {"Perhar", "INSERT", 1},  {"Personel", "UPDATE", 1},
        {"Kasahar", "UPDATE", 1},  {"Kasahar", "UPDATE", 2}, {"Perhar", "UPDATE", 2},
        {"Personel", "UPDATE", 2}, {"Kasahar", "DELETE", 3}, {"Perhar", "DELETE", 3},
        {"Personel", "UPDATE", 3},
    };
    for (const Adim& d : adimlar) {
        SCOPED_TRACE(std::string(d.tablo) + " " + d.olay + " " + std::to_string(d.islem));
        // Lives for one pass of the loop, so a failure set up for one step does not reach the
        // next.
        FailingWrite ariza(db(), QString::fromLatin1(d.tablo), QString::fromLatin1(d.olay));
        EXPECT_THROW(
            {
                if (d.islem == 1)
                    hareket(a, 2, 50);
                else if (d.islem == 2)
                    duzelt(odeme.Perharkod, [](PerHareket& h) { h.Phmiktar = 150; });
                else
                    PersonelHareketServisi(db()).PersonelHareketSil(odeme.Perharkod);
            },
            DbError);
        // Compared after each step, so every operation starts again from the same single payment
        // of 100.
        EXPECT_EQ(durum(), once);
    }
}

TEST_P(StaffServices, ANewCardsCodeIsCheckedInItsSaveAndACopyStartsAtZero) {
    const int a = kart(QStringLiteral("A"));
    const int b = kart(QStringLiteral("B"));
    hareket(a, 1, 300);
    PerKart k;
    PersonelKartGetir(db(), a, k);
    EXPECT_EQ(k.Perverdigi, 300);
    // A copy keeps the fields, not the totals, and is refused under the source's code.
    EXPECT_THROW(
        {
            try {
                // The inner catch checks the headline and throws again, because EXPECT_THROW has
                // to see the exception itself. The record was read from A and is saved as a new
                // card, so its code is already taken.
                PersonelKartKaydet(db(), k, 1);
            } catch (const DbError& e) {
                EXPECT_EQ(e.headline(), PersonelKoduMevcutMesaji());
                throw;
            }
        },
        DbError);
    k.Perkod = QStringLiteral("A2");
    k.Pergorev = QStringLiteral("Uzun Bir Görev Tanımı Yirmi Beş"); // cut to the 20 it holds
    PersonelKartKaydet(db(), k, 1);
    // The save must give the copy a key of its own, although the record still carried that of A.
    EXPECT_NE(k.Persirano, a);
    // The record held the 300 read from A, but a new card has no movements, so the save must not
    // write that total.
    EXPECT_EQ(toplamlar(k.Persirano), std::make_pair(0.0, 0.0));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Pergorev FROM Personel WHERE Perkod = 'A2'")).toString(),
        QStringLiteral("Uzun Bir Görev Tanım"));
    // An edit may take another card's code; the totals stay with the movements.
    PerKart e;
    PersonelKartGetir(db(), a, e);
    // The uniqueness of the code is checked for a new card but not for an edit, so two cards now
    // carry B.
    e.Perkod = QStringLiteral("B");
    // The total in the record is set to 0 to show that the edit does not write it: the stored 300
    // must survive.
    e.Perverdigi = 0;
    PersonelKartKaydet(db(), e, 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Personel WHERE Perkod = 'B'")), 2);
    EXPECT_EQ(toplamlar(a), std::make_pair(0.0, 300.0));
    // Only a card without movements goes.
    EXPECT_FALSE(PersonelKartSil(db(), a));
    EXPECT_TRUE(PersonelKartSil(db(), b));
    // Three cards existed, the original two and the copy, and one was deleted.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Personel")), 2);
}

TEST_P(StaffServices, TheStatementCarriesOverAndAddsUpToItsBalance) {
    const int a = kart(QStringLiteral("A"));
    const QDate y(QDate::currentDate().year(), 1, 1);
    hareket(a, 1, 100, y.addDays(9)); // 10 January
    hareket(a, 2, 40, y.addDays(19)); // 20 January
    // Dated 10 February and then given type 77, a type number without an entry of its own. Its
    // amount must still appear in the statement.
    const PerHareket eksikTip = hareket(a, 1, 5, y.addDays(40));
    db().exec(QStringLiteral("UPDATE Perhar SET PhTur = 77 WHERE Perharkod = %1")
                  .arg(eksikTip.Perharkod));
    // The carry-over row nets the earlier movements, 100 - 40 = 60, in the Giren column, while the
    // totals keep both sides, 100 and 40. January asks for the carry-over as well but has nothing
    // before it, so no such row appears. The texts that begin with a space come from movements
    // with an empty document number.
    struct Durum {
        const char* ad;
        QDate bas, bit;
        bool devir;
        QStringList satirlar; // Phfisno Giren Cikan
        double alacak, borc;
    } durumlar[] = {
        {"from 1 February with the carry-over",
         y.addDays(31),
         y.addDays(35),
         true,
         {QStringLiteral("Devir 60 0")},
         100,
         40},
        {"the same without it", y.addDays(31), y.addDays(35), false, {}, 0, 0},
        {"January whole",
         y,
         y.addDays(30),
         true,
         {QStringLiteral(" 100 0"), QStringLiteral(" 0 40")},
         100,
         40},
        {"a movement of a missing type is listed",
         y.addDays(40),
         y.addDays(40),
         false,
         {QStringLiteral(" 5 0")},
         5,
         0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const PersonelEkstreIstegi istek{
            a, QStringLiteral("A"), QStringLiteral("A İsim"), d.bas, d.bit, d.devir};
        Query q(db());
        // The totals and the rows are read one after the other through the same query object, so
        // the totals are taken as a value before the query is opened again for the rows.
        const PersonelEkstreToplami t = PersonelEkstreToplamlari(q, istek);
        EXPECT_EQ(t.Alacak, d.alacak);
        EXPECT_EQ(t.Borc, d.borc);
        // The sign is Borc minus Alacak, so an employee who is still owed money has a negative
        // balance: 40 - 100 = -60.
        EXPECT_EQ(t.Bakiye, d.borc - d.alacak);
        PersonelEkstreAc(q, istek);
        QStringList satirlar;
        for (; !q.eof(); q.next())
            satirlar << QStringLiteral("%1 %2 %3")
                            .arg(q.asText(QStringLiteral("Phfisno")))
                            .arg(q.asDouble(QStringLiteral("Giren")))
                            .arg(q.asDouble(QStringLiteral("Cikan")));
        EXPECT_EQ(satirlar, d.satirlar);
    }
    // The carried-over row is dated the day before and described by it.
    Query q(db());
    PersonelEkstreAc(
        q, {a, QStringLiteral("A"), QStringLiteral("A İsim"), y.addDays(31), y.addDays(35), true});
    // The period starts on 1 February, so the carried-over row bears 31 January.
    EXPECT_EQ(q.asDate(QStringLiteral("PhTarih")), y.addDays(30));
    EXPECT_EQ(q.asText(QStringLiteral("Perissoy")), QStringLiteral("A İsim"));
    // Just the ending is compared, which leaves the way the date is written at the front of the
    // text out of the test.
    EXPECT_TRUE(q.asText(QStringLiteral("PhAciklama"))
                    .endsWith(QStringLiteral(" Tarihinden Devir Toplamı")));
}

TEST_P(StaffServices, ABankPaymentToStaffWritesItsStaffMovementLinkedByTheBankKeys) {
    const int a = kart(QStringLiteral("A"));
    BankaHareketServisi s(db());
    BankaHareket b;
    BankaharTemizle(b);
    b.Kayitmodu = 1;
    // Type 13 of the bank is the one that writes a staff movement, stored there as type 8.
    b.Tur = 13;
    b.Hesap = 1;
    b.Persirano = a;
    b.Miktar = 250;
    b.Tarih = QDate::currentDate();
    b.Keyvalue = QStringLiteral("BANKA");
    s.BankaHareketKaydet(b);
    // Counts a staff movement only if all of the links agree: the bank row names the movement, and
    // the movement names both the bank row and its account. The amount is left as a placeholder so
    // that the same query serves before and after the change.
    const QString bagli = QStringLiteral(
        "SELECT COUNT(*) FROM Perhar p JOIN Bankahar b ON b.Perharno = p.Perharkod AND p.Banharno "
        "= b.Sirano AND p.Bansirano = b.Hesap WHERE p.PhTur = 8 AND p.Phislem = 2 AND p.PhMiktar "
        "= %1 AND p.Keyvalue = 'BANKA'");
    EXPECT_EQ(sayi(bagli.arg(250)), 1);
    EXPECT_EQ(toplamlar(a).first, 250);
    b.Miktar = 300;
    // Saved again with the record as the first save left it. The count of 1 below shows that the
    // linked movement was rewritten, not added, and the employee's total follows from 250 to 300.
    s.BankaHareketKaydet(b);
    EXPECT_EQ(sayi(bagli.arg(300)), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Perhar")), 1);
    EXPECT_EQ(toplamlar(a).first, 300);
    // Deleting the bank movement has to take the staff movement with it and give its 300 back to
    // the employee's total.
    EXPECT_TRUE(s.BankaHareketiBaglantilariylaSil(b.Sirano));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Perhar")), 0);
    EXPECT_EQ(toplamlar(a).first, 0);
}

// The bulk salary entry over its work table: the row computation and description, then the
// accruals and advances the save writes.
class BulkSalary : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The work database has to be attached before its table PerMaas can be created in it.
        db().attachWork(company_->workLocation());
        createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"PerMaas"}, true);
    }
    int calisan(const QString& Perkod, double Permaas, double Ekodenek, double Yemek,
                int Durum = 0) {
        // kart does not take these three fields, so they are written to the stored card
        // afterwards, before a fill reads them.
        const int p = kart(Perkod, Permaas);
        db().exec(QStringLiteral("UPDATE Personel SET Ekodenek = :E, Yemekucreti = :Y, Durum = :D "
                                 "WHERE Persirano = :P"),
                  {{QStringLiteral("E"), Ekodenek},
                   {QStringLiteral("Y"), Yemek},
                   {QStringLiteral("D"), Durum},
                   {QStringLiteral("P"), p}});
        return p;
    }
};
ORMO_COMPANY_BACKENDS(BulkSalary);

TEST_P(BulkSalary, EachRowAccruesItsTotalAndPaysItsAdvanceOutOfTheBox) {
    // With 30 days and 8 hours, a salary of 3000 gives 100 a day and 12.5 an hour. Row B is 3000 +
    // 200 + 300 - 2 * 100 + 10 * 12.5 = 3425. Row C pays an advance of 500 out of that, so the row
    // shows 2925 while the accrual stays 3425. Row D takes half the salary with the allowances in
    // full: 1500 + 200 + 300 + 125 = 2125. Row E has a total of 0 and still accrues 100, so the
    // total does not decide whether an accrual is written.
    const struct {
        const char* Kod;
        double Maas, Ekodenek, Yemek, Eksikgun, Mesaisaat, Avans;
        HesapSekli Sekil;
        double Toplam;     // the row's total
        double Tahakkuk;   // the accrual written, 0 for none
        const char* Metin; // its description
    } durumlar[] = {
        {"A", 3000, 200, 300, 0, 0, 0, HesapSekli::Aylik, 3500, 3500, "Aylık Maaş, "},
        {"B", 3000, 200, 300, 2, 10, 0, HesapSekli::Aylik, 3425, 3425,
         "Aylık Maaş, Eksik Gün : 2, Mesai : 10"},
        {"C", 3000, 200, 300, 2, 10, 500, HesapSekli::Aylik, 2925, 3425,
         "Aylık Maaş, Eksik Gün : 2, Mesai : 10"},
        {"D", 3000, 200, 300, 0, 10, 0, HesapSekli::OnbesGunluk, 2125, 2125,
         "15 Günlük Maaş, Mesai : 10"},
        {"E", 100, 0, 0, 0, 0, 100, HesapSekli::Aylik, 0, 100, "Aylık Maaş, "},
        {"F", 0, 0, 0, 0, 0, 0, HesapSekli::Aylik, 0, 0, ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Kod);
        // The cases share one database, so the rows of the case before are removed; otherwise its
        // employee would be filled in again.
        db().exec(QStringLiteral("DELETE FROM Perhar"));
        db().exec(QStringLiteral("DELETE FROM Kasahar"));
        db().exec(QStringLiteral("DELETE FROM Personel"));
        const int p = calisan(QString::fromLatin1(d.Kod), d.Maas, d.Ekodenek, d.Yemek);
        // An employee who no longer works, with a salary large enough to notice. The fill must
        // leave the card out, which the single row below confirms.
        calisan(QStringLiteral("X") + QLatin1String(d.Kod), 5000, 0, 0, 1); // "Çalışmıyor"
        TopluMaasDoldur(db());
        // The daily wage has to come first, because the hourly wage is worked out from it: 3000 /
        // 30 = 100, then 100 / 8 = 12.5.
        TopluMaasGunUcretiHesapla(db(), 30);
        TopluMaasSaatUcretiHesapla(db(), 8);
        std::vector<TopluMaasSatiri> satirlar = TopluMaasSatirlari(db());
        ASSERT_EQ(satirlar.size(), 1u);
        TopluMaasSatiri& s = satirlar[0];
        EXPECT_EQ(s.Sirano, p);
        EXPECT_EQ(s.Onbesucret, d.Maas / 2);
        s.Eksikgun = d.Eksikgun;
        s.Mesaisaat = d.Mesaisaat;
        s.Avans = d.Avans;
        TopluMaasSatirHesapla(s, d.Sekil);
        EXPECT_DOUBLE_EQ(s.Toplam, d.Toplam);
        // The save reads the work table and not this record, so the computed row must be written
        // back before it.
        TopluMaasSatiriYaz(db(), s);

        // Returns the number of accruals written, which is 0 for the row without a salary.
        EXPECT_EQ(TopluMaasKaydet(db(), QDate(2026, 11, 30), 1, d.Sekil), d.Tahakkuk != 0 ? 1 : 0);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Perhar WHERE Phtur = 1")),
                  d.Tahakkuk != 0 ? 1 : 0);
        if (d.Tahakkuk != 0) {
            EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT Phmiktar FROM Perhar WHERE Phtur = 1")),
                             d.Tahakkuk);
            EXPECT_EQ(
                scalar(QStringLiteral("SELECT Phaciklama FROM Perhar WHERE Phtur = 1")).toString(),
                QString::fromUtf8(d.Metin));
            // The bulk save leaves Acan empty, unlike the movements entered one by one in these
            // tests, which carry the user.
            EXPECT_TRUE(scalar(QStringLiteral("SELECT Acan FROM Perhar WHERE Phtur = 1"))
                            .toString()
                            .isEmpty());
        }
        // Adds up the cash paid out for advances, reached through the link from the movement to
        // its cash row. COALESCE turns the missing sum of the cases without an advance into 0.
        EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT COALESCE(SUM(Cikan), 0) FROM Kasahar k JOIN "
                                             "Perhar h ON h.Kasaharno = k.Sirano WHERE k.Tur = "
                                             "20 AND k.Kasasira = 1 AND h.Phtur = 2 AND "
                                             "h.Phaciklama = 'Avans'")),
                         d.Avans);
        // The accrual less the advance must equal the row's total, for row C 3425 - 500 = 2925.
        EXPECT_DOUBLE_EQ(toplamlar(p).second - toplamlar(p).first, d.Toplam);
    }
}

// The wages of the settings written with the rows are those the updates give after a plain
// fill: days alone, hours alone (over the card's daily wage), both, neither; over rows left by
// an earlier fill.
TEST_P(BulkSalary, TheFillWritesTheWagesOfTheSettingsAsTheUpdatesWould) {
    const int p = calisan(QStringLiteral("A"), 3000, 0, 0);
    // Card B is made after this line, so the update without a condition reaches A alone.
    db().exec(QStringLiteral("UPDATE Personel SET Pergunucr = 90, Persaatucr = 11"));
    calisan(QStringLiteral("B"), 4500, 0, 0);
    // A setting of 0 keeps what the card holds, 90 a day and 11 an hour. With 30 days the daily
    // wage is 3000 / 30 = 100 and the hourly one stays 11. With 9 hours alone the hourly wage
    // comes from the card's daily wage, 90 / 9 = 10. With both it is 100 / 8 = 12.5.
    const struct {
        double Gun, Saat;
        double Gunucret, Messaatuc; // of card A
    } durumlar[] = {{0, 0, 90, 11}, {30, 0, 100, 11}, {0, 9, 90, 10}, {30, 8, 100, 12.5}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 gün, %2 saat").arg(d.Gun).arg(d.Saat).toStdString());
        TopluMaasDoldur(db());
        if (d.Gun != 0)
            TopluMaasGunUcretiHesapla(db(), d.Gun);
        if (d.Saat != 0)
            TopluMaasSaatUcretiHesapla(db(), d.Saat);
        const std::vector<TopluMaasSatiri> sonra = TopluMaasSatirlari(db());
        // Runs over the rows the first way left behind. The size of 2 below shows that the fill
        // replaces them and does not add to them.
        TopluMaasDoldur(db(), d.Gun, d.Saat);
        const std::vector<TopluMaasSatiri> birlikte = TopluMaasSatirlari(db());
        ASSERT_EQ(birlikte.size(), 2u);
        ASSERT_EQ(sonra.size(), 2u);
        EXPECT_EQ(birlikte[0].Sirano, p);
        EXPECT_DOUBLE_EQ(birlikte[0].Gunucret, d.Gunucret);
        EXPECT_DOUBLE_EQ(birlikte[0].Messaatuc, d.Messaatuc);
        // Both cards are compared between the two ways, so B, for which the table gives no
        // figures, is covered too.
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_DOUBLE_EQ(birlikte[i].Gunucret, sonra[i].Gunucret) << i;
            EXPECT_DOUBLE_EQ(birlikte[i].Messaatuc, sonra[i].Messaatuc) << i;
            EXPECT_DOUBLE_EQ(birlikte[i].Toplam, sonra[i].Toplam) << i;
        }
    }
}

TEST_P(BulkSalary, AFailureAtTheLastEmployeeLeavesNothing) {
    for (const char* kod : {"A", "B", "C"})
        calisan(QString::fromLatin1(kod), 1000, 0, 0);
    // Made last, so that in card order the other three employees come before the one whose insert
    // will fail.
    const int son = calisan(QStringLiteral("D"), 1000, 0, 0);
    TopluMaasDoldur(db());
    // The advance of 100 for every row makes the save write cash movements too, so the checks
    // below cover both tables and the card totals.
    db().exec(QStringLiteral("UPDATE ") + db().work(QStringLiteral("PerMaas")) +
              QStringLiteral(" SET Avans = 100"));
    // The condition limits the failure to inserts for this employee, so the rows of the others can
    // be written first and then have to be undone.
    FailingWrite ariza(db(), QStringLiteral("Perhar"), QStringLiteral("INSERT"),
                       QStringLiteral("NEW.Persirano = %1").arg(son));
    EXPECT_THROW(TopluMaasKaydet(db(), QDate(2026, 11, 30), 1, HesapSekli::Aylik), DbError);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Perhar")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 0);
    // Both totals of all four cards are added together, so a total left changed on any card would
    // show.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Perverdigi) + SUM(Peraldigi) FROM Personel")), 0);
}

} // namespace
