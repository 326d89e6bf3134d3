/*
 * Clears both ledger fields in one UPDATE; a Sirano that matches no invoice changes nothing.
 */
#include "invoicing/fatura_muhasebe_baglantisi.h"

#include "platform/db/connection.h"

void FaturaMuhasebeBaglantisiKes(ormo::db::Connection& Baglanti, int Sirano) {
    Baglanti.exec(
        QStringLiteral("UPDATE Fatura SET Muhasebe = '', Muhfisno = 0 WHERE Sirano = :Sirano"),
        {{QStringLiteral("Sirano"), Sirano}});
}
