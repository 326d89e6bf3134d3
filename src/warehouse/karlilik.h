#pragma once

#include "platform/report_data/data_set.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace ormo::db {
class Connection;
}

// The stock profitability on the seat's work table Dstokrap: per card what it carried into the
// period, what was bought and sold up to the end date and within the period, the average and
// last prices and the margins over the whole history and over the period. Quantities are sums
// of Stadet as entered (no unit factor), amounts Stadet x the price (Stfiyat, or Stnetfiy net of
// VAT). The company is only read.

struct KarlilikSuzgeci {
    // Conditions on Stokkart with their bound parameters, as the stock filter block writes
    // them (codes, names, special codes, group).
    QStringList KartKosullari;
    QVariantMap KartParametreleri;
    QDate Tarbas, Tarbit; // the period; a blank end leaves nothing
    int Crsirano = 0;     // an account limits the sales (and the money data sets)
    int Persirano = 0;    // a member of staff limits the sales
    int Durum = 5;        // the " Durum " item, 0 "Hepsi"
    int SayimDahil = 1;   // 0 "Dahil": count surplus a purchase, shortage a sale
    int IadeDahil = 1;    // 0 "Dahil": returns in with the purchases and sales
    int Karlilik = 1;     // 0 (sale - purchase) / purchase, 1 (sale - purchase) / sale
    int KdvDurumu = 0;    // 1 net prices
    double Ortmin = -500, Ortmax = 500, Donmin = -500, Donmax = 500;
};

// The rows of the run, written by one statement that reads the company once, so another
// user's save is in it whole or not at all.
void KarlilikHesapla(ormo::db::Connection& Baglanti, const KarlilikSuzgeci& Suzgec);
// The last run's rows dropped: at once where no transaction is open, as before the run's own
// (or before the transaction a run off the window's thread is made in).
void KarlilikTablosunuBosalt(ormo::db::Connection& Baglanti);

// The totals of the rows and the two overall margins (0 where their divisor is 0).
struct KarlilikToplamlari {
    double TopSatilan = 0, TopSatMaliyet = 0, TopDonSat = 0, TopDonMal = 0, TopDevir = 0;
    double DonemKarlilik = 0, ToplamKarlilik = 0;
};
KarlilikToplamlari KarlilikToplamlariniOku(ormo::db::Connection& Baglanti, int Karlilik);

// The further data sets of the layouts over the period: expenses by type, staff payments,
// collections and payments by account, cheques received and given by account (the last four
// of the chosen account alone when one is). Each one grouped row per type, member or account.
enum class KarlilikEki { Gider, Personel, Tahsilat, Odeme, AlinanCek, VerilenCek };
ormo::report::DataSet KarlilikEkVerisi(ormo::db::Connection& Baglanti, KarlilikEki Ek,
                                       const KarlilikSuzgeci& Suzgec);
