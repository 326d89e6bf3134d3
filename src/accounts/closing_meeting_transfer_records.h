#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <span>

namespace ormo::db {
class Connection;
class Query;
class Schema;
} // namespace ormo::db

// One account-closing row (Heskapat): a document of an account on the closing side (Calisma 1)
// or to be closed (Calisma 2), with the amounts matched so far.
struct HesKapat {
    int Sirano = 0; // given by the engine on insert
    int Tip = 0;    // 1 invoice, 2 movement, 3 cheque, 4 note, 5 bank, 6/7 returned cheque/note,
                    // 8 transfer, 9 expense invoice, 10 bordereau
    int Calisma = 0;
    QString Tipprompt; // 20
    int Crsirano = 0;
    int Belgesira = 0;
    QString Belgeno; // 20
    QDateTime Tarih;
    double Miktar = 0;
    double Kapatan = 0;
    double Kapanan = 0;
    QDateTime Islemtarih;

    int Yazmodu = 0; // 1 insert, 2 update
};

// A meeting held with an account (Carigorusme).
struct CariGorusme {
    int Sirano = 0;
    QString Belgeno; // 10
    int Crsirano = 0;
    QDateTime Tarih;
    QString Saat; // 5
    int Personel = 0;
    QString Gorusulen; // 30
    QString Sebep;     // long text
    int Sekil = 0;
    QString Sonuc;  // long text
    QString Notlar; // long text
    double Harcama = 0;
    QString Dovkod; // 5
    double Dovkur = 0;
    double Doviz = 0;
    int Iskodu = 0;
    QString Acan; // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5

    int OkunanCrsirano = 0;
    double OkunanHarcama = 0;
    int Bulundu = 0;
};

// The transfer's values as read.
struct CariVirmanOkunan {
    int Valinan = 0;
    int Vverilen = 0;
    double Vmiktar = 0;
    QString Acan;
    QDate Actarih;
    QString Acsaat;
    QString Degistiren;
    QDate Degtarih;
    QString Degsaat;
};

// A transfer of an amount from one account (Vverilen) to another (Valinan), Crvirman.
struct CariVirman {
    int Sirano = 0;
    QString Virmanno; // 10
    int Valinan = 0;
    int Vverilen = 0;
    QString Evrakno; // 20
    QDateTime Vtarih;
    QString Vsaat; // 5
    double Vmiktar = 0;
    QString Valacik, Vveracik; // 40
    int Vcrhar1 = 0;           // movement of the receiving account
    int Vcrhar2 = 0;           // movement of the giving account
    QString VMuhasebe;         // 1
    int Vmuhfisno = 0;
    QString Vozelkod, Ozelkod2; // 10
    int Viskodu = 0;
    QString Keyvalue;        // 20
    QString Alagac, VerAgac; // 50
    int Harekettipi = 0;
    int Verhartip = 0;
    QDate Vade;
    QString Fistipi; // 10
    QString Acan;    // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5

    CariVirmanOkunan Okunan;
    // Hartip texts the transfer screens give the receiving and the giving movement; not stored.
    QString AlinanHartip, VerilenHartip; // 10
    int Bulundu = 0;
};

void HeskapatTemizle(HesKapat& Kayit);
// Writes through HeskapatEkleSql() (Yazmodu 1; the engine's new key is left in Kayit.Sirano)
// or HeskapatDuzeltSql() (Yazmodu 2, by Sirano).
void HeskapatYaz(ormo::db::Query& Deyim, HesKapat& Kayit);
void HeskapatSil(int Sirano, ormo::db::Query& Sorgu);
// Before a document's closing row is written again: reads the row of closing type Tip for
// document Belgesira through Sorgu, locked until the save ends, the lowest Sirano when there
// are several. Found: Sirano, Kapatan and Kapanan (the amounts already matched, which stay) are
// filled and Yazmodu is 2; otherwise Yazmodu is 1 and the rest is left alone.
bool HeskapatBelgeOku(ormo::db::Query& Sorgu, int Tip, int Belgesira, HesKapat& Kayit);
// Deletes that row, when the document has one.
void HeskapatBelgeSil(ormo::db::Query& Sorgu, int Tip, int Belgesira);
// The closing row of invoice Fatura (Tip 1), when it has one.
void FaturaKapatmaSatiriSil(ormo::db::Connection& Baglanti, int Fatura);
QString HeskapatEkleSql();
// Several new rows in one statement of HeskapatTopluEkleSql(their count); their keys are not
// read back.
QString HeskapatTopluEkleSql(int Satir);
void HeskapatTopluEkle(ormo::db::Query& Deyim, std::span<const HesKapat> Kayitlar);
// The same with each row's own Sirano, for rows written again under the key they had.
QString HeskapatAnahtarliTopluEkleSql(int Satir);
void HeskapatAnahtarliTopluEkle(ormo::db::Query& Deyim, std::span<const HesKapat> Kayitlar);
QString HeskapatDuzeltSql();

void CarigorusmeTemizle(CariGorusme& Kayit);
void CarigorusmeOku(int Sirano, ormo::db::Query& Sorgu, CariGorusme& Kayit);
void CarigorusmeAlanlariOku(const ormo::db::Query& Sorgu, CariGorusme& Kayit);
void CarigorusmeYaz(ormo::db::Query& Deyim, const CariGorusme& Kayit);
// One save: a new meeting without a key (Yeni) takes the next free Sirano inside it, then the
// meeting is written through the prepared insert or update; the key is left in Kayit.
void CarigorusmeKaydet(ormo::db::Query& Deyim, CariGorusme& Kayit, bool Yeni);
void CarigorusmeSil(int Sirano, ormo::db::Query& Sorgu);
QString CarigorusmeEkleSql();
QString CarigorusmeDuzeltSql();

void CrvirmanTemizle(CariVirman& Kayit);
void CrvirmanOku(int Sirano, ormo::db::Query& Sorgu, CariVirman& Kayit);
void CrvirmanAlanlariOku(const ormo::db::Query& Sorgu, CariVirman& Kayit);
// Mod 2 also leaves the edit's change-log row, in the same transaction.
void CrvirmanKayitYaz(ormo::db::Query& Deyim, const CariVirman& Kayit, int Mod);
void CrvirmanSil(int Sirano, ormo::db::Query& Sorgu);
void CrvirmanDuzharYaz(ormo::db::Query& Duzhekle, const CariVirman& Kayit, int Islem);
QString CrvirmanEkleSql();
QString CrvirmanDuzeltSql();

void KapatmaGorusmeVirmanTablolariTanimla(ormo::db::Schema& schema);
