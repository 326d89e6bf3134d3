#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ormo::db {
class Query;
} // namespace ormo::db

// One general income line (Genelgel). Yevmiyeno is not carried: ledger posting keeps it.
struct GenelGelir {
    int Sirano = 0;
    QString Fisno;     // 10
    int Gelsirano = 0; // Gelirtur.Sirano
    QDateTime Tarih;
    QString Saat; // 5
    double Miktar = 0;
    QString Aciklama; // 40
    QString Ozkod;    // 5
    int Duzelt = 0;
    QString Carikod; // 15
    int Kasasira = 0;
    int Kasaharno = 0;
    QString Karsimuhhes; // 20
    int Kdvorani = 0;
    int Gelirtur = 0; // Gelhartip: 1 entered in the income window, 2 written by a bank movement
    int Iskodu = 0;
    QString Keyvalue; // 20
    QString Acan;     // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5
    int Bulundu = 0; // 1 read, -1 not found, 0 cleared
};

void GelirTemizle(GenelGelir& Kayit);
void GenelgelOku(int Sirano, ormo::db::Query& Sorgu, GenelGelir& Kayit);
void GenelgelAlanlariOku(const ormo::db::Query& Sorgu, GenelGelir& Kayit);
// Binds every parameter of GenelgelEkleSql() or GenelgelDuzeltSql() and executes.
void GelirKaydet(ormo::db::Query& Deyim, const GenelGelir& Kayit);
void GenelgelSil(int Sirano, ormo::db::Query& Sorgu);

// The data module's QK_Gengelekle and QK_Gengelduz.
QString GenelgelEkleSql();
QString GenelgelDuzeltSql();
