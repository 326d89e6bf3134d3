#pragma once

#include "platform/db/query.h"
#include "staff/plashesap_record.h"

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

namespace ormo::db {
class Connection;
}
class CariHareketServisi;

// The sales representatives' day: the van's stock entered in the work table Dplasiyer (one row
// per stock card, keyed by Stsirano), the loading of the van by a warehouse transfer, the van
// sale and return invoices and the daily settlement with its postings. Every save is one
// transaction retried whole on another user's lock, its numbers taken inside it; a refusal
// throws a DbError with the text the user sees and writes nothing.

// What the van's windows need of a representative's card.
struct PlasiyerKarti {
    int Persirano = 0;
    QString Perissoy;
    int Perdepo = 0;     // the van's warehouse
    int Periadedepo = 0; // the warehouse of goods taken back
    int Persatcr = 0;    // the account of the sales (cash sales)
    int Periadecr = 0;   // of the returns
    int Peracikcr = 0;   // of sales on open account
    int Percekcr = 0;    // of the securities
    bool Bulundu = false;
};
PlasiyerKarti PlasiyerKartiOku(ormo::db::Connection& Baglanti, int Persirano);

// The select of the representatives (Plasiyer 1), and of those the report offers (Percalbol 1),
// in name order.
QString PlasiyerSecimi();
QString RaporPlasiyerSecimi();

// A warehouse the stock card has a column of: 1 to 15.
bool PlasiyerDepoGecerli(int Depono);

// Empties Dplasiyer and fills it in one statement with every stock card: its Fiyat4 and its
// quantity in warehouse Depono as Mevcut, nothing typed. Refused for a warehouse outside 1-15.
void PlasiyerStokDoldur(ormo::db::Connection& Baglanti, int Depono);
// The typed quantities of a row with their amounts (Tutar, Iadetutar at the row's Fiyat).
void PlasiyerSatirYaz(ormo::db::Connection& Baglanti, int Stsirano, double Miktar, double Iade);
// The table's name in the work database, for the windows' lists.
QString PlasiyerTablosu(ormo::db::Connection& Baglanti);

// The van sale's totals: VAT at 18 % of the amount after the discount.
struct PlasiyerToplami {
    double Miktar = 0;
    double Aratoplam = 0;
    double Iskonto = 0;
    double Iskontoorani = 0; // of Aratoplam, 0 when it is 0
    double Kdv = 0;
    double Tutar = 0;
    double Iadetutar = 0;
};
constexpr double kPlasiyerKdvOrani = 18;
PlasiyerToplami PlasiyerToplamHesapla(double Miktar, double Aratoplam, double Iadetutar,
                                      double Iskonto);
// Over the whole work table.
PlasiyerToplami PlasiyerToplamlari(ormo::db::Connection& Baglanti, double Iskonto);

// The next number of a prefix among every row of Tablo: the prefix and the highest number that
// follows it, plus one; the prefix and 1 when none does. Numbers whose rest is not all digits
// do not count.
QString PlasiyerBelgeNo(ormo::db::Connection& Baglanti, const QString& Tablo, const QString& Alan,
                        const QString& Onek);

// A row of the van's stock table with a typed quantity, as the documents take it.
struct PlasiyerSatiri {
    int Stsirano = 0;
    QString Birim; // the card's unit
    double Fiyat = 0;
    double Miktar = 0; // loaded or sold
    double Iade = 0;   // taken back
};
// The rows of the work table with a quantity, in code order.
std::vector<PlasiyerSatiri> PlasiyerSatirlari(ormo::db::Connection& Baglanti);

// Loads the van: a transfer "PLS-n" on Tarih from warehouse 1 into the representative's
// warehouse of every row of Dplasiyer with a quantity, saved through the warehouse writer. A
// representative without a van warehouse, or no quantity at all, is refused. The transfer's
// key and number; Dplasiyer is emptied.
struct PlasiyerYuklemesi {
    int Sirano = 0;
    QString Fisno;
};
PlasiyerYuklemesi PlasiyerYuklemeKaydet(ormo::db::Connection& Baglanti, int Persirano,
                                        const QDate& Tarih);
// The same of rows given (their Miktar), the work table left alone.
PlasiyerYuklemesi PlasiyerYuklemeKaydet(ormo::db::Connection& Baglanti, int Persirano,
                                        const QDate& Tarih,
                                        const std::vector<PlasiyerSatiri>& Satirlar);

// The van sale: a sales invoice "SAT"n of the sold quantities to account Satiscari out of the
// van's warehouse and, when goods came back, a return invoice "İADE"n of them from account
// Iadecari into the return warehouse, both in one save through the invoice writer. The keys
// (0 for an invoice not written) and numbers; Dplasiyer is emptied.
struct PlasiyerSatisi {
    int Persirano = 0;
    QDate Tarih;
    int Satiscari = 0;
    int Iadecari = 0;
    double Iskonto = 0;
};
struct PlasiyerFaturalari {
    int Satis = 0;
    QString SatisNo;
    int Iade = 0;
    QString IadeNo;
};
PlasiyerFaturalari PlasiyerSatisKaydet(ormo::db::Connection& Baglanti, const PlasiyerSatisi& Satis);
PlasiyerFaturalari PlasiyerSatisKaydet(ormo::db::Connection& Baglanti, const PlasiyerSatisi& Satis,
                                       const std::vector<PlasiyerSatiri>& Satirlar);

// The day's sales of a representative: their sales invoices' totals.
double PlasiyerGunlukSatis(ormo::db::Connection& Baglanti, int Persirano, const QDate& Tarih);
// Whether the representative's day has a settlement other than Haric.
bool PlashesapGunuVar(ormo::db::Connection& Baglanti, int Persirano, const QDate& Tarih,
                      int Haric = 0);

// The amounts that follow from the typed ones: the cash sales, the securities handed in and the
// cash brought.
void PlashesapHesapla(PlasiyerHesap& Kayit);

// The settlements with their postings: the cash account movement of the cash brought, the
// securities and the two return movements (account movements without cash rows of their own)
// and the one cash movement into the box.
class PlashesapServisi {
public:
    explicit PlashesapServisi(ormo::db::Connection& Baglanti);
    ~PlashesapServisi();

    // The settlement, with the box of its Kasakod.
    void PlashesapGetir(int Sirano, PlasiyerHesap& Kayit);
    // Mod 1 a new settlement, 2 an edit of Kayit.Sirano. The derived amounts are computed again;
    // a second settlement of the representative's day, negative cash sales, a missing account,
    // box or return account is refused. Plasiyeradi names the representative in the texts.
    void PlashesapYaz(PlasiyerHesap& Kayit, int Mod, const QString& Plasiyeradi);
    // The settlement with every posting it wrote. False when it was gone.
    bool PlashesapHareketleriyleSil(int Sirano);

private:
    int hareketYaz(int Cariharkod, int Crsirano, double Miktar, int Islem, const QString& Aciklama,
                   const PlasiyerHesap& h, bool Kutulu = false);
    void hareketSil(int Cariharkod);

    ormo::db::Connection& baglanti_;
    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Plashesekle;
    ormo::db::Query QK_Plashesduzelt;
    ormo::db::Query K_Kasahekle;
    ormo::db::Query K_Kashduz;
    std::unique_ptr<CariHareketServisi> cari_;
};

QString PlasiyerSecinizMesaji();
QString PlasiyerDepoMesaji();
QString PlasiyerTarihMesaji();
QString PlasiyerMiktarMesaji();
QString PlasiyerCariMesaji();
QString PlasiyerIadeCariMesaji();
QString PlasiyerIadeDepoMesaji();
QString PlashesapGunuVarMesaji();
QString PlashesapCariMesaji();
QString PlashesapKasaMesaji();
QString PlashesapIadeCariMesaji();
QString PlashesapNakitMesaji();
QString PlashesapBulunamadiMesaji();
