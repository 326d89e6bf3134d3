/*
 * Adjusts a bank's Kkartbak in a single UPDATE.
 */
#include "cashbank/bank_card_balance.h"

#include "platform/db/query.h"

void BankaKkartBakiyeEkle(ormo::db::Query& Sorgu, int Banka, double Tutar) {
    if (Banka == 0)
        return;
    // COALESCE lets a NULL balance start from 0; NULL plus an amount would stay NULL.
    Sorgu.setSql(QStringLiteral(
        "UPDATE Bankalar SET Kkartbak = COALESCE(Kkartbak, 0) + :Tutar WHERE Sirano = :Banka"));
    Sorgu.bind(QStringLiteral("Tutar"), Tutar).bind(QStringLiteral("Banka"), Banka);
    Sorgu.execSql();
    Sorgu.close();
}
