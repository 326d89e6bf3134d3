#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ormo::db {
class Query;
class Schema;
} // namespace ormo::db

// An order's values as last read from the database, for the change log.
struct SiparisOkunan {
    int Crsirano = 0;
    double Stutar = 0;
    QString Acan; // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5
};

// An order or quotation (a row of Siparis). Stur 1 received, 2 given, 3 and 4 quotations that
// become 1 and 2; SCalistipi 1 purchase (goods come in), 2 sale. SDurum 0 waiting, 1 delivered,
// 3 partly delivered, 11 cancelled, 12 closed.
struct SiparisKaydi {
    int Sirano = 0;
    QString Sbelgeno; // 10
    int Crsirano = 0;
    QDateTime Starih;
    QString SSaat; // 5
    int Stur = 0;
    int SCalistipi = 0;
    int Stescari = 0;
    QDateTime Svade;
    QString Saciklama1; // 40
    QString Saciklama2; // 40
    QString Saciklama3; // 40
    QString Saciklama4; // 40
    QString Saciklama5; // 40
    int SSatan = 0;
    int Ssatirsay = 0;
    QString Sozelkod; // 5
    double Saratoplam = 0;
    int Sdovsira = 0;
    double Sdovkur = 0;
    double Sdoviz = 0;
    double Ssipgiskor = 0;
    double Ssipgisktop = 0;
    double Ssatiskor = 0;
    double Ssatisktop = 0;
    double Ssoniskor = 0;
    double Ssonisktop = 0;
    double Ssoniskor1 = 0, Ssoniskor2 = 0, Ssoniskor3 = 0, Ssoniskor4 = 0, Ssoniskor5 = 0;
    double Ssonisktop1 = 0, Ssonisktop2 = 0, Ssonisktop3 = 0, Ssonisktop4 = 0, Ssonisktop5 = 0;
    double Skdvoran = 0;
    double Skdvtop = 0;
    double Skdvor1 = 0, Skdvor2 = 0, Skdvor3 = 0, Skdvor4 = 0, Skdvor5 = 0;
    double Skdvor6 = 0, Skdvor7 = 0, Skdvor8 = 0, Skdvor9 = 0, Skdvor10 = 0;
    double Skdvmik1 = 0, Skdvmik2 = 0, Skdvmik3 = 0, Skdvmik4 = 0, Skdvmik5 = 0;
    double Skdvmik6 = 0, Skdvmik7 = 0, Skdvmik8 = 0, Skdvmik9 = 0, Skdvmik10 = 0;
    double Smiktartop = 0;
    double Stutar = 0;
    int SDurum = 0;
    QString Referansno; // 10
    QString Acan;       // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5

    double Otvtoplam = 0; // in memory only: orders carry no ÖTV
    SiparisOkunan Okunan;
    int Bulundu = 0; // 0 cleared, 1 read, 255 no row
};

// An order line (a row of Sipsatir). Ssasilmik and SsTesmik are in the card's base unit.
struct SipsatirKaydi {
    int Ssipsirano = 0;
    int SsSirano = 0;
    int Ssatirno = 0;
    int SsStsirano = 0;
    QString SsSatacik; // 50
    double SsMiktar = 0;
    double Ssasilmik = 0;
    double Ssmalfazlasi = 0;
    int Ssdepo = 0;
    QString SsBirim; // 10
    double SsFiyat = 0;
    double SsAratutar = 0;
    double SsKdvoran = 0;
    double SsKdvtutar = 0;
    double Ssiskor = 0;
    double Ssisktop = 0;
    double Ssiskor1 = 0, Ssiskor2 = 0, Ssiskor3 = 0, Ssiskor4 = 0, Ssiskor5 = 0;
    double Ssisktop1 = 0, Ssisktop2 = 0, Ssisktop3 = 0, Ssisktop4 = 0, Ssisktop5 = 0;
    double SsTutar = 0;
    double SsTesmik = 0;
    int SsTesdurum = 0;
    int Ssirsno = 0;
    int Ssfatno = 0;
    // Production planning: written 0 by the insert, never by the update.
    double Uretimebas = 0, Uretime = 0, Stokdan = 0, Ellekapat = 0, Uretimetam = 0, Stokdantam = 0,
           Ellekapattam = 0;

    // The line as loaded into the dialog (0 for a new line).
    int EskiSatirno = 0;
    int EskiStsirano = 0;
    double EskiMiktar = 0;
    int Bulundu = 0;
};

// Numbers 0, texts empty; the date and delivery date today, the time now.
void SiparisTemizle(SiparisKaydi& Siparis);
// Runs on Sorgu and leaves it closed; a missing order only sets Bulundu to 255.
void SiparisOku(int Sirano, ormo::db::Query& Sorgu, SiparisKaydi& Siparis);
// The current row into the record, with its account, total and stamps as the read values.
void SiparisAlanlariOku(const ormo::db::Query& Sorgu, SiparisKaydi& Siparis);
// Binds the header to the prepared insert or update and executes it; Mod 2 (an edit) writes
// the change-log row as well.
void SiparisYaz(ormo::db::Query& Deyim, const SiparisKaydi& Siparis, int Mod);
void SiparisSil(int Sirano, ormo::db::Query& Sorgu);
// The change-log row of an edit (Islem 1) or a delete (2): the read account and total against
// the new ones.
void SiparisDuzharYaz(ormo::db::Query& Duzhekle, const SiparisKaydi& Siparis, int Islem);

void SipsatirTemizle(SipsatirKaydi& Satir);
void SipsatirAlanlariOku(const ormo::db::Query& Sorgu, SipsatirKaydi& Satir);
// The prepared insert also writes the seven planning quantities; the update leaves them.
void SipsatirYaz(ormo::db::Query& Deyim, const SipsatirKaydi& Satir);

QString SiparisEkleSql();
QString SiparisDuzeltSql();
QString SipsatirEkleSql();
QString SipsatirDuzeltSql();

// Siparis, Sipsatir, Sipodeme and Sipsatrenk with every column and an index per link.
void SiparisKayitTablolariTanimla(ormo::db::Schema& schema);
