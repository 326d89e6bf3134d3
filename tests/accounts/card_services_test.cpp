/*
 * Checks the account card services against a company database: recomputing balances, filling in
 * missing values, refusing a delete, copying a card and proposing ledger codes. The database tests
 * seed rows through the fixture helpers, call a service and then compare the stored rows or the
 * returned value. Where a service talks to the user, a scripted message list stands in for the
 * dialogs, and its entries are queued before the call that shows them. Counting a ledger code on
 * is pure text work and is tested without a database.
 */
#include "accounts/cari_bakiye.h"
#include "accounts/carikart_kaydet.h"
#include "accounts/carikart_record.h"
#include "card_fixture.h"
#include "support/scripted_messages.h"

#include <cmath>

namespace {

class CardServices : public CardTest {};

// Both cards start with wrong stored totals, so the expected values show that a recompute replaces
// them instead of adding to them. Type 1 movements sum into Alacak (100.10 + 50.20 = 150.30) and
// type 2 into Borc (30.05). The currency balance is the first minus the second: 10 + 5.5 - 2 =
// 13.5.
TEST_P(CardServices, BalanceRecomputeIsTheSumOfTheMovements) {
    const int a = card(QStringLiteral("A"), QStringLiteral("A"),
                       {{QStringLiteral("Borc"), 999}, {QStringLiteral("Dovbakiye"), 7}});
    const int b = card(QStringLiteral("B"), QStringLiteral("B"),
                       {{QStringLiteral("Alacak"), 55}, {QStringLiteral("Dovbakiye"), -3}});
    movement(a, 1, 100.10, 10);
    movement(a, 1, 50.20, 5.5);
    movement(a, 2, 30.05, 2);
    movement(b + 1, 1, 1000); // another account's movement does not count

    CariBakiyeHesapla(Dm->QK_Temp, a);
    CariBakiyeHesapla(Dm->QK_Temp, b); // no movements: every total back to 0
    for (const auto& [key, alacak, borc, doviz] :
         {std::tuple{a, 150.30, 30.05, 13.5}, std::tuple{b, 0.0, 0.0, 0.0}}) {
        const QVariantMap k{{QStringLiteral("K"), key}};
        EXPECT_DOUBLE_EQ(
            scalar(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = :K"), k).toDouble(),
            alacak);
        EXPECT_DOUBLE_EQ(
            scalar(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = :K"), k).toDouble(),
            borc);
        EXPECT_DOUBLE_EQ(
            scalar(QStringLiteral("SELECT Dovbakiye FROM Carikart WHERE Crsirano = :K"), k)
                .toDouble(),
            doviz);
    }
    // The same query object is handed to one service after another, so a recompute has to leave it
    // closed.
    EXPECT_FALSE(Dm->QK_Temp.isOpen());
}

TEST_P(CardServices, MissingValuesGetTheirDefaultsAndSetOnesStay) {
    const int empty = card(QStringLiteral("A"), QStringLiteral("A"));
    db().exec(QStringLiteral("UPDATE Carikart SET Satfiyat = NULL, Alfiyat = NULL, Borc = NULL, "
                             "Carigrup = NULL, Aktif = NULL WHERE Crsirano = :K"),
              {{QStringLiteral("K"), empty}});
    card(QStringLiteral("B"), QStringLiteral("B"),
         {{QStringLiteral("Satfiyat"), 5},
          {QStringLiteral("Aktif"), 1},
          {QStringLiteral("Borc"), 12.5}});
    CariKartEksikBilgiTamamla(db());
    // Satfiyat falls back to 3, the other four columns to 0. A count of exactly 1 also shows that
    // card B was not reset.
    EXPECT_EQ(count(QStringLiteral("Carikart"),
                    QStringLiteral("Satfiyat = 3 AND Alfiyat = 0 AND "
                                   "Borc = 0 AND Carigrup = 0 AND Aktif = 0")),
              1);
    EXPECT_EQ(count(QStringLiteral("Carikart"),
                    QStringLiteral("Satfiyat = 5 AND Aktif = 1 AND Borc = 12.5")),
              1);
}

TEST_P(CardServices, ACardWithMovementsOrDeliveryNotesStays) {
    const int free = card(QStringLiteral("A"), QStringLiteral("A"));
    const int moved = card(QStringLiteral("B"), QStringLiteral("B"));
    const int delivered = card(QStringLiteral("C"), QStringLiteral("C"));
    movement(moved, 2, 10);
    // The moved card gets a delivery note as well, so both reasons to refuse apply to it. The card
    // key doubles as the note's own key.
    for (int k : {moved, delivered})
        db().exec(QStringLiteral("INSERT INTO Irsaliye (Sirano, Crsirano) VALUES (:K, :K)"),
                  {{QStringLiteral("K"), k}});
    ScriptedMessages m;
    // One message per refused card: the movement check comes first, so the card that has both is
    // refused without a word about its delivery note.
    m.expect(QStringLiteral("Hareketi Olan Kartı Silemezsiniz !.."));
    m.expect(QStringLiteral("İrsaliyesi Olan Kartı Silemezsiniz !.."));
    EXPECT_TRUE(CariSilinebilirmi(Dm->QK_Temp, free, true));
    EXPECT_FALSE(CariSilinebilirmi(Dm->QK_Temp, moved, true)); // the movement only
    EXPECT_FALSE(CariSilinebilirmi(Dm->QK_Temp, delivered, true));
    // With the last argument false the answer is the same but no message appears, which is why the
    // number shown stays at 2.
    EXPECT_FALSE(CariSilinebilirmi(Dm->QK_Temp, moved, false)); // silently
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(m.shown().size(), 2u);
    EXPECT_EQ(m.shown()[0].helpCode, 10001);
}

TEST_P(CardServices, ACopyStartsWithoutTheRunningTotalsOfItsSource) {
    const int source = card(QStringLiteral("A"), QStringLiteral("A"),
                            {{QStringLiteral("Borc"), 10},
                             {QStringLiteral("Alacak"), 20},
                             {QStringLiteral("Dovbakiye"), 30},
                             {QStringLiteral("Alinancek"), 40},
                             {QStringLiteral("Karsisen"), 50},
                             {QStringLiteral("Risklimiti"), 60}});
    CariKart k;
    // The source is loaded whole, prepared in memory and saved in mode 1 as a new card. A total
    // left in the record would give the copy a balance with no movements behind it.
    CariKartGetir(Dm->DBK_Ormodb, source, k);
    CariKartKopyaHazirla(k);
    k.Carikod = QStringLiteral("A2");
    k.Unvan = QStringLiteral("A2");
    CariKartKaydet(Dm->DBK_Ormodb, k, 1);
    // The save writes the new key back into the record, so the copy can be read by it below.
    EXPECT_EQ(k.Crsirano, source + 1);
    CariKart copy;
    CariKartGetir(Dm->DBK_Ormodb, k.Crsirano, copy);
    for (double total : {copy.Borc, copy.Alacak, copy.Dovbakiye, copy.Alinancek, copy.Verilencek,
                         copy.Alinansen, copy.Verilensen, copy.Odencek, copy.Tahcek, copy.Odensen,
                         copy.Tahsen, copy.Karsicek, copy.Karsisen})
        EXPECT_EQ(total, 0);
    EXPECT_EQ(copy.Risklimiti, 60); // what is not a running total is carried over
}

// The last segment is raised as a number and keeps its width: 009 gives 010, while 999 outgrows it
// and gives 1000. A bare 120 starts at .001, and 1200 just gets a 1 appended. A segment that is
// not a number, such as 0A, yields an empty string.
TEST(LedgerCode, TheLastSegmentCountsOnInItsWidth) {
    const struct {
        const char* base;
        const char* next;
    } cases[] = {{"120.001", "120.002"}, {"120.01.009", "120.01.010"},
                 {"120", "120.001"},     {"120.999", "120.1000"},
                 {"1200", "12001"},      {"120.0A", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(SonrakiHesapKodu(QString::fromLatin1(c.base)), QString::fromLatin1(c.next))
            << c.base;
}

TEST_P(CardServices, ALedgerCodeIsProposedUnderItsMainAccount) {
    // Padding to three digits makes text order agree with number order, so 120.014 is the highest
    // code and 120.015 is proposed.
    for (int n = 1; n <= 14; ++n)
        ledgerAccount(QStringLiteral("120.%1").arg(n, 3, 10, QLatin1Char('0')));
    ledgerAccount(QStringLiteral("1200.5")); // another main account of the same first four
    ledgerAccount(QStringLiteral("320.9"));
    ledgerAccount(QStringLiteral("320.10"));
    ScriptedMessages m;
    EXPECT_EQ(MuhasebeKoduOner(Dm->QK_Temp, QStringLiteral("120.")), QStringLiteral("120.015"));
    m.expect(QStringLiteral("Tanımsız Ana Hesap !.."));
    EXPECT_EQ(MuhasebeKoduOner(Dm->QK_Temp, QStringLiteral("600.")), QString());
    // The highest code in text order is 320.9; 320.10 is taken already.
    m.expect(QStringLiteral("Muhasebe Hesabı Açılamadı !.."));
    // Counting on from 320.9 gives 320.10, which exists. The service does not try 320.11; it
    // reports the failure and returns an empty code.
    EXPECT_EQ(MuhasebeKoduOner(Dm->QK_Temp, QStringLiteral("320.")), QString());
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(m.shown().back().helpCode, 20009);
}

// TEST_P bodies run only for the parameters an instantiation supplies; the plain LedgerCode test
// needs none.
ORMO_COMPANY_BACKENDS(CardServices);

} // namespace
