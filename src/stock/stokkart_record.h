#pragma once

#include <QDate>
#include <QString>

#include "platform/db/record_fields.h"

namespace ormo::db {
class Connection;
class Dialect;
class Query;
class Schema;
} // namespace ormo::db

// A stock card (one row of Stokkart). Widths in the comments are the ones the record carries; a
// longer stored text is cut when it is read. Every quantity total is in the base unit Birim.
struct StokKartBilgi {
    int Stsirano = 0;
    QString Stokkod;               // 20
    QString Stokadi;               // 50
    QString Stokadi2, Stokadi3;    // 40
    QString Barkod;                // 25
    QString Birim, Birim2, Birim3; // 10
    QString Birim2ces, Birim3ces;  // 1: "*" or "/"
    double Birim2mik = 0, Birim3mik = 0;
    double Birim2kar = 0, Birim3kar = 0; // base units in one unit 2 / unit 3
    QString Muhalkod, Muhsatkod, Muhsarf, Muhfire, Muhaliade, Muhsatiade, Muhalind, Muhsatind,
        Muhurgiren, Muhurcikan; // 20
    double Fiyat1 = 0, Fiyat2 = 0, Fiyat3 = 0, Fiyat4 = 0, Fiyat5 = 0, Fiyat6 = 0, Fiyat7 = 0,
           Fiyat8 = 0, Fiyat9 = 0;
    QString Fiy1tur, Fiy2tur, Fiy3tur, Fiy4tur, Fiy5tur, Fiy6tur, Fiy7tur, Fiy8tur, Fiy9tur; // 5
    double Minfiyat = 0, Maxfiyat = 0;
    int Kdvdahil1 = 0, Kdvdahil2 = 0, Kdvdahil3 = 0, Kdvdahil4 = 0, Kdvdahil5 = 0, Kdvdahil6 = 0,
        Kdvdahil7 = 0, Kdvdahil8 = 0, Kdvdahil9 = 0;
    QString Kdvorani; // 2: the VAT group code
    int Otvsekli = 0;
    double Otvorani = 0;
    QString Ozkod1, Ozkod2, Ozkod3; // 25
    QString Stoknot;                // 40
    double Minseviye = 0, Maxseviye = 0;
    QDate Sonhartar;
    int Sonhartur = 0;
    double Sonalfiy = 0;
    QDate Sonaltar;
    double Sonsatfiy = 0;
    QDate Sonsattar;
    double Endusalf = 0, Endussatf = 0, Enyukalf = 0, Enyuksatf = 0;
    double Verilensip = 0, Alinansip = 0;
    double Topaltut = 0, Topsattut = 0;
    double Alinan = 0, Satilan = 0; // on hand = Alinan - Satilan
    double En = 0, Boy = 0, Kalinlik = 0;
    int Kalite = 0;
    double Agirlik = 0, Yogunluk = 0;
    QString Kisaismi; // 20
    int Reyon = 0;
    int Stokgrup = 0, StokAltgr = 0;
    QString Resim;       // 100
    QString Sipariskodu; // 20
    QString Teraziplu;   // 10
    QString Lokasyon;    // 10
    int Karorani = 0;
    QString Staciklama; // 175
    QString Otomasyon;  // 20
    int Stilkdeger = 0;
    int Maxvade = 0;
    double Netagirlik = 0, Brutagirlik = 0, Hacim = 0;
    double Iskonto1 = 0, Iskonto2 = 0, Iskonto3 = 0;
    int Tedarikci = 0;
    int Sezon = 0, Ureticisi = 0, Marka = 0, Uruntipi = 0, Cinsiyet = 0;
    int Renk = 0, Beden = 0, Bedentip = 0;
    int Rapsirano = 0;
    int Aktif = 0; // 0 active, 1 passive
    double Acilismik = 0;
    int Acilishar = 0;
    int Digerprid = 0;
    QString Acan; // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5
    int Durum = 0;   // 1 inserted, 2 changed since

    QString OkunanStokkod; // 20: as last read, compared by the card dialog
    QString OkunanBarkod;  // 25
    int Bulundu = 0;       // 1 read, -1 key not found, 0 cleared
};

// The columns of the card as the record carries them, with their widths.
const ormo::db::Fields<StokKartBilgi>& StokKartAlanlari();

void StokkartTemizle(StokKartBilgi& Kart);
// Runs on Sorgu and leaves it closed; a missing key only sets Bulundu to -1.
void StokkartOku(int Stsirano, ormo::db::Query& Sorgu, StokKartBilgi& Kart);
void StokkartAlanlariOku(const ormo::db::Query& Sorgu, StokKartBilgi& Kart);
// Writes through the given insert (Mod 1) or update statement. Mod 1 with key 0 takes the next
// key inside the write's transaction and Durum 1; Mod 2 turns a Durum other than 1 into 2.
void StokkartYaz(ormo::db::Query& Deyim, StokKartBilgi& Kart, int Mod);
void StokkartSil(int Stsirano, ormo::db::Query& Sorgu);
// The card's change-log row (kind 5) through a change-log insert (DuzharEkleSql()).
void StokkartSilmeKaydi(ormo::db::Query& Duzhekle, const StokKartBilgi& Kart, int Islem);

// The card update after a movement, one additive statement: Stislem 1 adds Miktar to Alinan,
// any other to Satilan. A price other than 0 also moves the amount total by Fiyat x Miktar and,
// for a movement (Miktar not negative), sets the last price and date and, with FiyatGuncelle,
// the list price Fiyat1 or Fiyat4. A negative Miktar reverses an earlier movement: its price
// takes its amount back but never becomes the card's last price.
void StokkartToplamGuncelle(ormo::db::Query& Sorgu, int Stsirano, int Stislem, double Miktar,
                            double Fiyat, const QDate& Tarih, bool FiyatGuncelle);

// One card update as the movement writer applies it: quantity and amount differences on the
// side of Stislem, the last price and date when SonFiyat is not 0, the list price when
// FiyatGuncelle, and DepoMiktar on the column of warehouse Depono (only 1..15 have one).
struct StokkartFarki {
    int Stsirano = 0;
    int Stislem = 0;
    double Miktar = 0;
    double Tutar = 0;
    double SonFiyat = 0;
    QDate Tarih;
    bool FiyatGuncelle = false;
    int Depono = 0;
    double DepoMiktar = 0;
};
void StokkartFarkIsle(ormo::db::Query& Sorgu, const StokkartFarki& Fark);

// Miktar (base units) more of the card's open orders delivered by a document of working type
// Calistipi: a sale (2) delivers orders received (Alinansip), any other orders given
// (Verilensip). One additive statement; a negative Miktar gives a delivery back.
void StokkartSiparisTeslimIsle(ormo::db::Connection& Baglanti, int Stsirano, int Calistipi,
                               double Miktar);

// The card statements: every column, Durum from the record. A new card starts its warehouse
// quantities at 0 and its web flags at 1, 0, 0, 0, 0. The update leaves out the running totals
// and last prices, which only the movement writer and the recomputation move, so a card saved
// from a dialog opened earlier cannot put back totals that have moved since.
QString StokkartEkleSql();
QString StokkartDuzeltSql();

void StokkartTablosuTanimla(ormo::db::Schema& schema);
// The order by a quantity the card keeps derived, by its list field: the quantity in stock
// (Miktar, Alinan - Satilan), the one left after the open orders (Siplimiktar) and what is left
// to each level (MinimumaKalan, MaksimumaKalan, after the level), in the words its index serves;
// empty for any other field.
QString StokMiktarSirasi(const ormo::db::Dialect& Dialect, const QString& Alan);
