#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace ormo::db {
class Query;
class Schema;
template <class R> struct Field;
} // namespace ormo::db

// One bank account card (a row of Bankalar) with its running totals. Widths in the comments are
// the ones the record carries; a longer stored text is cut when it is read. The balance is
// Yatan - Cekilen; KKartbak, the card receipts the bank still blocks, stays apart from it.
struct BankaKarti {
    int Sirano = 0;
    QString Bankakod;                   // 15
    QString Bankaadi;                   // 50
    QString Sube;                       // 20
    QString Hesapno;                    // 35
    QString Ibanno;                     // 30
    QString Adres1, Adres2, Adres3;     // 30
    QString Sehir, Ulke;                // 20
    QString Postakodu;                  // 10
    QString Telefon1, Telefon2, Faksno; // 15
    QString Ilgili;                     // 30
    QString Eposta, Internet;           // 50
    QString Ozelkod;                    // 5
    QString Not1, Not2;                 // 50
    double Yatan = 0;
    double Cekilen = 0;
    double Tahsilsen = 0;
    double Tahsilcek = 0;
    double Kesilencek = 0;
    int KkVade = 0;
    int Kkkomisyon = 0;
    double KKartbak = 0;
    int Dovcins = 0; // Dovizler key; 0 the local currency
    QString Resim;   // 100
    QString Muhkodu, Muhtakas, Muhtahsen, Muhkescek, Muhkkslip, Muhkkkom, Muhprotes; // 20
    int Webdeciksin = 0;
    QString Webadi; // 50
    int Websira = 0;
    QString Acan; // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5
    int Bulundu = 0; // 1 read, 255 no row, 0 cleared
};

// Every column of the record in its order; the table, the statements and the card dialog's
// fields follow it.
const std::vector<ormo::db::Field<BankaKarti>>& BankalarAlanlari();

// Empties the record; the audit stamps keep what they held.
void BankalarTemizle(BankaKarti& Kayit);
// Runs on Sorgu and leaves it closed; a missing key only sets Bulundu to 255.
void BankalarOku(int Sirano, ormo::db::Query& Sorgu, BankaKarti& Kayit);
void BankalarAlanlariOku(const ormo::db::Query& Sorgu, BankaKarti& Kayit);
// Binds every parameter of the given statement (BankalarEkleSql() with the key the caller set,
// or BankalarDuzeltSql() by Sirano) from the record and executes it.
void BankalarYaz(ormo::db::Query& Deyim, const BankaKarti& Kayit);
void BankalarSil(int Sirano, ormo::db::Query& Sorgu);

// The card dialog's statements: every column with Durum 1; the update, Durum 2, leaves the
// running totals to the movement writers and the balance check, so a card saved from a dialog
// opened earlier cannot put back totals that have moved since.
QString BankalarEkleSql();
QString BankalarDuzeltSql();

void BankalarTablosuTanimla(ormo::db::Schema& schema);
