#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Query;
class Schema;
} // namespace ormo::db

// One cheque (a row of Cek). Ctur is the kind: 1 given, 2 received, 3 and 4 the same carried
// over from an earlier period; Cdurum the status within the kind's side. Ctutar is in local
// currency, Cdoviz in the cheque's currency.
struct CekKaydi {
    int Csirano = 0;
    int Ccrsirano = 0;
    int Cbordrono = 0;
    QDate Calvertar;
    QString Calversaat; // 5
    QDate Cvade;
    int Ctur = 0;
    int Cdurum = 0;
    QString Ccekno;     // 20
    QString Chesapno;   // 20
    QString CBanka;     // 15
    QString Csube;      // 20
    QString Cozkod;     // 5
    QString Casilsahip; // 40
    double Ctutar = 0;
    int Ciskodu = 0;
    int Cpersirano = 0;
    QString Ccekacik; // 40
    int Cdovsira = 0;
    double Cdovkur = 0;
    double Cdoviz = 0;
    double Cilkkur = 0;
    QString Muhasebe; // 1
    int Cekkaynak = 0;
    QString Cbelgeno; // 10
    int Ckasano = 0;
    QString Ckasakod; // 10
    int Ckasahno = 0;
    QDate Ckasatar;
    int Ccirocari = 0;
    QDate Csondurtar;
    int Ctahhesap = 0;
    int Cbnsirano = 0;
    int Ccrhar = 0;
    int Cekcrhiade = 0;
    int Cekcrhiade2 = 0;
    int Ccirochar = 0;
    int Cbanharno = 0;
    int Cdovkay = 0;
    QString Acan; // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5

    // As last read from the database: what a later save or delete reverses.
    int EskiCcirocari = 0, EskiCcrsirano = 0, EskiCbnsirano = 0, EskiCdurum = 0;
    int EskiCtahhesap = 0, EskiCdovkay = 0;
    double EskiCtutar = 0, EskiCdoviz = 0;
    int Crhartip = 0; // the kind's, filled by the entry dialog
    int Bulundu = 0;  // 1 read, -1 no row
};

// One row of a cheque's status history (Cekdurum).
struct CekdurumKaydi {
    int Sirano = 0;
    int Ceksirano = 0;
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
    int Cektur = 0;
};

// Empties the record: both dates today, the time now "hh:mm".
void CekTemizle(CekKaydi& Kayit);
// Runs on Sorgu and leaves it closed; a missing key only sets Bulundu to -1.
void CekOku(int Csirano, ormo::db::Query& Sorgu, CekKaydi& Kayit);
// The current row with its old-value copies; Bulundu 1.
void CekAlanlariOku(const ormo::db::Query& Sorgu, CekKaydi& Kayit);
// Binds every column to CekEkleSql() or CekDuzeltSql() (by Csirano) and executes it; the
// ledger mark, the discount and the second description are left to their own writers.
void CekYaz(ormo::db::Query& Deyim, const CekKaydi& Kayit);
void CekSil(int Csirano, ormo::db::Query& Sorgu);
// The next cheque key, inside the caller's save.
int CekYeniSiraNo(ormo::db::Query& Sorgu);
QString CekEkleSql();
QString CekDuzeltSql();

// Empties the record with today's date and the time now.
void CekdurumBaslat(CekdurumKaydi& Kayit);
// Inserts through CekdurumEkleSql().
void CekdurumYaz(ormo::db::Query& Deyim, const CekdurumKaydi& Kayit);
// Every history row of the cheque.
void CekdurumlariSil(int Csirano, ormo::db::Query& Sorgu);
int CekdurumYeniSiraNo(ormo::db::Query& Sorgu);
QString CekdurumEkleSql();

void CekTablosuTanimla(ormo::db::Schema& schema);
void CekdurumTablosuTanimla(ormo::db::Schema& schema);
