/*
 * Looks a card up by code, title or key and checks both whether it is found and what the joined
 * columns hold. One list of cases runs in two passes over the same two cards, first without the
 * joined tables and then with them. Finding a card has to come out the same in both passes; only
 * the joined values may change.
 */
#include "accounts/cari_bilgi.h"
#include "card_fixture.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/schema/database_catalogue.h"

namespace {

class AccountLookup : public CardTest {
protected:
    // The sales representatives and currencies the lookup joins when their tables exist.
    void joinedTables() {
        createTables(SirketVeritabaniSemasi(), {"Personel"});
        // Described by hand with just the two columns the join reads, while Personel comes from
        // the company catalogue.
        ormo::db::Schema s;
        s.table(QStringLiteral("Dovizler"))
            .integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Dovkod"), 5);
        createTables(s, {"Dovizler"});
        db().exec(QStringLiteral("INSERT INTO Personel (Persirano, Perkod) VALUES (7, 'P7')"));
        db().exec(QStringLiteral("INSERT INTO Dovizler (Sirano, Dovkod) VALUES (2, 'USD')"));
    }
};

struct Lookup {
    CariAnahtari anahtar;
    QVariant deger;
    int crsirano; // 0: none is found
};

TEST_P(AccountLookup, ByCodeTitleOrKeyWithTheJoinedColumns) {
    // Carries keys 7 and 2, the very rows joinedTables inserts. Card B1 names neither, so its
    // joined columns stay empty in both passes.
    const int a = card(QStringLiteral("A1"), QStringLiteral("Işık Ticaret"),
                       {{QStringLiteral("Csatici"), 7}, {QStringLiteral("Dovcins"), 2}});
    const int b = card(QStringLiteral("B1"), QStringLiteral("Bora"));
    const Lookup cases[] = {
        {CariAnahtari::Carikod, QStringLiteral("A1"), a},
        {CariAnahtari::Unvan, QStringLiteral("Işık Ticaret"), a},
        {CariAnahtari::Crsirano, a, a},
        {CariAnahtari::Carikod, QStringLiteral("B1"), b},
        {CariAnahtari::Carikod, QStringLiteral("A"), 0},
        {CariAnahtari::Unvan, QStringLiteral("Işık"), 0},
        {CariAnahtari::Crsirano, b + 1, 0},
    };
    // The pass without tables has to come first, as tables once created stay for the rest of the
    // test.
    for (bool tablolar : {false, true}) {
        if (tablolar)
            joinedTables();
        for (const Lookup& l : cases) {
            SCOPED_TRACE(l.deger.toString().toStdString() + (tablolar ? " joined" : ""));
            ormo::db::Query q(db());
            const bool bulundu =
                CariKartiBul(q, l.anahtar, l.deger, {.Personel = true, .Doviz = true});
            ASSERT_EQ(bulundu, l.crsirano != 0);
            if (!bulundu)
                continue;
            EXPECT_EQ(q.asInt(QStringLiteral("Crsirano")), l.crsirano);
            const bool ekli = tablolar && l.crsirano == a;
            EXPECT_EQ(q.asInt(QStringLiteral("Persirano")), ekli ? 7 : 0);
            EXPECT_EQ(q.asText(QStringLiteral("Perkod")), ekli ? QStringLiteral("P7") : QString());
            EXPECT_EQ(q.asText(QStringLiteral("Dovkod")), ekli ? QStringLiteral("USD") : QString());
        }
    }
}

ORMO_COMPANY_BACKENDS(AccountLookup);

} // namespace
