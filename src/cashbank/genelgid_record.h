#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ormo::db {
class Query;
} // namespace ormo::db

// One general expense line (Genelgid), also a line of an expense invoice or slip. Yevmiyeno is
// not carried: ledger posting sets and clears it.
struct GenelGider {
    int Sirano = 0;
    int Gidsirano = 0; // Gidertur.Sirano
    QDateTime Tarih;
    QDateTime Vade;
    QString Saat;   // 5
    QString Fisno;  // 10
    QString Ozkod;  // 5
    int Fistip = 0; // Gidhartip: 1 cash, 2 paid later, 0 an appraisal file's expense
    int Fisbasno = 0;
    int Satirno = 0;
    QString Aciklama; // 40
    int Crsirano = 0;
    int Persirano = 0;
    int Iskodu = 0;
    int Aracsira = 0;
    double Miktar = 0;
    double Bruttutar = 0;
    int Kdvorani = 0;
    double Kdvtutari = 0;
    double Iskoran = 0;
    double Isktutar = 0;
    int Dovsirano = 0;
    double Dovkur = 0;
    double Doviz = 0;
    int Kasasira = 0;
    int Kasaharno = 0;
    int Kaynak = 0;
    int Kaynaksira = 0;
    int Sirketkkarti = 0;
    int Karsisira = 0; // a related record, such as the appraisal file
    int Duzelt = 0;
    QString Referans; // 20, the Keyvalue of the expense's cash movement
    QString Acan;     // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5
    int Bulundu = 0; // 1 read, -1 not found, 0 cleared
};

void GenelgidTemizle(GenelGider& Kayit);
void GenelgidOku(int Sirano, ormo::db::Query& Sorgu, GenelGider& Kayit);
void GenelgidAlanlariOku(const ormo::db::Query& Sorgu, GenelGider& Kayit);
// Binds every parameter of GenelgidEkleSql() (Sirano set by the caller) or of
// GenelgidDuzeltSql() (by Sirano) and executes.
void GiderKaydet(ormo::db::Query& Deyim, const GenelGider& Kayit);
void GenelgidSil(int Sirano, ormo::db::Query& Sorgu);

// The data module's QK_Gengekle and QK_Gengduzelt.
QString GenelgidEkleSql();
QString GenelgidDuzeltSql();
