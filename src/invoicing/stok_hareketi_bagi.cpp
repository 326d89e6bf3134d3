/*
 * Deletes a Fatsatir line only where movement and invoice key both match, and does nothing where
 * that table does not exist.
 */
#include "invoicing/stok_hareketi_bagi.h"

#include "platform/db/connection.h"

void FaturaSatirlariniStokHareketiyleSil(ormo::db::Connection& Baglanti, int Stharkod, int Fatura) {
    if (!Baglanti.tableExists(QStringLiteral("Fatsatir")))
        return;
    Baglanti.exec(
        QStringLiteral("DELETE FROM Fatsatir WHERE Fsstharno = :Stharkod AND Ffatsirano = :Fatura"),
        {{QStringLiteral("Stharkod"), Stharkod}, {QStringLiteral("Fatura"), Fatura}});
}
