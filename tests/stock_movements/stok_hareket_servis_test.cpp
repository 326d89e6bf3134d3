/*
 * Checks against a company database how stock movements are saved by hand, deleted, listed under a
 * filter and given a warehouse. The tests write rows through movement() or plain SQL, call the
 * service or a free function, and read row counts, amounts on hand or column values back. The
 * delete and warehouse calls also take a callback, through which the caller adds its own changes
 * to invoice lines or Stokrenk rows.
 */
#include "invoicing/stok_hareketi_bagi.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "stock/renk_beden_hareketi.h"
#include "stock/stock_error.h"
#include "stock/stock_movement_service.h"
#include "stock/stok_hareket_listesi.h"
#include "stok_hareket_fixture.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

class StokHareketServis : public StokHareketTest {
protected:
    void SetUp() override {
        StokHareketTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so this one has to
        // look for it before it touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        cardsAndAccount();
    }

    // The keys the list shows under the filter, in key order.
    QList<int> listed(const StokHarFiltresi& f) {
        // Today is fixed at 30 June 2026, the day the list test dates its movements from, so the
        // day-count filter gives the same rows whenever it runs.
        const FiltreKosulu k = StokHarFiltreKosulu(f, QDate(2026, 6, 30));
        ormo::db::Query q(db(), StokHarListeSecimi() + k.Metin() +
                                    QStringLiteral(" ORDER BY Stokhar.Stharkod"));
        // The condition text names parameters such as :Tur0, so their values have to be bound
        // before open().
        k.Bagla(q);
        QList<int> keys;
        for (q.open(); !q.eof(); q.next())
            keys << q.asInt(QStringLiteral("Stharkod"));
        return keys;
    }
};

TEST_P(StokHareketServis, ANewMovementMayNotRepeatADocumentNumberAnEditMay) {
    const int ilk = movement(1, 1, 5, QStringLiteral("A1"));
    StokHareketServisi s(db());
    StokHarBilgi h;
    s.StokHareketGetir(ilk, h);
    // h still carries the stored number A1. Saved with mode 1 it counts as a new movement and is
    // refused, while mode 2 below saves the same number as an edit.
    h.Kayittipi = 1;
    h.Calistipi = 1;
    h.Sthartip = 1;
    try {
        s.ElleGirilenHareketiKaydet(h, 1);
        ADD_FAILURE() << "a repeated number was saved";
    } catch (const StokKayitHatasi& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !.."));
    }
    EXPECT_EQ(count(QStringLiteral("Stokhar")), 1);
    EXPECT_EQ(onHand(1), 5);
    s.StokHareketGetir(ilk, h);
    // An edit replaces the old amount: 5 on hand becomes 7, not 12.
    h.Stadet = h.Stasilmik = 7;
    s.ElleGirilenHareketiKaydet(h, 2);
    EXPECT_EQ(onHand(1), 7);
    // A free number lets the same record go in as a second movement, so 7 + 7 gives 14.
    h.Stfisno = QStringLiteral("A2");
    s.ElleGirilenHareketiKaydet(h, 1);
    EXPECT_EQ(count(QStringLiteral("Stokhar")), 2);
    EXPECT_EQ(onHand(1), 14);
}

TEST_P(StokHareketServis, ADeleteTakesTheRowsPointingAtItOrNothing) {
    const int kod = movement(
        1, 13, 10, QStringLiteral("F1"), QDate::currentDate(),
        {{QStringLiteral("Karsievr"), 5}, {QStringLiteral("Keyvalue"), QStringLiteral("KV1")}});
    const int diger = movement(1, 13, 3, QStringLiteral("F1"), QDate::currentDate(),
                               {{QStringLiteral("Karsievr"), 5}});
    for (int sth : {kod, diger})
        db().exec(QStringLiteral("INSERT INTO Fatsatir (Ffatsirano, Fsstharno, FsStsirano) VALUES "
                                 "(5, :S, 1)"),
                  {{QStringLiteral("S"), sth}});
    db().exec(QStringLiteral("INSERT INTO Stokrenk (Fisno, Stsirano, Keyvalue, Giren) VALUES (5, "
                             "1, 'KV1', 10)"));
    // No Fatura row with Sirano 5 exists yet, so the document is reported missing although its
    // lines are there.
    EXPECT_FALSE(StokHareketBelgesiVar(db(), 13, 5));
    EXPECT_EQ(onHand(1), 13);

    StokHareketServisi s(db());
    const auto ekler = [&] {
        FaturaSatirlariniStokHareketiyleSil(db(), kod, 5);
        StokrenkSatirlariniSil(db(), QStringLiteral("KV1"));
    };
    // The callback does its own deletes first and then throws, so the counts below show that its
    // work and the movement's are undone together.
    EXPECT_THROW(s.StokHareketBaglantilariylaSil(kod,
                                                 [&] {
                                                     ekler();
                                                     throw StokKayitHatasi(QStringLiteral("x"));
                                                 }),
                 StokKayitHatasi);
    EXPECT_EQ(count(QStringLiteral("Stokhar")), 2);
    EXPECT_EQ(count(QStringLiteral("Fatsatir")), 2);
    EXPECT_EQ(count(QStringLiteral("Stokrenk")), 1);
    EXPECT_EQ(onHand(1), 13);

    EXPECT_TRUE(s.StokHareketBaglantilariylaSil(kod, ekler));
    EXPECT_EQ(count(QStringLiteral("Stokhar")), 1);
    EXPECT_EQ(count(QStringLiteral("Fatsatir"), QStringLiteral("Fsstharno = :S"),
                    {{QStringLiteral("S"), diger}}),
              1);
    EXPECT_EQ(count(QStringLiteral("Fatsatir")), 1);
    EXPECT_EQ(count(QStringLiteral("Stokrenk")), 0);
    EXPECT_EQ(onHand(1), 3);
    // One Duzhar row after two attempts: the failed delete left none behind.
    EXPECT_EQ(count(QStringLiteral("Duzhar")), 1);

    db().exec(QStringLiteral("INSERT INTO Fatura (Sirano) VALUES (5)"));
    // Number 5 is found for type 14 but not for 31, so the answer depends on the type as well as
    // the number.
    EXPECT_TRUE(StokHareketBelgesiVar(db(), 14, 5));
    EXPECT_FALSE(StokHareketBelgesiVar(db(), 31, 5));
}

TEST_P(StokHareketServis, TheListFilterTakesEachConditionWithBoundValues) {
    const QDate bugun(2026, 6, 30);
    const int a5 = movement(1, 1, 1, QStringLiteral("A0005"), bugun.addDays(-40));
    const int a7 = movement(2, 2, 1, QStringLiteral("A0007"), bugun.addDays(-10),
                            {{QStringLiteral("Crsirano"), 1}});
    const int a12 = movement(1, 13, 1, QStringLiteral("A0012"), bugun);
    const int t = movement(2, 14, 1, QStringLiteral("x' OR '1'='1"), bugun.addDays(-5));
    struct Durum {
        const char* ad;
        std::function<void(StokHarFiltresi&)> kur;
        QList<int> beklenen;
    };
    const std::vector<Durum> durumlar = {
        {"none", [](StokHarFiltresi&) {}, {a5, a7, a12, t}},
        {"numbers",
         [](StokHarFiltresi& f) {
             // Numbers compare as text: A0005 and A0007 lie within A0005 to A0010, A0012 lies
             // beyond it.
             f.Fisbas = QStringLiteral("A0005");
             f.Fisbit = QStringLiteral("A0010");
         },
         {a5, a7}},
        {"numbers reversed",
         [](StokHarFiltresi& f) {
             f.Fisbas = QStringLiteral("A0010");
             f.Fisbit = QStringLiteral("A0005");
         },
         {}},
        {"quote in a number", [](StokHarFiltresi& f) { f.Fisbas = QStringLiteral("x' OR "); }, {t}},
        {"last 30 days", [](StokHarFiltresi& f) { f.Songun = 30; }, {a7, a12, t}},
        {"dates",
         [bugun](StokHarFiltresi& f) {
             // Both ends belong to the range: 20 June is the date of a7 and 25 June that of t.
             f.Bastar = bugun.addDays(-10);
             f.Bittar = bugun.addDays(-5);
         },
         {a7, t}},
        {"group", [](StokHarFiltresi& f) { f.Grup = 1; }, {a5, a12}},
        {"cards",
         [](StokHarFiltresi& f) {
             f.StKodbas = QStringLiteral("B");
             f.StKodbit = QStringLiteral("B");
         },
         {a7, t}},
        {"accounts", [](StokHarFiltresi& f) { f.Kodbas = QStringLiteral("S001"); }, {a7}},
        {"types unticked",
         [](StokHarFiltresi& f) {
             // Unticked types narrow the list, ticked ones do not: 13 and 14 drop a12 and t, while
             // a7 of type 2 stays though just type 1 is ticked.
             f.Tipler[0] = 13;
             f.Secili[0] = 0;
             f.Tipler[1] = 14;
             f.Secili[1] = 0;
             f.Tipler[2] = 1;
             f.Secili[2] = 1;
         },
         {a5, a7}},
    };
    for (const Durum& d : durumlar) {
        StokHarFiltresi f;
        // Each case starts from a cleared filter, so it tests only the fields its kur sets.
        StokHarFiltresiTemizle(f);
        d.kur(f);
        EXPECT_EQ(listed(f), d.beklenen) << d.ad;
    }
    StokHarFiltresi f;
    StokHarFiltresiTemizle(f);
    f.Tipler[0] = 13;
    f.Secili[0] = 0;
    EXPECT_TRUE(StokHarFiltreKosulu(f).Metin().contains(QStringLiteral("NOT IN (:Tur0)")));
}

TEST_P(StokHareketServis, MovementsWithoutAWarehouseGoToWarehouseOne) {
    const int yok = movement(1, 1, 1);
    const int iki = movement(1, 1, 1, {}, QDate::currentDate(), {{QStringLiteral("Stdepono"), 2}});
    // A missing warehouse appears in two forms here, NULL in Stokhar and 0 in Stokrenk. Both
    // become 1, while the rows in 2 and 3 keep theirs.
    db().exec(QStringLiteral("UPDATE Stokhar SET Stdepono = NULL WHERE Stharkod = :K"),
              {{QStringLiteral("K"), yok}});
    db().exec(QStringLiteral("INSERT INTO Stokrenk (Fisno, Depono) VALUES (1, 0)"));
    db().exec(QStringLiteral("INSERT INTO Stokrenk (Fisno, Depono) VALUES (2, 3)"));
    DeposuzHareketleriAnaDepoyaAt(db(), [&] { DeposuzStokrenkleriAnaDepoyaAt(db()); });
    const auto depo = [&](int k) {
        return number(QStringLiteral("SELECT Stdepono FROM Stokhar WHERE Stharkod = :K"),
                      {{QStringLiteral("K"), k}});
    };
    EXPECT_EQ(depo(yok), 1);
    EXPECT_EQ(depo(iki), 2);
    EXPECT_EQ(number(QStringLiteral("SELECT Depono FROM Stokrenk WHERE Fisno = 1")), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT Depono FROM Stokrenk WHERE Fisno = 2")), 3);
}

ORMO_COMPANY_BACKENDS(StokHareketServis);

} // namespace
