#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Connection;
}

// What the customer status window reads of one customer: its sales and instalments as one
// list, and its totals.

// The sales (kinds 1 to 4) and the instalments (kind 11) of customer :Musteri united: Sirano,
// Tarih, Tur, Aciklama, Aldigi, Taksit, Odedigi, Kasahar, Tahtip, Tahtarih, IlgiliSozlesme,
// Taksittipi, Posbanka, the texts of the kind, collection type and instalment type (Turadi,
// Tahtipadi, Taksittipiadi) and Anahtar (Sirano and kind together), which names one row.
QString MusteriHareketleriSql();
// The list's key of a row: a sale's or an instalment's Sirano with its kind.
int MusteriHareketAnahtari(int Sirano, int Tur);

struct MusteriBakiyesi {
    double Borc = 0;   // what the sales amount to
    double Alacak = 0; // what was paid: down payments and collections
    double Bakiye = 0;
};
MusteriBakiyesi MusteriBakiyeHesapla(ormo::db::Connection& Baglanti, int Musteri);
// What the open instalments due by Tarih (every one for no date) amount to, less what was
// overpaid on instalments due by then.
double GecikenTaksitToplami(ormo::db::Connection& Baglanti, int Musteri, const QDate& Tarih);
