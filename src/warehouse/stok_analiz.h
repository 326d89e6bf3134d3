#pragma once

#include <QDate>

namespace ormo::db {
class Connection;
}

// The price history of one card's movements in (Stislem 1) or out (2), whatever their type:
// in local prices, or in one currency's prices over the movements kept in that currency.
struct StokAnalizYonu {
    int Adet = 0; // movements
    double EnDusuk = 0, EnYuksek = 0;
    double Son = 0;      // the price of the last movement recorded (the highest key)
    QDate SonTarih;      // its date; invalid without movements
    double Miktar = 0;   // in the movements' own units (Stadet)
    double Tutar = 0;    // price times Stadet, as stored
    double Ortalama = 0; // Tutar / Miktar, 0 without quantity
};
struct StokAnalizi {
    StokAnalizYonu Alis, Satis;
    int KdvOrani = 0; // whole percent, 0 for a card without a VAT group
};

// Dovsirano 0: local prices (Stfiyat) over every movement; else the currency prices
// (Stdovfiy) over the movements whose currency is that key. KdvHaric: the lowest, highest and
// last prices without the card's VAT; the amounts and the averages stay as stored.
StokAnalizi StokAnaliziHesapla(ormo::db::Connection& Baglanti, int Stsirano, int Dovsirano,
                               bool KdvHaric);
