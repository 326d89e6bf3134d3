#pragma once

#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The chart lists' filter; an empty value sets no condition.
struct HesplanFiltresi {
    QString KodBas, KodBit; // 20
    QString AdBas, AdBit;   // 40
    QString AdIcinde;       // 40
    bool Bos() const;
    void Temizle() { *this = {}; }
};

// The list of accounts (every column of Hesplan) under the filter; with Bakiyeli each row adds
// the sums Borc, Alacak and TopBak of the voucher lines that post to the account itself (empty
// without lines), without them 0. The values of the filter are bound by the binder.
struct HesplanListeSorgusu {
    QString Select;
    std::function<void(ormo::db::Query&)> Bagla;
};
HesplanListeSorgusu HesplanListesi(const HesplanFiltresi& Filtre, bool Bakiyeli,
                                   bool BakiyeSutunlari = true);

// The sort columns of the lists, numbered 1 to 7 in this order; 0 for any other name.
inline constexpr const char* HesplanSiralamaAlanlari[] = {
    "Hesapkod", "Hesapadi", "Ozelkod1", "Ozelkod2", "Ozelkod3", "Sirano", "Birim"};
int HesplanSiralamaNo(const QString& Alan);

// The first code (in code order) of an account that has voucher lines while an account below
// it (whose code begins with it and has more ".") exists; empty when there is none. One query.
QString AltHesabiOlanHareketliHesap(ormo::db::Connection& Baglanti);
