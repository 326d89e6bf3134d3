#pragma once

#include <QDate>
#include <QString>
#include <array>

namespace ormo::db {
class Query;
class Schema;
} // namespace ormo::db

// The fifteen extra texts of a card (a row of Stekalan, key Stsirano).
struct StekalanBilgi {
    int Stsirano = 0;
    std::array<QString, 15> Alan; // Alan1 .. Alan15, 30 each
    int Bulundu = -1;             // 1 read, -1 not found or cleared
};

// A special price of a card, for one account or for all (a row of Stfiyat).
struct StfiyatBilgi {
    int Sirano = 0;
    int Stsirano = 0;
    int Crsirano = 0;
    int Fiytur = 0; // 1 purchase price, 2 sale price
    double Fiyat = 0;
    QString Dovcins; // 5
    QDate Bastar, Bittar;
    QString Aciklama; // 40

    int OkunanCrsirano = 0; // the account as last read
    int Bulundu = 0;        // 1 read, -1 not found, 0 cleared
};

// One serial number with where it came from and where it went (a row of Serino).
struct SerinoBilgi {
    int Sirano = 0;
    QString Seri1, Seri2; // 25
    int Stsirano = 0;
    int Uretimno = 0;
    int Alcrsira = 0;
    QDate Altarih;
    int Albelno = 0, Albeltip = 0;
    int Satcrsira = 0;
    QDate Sattarih;
    int Satbelno = 0, Satbeltip = 0;
    int Depofisno = 0;
    int Aldepo = 0, Satdepo = 0, Buldepo = 0;
    int Siadecrsira = 0, Siadebelno = 0, Siadebeltip = 0, Siadedepo = 0;
    QDate Siadetarih;
    int Aiadecrsira = 0, Aiadebelno = 0, Aiadebeltip = 0, Aiadedepo = 0;
    QDate Aiadetarih;
    QString Aciklama; // 40
    int Bulundu = 0;  // 1 read, -1 not found, 0 cleared
};

// The stock card filter of the picker and the card list. Durum 2 means every card; 0 or 1
// the cards with that Aktif.
struct StokFiltre {
    QString Kodbas, Kodbit;         // 20
    QString Adbas, Adbit, Adicinde; // 40
    QString Ozkod1, Ozkod2, Ozkod3; // 25
    int Marka = 0, Sezon = 0, Stokgrup = 0, Ureticisi = 0, Uruntipi = 0, Cinsiyet = 0;
    int Durum = 2;
};

// Each reader runs on the query it is given and leaves it closed; a missing row only sets
// Bulundu to -1. Each writer sets the parameters of the insert or update it is given.
void StekalanTemizle(StekalanBilgi& Kayit);
void StekalanOku(int Stsirano, ormo::db::Query& Sorgu, StekalanBilgi& Kayit);
void StekalanAlanlariOku(const ormo::db::Query& Sorgu, StekalanBilgi& Kayit);
void StekalanYaz(ormo::db::Query& Deyim, const StekalanBilgi& Kayit);
QString StekalanEkleSql();
QString StekalanDuzeltSql();

void StfiyatTemizle(StfiyatBilgi& Kayit);
void StfiyatOku(int Sirano, ormo::db::Query& Sorgu, StfiyatBilgi& Kayit);
void StfiyatAlanlariOku(const ormo::db::Query& Sorgu, StfiyatBilgi& Kayit);
// An insert of a record with key 0 lets the engine number the row and leaves its key in Sirano.
void StfiyatYaz(ormo::db::Query& Deyim, StfiyatBilgi& Kayit);
void StfiyatSil(int Sirano, ormo::db::Query& Sorgu);
QString StfiyatEkleSql();
QString StfiyatDuzeltSql();

void SerinoTemizle(SerinoBilgi& Kayit);
void SerinoOku(int Sirano, ormo::db::Query& Sorgu, SerinoBilgi& Kayit);
void SerinoAlanlariOku(const ormo::db::Query& Sorgu, SerinoBilgi& Kayit);
// As StfiyatYaz: key 0 on insert is numbered by the engine.
void SerinoYaz(ormo::db::Query& Deyim, SerinoBilgi& Kayit);
void SerinoSil(int Sirano, ormo::db::Query& Sorgu);
// The data module's QK_Seriekle and QK_Seriduzelt (by Sirano).
QString SerinoEkleSql();
QString SerinoDuzeltSql();

void StokFiltreTemizle(StokFiltre& Filtre);

// Stekalan, Stfiyat, Serino and the extra barcodes Stekbar.
void KartEkTablolariTanimla(ormo::db::Schema& schema);
