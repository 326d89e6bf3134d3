#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace ormo::db {
class Dialect;
class Query;
class Schema;
template <class R> struct Field;
} // namespace ormo::db

// A current-account card (one row of Carikart). Widths in the comments are the ones the record
// carries; a longer stored text is cut when it is read.
struct CariKart {
    int Crsirano = 0;
    QString Carikod;                                // 20
    QString Unvan;                                  // 50
    QString Yetkili, Yetkili2, Yetkili3, Yetkili4;  // 30
    QString Adres1, Adres2, Adres3;                 // 50
    QString Sehir;                                  // 20
    QString Tckimlikno;                             // 20
    QString Telefon1, Telefon2, Telefon3, Telefon4; // 15
    QString Faxno, Faxno2;                          // 15
    QString Vergi_da, Vergi_no;                     // 20
    QString Not1, Not2;                             // 50
    QString Crozkod1, Crozkod2, Crozkod3;           // 25
    QString Muhalkod, Muhsatkod;                    // 20
    double Borc = 0;
    double Alacak = 0;
    int Alfiyat = 0;
    int Satfiyat = 0;
    int Csatici = 0;
    double Risklimiti = 0;
    QDateTime Sonhartar;
    double Alinancek = 0, Verilencek = 0, Alinansen = 0, Verilensen = 0, Odencek = 0, Tahcek = 0,
           Odensen = 0, Tahsen = 0, Karsicek = 0, Karsisen = 0;
    QString Email1, Email2;         // 40
    QString Web;                    // 60
    QString Banka1, Banka2, Banka3; // 35
    int Ozfatoran = 0;
    int Dovcins = 0;
    double Dovbakiye = 0;
    QString Resim; // 100
    int Vadegun = 0;
    double Iskorani = 0, Iskorani2 = 0, Iskorani3 = 0;
    double Tevkifator = 0, Tevkifpayda = 0;
    int Odemegun = 0;
    int Aktif = 0;
    int Calistip = 0;
    QString Referans1, Referans2, Referans3, Referans4, Referans5;     // 25
    QString SUnvan, SAdres1, SAdres2, SAdres3, SSehir, SVerda, SVerno; // 40
    int Carigrup = 0;
    QString Otomasyon; // 20
    QDate Kayittarihi;
    int Cinsiyet = 0;
    QString Dyeri; // 20
    QDateTime Dtarihi;
    int Kurumsira = 0;
    QString Sinif, Ogrencino;                      // 10
    QString Velisi;                                // 30
    QString Semt, Mahalle, Sokak, Apartman, Daire; // 30
    double Ucret = 0;
    int Caritipi = 0;
    int Acilishar = 0;
    double Borcdevri = 0, Alacakdevri = 0;
    QString Kurumadi; // 50
    QString Webkod;   // 50
    QString Webpass;  // 10; the web shop's login, kept as the shop needs it
    QString Acan;     // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5
    int Yetkiseviye = 0;
    int Webdensatis = 0;
    double Stokiskoran = 0;
    int Karaliste = 0;
    QString Cariistihbarat; // long text
    int Digerprid = 0;

    QString Csaticikod; // 20, the sales representative's code shown beside Csatici; not stored
    int Bulundu = 0;    // 1 read, -1 key not found
};

// The card list filter. Aktif 2 means every card; any other value n, cards with Aktif = n.
struct CariFiltre {
    QString Kod1, Kod2;     // 20: code from, to
    QString Unvan1, Unvan2; // 40: title from, to
    QString Sehir;          // 20
    QString Serbest;        // 20: searched in contact and address fields
    QString UnvanDesen;     // 40: title pattern
    int Aktif = 2;
};

// Every column of Carikart with the width the record carries; the table, the statements and the
// card dialog's fields follow it.
const std::vector<ormo::db::Field<CariKart>>& CariKartAlanlari();

void CariKartTemizle(CariKart& Kayit);
// Runs on Sorgu and leaves it closed; a missing key only sets Bulundu to -1.
void CariKartOku(int Crsirano, ormo::db::Query& Sorgu, CariKart& Kayit);
void CariKartAlanlariOku(const ormo::db::Query& Sorgu, CariKart& Kayit);
// Writes through CariKartEkleSql() (Mod 1) or CariKartDuzeltSql() (other modes). Mod 1 with key
// 0 takes the next key inside the write's transaction and leaves it in Kayit.Crsirano.
void CariKartYaz(ormo::db::Query& Sorgu, CariKart& Kayit, int Mod);
void CariKartSil(int Crsirano, ormo::db::Query& Sorgu);
// One change-log row for the card through the given change-log insert (DuzharEkleSql()).
void CariKartDuzharYaz(ormo::db::Query& Duzhekle, const CariKart& Kayit, int Islem);
void CariFiltreTemizle(CariFiltre& Filtre);

// The card statements: every column, Durum 1; the update leaves out the running totals Borc,
// Alacak and Dovbakiye, which only the movement writers and the balance recompute move, so a
// card saved from a dialog opened earlier cannot put back totals that have moved since.
QString CariKartEkleSql();
QString CariKartDuzeltSql();

void CarikartTablosuTanimla(ormo::db::Schema& schema);
// The balance of a card (Borc - Alacak) as the lists order by it, over its index.
QString CariBakiyeSirasi(const ormo::db::Dialect& Dialect);
