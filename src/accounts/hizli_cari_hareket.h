#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}
struct CariHareket;

// A new hand-entered movement started from the card list: the movement with its cash row, its
// closing row and the recompute of its card's totals, in one save. TipAdi as the movement
// dialog shows the type.
void HizliCariHareketKaydet(ormo::db::Connection& Baglanti, CariHareket& Kayit,
                            const QString& TipAdi);
