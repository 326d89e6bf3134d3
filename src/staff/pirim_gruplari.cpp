/*
 * Writes rows of the Tspirgr table through the shared row writer: one function inserts and returns
 * the key, the other updates the row Sirano names.
 */
#include "staff/pirim_gruplari.h"

namespace {

const QString kTspirgr = QStringLiteral("Tspirgr");

} // namespace

QVariant PirimGrubuEkle(ormo::db::Connection& Baglanti, const ormo::db::RowValues& Alanlar) {
    return ormo::db::insertRow(Baglanti, kTspirgr, Alanlar);
}

void PirimGrubuDuzelt(ormo::db::Connection& Baglanti, const QVariant& Sirano,
                      const ormo::db::RowValues& Alanlar) {
    ormo::db::updateRows(Baglanti, kTspirgr, Alanlar, QStringLiteral("Sirano"), Sirano);
}
