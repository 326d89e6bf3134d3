#pragma once

#include <QDate>
#include <QString>
#include <array>

namespace ormo::db {
class Query;
class Schema;
} // namespace ormo::db

// One stock movement (a row of Stokhar). Stadet is in the unit Stbirim, Stasilmik in the card's
// base unit; Stfiyat is per base unit. Stislem 1 is in, 2 out.
struct StokHarBilgi {
    int Stharkod = 0;
    QString Stfisno; // 10
    int Stsirano = 0;
    int Crsirano = 0;
    QDate Sttarih;
    QString Stsaat; // 5
    int Stislem = 0;
    int Sttur = 0; // Shartip.Sthartip
    double Stfiyat = 0;
    int Stokfis = 0;
    int Stfissatir = 0;
    double Brutmiktar = 0;
    double Firemiktar = 0;
    double Stadet = 0;
    double Stadet2 = 0;
    QString Stbirim; // 10
    double Stasilmik = 0;
    QString Staciklama; // 40
    int Stcrhar = 0;    // the current-account movement this one caused, 0 none
    QString Stozelkod;  // 5
    int Stdepono = 0;
    int Stsatici = 0;
    int Stiskodu = 0;
    QString Stkasakod; // 10
    int StKasasira = 0;
    int Stkasahar = 0; // the cash movement of a cash sale
    int Stdoviz = 0;
    double Stdovkur = 0;
    double Stdovfiy = 0;
    double En = 0, Boy = 0, Yukseklik = 0;
    double Stnetfiy = 0;
    double Stkdvor = 0;
    int Stkapatcrh = 0;  // the settling current-account movement of a cash sale, 0 none
    double Karsievr = 0; // key of the source document
    int Odemetip = 0;
    int Renkno = 0;
    int Bedenno = 0;
    QString Keyvalue; // 20
    QString Acan;     // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5

    // Working fields; no statement writes them.
    int Kayittipi = 0;     // 1 new, 2 edit, 3 view
    int Chartip = 0;       // the current-account type the movement type causes, 0 none
    int Sthartip = 0;      // the movement type chosen
    int Calistipi = 0;     // its direction
    double KartFiyati = 0; // price a new movement puts on the card instead of Stfiyat; 0 none
    // The movement as stored before this edit; 0 for a new one.
    double OncekiMiktar = 0;
    double OncekiFiyat = 0;
    int OncekiStsirano = 0;
    int OncekiCrsirano = 0;
    int OncekiDepono = 0;
    int Bulundu = 0; // 1 read, -1 key not found, 0 cleared
};

// The stock movement list filter. A slot whose flag is 0 and whose type is not 0 leaves that
// type out.
struct StokHarFiltresi {
    QString StKodbas, StKodbit; // 20
    QString Kodbas, Kodbit;     // 20
    QString Fisbas, Fisbit;     // 10
    int Grup = 0;
    QDate Bastar, Bittar;
    int Songun = 0;
    std::array<int, 100> Tipler{};
    std::array<int, 100> Secili{};
};

void StokharTemizle(StokHarBilgi& Hareket);
// Runs on Sorgu and leaves it closed; a missing key only sets Bulundu to -1. The previous-value
// fields are filled from the row read.
void StokharOku(int Stharkod, ormo::db::Query& Sorgu, StokHarBilgi& Hareket);
void StokharAlanlariOku(const ormo::db::Query& Sorgu, StokHarBilgi& Hareket);
// Sets every column of the given insert (StokharEkleSql) or update (StokharDuzeltSql) from the
// record and executes it; it never numbers a movement nor touches the card.
void StokharYaz(ormo::db::Query& Deyim, const StokHarBilgi& Hareket);
// Deletes the movement and leaves its change-log row, in one transaction; the quantity leaves
// the card's warehouse column with the row. The card's totals are the caller's to reverse
// (StokkartToplamGuncelle with the negated quantity). False, with nothing changed, when the row
// is already gone.
bool StokharSil(int Stharkod, ormo::db::Query& Sorgu);
void StokharSilmeKaydi(ormo::db::Query& Duzhekle, int Stharkod, int Islem);

// False only for the types this product does not offer (72 and 74).
bool StokHareketTuruGecerli(int Tur);
void StokHarFiltresiTemizle(StokHarFiltresi& Filtre);

// The stored values of a movement the writer needs before it changes or deletes the row, read
// under the lock the following write takes.
struct StokharSakli {
    int Stsirano = 0;
    int Stislem = 0;
    double Stasilmik = 0;
    double Stfiyat = 0;
    int Stdepono = 0;
    int Crsirano = 0;
    QDate Sttarih;
    int Stcrhar = 0;
    int Stkapatcrh = 0;
    int Stkasahar = 0;
};
bool StokharSakliOku(ormo::db::Query& Sorgu, int Stharkod, StokharSakli& Sakli);

// The data module's QK_Stokhekle (Durum 1) and QK_Stokhduzelt (Durum 2, by Stharkod).
QString StokharEkleSql();
QString StokharDuzeltSql();

void StokharTablosuTanimla(ormo::db::Schema& schema);
