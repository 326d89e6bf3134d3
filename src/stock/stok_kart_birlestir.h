#pragma once

#include <span>

namespace ormo::db {
class Connection;
}

// Moves everything that names card Eski to card Yeni and deletes Eski for good, in one
// transaction retried whole: a failure leaves every row as it was. Both cards are checked again
// inside it: a card that is gone or one card on both sides is refused with StokKayitHatasi
// (the window's texts). Of the tables naming a card only those this company database holds are
// touched. The movements taken over are marked changed (Durum 2). The extra fields, the
// colour/size variants and the batch cards of Eski move where Yeni has none of the same; where
// it has, their quantities are added to Yeni's and Eski's are deleted. Afterwards Yeni's
// quantities, open orders, warehouse quantities and price statistics are computed again and the
// deletion of Eski is written to the change log.
void StokKartBirlestir(ormo::db::Connection& Baglanti, int Eski, int Yeni);

// The tables and card columns the merge points at the new card, table then column.
struct BirlestirilenSutun {
    const char* Tablo;
    const char* Sutun;
};
std::span<const BirlestirilenSutun> BirlestirilenSutunlar();
