#pragma once

#include "platform/db/ordered_parts.h"
#include "platform/report_data/data_set.h"
#include "warehouse/kart_parcalari.h"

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

// The rows of the run, read from the company as of one moment (one statement, or on the file
// engine ranges of the cards read side by side at one moment), so another user's save is in it
// whole or not at all.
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

// The orders of the report, each closed by the card's key: by code, by name, by the key alone,
// by the period's sales amount and quantity (which no index of the cards holds).
enum class KarlilikSirasi { Kod, Ad, Sirano, DonemTutari, DonemMiktari };

// The report written into Dstokrap a part of the cards at a time, in the order its window lists
// it, so that the window lists its first page from the first part and answers while the rest
// is written, a part a turn. A part is the next cards of the order, read over the cards' index
// of it, of those with a movement the " Durum " choice asks of a row it keeps (a card without
// one costs a look-up); their rows are written by the statement that writes the whole report, its
// grouped pass kept to their movements, so a part keeps only the rows that pass the filter (every
// condition, the " Durum " choice, the margins' ranges), none perhaps, and no part reads more
// cards than it is given. The totals grow with each part. An order of the period's sales walks
// the cards those sales name, put in its order by one pass over the period's sales alone, where
// the " Durum " choice keeps only cards sold in the period; otherwise it needs every card
// summed, and the first part writes it whole.
class KarlilikYazici {
public:
    // Empties Dstokrap and writes, in one transaction, the rows of the first parts of `Kart`
    // cards each until they hold `Satir` rows or reach the end (every row when Kart is 0).
    void basla(ormo::db::Connection& Baglanti, const KarlilikSuzgeci& Suzgec, KarlilikSirasi Sira,
               int Kart, int Satir = ormo::db::OrderedParts::firstRows);
    // The rows of the next `Kart` cards of the order. After a part that failed the report
    // stays as written, and nothing more is written.
    void devam(ormo::db::Connection& Baglanti, int Kart);
    // Every row, where some are missing: the report written again whole, in one grouped pass.
    void bitir(ormo::db::Connection& Baglanti);
    bool bitti() const { return kartlar_.bitti(); }
    // The cards of a part the window writes a turn, few enough for it to answer between two:
    // each card's sums, its last movements looked up and its margins, and a part walks only
    // cards that may keep a row, so most keep one (an eighth of the rows of another report's
    // part).
    static constexpr int parcaKarti = ormo::db::OrderedParts::partRows / 8;
    // While parts are missing: the condition on Dstokrap's rows that keeps those of the first
    // parts, its value added to `Degerler`; empty once every row is written.
    QString ilkParca(QVariantMap& Degerler) const;
    // The totals of the rows written: the report's once bitti().
    KarlilikToplamlari toplamlar() const;

private:
    // The rows of the part's cards and their sums.
    void yaz(ormo::db::Connection& Baglanti);

    KarlilikSuzgeci suzgec_;
    KarlilikSirasi sira_ = KarlilikSirasi::Ad;
    KartParcalari kartlar_;
    KarlilikToplamlari toplam_;
};

// The further data sets of the layouts over the period: expenses by type, staff payments,
// collections and payments by account, cheques received and given by account (the last four
// of the chosen account alone when one is). Each one grouped row per type, member or account.
enum class KarlilikEki { Gider, Personel, Tahsilat, Odeme, AlinanCek, VerilenCek };
ormo::report::DataSet KarlilikEkVerisi(ormo::db::Connection& Baglanti, KarlilikEki Ek,
                                       const KarlilikSuzgeci& Suzgec);
