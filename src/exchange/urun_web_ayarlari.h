#pragma once

#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}

// How one stock item shows in the web shop: its flags and menus on the card, and its pictures
// (company table Stokresim), edited in the work table Stokresim of the user's work database
// (attached to the company connection) while the dialog is open.

struct UrunWebAyari {
    bool Webgoster = false, Webanaekran = false, Webyeniekran = false, Webkampanya = false;
    int Webustmenu1 = 0, Webustmenu2 = 0, Websolmenu1 = 0, Websolmenu2 = 0;
    int Durum = 0; // the card's state as read
};

// The card's settings, and its pictures not removed copied into the work table (emptied first).
// False when there is no such card.
bool UrunWebAyarlariOku(ormo::db::Connection& Baglanti, int Stsirano, UrunWebAyari& Ayar);

// The colours of the item's variants: key and code, by key.
struct UrunRengi {
    int Sirano = 0;
    QString Kod;
};
std::vector<UrunRengi> UrunRenkleri(ormo::db::Connection& Baglanti, int Stsirano);

// The statement over the work rows the grid shows (those not removed).
QString UrunResimleriSorgusu();

// Copies the picture into the picture folder under its web-safe name (DosyaAdiCevir), "-2",
// "-3" ... added when a different file has the name; the same file there is used as it is. The
// user's file is never renamed. The path of the copy, or empty with the reason in Hata.
QString WebResmiKopyala(const QString& Dosya, const QString& ResimDizin, QString& Hata);

// A new work row (Durum 1) after the last; the first picture of the item is its home picture.
void UrunResmiEkle(ormo::db::Connection& Baglanti, int Renk, const QString& Renkadi,
                   const QString& Resim);
// A row added here is deleted; one loaded is marked removed (9).
void UrunResmiCikar(ormo::db::Connection& Baglanti, int Sirano);
// The row becomes the item's one home picture.
void UrunAnaResmiYap(ormo::db::Connection& Baglanti, int Sirano);

// Whether the pictures kept have a home picture (or there is none).
bool UrunAnaResmiVar(ormo::db::Connection& Baglanti);
// "Kaydet": the card's flags, state (2 when it was above 1) and menus with its number of
// pictures, then its pictures (the waiting ones changed, the new ones inserted, the removed
// ones marked 9, the home picture moved); one transaction retried whole.
void UrunWebAyarlariYaz(ormo::db::Connection& Baglanti, int Stsirano, const UrunWebAyari& Ayar);
