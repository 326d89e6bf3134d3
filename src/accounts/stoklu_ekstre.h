#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace ormo::db {
class Connection;
class Schema;
} // namespace ormo::db

// The statement of one account with stock lines: the items of its invoices, and of its invoiced
// delivery notes, stand in the place of the invoice postings (credit type 13, debit types 14 and
// 16), between the account's other movements, after an opening row "Devir" with the balance
// before the start. Written into the work table Dcariekst of the schema attached to the company
// connection. Giren is the credit side, Cikan the debit side.

// Empties Dcariekst, then fills it for the account over Bastar..Bittar (whole days) in one
// transaction.
void StokluEkstreDoldur(ormo::db::Connection& Baglanti, int Crsirano, const QDate& Bastar,
                        const QDate& Bittar);

// The columns the window lists and prints, the listed ones first (GosterilenSayisi of them).
const QStringList& StokluEkstreAlanlari();
constexpr int StokluEkstreGosterilenSayisi = 9;
// The statement's order.
QString StokluEkstreSirasi();

// The totals the printed statement carries.
struct StokluEkstreToplamlari {
    double Brut = 0, Fire = 0, Miktar = 0, Giren = 0, Cikan = 0, DovGiren = 0, DovCikan = 0;
    double Bakiye = 0; // the balance without its sign
    QString BakiyeAck; // which side it stands on
};
// The balance of the credit and debit totals and its text.
void StokluEkstreBakiyesi(StokluEkstreToplamlari& Toplam);

// Contract-manufacturing lines of invoices, which the production area keeps; read only here.
void FasonfatfisTablosuTanimla(ormo::db::Schema& schema);
