/*
 * Tests the expense and income services and their type tables on the shared fixture. A typical
 * test builds a record with gider or gelir, saves it with mode 1 for a new row or 2 for an edit,
 * and then compares three things: the record in memory, its table row and the cash movement the
 * row points to. The save fills Sirano and Kasaharno in the caller's record, so later edits and
 * deletes depend on using that same record or one read back.
 */
#include "cashbank/gelir_gider_turleri.h"
#include "cashbank/genel_gelir.h"
#include "cashbank/genel_gider.h"
#include "cashbank/kasahar_record.h"
#include "cashbank/muhasebe_isaretleri.h"
#include "expense_income_fixture.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

#include <QStringList>

namespace {

class ExpenseIncomeServices : public ExpenseIncomeTest {
protected:
    // Sets no Fisno. The currency test saves three such expenses in a row, so a number left unset
    // does not count as a repeated one.
    GenelGider gider(int Kasasira, double Miktar, int Fistip = 1) {
        GenelGider g;
        GenelgidTemizle(g);
        g.Gidsirano = 4;
        g.Fistip = Fistip;
        g.Kasasira = Kasasira;
        g.Miktar = Miktar;
        g.Aciklama = QStringLiteral("Kira Ödemesi");
        g.Acan = QStringLiteral("ALI");
        return g;
    }
    GenelGelir gelir(int Kasasira, double Miktar, const QString& Fisno = {}) {
        GenelGelir g;
        GelirTemizle(g);
        g.Gelsirano = 3;
        g.Gelirtur = 1;
        g.Kasasira = Kasasira;
        g.Miktar = Miktar;
        g.Fisno = Fisno;
        g.Aciklama = QStringLiteral("Kira Geliri");
        g.Keyvalue = QStringLiteral("ANAHTAR");
        return g;
    }
    // For a key without a movement the result has Bulundu -1, so a test checks Bulundu before it
    // relies on the other fields.
    KasaHareket kasa(int Sirano) {
        KasaHareket k;
        ormo::db::Query q(c());
        KasaharOku(Sirano, q, k);
        return k;
    }
    // Reads the link from the stored row, to be compared with the Kasaharno the save left in
    // memory.
    int kasaharno(const QString& tablo, int Sirano) {
        return sayi(
            QStringLiteral("SELECT Kasaharno FROM %1 WHERE Sirano = %2").arg(tablo).arg(Sirano));
    }
};
EXPENSE_INCOME_BACKENDS(ExpenseIncomeServices);

TEST_P(ExpenseIncomeServices, TypesRefuseARepeatedCodeOrNameInAnyCaseAndATypeInUse) {
    const TurTablosu& T = GiderTurleri();
    TurKaydi k{0, QStringLiteral("Kırtasiye"), QStringLiteral("Kırtasiye Giderleri"), 18, {}};
    // An empty result means the type was saved; a refusal comes back as the message text.
    EXPECT_EQ(TurKaydet(c(), T, 1, k), QString());
    const int ilk = k.Sirano;
    EXPECT_GT(ilk, 0);
    struct Durum {
        const char* ad;
        int Mod;
        const char* Kod;
        const char* Aciklama;
        QString red;
    } durumlar[] = {
        {"same code in capitals", 1, "KIRTASİYE", "Başka", TurKoduVarMesaji()},
        {"same name in small letters", 1, "K2", "kırtasiye giderleri", T.AdVarMesaji},
        {"its own code and name on an edit", 2, "kırtasiye", "Kırtasiye Giderleri", QString()},
    };
    for (const Durum& d : durumlar) {
        // An edit carries the key of the first type, a new type carries 0.
        TurKaydi y{
            d.Mod == 2 ? ilk : 0, QString::fromUtf8(d.Kod), QString::fromUtf8(d.Aciklama), 0, {}};
        EXPECT_EQ(TurKaydet(c(), T, d.Mod, y), d.red) << d.ad;
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Gidertur")), 1);
    // The accepted edit replaced the capital K, while the two refused saves left no row behind.
    EXPECT_EQ(deger(QStringLiteral("SELECT Gidkod FROM Gidertur")).toString(),
              QStringLiteral("kırtasiye"));

    GenelGider g = gider(1, 10);
    // The expense must point at the type just saved, not at gider's fixed 4, for the type to count
    // as in use.
    g.Gidsirano = ilk;
    GenelGiderServisi(c()).GenelGiderKaydet(g, 1);
    EXPECT_TRUE(TurKullaniliyor(c(), T, ilk));
    EXPECT_EQ(TurSil(c(), T, ilk), T.KullanimMesaji);
    GenelGiderServisi(c()).GenelGiderSil(g.Sirano);
    // The same delete that was refused now succeeds, because the only expense using the type is
    // gone.
    EXPECT_EQ(TurSil(c(), T, ilk), QString());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Gidertur")), 0);
}

TEST_P(ExpenseIncomeServices, TheNineDefaultsComeOnceAndAUserTypeKeepsItsName) {
    TurKaydi su{0, QStringLiteral("SU"), QStringLiteral("Şebeke Suyu"), 8, {}};
    ASSERT_EQ(TurKaydet(c(), GiderTurleri(), 1, su), QString());
    // The user's SU already takes one of the nine default codes, so the first call adds 8 and the
    // second finds nothing to add.
    EXPECT_EQ(TanimliGiderKodlariniAc(c()), 8);
    EXPECT_EQ(TanimliGiderKodlariniAc(c()), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Gidertur")), 9);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT Aciklama FROM Gidertur WHERE Sirano = %1").arg(su.Sirano))
            .toString(),
        QStringLiteral("Şebeke Suyu"));
    // Nine distinct keys show that the defaults did not reuse the key of the user's type.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Sirano) FROM Gidertur")), 9);
}

TEST_P(ExpenseIncomeServices, ACashExpenseWritesItsRowItsCashMovementAndTheLinksBothWays) {
    GenelGiderServisi s(c());
    GenelGider g = gider(1, 100);
    g.Fisno = QStringLiteral("G1");
    g.Referans = QStringLiteral("REF");
    s.GenelGiderKaydet(g, 1);
    ASSERT_GT(g.Sirano, 0);
    ASSERT_GT(g.Kasaharno, 0);
    EXPECT_EQ(kasaharno(QStringLiteral("Genelgid"), g.Sirano), g.Kasaharno);
    const KasaHareket k = kasa(g.Kasaharno);
    ASSERT_EQ(k.Bulundu, 1);
    // An expense is movement type 5 with Islem 1 and puts its amount in Cikan; the income test
    // below expects 6, 2 and Giren.
    EXPECT_EQ(k.Tur, 5);
    EXPECT_EQ(k.Islem, 1);
    EXPECT_EQ(k.Kasasira, 1);
    EXPECT_EQ(k.Cikan, 100);
    EXPECT_EQ(k.Giren, 0);
    EXPECT_EQ(k.Hareketno, g.Sirano);
    EXPECT_EQ(k.Kodno, 4);
    // The movement's Keyvalue comes from the expense's Referans. An income hands over its own
    // Keyvalue instead.
    EXPECT_EQ(k.Keyvalue, QStringLiteral("REF"));
    EXPECT_EQ(k.Belgeno, QStringLiteral("G1"));
    // The movement names its box by Kasasira alone; the code column stays empty.
    EXPECT_TRUE(k.Kasakod.isEmpty());
    EXPECT_EQ(k.Acan, QStringLiteral("ALI"));

    GenelGider ayniNo = gider(1, 5);
    ayniNo.Fisno = QStringLiteral("G1");
    try {
        s.GenelGiderKaydet(ayniNo, 1);
        // Without this line a save that wrongly succeeds would pass unnoticed, since the check in
        // the catch block would not run.
        ADD_FAILURE() << "a slip number was given twice";
    } catch (const ormo::db::DbError& e) {
        EXPECT_EQ(e.headline(), QStringLiteral("Bu Numarada Bir Fiş Mevcuttur !.."));
    }

    GenelGider o;
    s.GenelGiderGetir(g.Sirano, o);
    ASSERT_EQ(o.Bulundu, 1);
    // The edit goes from 100 to 80 on a record read from the database. It must reuse the linked
    // movement, so the key stays the same and the movement count stays 1.
    o.Miktar = 80;
    s.GenelGiderKaydet(o, 2);
    EXPECT_EQ(o.Kasaharno, g.Kasaharno);
    EXPECT_EQ(kasa(g.Kasaharno).Cikan, 80);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 1);

    EXPECT_TRUE(s.GenelGiderSil(g.Sirano));
    // Deleting a row that is already gone reports false and does not throw.
    EXPECT_FALSE(s.GenelGiderSil(g.Sirano));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgid")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 0);
    s.GenelGiderGetir(g.Sirano, o);
    EXPECT_EQ(o.Bulundu, -1);
}

TEST_P(ExpenseIncomeServices, TheCashAmountIsInTheBoxsOwnCurrency) {
    // The expense is 3000 in local money, or 100 in currency 2 at a rate of 30. Box 2 is kept in
    // currency 2, so Cikan is 100 and Dovmik holds the 3000; box 1 swaps the two. In the last case
    // box 2 still gets 3000, because the expense names no currency to match the box's.
    struct Durum {
        const char* ad;
        int Kasasira;
        int Dovsirano;
        double Cikan;
        double Dovmik;
    } durumlar[] = {
        {"a box kept in the expense's currency pays the currency amount", 2, 2, 100, 3000},
        {"a home-currency box pays the local amount", 1, 2, 3000, 100},
        {"an expense without a currency pays the local amount", 2, 0, 3000, 100},
    };
    GenelGiderServisi s(c());
    for (const Durum& d : durumlar) {
        GenelGider g = gider(d.Kasasira, 3000);
        g.Dovsirano = d.Dovsirano;
        g.Doviz = 100;
        g.Dovkur = 30;
        s.GenelGiderKaydet(g, 1);
        const KasaHareket k = kasa(g.Kasaharno);
        EXPECT_EQ(k.Cikan, d.Cikan) << d.ad;
        EXPECT_EQ(k.Dovmik, d.Dovmik) << d.ad;
        EXPECT_EQ(k.Dovkur, 30) << d.ad;
        EXPECT_EQ(k.Dovsirano, d.Dovsirano) << d.ad;
    }
}

TEST_P(ExpenseIncomeServices, AnExpenseWithoutABoxOrPaidLaterHasNoCashMovementUntilItGetsABox) {
    GenelGiderServisi s(c());
    GenelGider dosya = gider(0, 50, 0);
    dosya.Karsisira = 77;
    s.GenelGiderKaydet(dosya, 1);
    // This one does have a box; it is Fistip 2 that keeps it from getting a movement.
    GenelGider vadeli = gider(1, 60, 2);
    s.GenelGiderKaydet(vadeli, 1);
    EXPECT_EQ(dosya.Kasaharno, 0);
    EXPECT_EQ(vadeli.Kasaharno, 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 0);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT Karsisira FROM Genelgid WHERE Sirano = %1").arg(dosya.Sirano)),
        77);

    dosya.Kasasira = 1; // the edit gives it a box
    // The stored row has no movement to update, so the edit has to create one and write its key
    // back to the row.
    s.GenelGiderKaydet(dosya, 2);
    ASSERT_GT(dosya.Kasaharno, 0);
    EXPECT_EQ(kasaharno(QStringLiteral("Genelgid"), dosya.Sirano), dosya.Kasaharno);
    EXPECT_EQ(kasa(dosya.Kasaharno).Hareketno, dosya.Sirano);

    dosya.Kasasira = 0; // and takes it away
    // The reverse step: the movement is deleted and the link goes back to 0 both in memory and in
    // the row, leaving no pointer to a missing movement.
    s.GenelGiderKaydet(dosya, 2);
    EXPECT_EQ(dosya.Kasaharno, 0);
    EXPECT_EQ(kasaharno(QStringLiteral("Genelgid"), dosya.Sirano), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 0);
}

TEST_P(ExpenseIncomeServices, IncomesWriteTheirCashMovementAndAPostedOneStaysAsItIs) {
    GenelGelirServisi s(c());
    GenelGelir g = gelir(1, 250, QStringLiteral("E1"));
    s.GenelGelirKaydet(g, 1);
    ASSERT_GT(g.Kasaharno, 0);
    EXPECT_EQ(kasaharno(QStringLiteral("Genelgel"), g.Sirano), g.Kasaharno);
    const KasaHareket k = kasa(g.Kasaharno);
    EXPECT_EQ(k.Tur, 6);
    EXPECT_EQ(k.Islem, 2);
    EXPECT_EQ(k.Giren, 250);
    EXPECT_EQ(k.Cikan, 0);
    EXPECT_EQ(k.Kodno, 3);
    EXPECT_EQ(k.Hareketno, g.Sirano);
    EXPECT_EQ(k.Keyvalue, QStringLiteral("ANAHTAR"));

    // The copy still carries the first income's Sirano and Kasaharno. Mode 1 must replace both, or
    // the save would take over the original's movement.
    GenelGelir kopya = g; // a copy is a new income with a cash movement of its own
    kopya.Keyvalue = QStringLiteral("KOPYA");
    EXPECT_THROW(s.GenelGelirKaydet(kopya, 1), ormo::db::DbError); // under the same number
    kopya.Fisno = QStringLiteral("E2");
    s.GenelGelirKaydet(kopya, 1);
    EXPECT_NE(kopya.Sirano, g.Sirano);
    EXPECT_NE(kopya.Kasaharno, g.Kasaharno);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 2);

    g.Miktar = 300;
    s.GenelGelirKaydet(g, 2); // keeps its own number
    EXPECT_EQ(kasa(g.Kasaharno).Giren, 300);

    // From here on the income carries entry number 12, and both the edit and the delete below must
    // be refused.
    EXPECT_TRUE(GelirMuhasebeIsaretiKoy(c(), g.Sirano, 12));
    EXPECT_EQ(s.GelirYevmiyeno(g.Sirano), 12);
    g.Miktar = 1;
    // Both calls have to fail with the same message, so they share one loop; g.Miktar is 1 in
    // memory only.
    for (const auto& islem : std::initializer_list<std::function<void()>>{
             [&] { s.GenelGelirKaydet(g, 2); }, [&] { s.GenelGelirSil(g.Sirano); }}) {
        try {
            islem();
            ADD_FAILURE() << "a posted income was changed";
        } catch (const ormo::db::DbError& e) {
            EXPECT_EQ(e.headline(), GelirMuhasebelesmisMesaji());
        }
    }
    // Still the 300 of the last accepted edit, neither the refused 1 nor a missing movement.
    EXPECT_EQ(kasa(g.Kasaharno).Giren, 300);

    // The copy was not posted, so it can be deleted, and its movement goes with it.
    EXPECT_TRUE(s.GenelGelirSil(kopya.Sirano));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgel")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 1);
}

TEST_P(ExpenseIncomeServices, AFailureBetweenTheRowAndItsCashMovementLeavesNothing) {
    // Stands in for a database error in the middle of a save; the services call it through
    // ArayaGir.
    const auto ariza = [] { throw ormo::db::DbError(QStringLiteral("arıza")); };
    GenelGiderServisi gs(c());
    GenelGelirServisi es(c());
    GenelGider g = gider(1, 100);
    gs.GenelGiderKaydet(g, 1);
    GenelGelir e = gelir(1, 40);
    es.GenelGelirKaydet(e, 1);

    // Set only after g and e are stored, so that the edits below have complete rows to fail on.
    gs.ArayaGir = ariza;
    es.ArayaGir = ariza;
    GenelGider yeniGider = gider(1, 5);
    GenelGelir yeniGelir = gelir(1, 5);
    // Edited as a copy, so g keeps the stored values for the comparison at the end.
    GenelGider duzeltilen = g;
    duzeltilen.Miktar = 999;
    // Taking the box away makes this edit remove the movement, so the rollback has to cover that
    // as well as the new amount.
    duzeltilen.Kasasira = 0;
    GenelGelir duzeltilenGelir = e;
    duzeltilenGelir.Miktar = 999;
    for (const auto& islem : std::initializer_list<std::function<void()>>{
             [&] { gs.GenelGiderKaydet(yeniGider, 1); }, [&] { es.GenelGelirKaydet(yeniGelir, 1); },
             [&] { gs.GenelGiderKaydet(duzeltilen, 2); },
             [&] { es.GenelGelirKaydet(duzeltilenGelir, 2); }}) {
        EXPECT_THROW(islem(), ormo::db::DbError);
    }
    // One expense, one income and their two movements are left from the saves made before the
    // failure was switched on. The amounts are still 100 and 40, not 999.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgid")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgel")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT Miktar FROM Genelgid")).toDouble(), 100);
    EXPECT_EQ(deger(QStringLiteral("SELECT Miktar FROM Genelgel")).toDouble(), 40);
    // Row and movement still belong together, although the failed edit asked for the box to be
    // dropped.
    EXPECT_EQ(kasaharno(QStringLiteral("Genelgid"), g.Sirano), g.Kasaharno);
    EXPECT_EQ(kasa(g.Kasaharno).Cikan, 100);
}

} // namespace
