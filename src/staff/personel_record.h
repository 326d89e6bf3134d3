#pragma once

#include "platform/db/record_fields.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ormo::db {
class Query;
class Schema;
class TableDef;
} // namespace ormo::db

// One staff card (Personel). Codes of the list fields are the positions of the card dialog's
// lists; the keys of lookups are 0 for none. Peraldigi and Perverdigi are the running totals the
// movement writers keep: what the employee has received (Phislem 2) and is owed (Phislem 1).
struct PerKart {
    int Persirano = 0;
    QString Perkod;    // 15
    QString Perissoy;  // 30
    QString Pergorev;  // 20
    QString Peradres1; // 30
    QString Peradres2; // 30
    QString Perevtel;  // 15
    double Permaas = 0;
    double Perbrut = 0;
    QString Perozel; // 10
    int Perguvkur = 0;
    QString Persigsic; // 20
    QString Peracik;   // 30
    double Peraldigi = 0;
    double Perverdigi = 0;
    int Persube = 0;
    int Percalbol = 0;
    QDateTime Perbastar;
    QDateTime Peraytar;
    int Pertecrube = 0;
    int Perpirim = 0;
    QString Perpirimgr; // 5
    double Persaatucr = 0;
    double Pergunucr = 0;
    int Avansyuzde = 0;
    double Yolucreti = 0;
    double Yemekucreti = 0;
    QString Perucrdov;
    QString Perresim; // 100
    int Perdepo = 0;
    int Periadedepo = 0;
    int Persatcr = 0;
    int Peracikcr = 0;
    int Percekcr = 0;
    int Persencr = 0;
    int Periadecr = 0;
    double Ekodenek = 0;
    QString Otomasno;   // 20
    QString Sicilno;    // 20
    QString Email;      // 40
    QString Faks;       // 15
    QString Gsm;        // 15
    QString Vergino;    // 20
    QString Sendika;    // 20
    QString Tashesapno; // 20
    int Banka1 = 0;
    int Banka2 = 0;
    int Banka3 = 0;
    QString Banhesap1; // 20
    QString Banhesap2; // 20
    QString Banhesap3; // 20
    int Ucretcinsi = 0;
    int Calistip = 0;
    QString Kimlikno;   // 20
    QString Tckimlikno; // 20
    QString Babaadi;    // 15
    QString Anaadi;     // 15
    QDateTime Dtarihi;
    QString Dyeri;    // 10
    QString Koy;      // 10
    QString Mahalle;  // 10
    QString Nkayil;   // 10
    QString Nkayilce; // 10
    QString Ciltno;   // 10
    QString Haneno;   // 10
    QString Sayfano;  // 10
    QDateTime Kimvertarih;
    int Cinsiyet = 0;
    QString Uyruk; // 10
    int Kangrubu = 0;
    int Medeni = 0;
    int Ogrenim = 0;
    int Planlama = 0;
    int Plasiyer = 0;
    QString Muhkodu;  // 20
    QString Muhgider; // 20
    QString Acan;     // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5
    int Durum = 0;
    int Bulundu = 0; // 1 read, -1 not found, 0 cleared
};

// The columns in the order of the insert, with the widths the record carries.
const ormo::db::Fields<PerKart>& PersonelAlanlari();

void PersonelTemizle(PerKart& Kayit);
// A missing card only sets Bulundu to -1.
void PersonelOku(int Persirano, ormo::db::Query& Sorgu, PerKart& Kayit);
void PersonelAlanlariOku(const ormo::db::Query& Sorgu, PerKart& Kayit);
// Binds every parameter of PersonelEkleSql() (the key as the record holds it) or of
// PersonelDuzeltSql() and executes. The update leaves the running totals to the movement
// writers, so a card edited while payments are made keeps them.
void PersonelYaz(ormo::db::Query& Deyim, const PerKart& Kayit);
void PersonelSil(int Persirano, ormo::db::Query& Sorgu);
// Adds Tutar (may be negative) to Peraldigi for Phislem 2, to Perverdigi for Phislem 1, relative
// to the stored value; other directions move neither, as the recompute counts neither.
void PersonelBakiyeEkle(ormo::db::Query& Sorgu, int Persirano, int Phislem, double Tutar);
// Both totals of one card again from its movements (Phislem 1 and 2).
void PersonelBakiyeHesapla(ormo::db::Query& Sorgu, int Persirano);
// The same for every card at once.
void PersonelBakiyeleriHesapla(ormo::db::Query& Sorgu);

// The card dialog's QK_Perekle and QK_Perduzelt.
QString PersonelEkleSql();
QString PersonelDuzeltSql();

ormo::db::TableDef& PersonelTablosunuTanimla(ormo::db::Schema& schema);
