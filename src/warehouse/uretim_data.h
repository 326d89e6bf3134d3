#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ormo::db {
class Query;
} // namespace ormo::db

// The production records: recipes (Uretbas with their lines Uretsat) and work orders (Urfbas
// with their lines Urfsat), and the routines that clear, read, write and delete them. Callers
// hold the prepared statements (the *Sql() texts) and run them through the Yaz routines.

// A recipe header. Kayitmodu is the dialog mode (1 new, 2 edit, 3 copy, 4 inspect); Bulundu
// 0 cleared, 1 read, -1 not found.
struct UretbasKaydi {
    int Sirano = 0;
    QString Kod;      // 20
    QString Aciklama; // 40
    QDate Tarih;
    int Kayitmodu = 0;
    int Bulundu = 0;
};

// A recipe line. Tur 1 input, 2 output, 3 expense; Urcins 0 raw material, 1 finished
// product, 2 expense, 3 consumable; Gidersira the expense type of an expense line. Satirmodu 1
// a new line, 2 a changed one.
struct UretsatKaydi {
    int Sirano = 0;
    int USirano = 0;
    int Satirno = 0;
    int Stsirano = 0;
    QString Stokkod;  // 20
    QString Stokadi;  // 40
    QString Birim;    // 10
    QString Aciklama; // 40
    double Miktar = 0;
    int Urcins = 0;
    int Gidersira = 0;
    QString Gideradi; // 20
    int Tur = 0;
    int Satirmodu = 0;
};

// A work order. Durum 0 not started, 1 in production, 2 finished; the Sakli* fields are what
// the stored row held when it was read.
struct UrfbasKaydi {
    int Sirano = 0;
    QString Fisno; // 10
    QDateTime Tarih;
    QString Saat; // 5
    int Crsirano = 0;
    int Recete = 0;
    QDateTime Bastar;
    QDateTime Bittar;
    QDateTime Testar;
    double Miktar = 0;
    int Girdepo = 0;
    int Cikdepo = 0;
    QString Aciklama; // 40
    double Topgirmik = 0;
    double Topcikmik = 0;
    int Durum = 0;
    int SakliDurum = 0;
    int SakliGirdepo = 0;
    int SakliCikdepo = 0;
    QString Ozelkod; // 10
    QString Acan;    // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5
    int Kayitmodu = 0;
    int Bulundu = 0;
};

// A work-order line. Tip 1 input, 2 output; Stharno the stock movement a finished order posted
// for it. Satirmodu 1 insert, 2 update.
struct UrfsatKaydi {
    int Sirano = 0;
    int Urembasno = 0;
    int Stsirano = 0;
    double Miktar = 0;
    double Asilmiktar = 0;
    double Fiyat = 0;
    int Doviz = 0;
    double Kur = 0;
    double Dovmik = 0;
    int Urcins = 0;
    int Tip = 0;
    QString Aciklama; // 30
    int Stharno = 0;
    double EskiMiktar = 0;
    int Satirmodu = 0;
};

// The insert and update statements: QK_UrBasekle, QK_Urbasduzelt, QK_Ursatekle, QK_Ursatduz,
// QK_Urfbekle, QK_Urfbduzelt, Q_Urfsatekle, Q_Urfsatduz.
QString UretbasEkleSql();
QString UretbasDuzeltSql();
QString UretsatEkleSql();
QString UretsatDuzeltSql();
QString UrfbasEkleSql();
QString UrfbasDuzeltSql();
QString UrfsatEkleSql();
QString UrfsatDuzeltSql();

void UretbasTemizle(UretbasKaydi& Kayit);
void UretbasOku(int Sirano, ormo::db::Query& Sorgu, UretbasKaydi& Kayit);
void UretbasAlanlariOku(const ormo::db::Query& Sorgu, UretbasKaydi& Kayit);
void UretbasYaz(ormo::db::Query& Deyim, const UretbasKaydi& Kayit);
void UretbasSil(int Sirano, ormo::db::Query& Sorgu);

void UretsatTemizle(UretsatKaydi& Kayit);
void UretsatYaz(ormo::db::Query& Deyim, const UretsatKaydi& Kayit);
void UretsatSil(ormo::db::Query& Sorgu, int USirano);

void UrfbasTemizle(UrfbasKaydi& Kayit);
void UrfbasOku(int Sirano, ormo::db::Query& Sorgu, UrfbasKaydi& Kayit);
void UrfbasAlanlariOku(const ormo::db::Query& Sorgu, UrfbasKaydi& Kayit);
void UrfbasYaz(ormo::db::Query& Deyim, const UrfbasKaydi& Kayit);
void UrfbasSil(int Sirano, ormo::db::Query& Sorgu);

// Writes every column of the line, its key as the record holds it (a new line takes
// YeniSiraNo("Sirano", "Urfsat") first: the key also orders an order's lines).
void UrfsatYaz(ormo::db::Query& Deyim, const UrfsatKaydi& Kayit);
