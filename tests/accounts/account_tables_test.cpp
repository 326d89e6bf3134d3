#include "accounts/posting_service.h"
#include "accounts_fixture.h"
#include "platform/db/query.h"

using ormo::db::Query;

namespace {

class MovementTypes : public AccountsTest {};

// The type rows feed closing rows (20 characters), work tables (short name 10, origin 15) and
// both edition filters; document-owned types are changed only in their area.
TEST_P(MovementTypes, RowsFitWhereTheyAreCopiedAndOwnedTypesStayInTheirArea) {
    Query q(c(), QStringLiteral("SELECT * FROM Chartip ORDER BY Carhartip"));
    q.open();
    int satir = 0;
    for (; !q.eof(); q.next(), ++satir) {
        const int tur = q.asInt(QStringLiteral("Carhartip"));
        SCOPED_TRACE(tur);
        EXPECT_FALSE(q.asText(QStringLiteral("Tipprompt")).isEmpty());
        EXPECT_LE(q.asText(QStringLiteral("Tipprompt")).size(), 20);
        EXPECT_LE(q.asText(QStringLiteral("Kisaadi")).size(), 10);
        EXPECT_LE(q.asText(QStringLiteral("Orijin")).size(), 15);
        EXPECT_EQ(q.asInt(QStringLiteral("Progtip")), 1);
        const int yon = q.asInt(QStringLiteral("Calistipi"));
        EXPECT_TRUE(yon == 1 || yon == 2);
        if (q.asInt(QStringLiteral("Carduz")) == 2) {
            EXPECT_EQ(q.asInt(QStringLiteral("Chargir")), 0);
        }
    }
    EXPECT_EQ(satir, 52);
    q.close();

    // Hand-entered cash types, and the types with fixed behaviour, are all there.
    for (int tur : {1, 2, 3, 5, 6, 36, 68, 69, 73, 84, 85})
        EXPECT_EQ(satirSayisi(QStringLiteral("Chartip"),
                              QStringLiteral("Carhartip = ") + QString::number(tur)),
                  1)
            << tur;
    EXPECT_EQ(satirSayisi(QStringLiteral("Chartip"),
                          QStringLiteral("Carhartip IN (1, 2) AND Chargir = 1 AND Carduz <> 2")),
              2);
    for (int tur : {1, 2, 36, 68, 69})
        EXPECT_TRUE(KasaliHareketTipi(tur)) << tur;
    EXPECT_FALSE(KasaliHareketTipi(85));
    EXPECT_FALSE(KasaliHareketTipi(73)) << "a vehicle's account movement has no cash row";
}

ACCOUNTS_BACKENDS(MovementTypes);

} // namespace
