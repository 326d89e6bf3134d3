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

// A long statement written a run of days at a time, so that its window shows the first page
// from the first part and stays answering while the rest is written. Every part holds whole
// days and writes its sources in their order, so the rows end as StokluEkstreDoldur writes them.
// Each part is one transaction.
// The window's parts: the movements of its first part, and of each part after it.
constexpr int StokluEkstreIlkHareket = 200;
constexpr int StokluEkstreParcaHareket = 1000;
class StokluEkstreYazici {
public:
    // Empties Dcariekst, writes "Devir" and the days of the account's first Hareket movements
    // (every day when Hareket is 0); true when that was the whole period.
    bool basla(ormo::db::Connection& Baglanti, int Crsirano, const QDate& Bastar,
               const QDate& Bittar, int Hareket);
    // The days of the next Hareket movements; true once the whole period is written.
    bool devam(ormo::db::Connection& Baglanti, int Hareket);
    bool bitti() const { return sonraki_ >= bitis_; }

private:
    // Writes the days from Bas up to those of the next Hareket movements; the day after them.
    double gunleriYaz(ormo::db::Connection& Baglanti, double Bas, int Hareket) const;

    int Crsirano_ = 0;
    double sonraki_ = 0, bitis_ = 0; // the first day not written yet, the day after the period
};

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
