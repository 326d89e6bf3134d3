/*
 * Deletes delivery-note lines by stock movement and note number together, so the note's other
 * lines stay.
 */
#include "orders/irssatir_stok_bagi.h"

#include "platform/db/connection.h"

#include <QString>

void IrsaliyeSatirlariniStokHareketiyleSil(ormo::db::Connection& Baglanti, int Stharkod,
                                           int Irsaliye) {
    // Without this check the delete would fail where the table does not exist.
    if (!Baglanti.tableExists(QStringLiteral("Irssatir")))
        return;
    Baglanti.exec(QStringLiteral(
                      "DELETE FROM Irssatir WHERE Irssthar = :Stharkod AND Irsaliyeno = :Irsaliye"),
                  {{QStringLiteral("Stharkod"), Stharkod}, {QStringLiteral("Irsaliye"), Irsaliye}});
}
