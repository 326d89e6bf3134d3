#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Query;
}

// The statement of one employee: its totals and its rows over a range.

// "Alacağı" (movements with Phislem 1), "Borcu" (Phislem 2) and "Bakiye" = Borcu - Alacağı:
// from Bastar to Bittar, or with Devir every movement up to Bittar.
struct PersonelEkstreToplami {
    double Alacak = 0;
    double Borc = 0;
    double Bakiye = 0;
};

struct PersonelEkstreIstegi {
    int Persirano = 0;
    QString Perkod;
    QString Perissoy;
    QDate Bastar;
    QDate Bittar;
    bool Devir = true;
};

PersonelEkstreToplami PersonelEkstreToplamlari(ormo::db::Query& Sorgu,
                                               const PersonelEkstreIstegi& Istek);

// The rows in date order, opened on Sorgu (columns Perharkod, Phfisno, Perkod, Perissoy,
// PhTarih, PhSaat, Tipprompt, Kisaadi, PhAciklama, Ozelkod, Cikan, Giren): the movements with
// Phislem 1 (Giren) and 2 (Cikan), a movement of a type the company lacks as well, so that the
// rows add up to the totals. With Devir and a balance before Bastar, one carried-over row
// "Devir" dated the day before comes first.
void PersonelEkstreAc(ormo::db::Query& Sorgu, const PersonelEkstreIstegi& Istek);

// A long statement read in parts, each opened by PersonelEkstreAc over its own days (the
// carry-over row with the first): the last day of the part that begins on Bas and holds about
// Satir movements, whole days, up to Bittar.
QDate PersonelEkstreParcaSonu(ormo::db::Query& Sorgu, int Persirano, const QDate& Bas,
                              const QDate& Bittar, int Satir);
