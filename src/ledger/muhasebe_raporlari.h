#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The ledger's read-only reports over the stored vouchers: the trial balance, an account's
// monthly state and its sub-ledger.

// A LIKE pattern (escape "!") of the codes that begin with Kod.
QString BaslarDeseni(const QString& Kod);

// The filter of the trial balance; empty texts and invalid dates add nothing.
struct MizanFiltresi {
    QString Kodbas, Kodbit, Adbas, Adbit, Ozkod1, Ozkod2, Ozkod3;
    QDate Bastar, Bittar;
    QString FisOzkod;
    int Siralama = 1;             // 0 name, 1 code, 2 key (entry order)
    int Bilgi = 1;                // 0 ledger accounts, 1 ledger and sub-accounts, 2 main accounts
    bool HareketGormeyen = false; // accounts without lines listed
    bool BakiyeVermeyen = false;  // accounts whose balance is zero listed
    bool AnaHesaplar = false;     // classes and groups (codes shorter than 3) listed
};

// Fills the work table Dmizan, one row per account shown in the chosen order (the grid reads
// it by its counter): the totals of the vouchers of the range over the account and every
// account below it by code, and the balances. One grouped read of the lines; Ilerleme gets
// 0..100 while the accounts are rolled up.
void MizanHazirla(ormo::db::Connection& Baglanti, const MizanFiltresi& Filtre,
                  const std::function<void(int)>& Ilerleme = {});
// The same build in two steps, as the window shows it: the first accounts of the chosen order
// at once, their lines read by account, then every other account from one grouped read of the
// lines. Both steps write what MizanHazirla writes.
class MizanHazirlayici {
public:
    MizanHazirlayici(ormo::db::Connection& Baglanti, const MizanFiltresi& Filtre);
    ~MizanHazirlayici();
    MizanHazirlayici(const MizanHazirlayici&) = delete;
    MizanHazirlayici& operator=(const MizanHazirlayici&) = delete;
    // Empties Dmizan and writes the rows of the first accounts, until Satir of them are shown or
    // the accounts below them grow past a share of the chart (the rest then writes the others).
    void IlkSatirlar(int Satir);
    // The rows of the accounts not written yet; Ilerleme as for MizanHazirla.
    void Kalan(const std::function<void(int)>& Ilerleme = {});
    bool Tamam() const;

private:
    struct Durum;
    std::unique_ptr<Durum> d_;
};
// After a voucher changed: the totals and balances of the rows listed brought up to date
// (rows deleted by the build stay away).
void MizanYenidenHesapla(ormo::db::Connection& Baglanti, const MizanFiltresi& Filtre);

// The report's totals: over the listed rows that no other listed row holds by its code, so that
// a total rolled up into a listed account is counted once.
struct MizanToplami {
    double Borc = 0, Alacak = 0, BorcBakiye = 0, AlacakBakiye = 0;
};
MizanToplami MizanRaporToplamlari(ormo::db::Connection& Baglanti);

// An account's monthly state: index 0 the opening vouchers (type 4), 1-12 the months of the
// lines' dates over all years (types 1-3), 13 the closing vouchers (type 5).
struct HesapAylikDurum {
    int Sirano = 0;
    QString Hesapkod; // at most 15 characters
    QString Hesapadi; // at most 50 characters
    std::array<double, 14> Borc{}, Alacak{}, MikBorc{}, MikAlacak{};
};
HesapAylikDurum AylikDurumHesapla(ormo::db::Connection& Baglanti, int HesapSirano);

// The sub-ledger of one account (with its sub-accounts when AltHesaplar) over a range.
struct MuavinIstegi {
    QString Hesapkod;
    bool AltHesaplar = true;
    QDate Bastar, Bittar; // an invalid start takes every earlier line
};
struct MuavinToplami {
    double Borc = 0, Alacak = 0;
};
MuavinToplami MuavinToplamlari(ormo::db::Connection& Baglanti, const MuavinIstegi& Istek);
// The days of the range that hold lines, with their number of lines, in date order: read once,
// they part the range. Toplam, when given, gets the totals of the same lines.
using MuavinGunleri = std::vector<std::pair<QDate, int>>;
MuavinGunleri MuavinGunleriOku(ormo::db::Connection& Baglanti, const MuavinIstegi& Istek,
                               MuavinToplami* Toplam = nullptr);
// The last day from Bas on whose lines, with those of the days before it, reach Satir (Son when
// fewer are left).
QDate MuavinParcaSonu(const MuavinGunleri& Gunler, const QDate& Bas, int Satir, const QDate& Son);
// Opens the lines of the days Bas..Son in date order, then by line key: FisHeadno, Satsirano,
// Hesapbas, Hesapkod, Hesapadi, Fisno, Yevmiyeno, AsilYevmiyeno, Belgeno, Tarih, Aciklama,
// Borc, Alacak.
void MuavinAc(ormo::db::Query& Sorgu, const MuavinIstegi& Istek, const QDate& Bas,
              const QDate& Son);
