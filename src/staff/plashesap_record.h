#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Query;
class Schema;
} // namespace ormo::db

// A sales representative's settlement of one day (Plashesap): how the day's sales were paid,
// what was collected on earlier days, what came back, the cash and securities handed in and the
// account and cash movements it posted. The Eski values are those last read, by which an edit
// moves the postings.
struct PlasiyerHesap {
    int Sirano = 0;
    int Persirano = 0;
    QDate Tarih;
    QString Saat; // 5
    double Satistop = 0;
    double Nakittop = 0;
    double Cektop = 0;
    double Senettop = 0;
    double Kkarttop = 0;
    double Aciktop = 0;
    QString Not1; // 40
    QString Not2; // 40
    double Onceaciktah = 0;
    double Oncecektah = 0;
    double Oncesentah = 0;
    double Toplamnak = 0;
    QString Kasakod; // 10
    int Kasaharno = 0;
    int Crsirano = 0;
    int Crharno = 0;
    double Iadetoplam = 0;
    int Iadecari = 0;
    int Nakitcari = 0;
    int Acikcari = 0;
    int Iadecrhar = 0;
    int Iadecrhar2 = 0;
    int Acikcrhar = 0;
    int Atahcrsira = 0;
    int Atahcrhar = 0;
    int Degkagcr = 0;
    int Degkagcrhar = 0;
    double Degkagtop = 0;
    // The box of Kasakod (Kasa.Sirano): not stored, the cash movement carries it.
    int Kasasira = 0;

    int EskiCrsirano = 0;
    double EskiToplamnak = 0;
    double EskiIadetoplam = 0;
    int EskiIadecari = 0;
    int EskiDegkagcr = 0;
    double EskiDegkagtop = 0;
    int Bulundu = 0; // 1 read, -1 not found
};

// Every field zero or empty, Tarih today, Saat now "hh:mm".
void PlashesapTemizle(PlasiyerHesap& Kayit);
// A key without a row only sets Bulundu to -1.
void PlashesapOku(int Sirano, ormo::db::Query& Sorgu, PlasiyerHesap& Kayit);
void PlashesapAlanlariOku(const ormo::db::Query& Sorgu, PlasiyerHesap& Kayit);
// Binds every column, the key included, and runs the prepared insert or update.
void PlashesapAlanlariYaz(ormo::db::Query& Deyim, const PlasiyerHesap& Kayit);
void PlashesapSil(int Sirano, ormo::db::Query& Sorgu);
QString PlashesapEkleSql();
QString PlashesapDuzeltSql();
// The next key: the highest + 1, held by the key counter until the save ends.
int PlashesapYeniSiraNo(ormo::db::Query& Sorgu);

// The table with the representative's days (the one-settlement-per-day test, the report) and
// the list's order by date.
void PlashesapTablosuTanimla(ormo::db::Schema& schema);
