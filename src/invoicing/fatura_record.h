#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

namespace ormo::db {
class Query;
class Schema;
struct NumberColumn;
template <class R> struct Field;
} // namespace ormo::db

// A header's values as last read from the database; the save path and the change log compare
// the current values with them.
struct FaturaOkunan {
    QString Fbelgeno; // 10
    QDateTime Ftarih;
    int Crsirano = 0;
    double Ftutar = 0;
    double Fdoviz = 0;
    int Fdepo = 0;
    QString Acan; // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5
};

// An invoice header (a row of Fatura). Amounts are in the company's currency unless named
// otherwise; Fcalistipi 1 is a purchase, 2 a sale.
struct FaturaBilgi {
    int Sirano = 0;
    QString Fbelgeno; // 10
    int Crsirano = 0;
    QDateTime Ftarih;
    QString Fsaat; // 5
    int Ftur = 0;
    int Fcalistipi = 0;
    QString Firsno; // 20
    QDateTime Firstar;
    QDateTime Fvade;
    QDateTime Teslimtarihi;
    int Fdepo = 0;
    QString Faciklama1; // 40
    QString Faciklama2; // 40
    QString Faciklama3; // 40
    QString Faciklama4; // 40
    QString Faciklama5; // 40
    int Fsatan = 0;
    QString Fozelkod; // 5
    int Fiskodu = 0;
    int Fsatirsay = 0;
    double Faratoplam = 0;
    double Ffatgiskor = 0;
    double Ffatgisktop = 0;
    double Fsatiskor = 0;
    double Fsatisktop = 0;
    double Fsoniskor = 0;
    double Fsonisktop = 0;
    double Fsoniskor1 = 0;
    double Fsoniskor2 = 0;
    double Fsoniskor3 = 0;
    double Fsoniskor4 = 0;
    double Fsoniskor5 = 0;
    double Fsonisktop1 = 0;
    double Fsonisktop2 = 0;
    double Fsonisktop3 = 0;
    double Fsonisktop4 = 0;
    double Fsonisktop5 = 0;
    double Fsatisktop1 = 0;
    double Fsatisktop2 = 0;
    double Fsatisktop3 = 0;
    double Fsatisktop4 = 0;
    double Fsatisktop5 = 0;
    double Fmalfazor = 0;
    double Fmalfaztop = 0;
    double Fotvoran = 0;
    double Fotvtop = 0;
    double Ftevkifor = 0;
    double Fktevfpayda = 0;
    double Ftevkiftut = 0;
    double Fkdvoran = 0;
    double Fkdvtop = 0;
    double Fkdvor1 = 0;
    double Fkdvor2 = 0;
    double Fkdvor3 = 0;
    double Fkdvor4 = 0;
    double Fkdvor5 = 0;
    double Fkdvor6 = 0;
    double Fkdvor7 = 0;
    double Fkdvor8 = 0;
    double Fkdvor9 = 0;
    double Fkdvor10 = 0;
    double Fkdvmik1 = 0;
    double Fkdvmik2 = 0;
    double Fkdvmik3 = 0;
    double Fkdvmik4 = 0;
    double Fkdvmik5 = 0;
    double Fkdvmik6 = 0;
    double Fkdvmik7 = 0;
    double Fkdvmik8 = 0;
    double Fkdvmik9 = 0;
    double Fkdvmik10 = 0;
    double Fkdvmatrah1 = 0;
    double Fkdvmatrah2 = 0;
    double Fkdvmatrah3 = 0;
    double Fkdvmatrah4 = 0;
    double Fkdvmatrah5 = 0;
    double Fkdvmatrah6 = 0;
    double Fkdvmatrah7 = 0;
    double Fkdvmatrah8 = 0;
    double Fkdvmatrah9 = 0;
    double Fkdvmatrah10 = 0;
    double Ftutar = 0;
    int Fcrhar = 0;
    int Ftescari = 0;
    QString Kapanmis; // 1
    int Fkapatcrhar = 0;
    double FTopMiktar = 0;
    int Fdovsira = 0;
    QString Fdovkod; // 5
    double Fdovkur = 0;
    double Fdoviz = 0;
    int Fdovsira2 = 0;
    double Fdovkur2 = 0;
    double Fdoviz2 = 0;
    int Fatdovtip = 0;
    double Fatparite = 0;
    double FTopMiktar2 = 0;
    double FTopMiktar3 = 0;
    double FHacimtop = 0;
    double FBrutagtop = 0;
    double FNetagtop = 0;
    double Versongid = 0;
    QString Cikisyeri;      // 30
    QString Varisyeri;      // 30
    QString Tasimasekli;    // 30
    QString Konteynerno;    // 30
    QString Urunmensei;     // 30
    QString Gumrukvermakno; // 30
    QDateTime Gumrukvertar;
    double Kutusayisielle = 0;
    double Netagirlikelle = 0;
    double Brutagirlikelle = 0;
    double Kapanan = 0;
    int Degistir = 0;
    QString Iptal;    // 1
    QString Keyvalue; // 20
    QString Acan;     // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5

    FaturaOkunan Okunan;
    // The number is the one the program proposed, not one the user typed: when another user
    // saves it first, the save takes the next free one instead.
    bool BelgenoOnerildi = false;
    QString Muhasebe; // 1: "M" when posted to the ledger
    int Crtur = 0;    // from the invoice type: the current-account type it posts, 0 none
    int Sttur = 0;    // and the stock type its lines post, 0 none
    int Bulundu = 0;  // 1 read, 255 no row, 0 cleared
};

// The invoice list filter: 25 type numbers with their shown flags, and the cancelled choice
// (0 all, 1 hide cancelled, 2 only cancelled).
struct FaturaFiltre {
    QString Kodbas, Kodbit; // 20
    QString Belbas, Belbit; // 10
    QDate Fatbas, Fatbit;
    QDate Vadebas, Vadebit;
    int Satan = 0;
    int Songun = 0;
    std::array<int, 25> Tipler{};
    std::array<int, 25> Gosterilen{};
    int Iptal = 0;
};

// The header columns read into the record, with the widths it carries; the invoice window's
// fields follow it.
const std::vector<ormo::db::Field<FaturaBilgi>>& FaturaAlanlari();

void FaturaTemizle(FaturaBilgi& Fatura);
// Runs on Sorgu and leaves it closed; a missing invoice only sets Bulundu to 255.
void FaturaOku(int Sirano, ormo::db::Query& Sorgu, FaturaBilgi& Fatura);
// Every column but Iptal and Muhfisno, and the read-back values from the same row.
void FaturaAlanlariOku(const ormo::db::Query& Sorgu, FaturaBilgi& Fatura);
// Writes through FaturaEkleSql() (Mod 1) or FaturaDuzeltSql() (Mod 2); an update also leaves
// its change-log row, in the same transaction.
void FaturaYaz(ormo::db::Query& Deyim, const FaturaBilgi& Fatura, int Mod);
void FaturaSil(int Sirano, ormo::db::Query& Sorgu);
// The invoice number column as the unique-number guard knows it.
const ormo::db::NumberColumn& FaturaNumarasi();
// One change-log row (kind 4) through a change-log insert (DuzharEkleSql()): Islem 1 changed,
// 2 deleted; old stamps, total and account from the read-back values.
void FaturaDegisiklikYaz(ormo::db::Query& Duzhekle, const FaturaBilgi& Fatura, int Islem);
void FaturaFiltresiTemizle(FaturaFiltre& Filtre);

// The data module's QK_Fatekle and QK_Fatduzelt (by Sirano). The update keeps the stored
// Iptal, which only the cancel and its undo change, so a header read (without Iptal) and saved
// again cannot bring a cancelled invoice back; the ledger voucher Muhfisno is the posting's.
QString FaturaEkleSql();
QString FaturaDuzeltSql();

void FaturaTablosuTanimla(ormo::db::Schema& schema);
