#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Query;
}

// One promissory note (a row of Senet). Stur is the kind: 1 given, 2 received, 3 and 4 the same
// carried over from an earlier period; Sdurum the status within the kind's side. Stutar is in
// local currency, Sdoviz in the note's currency; Spulmiktari the stamp duty the user paid.
struct SenetKaydi {
    int Ssirano = 0;
    int Scrsirano = 0;
    int Sbordrono = 0;
    QDate Salvertar;
    QString Salversaat; // 5
    QDate Svade;
    int Stur = 0;
    int Sdurum = 0;
    QString Ssenetno;   // 20
    QString Skefil1;    // 40
    QString Skefil2;    // 40
    QString Sozkod;     // 5
    QString Sasilsahip; // 40
    double Stutar = 0;
    int Siskodu = 0;
    int Spersirano = 0;
    QString Ssenetacik; // 40
    int Sdovsira = 0;
    double Sdovkur = 0;
    double Sdoviz = 0;
    double Spulmiktari = 0;
    QString Muhasebe; // 1
    QString Sbelgeno; // 10
    int Skasano = 0;
    QString Skasakod; // 10
    int Skasahno = 0;
    QDate Skasatar;
    int Scirocari = 0;
    QDate Ssondurtar;
    int Stahhesap = 0;
    int Sbnsirano = 0;
    int Scrhar = 0;
    int Sencrhiade = 0;
    int Sencrhiade2 = 0;
    int Scirochar = 0;
    int Sbanharno = 0;
    QString Acan; // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5

    // As last read from the database: what a later save or delete reverses.
    int EskiScrsirano = 0, EskiSdurum = 0;
    double EskiStutar = 0, EskiSdoviz = 0;
    int Calistipi = 0; // the kind's side: 1 received, 2 given
    int Crhartip = 0;  // the kind's movement type; 0 posts none
    int Bulundu = 0;   // 1 read, -1 no row
};

// One row of a note's status history (Sendurum).
struct SendurumKaydi {
    int Sirano = 0;
    int Sensirano = 0;
    int Crsirano = 0;
    int Bordrono = 0;
    int Cirocari = 0;
    int Tahbanka = 0;
    int Takbanka = 0;
    QDate Tarih;
    QString Saat;     // 5
    QString Aciklama; // 30
    QString Acan;     // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5
    int Eskidurum = 0;
    int Yenidurum = 0;
    int Muhfisno = 0;
    int Sentur = 0;
};

// Empties the record: both dates today, the time now "hh:mm".
void SenetTemizle(SenetKaydi& Kayit);
// Runs on Sorgu and leaves it closed; a missing key only sets Bulundu to -1.
void SenetOku(int Ssirano, ormo::db::Query& Sorgu, SenetKaydi& Kayit);
// Binds every column to SenetEkleSql() or SenetDuzeltSql() (by Ssirano) and executes it; the
// ledger voucher key is left to the posting.
void SenetYaz(ormo::db::Query& Deyim, const SenetKaydi& Kayit);
void SenetSil(int Ssirano, ormo::db::Query& Sorgu);
int SenetYeniSiraNo(ormo::db::Query& Sorgu);
QString SenetEkleSql();
QString SenetDuzeltSql();

// Empties the record with today's date and the time now.
void SendurumBaslat(SendurumKaydi& Kayit);
// Inserts through SendurumEkleSql().
void SendurumYaz(ormo::db::Query& Deyim, const SendurumKaydi& Kayit);
// Every history row of the note.
void SendurumlariSil(int Ssirano, ormo::db::Query& Sorgu);
int SendurumYeniSiraNo(ormo::db::Query& Sorgu);
QString SendurumEkleSql();
