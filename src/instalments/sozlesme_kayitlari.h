#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ormo::db {
class Query;
class Schema;
class TableDef;
} // namespace ormo::db

// The records of the instalment sales: a contract (Sozlesme) with the customer's name used in
// the movement texts, a stock line of a contract (Sozsatir) and an instalment (Taksits). All of
// one customer's instalments form one pool, selected by customer, never by contract.

// Kinds of sale (Sozlesme.Tur); 11 marks the instalment rows of the customer's list.
enum SatisTuru { PesinSatis = 1, TaksitliSatis = 2, TaksitliStokluSatis = 3, PesinStokluSatis = 4 };
constexpr int kTaksitSatiri = 11;

struct SozlesmeKaydi {
    int Sirano = 0;
    int Musteri = 0;
    QDate Tarih;
    QString Saat; // 5
    int Tur = 0;
    QString Ozelkod;  // 10
    QString Aciklama; // 50
    int Depono = 0;
    int Satici = 0;
    int Urunsay = 0;
    double Toplam = 0;
    double Kdvor = 0;
    double Kdvtop = 0;
    double Iskor = 0;
    double Isktop = 0;
    double Tutar = 0;
    int Taksitsay = 0;
    QDate Takbastar;
    QDate Pestarih;
    double Pesmiktar = 0;
    int Kasasira = 0;
    int Kasahar = 0;
    int Taksittipi = 0; // 0 collected by hand when due, 1 card instalments
    int Posbanka = 0;
    QString FUnvan;   // 40
    QString FAdres1;  // 40
    QString FAdres2;  // 40
    QString FAdres3;  // 40
    QString FSehir;   // 25
    QString Fvergida; // 20
    QString FVergino; // 20
    QString FBelgeno; // 10
    QDateTime FTarih;
    QString FAciklama; // 40
    int FYazdurum = 0;
    double FEnsonyaztut = 0;
    QDateTime FEnsonyaztar;
    int Stokdusmus = 0;
    QDate Testarih;
    QString Acan; // 8
    QDateTime Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDateTime Degtarih;
    QString Degsaat; // 5
    double EskiTutar = 0;
    QString MusteriAdi; // 50
    int Durum = 0;      // -1 not found, 1 read, 0 cleared
    int Mod = 0;        // 1 new, 2 edit, 3 view
};

struct SozsatirKaydi {
    int Sirano = 0;
    int Sozno = 0;
    int Stsirano = 0;
    int Satirno = 0;
    QString Satacik; // 40
    double Miktar = 0;
    double Fiyat = 0;
    double Aratutar = 0;
    double Kdvoran = 0;
    double Kdvtutar = 0;
    double Iskor = 0;
    double Isktutar = 0;
    double Tutar = 0;
    int Stharkod = 0;
    int EskiStsirano = 0;
    double EskiMiktar = 0;
    int Durum = 0; // 1 new line, 2 stored line
};

struct TaksitKaydi {
    int Sirano = 0;
    int Musteri = 0;
    int Mustip = 0;
    int Sozlesme = 0;
    int Posbanka = 0;
    int Taksittipi = 0;
    int Takno = 0;
    QDate Vade;
    double Miktar = 0;
    QString Aciklama; // 60
    int Tahtip = 0;   // 0 open, 1 cash, 2 card, 3 cheque, 4 note
    QDate Tahtarih;
    double Tahmik = 0; // 0: open
    int Kasasira = 0;
    int Kasahar = 0;
    int Bankasira = 0;
    int Bankahar = 0;
    int Ceksira = 0;
    int Sensira = 0;
    double EskiTahmik = 0;
    int EskiBankasira = 0;
    QString MusteriAdi; // 40
    int Mod = 0;        // 1 insert, 2 update
};

// One instalment customer, as the import and the demo company bring them in.
struct MusteriKaydi {
    int Sirano = 0;
    int Referansno = 0;
    QString Kod, Ad, Soyad, Unvan;
    QString Adres1, Adres2, Adres3, Isadres1, Isadres2, Isadres3;
    QString Semt, Sehir, Telefon1, Telefon2, Vergid, Vergino, Ozkod, Not1, Not2;
    QString Kefil1, Kefil1tel, Kefil1tc, Kefil2, Kefil2tel, Kefil2tc;
};

// The calendar month k - 1 after Ilk, the day clamped to a shorter month's last: every due
// date of a plan is counted from its first date, never from the date before it.
QDate TaksitVadesi(const QDate& Ilk, int k);

// Today, "hh:mm" now, the first due date a month on, the down payment and delivery today,
// every other field 0 or empty.
void SozlesmeTemizle(SozlesmeKaydi& Kayit);
// A missing key only sets Durum to -1. Leaves Sorgu closed.
void SozlesmeOku(int Sirano, ormo::db::Query& Sorgu, SozlesmeKaydi& Kayit);
void SozlesmeAlanlariOku(const ormo::db::Query& Sorgu, SozlesmeKaydi& Kayit);
// Binds every column and executes the prepared insert (with the key) or update by key.
void SozlesmeYaz(ormo::db::Query& Deyim, const SozlesmeKaydi& Kayit);

void SozsatirTemizle(SozsatirKaydi& Kayit);
void SozsatirSil(int Sirano, ormo::db::Query& Sorgu);
void SozsatirAlanlariOku(const ormo::db::Query& Sorgu, SozsatirKaydi& Kayit);
// A new line (Durum 1) through the insert, the engine giving its key; a stored one through the
// update by key.
void SozsatirKaydet(ormo::db::Query& Deyim, SozsatirKaydi& Kayit);

void TaksitTemizle(TaksitKaydi& Kayit);
void TaksitOku(const ormo::db::Query& Sorgu, TaksitKaydi& Kayit);
// Mod 1 inserts (the engine gives the key), Mod 2 rewrites by key.
void TaksitKaydet(ormo::db::Query& Deyim, TaksitKaydi& Kayit);

// The one insert of a customer; the key the engine gave stays in the record.
void MusteriEkle(ormo::db::Query& Deyim, MusteriKaydi& Kayit);

// The insert and update statements the contract service prepares once.
QString SozlesmeEkleSql();
QString SozlesmeDuzeltSql();
QString SozsatirEkleSql();
QString SozsatirDuzeltSql();
QString TaksitEkleSql();
QString TaksitDuzeltSql();
QString MusteriEkleSql();

ormo::db::TableDef& MusteriTablosunuTanimla(ormo::db::Schema& schema);
ormo::db::TableDef& SozlesmeTablosunuTanimla(ormo::db::Schema& schema);
ormo::db::TableDef& SozsatirTablosunuTanimla(ormo::db::Schema& schema);
ormo::db::TableDef& TaksitTablosunuTanimla(ormo::db::Schema& schema);
