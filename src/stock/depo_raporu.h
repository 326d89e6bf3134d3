#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Connection;
}

// What the warehouse status report counts: the cards within the bounds and codes (each only
// when filled; Grup only above 0), the movements and transfers of warehouse Depo within the
// dates (each only when valid), and which rows it keeps (Durum, the options in their order:
// 0 every row, 1 balance above 0, 2 below 0, 3 balance 0 but moved, 4 balance not 0, 5 never
// moved, 6 moved).
struct DepoRaporuFiltresi {
    int Depo = 0;
    QString Kodbas, Kodbit, Adbas, Adbit;
    QString Ozkod[3];       // equal to
    QString FarkliOzkod[3]; // different from
    int Grup = 0;
    QDate Bastar, Bittar;
    int Durum = 0;
};

// Fills the seat's work table Deporapor with one row per card that passes the filter: its code,
// name, barcode, six list prices, last purchase and sale prices and VAT rate, and what came
// into the warehouse (movements in, transfers to it), what left it (movements out, transfers
// from it), all in the base unit, and the balance; only the rows the Durum option keeps. With a
// start date the balance is the change over the range. Transfers count only where the company
// holds warehouse transfers.
void DepoRaporuHazirla(ormo::db::Connection& Baglanti, const DepoRaporuFiltresi& Filtre);
// The last report's rows dropped: at once where no transaction is open, as before the report's
// own (or before the transaction a build off the window's thread is made in).
void DepoRaporuTablosunuBosalt(ormo::db::Connection& Baglanti);

// The texts of the " Durum " options, in their order.
const QStringList& DepoRaporuDurumlari();
