#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Connection;
}

// The rows of the cash movement report in the work table Kasaharrap: a carry-over row with the
// balance before the range (only for one box, when asked), then the movements that pass the
// filter, each with its counterparty's code and name, in groups (Siralama) by movement type.
struct KasaharRaporFiltresi {
    int Kasa = 0;       // the box's key; 0 every box
    QDate Bastar;       // invalid: no first limit
    QDate Bittar;       // invalid: no last limit
    bool Devir = false; // "Göster"
    bool Dovizli = false;
};

// Empties the work table and writes the rows, in one transaction. A box with a balance before
// the range gets its carry-over row, with the code and name of its card, also when it has no
// movement inside the range. Without the Musteri table the contract payments and instalments
// carry no counterparty.
void KasaharRaporHazirla(ormo::db::Connection& Baglanti, const KasaharRaporFiltresi& Filtre);

// "Order By" of the four orders: 0 "Tarih", 1 "Giriş Numarası", 2 "Belge No", 3 "Fiş Tipine
// Göre".
QString KasaharRaporSiralama(int Secim);
