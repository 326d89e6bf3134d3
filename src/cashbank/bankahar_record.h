#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Query;
class Schema;
} // namespace ormo::db

// One bank movement (a row of Bankahar) with what the movement dialog keeps beside it. Miktar is
// in local currency, Dovtutar in the movement's currency; Calismatip 1 is money into Hesap, 2
// out of it. Hesap2 is the second account of a transfer (6), a card-block release (11) or a
// currency exchange (15).
struct BankaHareket {
    int Sirano = 0;
    QString Fisno;      // 20
    QString Odemedurum; // 10
    int Hesap = 0;
    int Hesap2 = 0;
    int Crsirano = 0;
    QDate Tarih;
    QString Saat; // 5
    double Miktar = 0;
    int Calismatip = 0;
    int Tur = 0;      // Bhartip.Bhartip
    QString Ozelkod;  // 5
    QString Aciklama; // 50
    int Kasasira = 0;
    int Dovsira = 0;
    double DovKur = 0;
    double Dovtutar = 0;
    int Crharno = 0;
    int Degis = 0;    // 2 another document's, 3 an instalment collection's, 4 a cheque's
    QString Muhasebe; // 1
    int Muhfisno = 0;
    int Persirano = 0;
    int Perharno = 0;
    int Gidsirano = 0;
    int Gidharno = 0;
    int Gelsirano = 0;
    int Gelharno = 0;
    int Postip = 0;
    int Poscesit = 0;
    int Posodemesartli = 0;
    double Posalodeme = 0;
    QString Posgonderici1, Posgonderici2, Posgonderici3, Posgonderici4, Posgonderici5; // 40
    QString Posalici1, Posalici2, Posalici3, Posalici4, Posalici5;                     // 40
    QString Posnot;                                                                    // long text
    QString Poscekno;                                                                  // 20
    double Posagirlik = 0;
    double Posucret = 0;
    QString Karsimuhhes; // 20
    int Kasaharno = 0;
    QString Keyvalue; // 20
    QString Acan;     // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5

    // Kept in memory only.
    QString Bankakod; // 15, the first account's code as typed
    QString Kasakod;  // 15, the cash box's code given by the cash window
    int Dovizli = 0;  // 1: the totals move by Dovtutar (the account's own foreign currency)
    // As last read from the database; zero for a movement never read.
    int EskiHesap = 0, EskiHesap2 = 0, EskiCrsirano = 0, EskiPersirano = 0;
    double EskiMiktar = 0, EskiDovtutar = 0;
    int Bulundu = 0;   // 1 read, 255 no row, 0 cleared
    QString Tipprompt; // 50
    int Hartip = 0;    // the type chosen for the dialog
    int Nakit = 0;
    int Kayitmodu = 0; // 1 new, 2 edit
};

// Empties the record with today's date and the time "hh:mm".
void BankaharTemizle(BankaHareket& Kayit);
// Runs on Sorgu and leaves it closed; a missing key only sets Bulundu to 255.
void BankaharOku(int Sirano, ormo::db::Query& Sorgu, BankaHareket& Kayit);
// The row's columns and, once more, the old-value copies; the in-memory members stay.
void BankaharAlanlariOku(const ormo::db::Query& Sorgu, BankaHareket& Kayit);
// Binds every parameter of BankaharEkleSql() (the caller has set Sirano) or of
// BankaharDuzeltSql() (by Sirano) and executes it; no key, total or stamp is taken here.
void BankaharYaz(ormo::db::Query& Deyim, const BankaHareket& Kayit);
// Deletes the row only; the caller moves the totals back (BankaBakiyeIsle mode 3).
void BankaharSil(int Sirano, ormo::db::Query& Sorgu);
// The next movement key, taken inside the caller's save transaction.
int BankaharYeniSiraNo(ormo::db::Query& Sorgu);
// The caption, direction and cash flag of type Kayit.Hartip; empty and zero without its row.
void BankaharTipYukle(ormo::db::Query& Sorgu, BankaHareket& Kayit);

// The data module's QK_Banhekle and QK_Banhduzelt.
QString BankaharEkleSql();
QString BankaharDuzeltSql();

void BankaharTablosuTanimla(ormo::db::Schema& schema);
