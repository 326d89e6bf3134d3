// The vehicle and route services on both engines: plates and slip numbers checked inside the
// save, fuel taken out of stock and account movements posted through their writers and undone
// by the differences, a failure at any step leaving nothing, the route's visiting order, and
// the three shapes of the vehicle report.

#include "arac_fixture.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "staff/arac_raporu.h"
#include "staff/arac_servisi.h"
#include "staff/guzergah_servisi.h"
#include "support/db/failing_write.h"

#include <functional>

using ormo::db::DbError;

namespace {

// Adds short readers for the figures that the postings change, and turns a refused save into a
// text that can be compared.
class AracServisleri : public AracTest {
protected:
    // Runs the save and returns the headline of the DbError it throws, or an empty text when it
    // goes through. Comparing with QString() therefore means "accepted". Other exception types are
    // not caught and fail the test.
    QString reddi(const std::function<void()>& kaydet) {
        try {
            kaydet();
        } catch (const DbError& e) {
            return e.headline();
        }
        return {};
    }
    double sayi(const QString& sql) { return scalar(sql).toDouble(); }
    // Quantity sold on card 1, the MOTORIN card. It starts at 0, so its value is the sum of the
    // fuel movements still standing.
    double satilan() {
        return sayi(QStringLiteral("SELECT Satilan FROM Stokkart WHERE Stsirano = 1"));
    }
    // Credit side of account 1, the one hareket uses for account movements; it also starts at 0.
    double alacak() {
        return sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 1"));
    }
};
ORMO_COMPANY_BACKENDS(AracServisleri);

// Covers the plate checks of a new card, the widths at which texts are cut, and the rule that a
// vehicle with movements cannot be deleted.
TEST_P(AracServisleri, APlateIsCheckedOnNewCardsOnlyAndTextsKeepTheirWidths) {
    AracServisi s(db());
    EXPECT_EQ(reddi([&] { arac(QStringLiteral("34AB123")); }), PlakaMevcutMesaji());
    EXPECT_EQ(reddi([&] { arac(QString()); }), PlakaGirilmeliMesaji());
    const int ikinci = arac(QStringLiteral("06XYZ99"));
    AracKart k;
    s.AracGetir(ikinci, k);
    ASSERT_EQ(k.Bulundu, 0) << "a vehicle read is marked 0";
    // Kayittip 2 makes the save an edit of the loaded row. The same plate was refused above for a
    // new card, so two vehicles carry 34AB123 from here on.
    k.Kayittip = 2;
    k.Aracplaka = QStringLiteral("34AB123");
    k.Aciklama = QString(50, u'n');
    EXPECT_EQ(reddi([&] { s.AracKaydet(k); }), QString()) << "an edited plate is not compared";
    s.AracGetir(ikinci, k);
    EXPECT_EQ(k.Aracplaka, QStringLiteral("34AB123"));
    // 50 characters went in and 40 come back: a long note is cut to its width and the save is not
    // refused.
    EXPECT_EQ(k.Aciklama, QString(40, u'n'));
    // The plate has 16 characters and is stored with 15, so the final F is lost.
    const int uzun = arac(QStringLiteral("1234567890ABCDEF"));
    s.AracGetir(uzun, k);
    EXPECT_EQ(k.Aracplaka, QStringLiteral("1234567890ABCDE"));
    EXPECT_GT(uzun, ikinci) << "the engine's key, returned by the insert";

    // A vehicle with movements stays; one without goes and reads as not found.
    hareket(kAracKmTuru, 0, 0, {}, ikinci);
    // The kilometre movement just entered belongs to this vehicle, and that is enough to block the
    // delete even though it posts nothing to stock or accounts.
    EXPECT_FALSE(s.AracSil(ikinci));
    EXPECT_TRUE(s.AracSil(uzun));
    s.AracGetir(uzun, k);
    EXPECT_EQ(k.Bulundu, -1);
}

// Follows one fuel purchase through entry, edit, copy and delete. Satilan goes 50, 40, 80, 40, and
// Stokhar has one row for each movement that exists.
TEST_P(AracServisleri, FuelIsTakenOutOfStockAndEveryChangeMovesTheCardByItsDifference) {
    const AracHareket h = hareket(kAracYakitTuru, 50, 40, QStringLiteral("Y1"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar")), 0);
    ormo::db::Query q(db(), QStringLiteral("SELECT Staciklama, Sttur, Stislem, Stasilmik, Stfisno "
                                           "FROM Stokhar WHERE Stharkod = :K"));
    // Stharkod in the returned record is the key of the stock row written by the save, so the
    // movement leads straight to its posting.
    q.bind(QStringLiteral("K"), h.Stharkod);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asText(QStringLiteral("Staciklama")), QStringLiteral("34AB123,MOTORIN,(50 LT)"));
    EXPECT_EQ(q.asInt(QStringLiteral("Sttur")), kAracStokHareketTipi);
    EXPECT_EQ(q.asInt(QStringLiteral("Stislem")), 2);
    EXPECT_EQ(q.asText(QStringLiteral("Stfisno")), QStringLiteral("Y1"));
    q.close();
    EXPECT_EQ(satilan(), 50);

    // The edit from 50 to 40 lowers Satilan by 10. Posting the new quantity on top would give 90,
    // and the count below shows that the stock row is changed in place.
    duzelt(h.Sirano, [](AracHareket& d) { d.Miktar = 40; });
    EXPECT_EQ(satilan(), 40);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar")), 1);

    // A copy: the loaded record saved as new gets a stock movement of its own.
    AracServisi s(db());
    AracHareket kopya;
    s.AracharGetir(h.Sirano, kopya);
    s.AracharTipYukle(kopya);
    // Kayittip 1 turns the loaded record into a new one. Its slip number is emptied because Y1 is
    // already taken and a new movement with it would be refused.
    kopya.Kayittip = 1;
    kopya.Fisno.clear();
    s.AracharKaydet(kopya);
    EXPECT_NE(kopya.Sirano, h.Sirano);
    EXPECT_NE(kopya.Stharkod, h.Stharkod);
    // 40 from the original and 40 from the copy.
    EXPECT_EQ(satilan(), 80);
    // Takes the original's 40 back out of Satilan and removes its stock row; the copy's row and
    // quantity stay because it has its own Stharkod.
    EXPECT_TRUE(s.AracharHareketleriyleSil(h.Sirano));
    EXPECT_EQ(satilan(), 40);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar")), 1);
    // A second delete of the same key finds no movement and returns false instead of throwing.
    EXPECT_FALSE(s.AracharHareketleriyleSil(h.Sirano));
    // The text is held to 40 characters and the quantity is kept whole: 30 for the plate, 3 for
    // ",MO" and 7 for "12,5 LT". The product code gives way, and the decimal sign is a comma.
    EXPECT_EQ(AracYakitAciklamasi(QString(30, u'P'), QStringLiteral("MOTORIN"), 12.5),
              QString(QString(30, u'P') + QStringLiteral(",MO12,5 LT")));
}

// An account movement posts to Carihar and to the account's Alacak, and leaves stock alone. Edits
// must move the balance by the difference, including when the account itself changes.
TEST_P(AracServisleri, AnAccountMovementPostsItsAmountAndFollowsItsEdits) {
    const AracHareket h = hareket(kAracCariTuru, 1, 1000);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar")), 0);
    ormo::db::Query q(db(), QStringLiteral("SELECT Islem, Tur, Miktar, Aciklama, Kasaharno FROM "
                                           "Carihar WHERE Cariharkod = :K"));
    // Crharkod is the key of the account row written with the movement, as Stharkod is for stock.
    q.bind(QStringLiteral("K"), h.Crharkod);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Islem")), 1);
    EXPECT_EQ(q.asInt(QStringLiteral("Tur")), kAracCariHareketTipi);
    EXPECT_EQ(q.asText(QStringLiteral("Aciklama")), QStringLiteral("34AB123 Kodlu Araç İçin"));
    EXPECT_EQ(q.asInt(QStringLiteral("Kasaharno")), 0) << "no cash row";
    q.close();
    EXPECT_EQ(alacak(), 1000);
    // The amount goes from 1000 to 1200, so the balance must end at 1200 and not at 2200.
    duzelt(h.Sirano, [](AracHareket& d) { d.Tutar = 1200; });
    EXPECT_EQ(alacak(), 1200);
    // Moved to another account: the first gives its amount back.
    duzelt(h.Sirano, [](AracHareket& d) { d.Crsirano = 2; });
    // The 1200 leaves account 1 completely and appears on account 2, so the two balances together
    // stay the same.
    EXPECT_EQ(alacak(), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 2")), 1200);
    // The delete must use the account stored by the last edit. Account 2 falls from 1200 to 0, and
    // the Carihar row goes too.
    AracServisi(db()).AracharHareketleriyleSil(h.Sirano);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 2")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar")), 0);
    EXPECT_EQ(satilan(), 0) << "a type without stock posting leaves the card alone";
}

// Slip numbers are compared when a movement is new and not when it is edited, as with plates. An
// empty number is never a duplicate.
TEST_P(AracServisleri, ASlipNumberIsRefusedOnNewMovementsOnly) {
    hareket(kAracKmTuru, 0, 0, QStringLiteral("F1"));
    const AracHareket ikinci = hareket(kAracKmTuru, 0, 0, QStringLiteral("F2"));
    EXPECT_EQ(reddi([&] { hareket(kAracKmTuru, 0, 0, QStringLiteral("F1")); }),
              AracFisnoMevcutMesaji());
    // Gives the second movement the first one's number. It is an edit, so it is accepted and both
    // rows now hold F1.
    EXPECT_EQ(reddi([&] { duzelt(ikinci.Sirano, [](AracHareket& d) { d.Fisno = "F1"; }); }),
              QString());
    // Two new movements without a slip number in a row: the second must not be refused for
    // matching the first one's empty text.
    EXPECT_EQ(reddi([&] {
                  hareket(kAracKmTuru, 0);
                  hareket(kAracKmTuru, 0);
              }),
              QString());
    // F1, the edited F2 and the two without a number; the refused one left no row.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Arachar")), 4);
    // A vehicle deleted after the dialog offered it takes no movement.
    const int gidecek = arac(QStringLiteral("06GO06"));
    // The vehicle has no movements, so the delete succeeds and leaves a key that no longer exists.
    ASSERT_TRUE(AracServisi(db()).AracSil(gidecek));
    EXPECT_EQ(reddi([&] { hareket(kAracYakitTuru, 10, 40, QStringLiteral("F9"), gidecek); }),
              AracBulunamadiMesaji());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Arachar")), 4);
    // The refused fuel movement must not leave a stock row behind either.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar")), 0);
}

// Makes one write fail at a time in saves, edits and deletes, and compares a snapshot of the
// database before and after. Any difference means that part of an operation was kept.
TEST_P(AracServisleri, AFailureAtAnyStepOfASaveOrDeleteLeavesNothing) {
    const AracHareket yakit = hareket(kAracYakitTuru, 50, 40, QStringLiteral("Y1"));
    const AracHareket cari = hareket(kAracCariTuru, 1, 1000, QStringLiteral("C1"));
    // Row counts of the three movement tables, the two running totals, and the sum of quantities
    // and amounts. The last one catches an edit that changed a row without changing the counts.
    const auto durum = [&] {
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(sayi(QStringLiteral("SELECT COUNT(*) FROM Arachar")))
            .arg(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar")))
            .arg(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar")))
            .arg(satilan())
            .arg(alacak())
            .arg(sayi(QStringLiteral("SELECT SUM(Miktar) + SUM(Tutar) FROM Arachar")));
    };
    const QString once = durum();
    // The 3051 is made of the quantities 50 + 1 and the amounts 2000 + 1000. Checking the start
    // state shows that later comparisons are made against real postings.
    EXPECT_EQ(once, QStringLiteral("2 1 1 50 1000 3051"));
    AracServisi s(db());
    const std::function<void()> yeniYakit = [&] { hareket(kAracYakitTuru, 10, 40); };
    const std::function<void()> yeniCari = [&] { hareket(kAracCariTuru, 1, 500); };
    const std::function<void()> yakitDuzelt = [&] {
        duzelt(yakit.Sirano, [](AracHareket& h) { h.Miktar = 60; });
    };
    const std::function<void()> cariDuzelt = [&] {
        duzelt(cari.Sirano, [](AracHareket& h) { h.Tutar = 700; });
    };
    const std::function<void()> yakitSil = [&] { s.AracharHareketleriyleSil(yakit.Sirano); };
    const std::function<void()> cariSil = [&] { s.AracharHareketleriyleSil(cari.Sirano); };
    // Each entry names a table, the statement to fail on it and an operation that reaches that
    // statement. An entry whose operation never wrote there would not throw, and EXPECT_THROW
    // would report it.
    const struct {
        const char* tablo;
        const char* olay;
        // A reference, so the operations are kept in named std::function objects that outlive the
        // table.
        const std::function<void()>& islem;
    } adimlar[] = {
        {"Stokhar", "INSERT", yeniYakit},    {"Stokkart", "UPDATE", yeniYakit},
        {"Arachar", "INSERT", yeniYakit},    {"Carihar", "INSERT", yeniCari},
        {"Carikart", "UPDATE", yeniCari},    {"Stokhar", "UPDATE", yakitDuzelt},
        {"Stokkart", "UPDATE", yakitDuzelt}, {"Arachar", "UPDATE", yakitDuzelt},
        {"Carihar", "UPDATE", cariDuzelt},   {"Carikart", "UPDATE", cariDuzelt},
        {"Stokhar", "DELETE", yakitSil},     {"Stokkart", "UPDATE", yakitSil},
        {"Arachar", "DELETE", yakitSil},     {"Carihar", "DELETE", cariSil},
        {"Carikart", "UPDATE", cariSil},
    };
    for (const auto& d : adimlar) {
        SCOPED_TRACE(std::string(d.tablo) + " " + d.olay);
        // Declared inside the loop, so it ends with its pass and the next entry starts with its
        // own failure alone.
        FailingWrite ariza(db(), QString::fromLatin1(d.tablo), QString::fromLatin1(d.olay));
        EXPECT_THROW(d.islem(), DbError);
        EXPECT_EQ(durum(), once);
    }
    // After the stock posting, before the account's and the movement's own row.
    s.ArayaGir = [] { throw DbError(QStringLiteral("deneme")); };
    // Built from the record as saved, with its keys, so the first attempt is an edit from 50 to 90
    // that has already posted to stock when the hook throws.
    AracHareket h = yakit;
    h.Kayittip = 2;
    h.Miktar = 90;
    EXPECT_THROW(s.AracharKaydet(h), DbError);
    h.Kayittip = 1;
    // A duplicate slip number would throw DbError as well. With Fisno empty, the error of the
    // second attempt, now a new movement, comes from the hook.
    h.Fisno.clear();
    EXPECT_THROW(s.AracharKaydet(h), DbError);
    EXPECT_EQ(durum(), once);
}

// Positions in Guzersira run from 1 without gaps and separately for each route, through adding,
// removing, moving and deleting.
TEST_P(AracServisleri, ARoutesAccountsKeepTheirVisitingOrder) {
    GuzergahKart g;
    GuzerbasTemizle(g);
    g.Kayittip = 1;
    GuzergahKaydet(db(), g);
    EXPECT_EQ(g.Sirano, 1) << "the first route of an empty table";
    // Saved from a copy of the first record, this becomes a second route. It shows below that
    // changes to one route leave the other's order alone.
    GuzergahKart diger = g;
    GuzergahKaydet(db(), diger);
    // Added before the first route gets its accounts. Numbers counted over the whole table would
    // then start that route at 2.
    const int baska = GuzergahaCariEkle(db(), diger.Sirano, 2);
    int a[3];
    // Adds account 2 twice and then account 1. An account may be visited twice, so a stop is known
    // by the key in a[i] and not by its account.
    for (int i = 0; i < 3; ++i)
        a[i] = GuzergahaCariEkle(db(), g.Sirano, i == 2 ? 1 : 2);
    // Lists a route as "position:key" pairs in visiting order, for example "1:5 2:7", so one
    // comparison covers both the order and the numbering.
    const auto sira = [&](int Gbsirano) {
        QStringList s;
        ormo::db::Query q(db(), QStringLiteral("SELECT Sirano, Guzersira FROM Guzersat WHERE "
                                               "Gbsirano = :G ORDER BY Guzersira"));
        q.bind(QStringLiteral("G"), Gbsirano);
        for (q.open(); !q.eof(); q.next())
            s << QStringLiteral("%1:%2")
                     .arg(q.asInt(QStringLiteral("Guzersira")))
                     .arg(q.asInt(QStringLiteral("Sirano")));
        return s.join(u' ');
    };
    EXPECT_EQ(sira(g.Sirano), QStringLiteral("1:%1 2:%2 3:%3").arg(a[0]).arg(a[1]).arg(a[2]));
    // Removes the middle stop; the third moves from position 3 to 2 to close the gap.
    GuzergahtanCariCikar(db(), a[1]);
    EXPECT_EQ(sira(g.Sirano), QStringLiteral("1:%1 2:%2").arg(a[0]).arg(a[2]));
    EXPECT_FALSE(GuzergahSirasiDegistir(db(), a[0], true)) << "the first does not move up";
    // a[2] is now the last stop, so moving it down changes nothing and returns false.
    EXPECT_FALSE(GuzergahSirasiDegistir(db(), a[2], false));
    // true moves the stop up: a[2] and a[0] exchange positions 2 and 1.
    EXPECT_TRUE(GuzergahSirasiDegistir(db(), a[2], true));
    EXPECT_EQ(sira(g.Sirano), QStringLiteral("1:%1 2:%2").arg(a[2]).arg(a[0]));
    EXPECT_EQ(sira(diger.Sirano), QStringLiteral("1:%1").arg(baska));

    // A copy is a new route without accounts; a deleted route takes its accounts and its key.
    GuzergahKart kopya;
    GuzergahGetir(db(), g.Sirano, kopya);
    // A route that was read is marked 1, unlike a vehicle, which is marked 0; both use -1 for not
    // found.
    ASSERT_EQ(kopya.Bulundu, 1);
    kopya.Kayittip = 1;
    GuzergahKaydet(db(), kopya);
    EXPECT_EQ(sira(kopya.Sirano), QString());
    GuzergahSil(db(), kopya.Sirano);
    GuzergahSil(db(), g.Sirano);
    // The one row left is the stop of the second route, which was not deleted.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Guzersat")), 1);
    EXPECT_EQ(reddi([&] { GuzergahaCariEkle(db(), g.Sirano, 1); }), GuzergahBulunamadiMesaji())
        << "an account added from a window left open on a deleted route";
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Guzersat")), 1);
    GuzergahKart yeni;
    yeni.Kayittip = 1;
    GuzergahKaydet(db(), yeni);
    // The deleted copy had the highest key so far, and the new route still gets a greater one:
    // keys of deleted routes are not given out again.
    EXPECT_GT(yeni.Sirano, kopya.Sirano);
    GuzergahGetir(db(), kopya.Sirano, yeni);
    EXPECT_EQ(yeni.Bulundu, -1);
}

// The three shapes are 51 for single movements, 52 for fuel totals by vehicle and 53 for totals
// over all types by vehicle.
TEST_P(AracServisleri, TheReportShapesSumTheirTypesInsideTheDatesAndPlates) {
    const int b = arac(QStringLiteral("06BB06"));
    const int c = arac(QStringLiteral("35CC35"));
    const QDate gun(2026, 3, 10);
    hareket(kAracYakitTuru, 50, 40, {}, Arac, gun, 1000);
    hareket(kAracKmTuru, 0, 0, {}, Arac, gun.addDays(1), 1300);
    hareket(kAracYakitTuru, 20, 40, {}, b, gun, 500);
    // Lies 30 days before the others, so a start date leaves this vehicle out while an end date
    // alone keeps it.
    hareket(kAracYakitTuru, 30, 40, {}, c, gun.addDays(-30), 100);
    // A type beyond the fuel types, as another product's types write them.
    db().exec(QStringLiteral("INSERT INTO Arachar (Aracsira, Tarih, Tur, Miktar, Tutar, Km) "
                             "VALUES (:A, :T, 7, 5, 100, 2000)"),
              {{QStringLiteral("A"), Arac}, {QStringLiteral("T"), gun}});
    // Builds the query from the filter, runs it and joins the rows into one line. Shapes 52 and 53
    // get an order by plate here so that the line is stable; 51 is run as built.
    const auto rapor = [&](const AracRaporFiltresi& f) {
        const AracRaporSorgusu s = AracRaporSorgusuKur(f);
        ormo::db::Query q(db(), AracRaporSql(s) + (f.Raportip == 51
                                                       ? QString()
                                                       : QStringLiteral(" ORDER BY Aracplaka")));
        // The filter values reach the query as parameters, and an empty filter field may leave its
        // parameter out, so whatever the builder returned is bound.
        for (auto it = s.parameters.begin(); it != s.parameters.end(); ++it)
            q.bind(it.key(), it.value());
        QStringList satirlar;
        for (q.open(); !q.eof(); q.next())
            satirlar << (f.Raportip == 51 ? QStringLiteral("%1/%2")
                                                .arg(q.asText(QStringLiteral("Aracplaka")))
                                                .arg(q.asDouble(QStringLiteral("Km")))
                                          : QStringLiteral("%1 %2 %3 %4-%5")
                                                .arg(q.asText(QStringLiteral("Aracplaka")))
                                                .arg(q.asDouble(QStringLiteral("ToplamMiktar")))
                                                .arg(q.asDouble(QStringLiteral("ToplamTutar")))
                                                .arg(q.asDouble(QStringLiteral("Ilkkm")))
                                                .arg(q.asDouble(QStringLiteral("Sonkm"))));
        return satirlar.join(QStringLiteral(", "));
    };
    // The filter fields are shape, first plate, last plate, first date, last date. For 34AB123,
    // shape 52 gives 50 litres and 1000-1300 km, leaving out type 7; shape 53 adds it, giving 50 +
    // 5 = 55, 2000 + 100 = 2100 and a last reading of 2000. With both dates on one day, the
    // reading of 1300 from the next day drops out.
    const struct {
        AracRaporFiltresi filtre;
        const char* beklenen;
    } durumlar[] = {
        {{52, {}, {}, {}, {}},
         "06BB06 20 800 500-500, 34AB123 50 2000 1000-1300, 35CC35 30 1200 100-100"},
        {{53, {}, {}, {}, {}},
         "06BB06 20 800 500-500, 34AB123 55 2100 1000-2000, 35CC35 30 1200 100-100"},
        {{52, {}, {}, gun, gun}, "06BB06 20 800 500-500, 34AB123 50 2000 1000-1000"},
        {{53, {}, QStringLiteral("34AB123"), {}, {}},
         "06BB06 20 800 500-500, 34AB123 55 2100 1000-2000"},
        {{51, QStringLiteral("34AB123"), {}, {}, gun.addDays(1)},
         "34AB123/1000, 34AB123/2000, 34AB123/1300, 35CC35/100"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.beklenen);
        EXPECT_EQ(rapor(d.filtre), QString::fromLatin1(d.beklenen));
    }
}

} // namespace
