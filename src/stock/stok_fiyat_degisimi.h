#pragma once

#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
}

// The bulk price change over the seat's work rows Dsayim (temporary database attached to the
// company connection): one row per chosen card with its six list prices, the current value of
// the price being entered (Fiyat) and the new one (Sayilan). Prices are numbered 1..6 as the
// card's Fiyat1..Fiyat6 ("Alış Fiyatı - 1" .. "Satış Fiyatı - 3").

// Which cards are fetched; an empty text or group 0 does not restrict.
struct StokFiyatSuzgeci {
    QString Ozkod[3];      // Ozkod1..Ozkod3 equal to these
    QString OzkodHaric[3]; // Ozkod1..Ozkod3 different from these
    int Stokgrup = 0;
};

// Empties the work rows and fills them with the cards of the filter (the list shows them by name,
// over the work table's index), Fiyat and Sayilan both the card's price Fiyatno. One
// transaction. Gives how many rows there are.
int StokFiyatlariniGetir(ormo::db::Connection& Baglanti, const StokFiyatSuzgeci& Suzgec,
                         int Fiyatno);
// Every row's new price becomes its price Fiyatno times (Oran + 100) / 100, unrounded.
void FiyatlariOranlaArtir(ormo::db::Connection& Baglanti, int Fiyatno, int Oran);
// The new price of the row of card Stsirano, as the user typed it.
void YeniFiyatYaz(ormo::db::Connection& Baglanti, int Stsirano, double Sayilan);

// Writes each row whose new price differs from Fiyat into the card's price Fiyatno, unrounded
// and without a price-history row, then empties the work rows: all in one transaction retried
// whole, so that a failure leaves the cards and the work rows as they were. The rows are read a
// page at a time; Ilerleme is told (done, total) as they go. Gives how many cards were written.
using FiyatIlerleme = std::function<void(int Yapilan, int Toplam)>;
int YeniFiyatlariKaydet(ormo::db::Connection& Baglanti, int Fiyatno,
                        const FiyatIlerleme& Ilerleme = {});

// The column of price Fiyatno (1..6); another number is refused with StokKayitHatasi.
QString FiyatSutunu(int Fiyatno);
