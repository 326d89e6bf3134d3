#pragma once

#include "stock/card_extras_records.h"

#include <QString>

namespace ormo::db {
class Connection;
}

// The writers of a card's special prices (Stfiyat), extra barcodes (Stekbar) and extra fields
// (Stekalan), on the company connection. Each save is one transaction, retried whole when
// another user holds what it needs; a refusal is a StokKayitHatasi with the text the user sees.

// Kayittipi 1 inserts (the engine gives the key, left in Kayit.Sirano), 2 updates by Sirano. An
// account that is no card is refused with TanimsizCariMesaji(), checked inside the save.
void StfiyatKaydet(ormo::db::Connection& Baglanti, StfiyatBilgi& Kayit, int Kayittipi);
void StfiyatGetir(ormo::db::Connection& Baglanti, int Sirano, StfiyatBilgi& Kayit);
void StfiyatKayitSil(ormo::db::Connection& Baglanti, int Sirano);
QString TanimsizCariMesaji();
// The special prices of one card (:Stsirano) of one type (:Fiytur) with the code and title of
// their account, keyed by Stfiyat.Sirano; a price of an account that no longer exists is left
// out. The list shows them in StfiyatListesiSirasi().
QString StfiyatListesiSql();
QString StfiyatListesiSirasi();

// A new extra barcode of the card; the key the engine gave. Refused when empty, or when any card
// has it as an extra barcode or as its own (BarkodTanimliMesaji()); a barcode that only a
// colour/size variant carries is free. The checks run inside the insert's transaction, and the
// barcode is reserved there, so that of two users adding one barcode at once one is refused.
int StekbarEkle(ormo::db::Connection& Baglanti, int Stsirano, const QString& Barkod);
// Deletes the extra barcode with that key and gives the barcode free.
void StekbarSil(ormo::db::Connection& Baglanti, int Sirano);
QString BarkoduGirmelisinizMesaji();
QString BarkodTanimliMesaji();

// Kayittipi 1 inserts the card's row, 2 updates it; every text is cut to 30 characters.
void StekalanKaydet(ormo::db::Connection& Baglanti, const StekalanBilgi& Kayit, int Kayittipi);
