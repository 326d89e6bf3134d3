#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Connection;
}

// Bulk entry of one movement type for many accounts through the work table Dtopcrhar of the
// temporary database (attached to the company connection).

// What every movement of the bulk entry gets.
struct TopluCariharBaslik {
    QDate Tarih;
    int Tur = 0;
    int Calistipi = 0; // the type's direction, the movements' Islem
    int Kasasira = 0;  // 0 none
    QString Kasakod;
    int Khesmuhsno = 0; // counter ledger account, 0 none
};

// The orders the rows are listed and saved in.
enum class TopluCariharSirasi { Carikod, Unvan, Bakiye };
QString TopluCariharSiraAlani(TopluCariharSirasi Sira);

// Empties the work table, then gives every card (passive ones too) one row with its balance
// (debit minus credit), the amount and the note. The work table keeps 40 characters of titles
// and notes. Rows are keyed (Sirano) by the card they were made for.
void TopluCariharHazirla(ormo::db::Connection& Baglanti, double Miktar, const QString& Aciklama);

// Empties the work table, as the entry window does when it opens.
void TopluCariharTemizle(ormo::db::Connection& Baglanti);

// One row as the user changed it in the grid: its account, title, note and amount.
struct TopluCariharSatiri {
    int Sirano = 0;
    int Crsirano = 0;
    QString Carikod;
    QString Unvan;
    QString Aciklama;
    double Borc = 0;
};
void TopluCariharSatiriYaz(ormo::db::Connection& Baglanti, const TopluCariharSatiri& Satir);

// One new movement per row whose amount is not 0, in the given order, through the posting
// service; the cash types get their cash rows in the chosen box. Description: the row's title,
// ", " and its note. All rows are saved in one transaction, or none. Returns how many.
int TopluCariharKaydet(ormo::db::Connection& Baglanti, const TopluCariharBaslik& Baslik,
                       TopluCariharSirasi Sira);
