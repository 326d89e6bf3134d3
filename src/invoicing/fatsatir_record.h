#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Query;
class Schema;
} // namespace ormo::db

// One invoice line (a row of Fatsatir; the engine gives FsSirano). FsMiktar is in the unit
// FsBirim, Fsasilmik in the card's base unit.
struct FatsatirBilgi {
    int FsSirano = 0;
    int Ffatsirano = 0;
    int FsSatirno = 0;
    int FsStsirano = 0;
    QString FsSatacik; // 50
    double FsMiktar = 0;
    double Fsmiktar2 = 0;
    double Fsasilmik = 0;
    double Fsmalfazlasi = 0;
    double Fshacim = 0;
    double Fsbrutagir = 0;
    double Fsnetagir = 0;
    int Fsdepo = 0;
    QString FsBirim; // 10
    double FsFiyat = 0;
    double Fsgider = 0;
    double FsAratutar = 0;
    double FsKdvoran = 0;
    double FsKdvtutar = 0;
    int Fsotvvar = 0;
    double Fsotvtutar = 0;
    double Fsiskor = 0;
    double Fsisktop = 0;
    double Fsiskor1 = 0;
    double Fsiskor2 = 0;
    double Fsiskor3 = 0;
    double Fsiskor4 = 0;
    double Fsiskor5 = 0;
    double Fsisktop1 = 0;
    double Fsisktop2 = 0;
    double Fsisktop3 = 0;
    double Fsisktop4 = 0;
    double Fsisktop5 = 0;
    double FsTutar = 0;
    int Fsirsno = 0;
    QDate Fsirstar;
    QString Fsirsbelno; // 10
    int Fsirstescr = 0;
    int Fssipno = 0;
    int Fssipsirano = 0;
    int Fstur = 0;
    int Fsfattur = 0;
    int Fsstharno = 0;
    int Crsirano = 0;  // the invoice's account; not a column
    QString Fsdovcins; // 5
    int Fsdovsira = 0;
    double Fsdovkur = 0;
    double Fsdovfiy = 0;
    double Fsalan1 = 0;
    double Fsalan2 = 0;
    double Fsalan3 = 0;
    QString Fslotno; // 20
    QDate Fslottar;
    int Fslotkaynak = 0;
    double Brutmiktar = 0;
    double Firemiktar = 0;
    QString Keyvalue; // 20

    // The line as it was when the invoice was loaded, to reverse its old stock effect.
    int OncekiSatirno = 0;
    int OncekiStsirano = 0;
    double OncekiMiktar = 0;
    double OncekiFiyat = 0;
    int OncekiStharno = 0;
    int OncekiCrsirano = 0;
    int OncekiDepono = 0;
};

// The customs costs of an import invoice (at most one row of Fatgumruk per invoice).
struct FatgumrukBilgi {
    int Sirano = 0;
    int Fatsirano = 0;
    int Crsirano = 0;
    QString Gumfatno; // 10
    QDate Gumtarih;
    double Aratoplam = 0;
    double Damvergi = 0;
    int Kdvor = 0;
    double Kdvtut = 0;
    double Tutar = 0;
    int Tutarmuhkod = 0;
    double Kkdf = 0;
    double Gumkdv = 0;
    double Yukleme = 0;
    double Depolama = 0;
    double Tasima = 0;
    double Diger = 0;
    double Toplam = 0;
    int Gidmuhsira = 0;
    int Kdvmuhsira = 0;
    int Kkdfmuh = 0;
    int Yukmuh = 0;
    int Depomuh = 0;
    int Tasimamuh = 0;
    int Digermuh = 0;
    int Bulundu = 0; // 1 read, 255 no row, 0 cleared
};

void FatsatirTemizle(FatsatirBilgi& Satir);
// The VAT rate comes back as a whole number (a half to the even one).
void FatsatirAlanlariOku(const ormo::db::Query& Sorgu, FatsatirBilgi& Satir);
// Mod 1 inserts through FatsatirEkleSql() and leaves the engine's new key in FsSirano; other
// modes update the row FsSirano through FatsatirDuzeltSql().
void FatsatirYaz(ormo::db::Query& Deyim, FatsatirBilgi& Satir, int Mod);
// The data module's QK_Fatsatekle and QK_Fatsatduzelt.
QString FatsatirEkleSql();
QString FatsatirDuzeltSql();

void FatgumrukTemizle(FatgumrukBilgi& Kayit);
// Runs on Sorgu and leaves it closed; a missing row only sets Bulundu to 255.
void FatgumrukOku(int Fatsirano, ormo::db::Query& Sorgu, FatgumrukBilgi& Kayit);
void FatgumrukAlanlariOku(const ormo::db::Query& Sorgu, FatgumrukBilgi& Kayit);
// Through FatgumrukEkleSql() or FatgumrukDuzeltSql() (the row of invoice Fatsirano).
void FatgumrukYaz(ormo::db::Query& Deyim, const FatgumrukBilgi& Kayit);
QString FatgumrukEkleSql();
QString FatgumrukDuzeltSql();

void FatsatirTablosuTanimla(ormo::db::Schema& schema);
void FatgumrukTablosuTanimla(ormo::db::Schema& schema);
