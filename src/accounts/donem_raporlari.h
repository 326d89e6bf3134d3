#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace ormo::db {
class Connection;
}

// The account reports over a period that fill a work table of the seat (the schema attached to
// the company connection): each build empties the table and fills it with a few set-based
// statements in one transaction.

// The cards a report takes: conditions on Carikart (joined with AND), their values bound.
struct KartSecimi {
    QStringList Kosul;
    QVariantMap Deger;
};

// The balance of every selected card before Bastar (Devir), the debit and credit totals of
// Bastar..Bittar (whole days; an invalid date leaves that end open) and the balance at the end,
// into Dcarikart.
struct TarihliBakiyeIstegi {
    KartSecimi Kartlar;
    QDate Bastar, Bittar;
    // " Durumu ": 0 every card, 1 owing us, 2 owed by us, 3 balance not 0, 4 balance 0,
    // 5 no movement in the range, 6 some movement in the range.
    int Durum = 0;
    double Bakkucuk = 0; // cards whose absolute balance is at most this are left out (0: none)
};
void TarihliBakiyeDoldur(ormo::db::Connection& Baglanti, const TarihliBakiyeIstegi& Istek);

// Per card and month of one year, the invoiced amount (subtotal less the invoice discount) and
// the amount of the current-account movements, into DCariCiroRapor; cards with neither are left
// out. The unticked invoice and movement types are left out of the sums.
struct CiroIstegi {
    KartSecimi Kartlar;
    int Yil = 0;
    QList<int> HaricFaturaTipleri;
    QList<int> HaricHareketTipleri;
};
void CiroTablosuDoldur(ormo::db::Connection& Baglanti, const CiroIstegi& Istek);
// The month prefixes of DCariCiroRapor's columns, January first.
const QStringList& CiroAyOnekleri();
// The twelve month sums of one source grouped by account, as a select of Crsirano and one
// column per month named <prefix><Tur>; its values are bound from Deger under Ad.
QString AyCirosuYaz(const QString& Tablo, const QString& Tarih, const QString& Tutar,
                    const QString& Tur, const QString& Kosul, int Yil, const QString& Ad,
                    QVariantMap& Deger);
