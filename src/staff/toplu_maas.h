#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace ormo::db {
class Connection;
class ListQuery;
} // namespace ormo::db

// The bulk salary entry: the work table PerMaas holds one row per working employee with the
// month's salary, allowances, overtime, days not worked and the advance paid now; the save turns
// every row into a salary accrual and, with an advance, a payment out of the cash box.

struct TopluMaasSatiri {
    int Sirano = 0; // Personel.Persirano
    QString Perkod;
    QString Peradi;
    double Maas = 0;
    double Onbesucret = 0;
    double Gunucret = 0;
    double Ekodenek = 0;
    double Messaatuc = 0;
    double Mesaisaat = 0;
    double Fazlamesai = 0;
    double Eksikgun = 0;
    double Eksikucr = 0;
    double Yemek = 0;
    double Avans = 0;
    double Topkesinti = 0;
    double Toplam = 0;
};

enum class HesapSekli { Aylik = 0, OnbesGunluk = 1 };

// Empties the work table at once (outside a transaction; a fill then loads it in bulk).
void TopluMaasBosalt(ormo::db::Connection& Baglanti);
// Empties the work table and fills it again from the cards of status "Normal", in one save. With
// days a month (hours a day) the daily (hourly) wages are those the updates below give, written
// with the rows.
void TopluMaasDoldur(ormo::db::Connection& Baglanti, double AydaGun = 0, double GundeSaat = 0);
// The rows ordered by a column of the table (any case), ties by card, read on demand over an
// index of that order, keyed by Sirano; by name where none is given.
std::unique_ptr<ormo::db::ListQuery> TopluMaasListesi(ormo::db::Connection& Baglanti,
                                                      const QString& Alan = {});
// A column's order other than the names' (whose index the table declares) is read over an index
// of the column and the card, built when the order is first asked for; the fill drops those
// built, so that the rows are written without them. Whether the column's order can be read now:
// its index is there (a name that is no column of the table lists by name).
bool TopluMaasSirasiHazir(ormo::db::Connection& Baglanti, const QString& Alan);
// Builds the index of the column's order where the table lacks it (on a connection of its own,
// off the window's thread: over 100,000 names the sort takes a quarter of a second).
void TopluMaasSiraDiziniKur(ormo::db::Connection& Baglanti, const QString& Alan);
// Every row's daily wage from its salary, and hourly wage from its daily wage.
void TopluMaasGunUcretiHesapla(ormo::db::Connection& Baglanti, double AydaGun);
void TopluMaasSaatUcretiHesapla(ormo::db::Connection& Baglanti, double GundeSaat);

// Every row, in the order the list shows them.
std::vector<TopluMaasSatiri> TopluMaasSatirlari(ormo::db::Connection& Baglanti);
// A row from the values of its columns, by name (a query's row, a grid's row).
TopluMaasSatiri TopluMaasSatiriOku(const std::function<QVariant(const QString&)>& Deger);
// Overtime pay, the deduction for days not worked, the total deduction and the total.
void TopluMaasSatirHesapla(TopluMaasSatiri& Satir, HesapSekli Sekil);
// The row's values written back to the work table (its Sirano).
void TopluMaasSatiriYaz(ormo::db::Connection& Baglanti, const TopluMaasSatiri& Satir);
// "Aylık Maaş, " or "15 Günlük Maaş, " with the days not worked and the overtime hours.
QString TopluMaasAciklamasi(const TopluMaasSatiri& Satir, HesapSekli Sekil);

// Writes every row of the work table as one save: the accrual of Toplam + Avans and, with an
// advance, its payment out of box Kasasira with the cash row. A row with neither a total nor an
// advance is skipped. All employees or none; the number of employees written.
int TopluMaasKaydet(ormo::db::Connection& Baglanti, const QDate& Tarih, int Kasasira,
                    HesapSekli Sekil);
// The same save for rows given; the keys of the accruals written.
std::vector<int> TopluMaasYaz(ormo::db::Connection& Baglanti,
                              const std::vector<TopluMaasSatiri>& Satirlar, const QDate& Tarih,
                              int Kasasira, HesapSekli Sekil);
