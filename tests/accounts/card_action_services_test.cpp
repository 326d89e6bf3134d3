/*
 * Calls the services behind the card list's actions without any window: the risk sums, the price
 * template, the meeting records and the quick cash movement. Each test writes its cards and
 * documents through the fixture, runs the service and checks the returned values or the tables.
 * The price and meeting tests are sequences in which a later step reads what an earlier one wrote,
 * so their order matters.
 */
#include "accounts/cari_fiyat_sablonu.h"
#include "accounts/cari_risk.h"
#include "accounts/carihar_record.h"
#include "accounts/closing_meeting_transfer_records.h"
#include "accounts/hizli_cari_hareket.h"
#include "card_actions_fixture.h"
#include "platform/db/query.h"
#include "stock/cari_ozel_fiyat.h"

#include <QDate>

namespace {

class CardActionServices : public CardActionsTest {
protected:
    // Stock code -> "current/new" of the price template's rows.
    QStringList template_() {
        QStringList out;
        // The template lives in the work database, so its name has to be qualified through work().
        // A row with a current price of 10 and an unchanged new price reads "S10 10/10".
        ormo::db::Query q(db(), QStringLiteral("SELECT Stokkod, Eskifiyat, Fiyat FROM ") +
                                    db().work(QStringLiteral("DCrfiyat")) +
                                    QStringLiteral(" ORDER BY Stokkod"));
        for (q.open(); !q.eof(); q.next())
            out << QStringLiteral("%1 %2/%3")
                       .arg(q.asText(QStringLiteral("Stokkod")),
                            QString::number(q.asDouble(QStringLiteral("Eskifiyat"))),
                            QString::number(q.asDouble(QStringLiteral("Fiyat"))));
        return out;
    }
};

// The amounts are chosen so that a document counted in the wrong sum, or left out, changes a
// total.
TEST_P(CardActionServices, RiskSumsTheAccountsDocumentsAndOpenBalance) {
    const int a = card(QStringLiteral("A1"), QStringLiteral("Riskli"));
    const int b = card(QStringLiteral("B1"), QStringLiteral("Temiz"));
    movement(a, 2, 1000);
    movement(a, 1, 400);
    const QDate today = QDate::currentDate();
    cheque(a, 2, 0, 300);                   // to collect
    cheque(a, 1, 0, 100);                   // to pay
    cheque(a, 2, 2, 50, today.addDays(1));  // endorsed, still running
    cheque(a, 2, 2, 5, today);              // endorsed, due today: still running
    cheque(a, 2, 2, 70, today.addDays(-1)); // endorsed, fallen due
    cheque(a, 4, 5, 20);                    // returned
    note(a, 2, 0, 200);
    note(b, 2, 0, 999); // another account's

    const CariRiskDurumu r = CariRiskHesapla(db(), a, today);
    // All cheques received count here whatever their state: 300 + 50 + 5 + 70 + 20 = 445.
    EXPECT_DOUBLE_EQ(r.Alinancek, 445);
    EXPECT_DOUBLE_EQ(r.Verilencek, 100);
    EXPECT_DOUBLE_EQ(r.Tahsilcek, 300);
    EXPECT_DOUBLE_EQ(r.Odenecekcek, 100);
    // 50 + 5: the endorsed cheque of 70 fell due yesterday and no longer counts.
    EXPECT_DOUBLE_EQ(r.Cirolucek, 55);
    EXPECT_DOUBLE_EQ(r.Iadecek, 20);
    EXPECT_DOUBLE_EQ(r.Tahsilsenet, 200);
    // Debit 1000 less credit 400.
    EXPECT_DOUBLE_EQ(r.Acikhesap, 600);
    // To collect plus endorsed less to pay: 300 + 55 - 100 = 255. The returned 20 is not part of
    // it.
    EXPECT_DOUBLE_EQ(r.Cekriski, 255);
    EXPECT_DOUBLE_EQ(r.Senetriski, 200);
    // Open balance, cheques and notes: 600 + 255 + 200 = 1055.
    EXPECT_DOUBLE_EQ(r.Toplamrisk, 1055);

    // An account without movements or documents has to come out as zeros, although its sums find
    // no rows.
    const CariRiskDurumu bos =
        CariRiskHesapla(db(), card(QStringLiteral("C1"), QStringLiteral("Yok")), today);
    EXPECT_DOUBLE_EQ(bos.Toplamrisk, 0);
    EXPECT_DOUBLE_EQ(bos.Acikhesap, 0);
    EXPECT_DOUBLE_EQ(bos.Alinancek, 0);
}

TEST_P(CardActionServices, TemplatePricesAreAppendedAndTheNewestCounts) {
    const int a = card(QStringLiteral("A1"), QStringLiteral("Müşteri"));
    const int b = card(QStringLiteral("B1"), QStringLiteral("Başka"));
    stockCard(10, QStringLiteral("S10"), QStringLiteral("Vida"));
    stockCard(11, QStringLiteral("S11"), QStringLiteral("Somun"));
    specialPrice(a, 10, 8);
    specialPrice(a, 10, 10); // the higher key is the current price
    specialPrice(b, 11, 99);

    CariFiyatYukle(db(), a);
    // S11 is listed with 0/0 because its only price, 99, belongs to the other account.
    EXPECT_EQ(template_(), (QStringList{"S10 10/10", "S11 0/0"}));
    EXPECT_TRUE(CariFiyatDegisenler(db()).empty()) << "nothing changed, nothing to write";

    // Changes only the new price in the template; nothing reaches Stfiyat before the changed rows
    // are appended below.
    CariFiyatSatiriYaz(db(), 11, 12.5);
    // Zero is a price change like any other: 10 becomes 0, so this row is written too.
    CariFiyatSatiriYaz(db(), 10, 0);
    const auto degisen = CariFiyatDegisenler(db());
    EXPECT_EQ(CariOzelFiyatlariEkle(db(), a, degisen, QDate::currentDate()), 2);
    // The two old rows of S10 stay and two new ones join them, 2 + 2 = 4; nothing is updated in
    // place.
    EXPECT_EQ(count(QStringLiteral("Stfiyat"), QStringLiteral("Crsirano = %1").arg(a)), 4);
    ormo::db::Query q(db(), QStringLiteral("SELECT Fiytur, Bastar, Bittar FROM Stfiyat WHERE "
                                           "Stsirano = 11 AND Crsirano = :C"));
    q.bind(QStringLiteral("C"), a);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Fiytur")), 2);
    // A new price starts and ends on the day passed to the append.
    EXPECT_EQ(q.asDate(QStringLiteral("Bastar")), QDate::currentDate());
    EXPECT_EQ(q.asDate(QStringLiteral("Bittar")), QDate::currentDate());
    q.close();

    CariFiyatYukle(db(), a);
    // The appended 0 now wins over the older 10 and 8 of S10, and both columns start from the
    // stored price again.
    EXPECT_EQ(template_(), (QStringList{"S10 0/0", "S11 12.5/12.5"}));

    CariOzelFiyatlariSil(db(), a);
    EXPECT_EQ(count(QStringLiteral("Stfiyat"), QStringLiteral("Crsirano = %1").arg(a)), 0);
    EXPECT_EQ(count(QStringLiteral("Stfiyat")), 1) << "other accounts keep theirs";
}

TEST_P(CardActionServices, MeetingsTakeTheirKeyInTheirSave) {
    const int a = card(QStringLiteral("A1"), QStringLiteral("Müşteri"));
    CariGorusme g;
    CarigorusmeTemizle(g);
    g.Crsirano = a;
    g.Gorusulen = QStringLiteral("Ayşe Hanım");
    // Deliberately without leading zeros: the reading below expects the time back exactly as
    // written.
    g.Saat = QStringLiteral("9:5");
    ormo::db::Query ekle(db(), CarigorusmeEkleSql());
    // With true the save assigns the key itself and writes it back into the record.
    CarigorusmeKaydet(ekle, g, true);
    EXPECT_EQ(g.Sirano, 1) << "the first meeting of an empty table";
    CariGorusme ikinci = g;
    // The copy still carries key 1; it is cleared so that the 2 below can only come from the save.
    ikinci.Sirano = 0;
    CarigorusmeKaydet(ekle, ikinci, true);
    EXPECT_EQ(ikinci.Sirano, 2);

    g.Sonuc = QStringLiteral("Teklif verildi");
    ormo::db::Query duzelt(db(), CarigorusmeDuzeltSql());
    // With false the record is updated under the key it already has, so the table still holds two
    // meetings afterwards.
    CarigorusmeKaydet(duzelt, g, false);
    CariGorusme okunan;
    ormo::db::Query q(db());
    CarigorusmeOku(1, q, okunan);
    EXPECT_EQ(okunan.Sonuc, QStringLiteral("Teklif verildi"));
    EXPECT_EQ(okunan.Saat, QStringLiteral("9:5"));
    EXPECT_EQ(count(QStringLiteral("Carigorusme")), 2);
    CarigorusmeSil(2, q);
    EXPECT_EQ(count(QStringLiteral("Carigorusme")), 1);
}

TEST_P(CardActionServices, AQuickMovementLeavesItsClosingRowAndTheRecomputedCard) {
    // Totals a foreign program left wrong are put right by the recompute of the same save.
    const int a = card(QStringLiteral("A1"), QStringLiteral("Müşteri"),
                       {{QStringLiteral("Borc"), 70}, {QStringLiteral("Alacak"), 5}});
    // The only debit movement, so the true debit total is 100 and not the 70 on the card.
    movement(a, 2, 100);
    const int kasa = box(QStringLiteral("MERKEZ"));
    CariHareket h;
    CariharTemizle(h);
    h.Crsirano = a;
    h.Tur = 1;
    h.Islem = 1;
    h.Miktar = 40;
    h.Kasasira = kasa;
    h.Kasakod = QStringLiteral("MERKEZ");
    // Also fills in the new movement's key, which the checks below use to find its closing row.
    HizliCariHareketKaydet(db(), h, QStringLiteral("Nakit Tahsilat"));
    EXPECT_GT(h.Cariharkod, 0);
    EXPECT_EQ(count(QStringLiteral("Heskapat"),
                    QStringLiteral("Tip = 2 AND Belgesira = %1").arg(h.Cariharkod)),
              1);
    EXPECT_EQ(count(QStringLiteral("Kasahar")), 1);
    // 100 and not 170: the total is rebuilt from the movements instead of being added to the wrong
    // one.
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = %1").arg(a)).toDouble(),
        100);
    // Likewise 40 and not 45.
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = %1").arg(a)).toDouble(),
        40);
}

ORMO_COMPANY_BACKENDS(CardActionServices);

} // namespace
