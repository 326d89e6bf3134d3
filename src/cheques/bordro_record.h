#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Query;
}

// One cheque bordereau (a row of Borbas): several cheques handed over or taken in at once, with
// the one current-account movement Crharno that covers them all. Btur is the kind (1 given
// cheques, 2 received cheques, 3 to the bank for collection, 4 returned cheques), Calistipi the
// side of its movement (1 credit, 2 debit).
struct BorbasKaydi {
    int Sirano = 0;
    QString Bordrono; // 10
    QDate Tarih;
    QString Saat; // 5
    int Btur = 0;
    int Calistipi = 0;
    QString Ozelkod; // 5
    int Crsirano = 0;
    int Bansirano = 0;
    QString Belgeno;  // 10
    QString Aciklama; // 40
    double Tutar = 0;
    int Ceksayisi = 0;
    int Cdovsira = 0;
    double Cdovkur = 0;
    double Cdovtutar = 0;
    QDate Ortvade;
    int Crharno = 0;
    QString Muhasebe; // 1
    int Muhfisno = 0;
    int Bulundu = 0; // 1 read, -1 no row
};

// One line of a bordereau (a row of Borsatir): the cheque it carries and, for a cheque the
// bordereau wrote itself, what was typed for it. Cekciro 1 marks a cheque picked from the
// portfolio.
struct BorsatirKaydi {
    int Sirano = 0;
    int Satirno = 0;
    int Bordrosira = 0;
    QDate Vade;
    int Bnsirano = 0;
    int Crsirano = 0;
    QString Bankakod;   // 15
    QString Sube;       // 20
    QString Hesapno;    // 20
    QString Cekno;      // 20
    QString Belgeno;    // 10
    QString Asilsahibi; // 20
    QString Aciklama;   // 40
    double Tutar = 0;
    int Cdovsira = 0;
    double Cdovkur = 0;
    double Cdoviz = 0;
    int Iskodu = 0;
    int Cektip = 0;
    int Ceksirano = 0;
    int Cekciro = 0;
    int Bulundu = 0;
};

// Empties the record: today's date and the time now "hh:mm".
void BorbasTemizle(BorbasKaydi& Kayit);
// Runs on Sorgu and leaves it closed; a missing key only sets Bulundu to -1.
void BorbasOku(int Sirano, ormo::db::Query& Sorgu, BorbasKaydi& Kayit);
// Binds every column to BorbasEkleSql() or BorbasDuzeltSql() (by Sirano) and executes it; the
// ledger mark is left to the posting.
void BorbasYaz(ormo::db::Query& Deyim, const BorbasKaydi& Kayit);
void BorbasSil(int Sirano, ormo::db::Query& Sorgu);
// The next bordereau key, inside the caller's save.
int BorbasYeniSiraNo(ormo::db::Query& Sorgu);
QString BorbasEkleSql();
QString BorbasDuzeltSql();

void BorsatirAlanlariOku(const ormo::db::Query& Sorgu, BorsatirKaydi& Kayit);
void BorsatirYaz(ormo::db::Query& Deyim, const BorsatirKaydi& Kayit);
void BorsatirSil(int Sirano, ormo::db::Query& Sorgu);
// Every line of the bordereau.
void BorsatirBordroSil(int Bordrosira, ormo::db::Query& Sorgu);
int BorsatirYeniSiraNo(ormo::db::Query& Sorgu);
QString BorsatirEkleSql();
QString BorsatirDuzeltSql();
// The columns of a line, for a select of the lines ("Borsatir." before each).
QString BorsatirSutunlari();
