#pragma once

#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The users barred from the open company (company table Users): read, checked, saved.
struct TIzinKullanici {
    QString Userkod;
    QString Username;
    bool Yetkili = false; // an authorised user (position 10 of Genel), never barred
    bool Engelli = false; // barred from the company
};

// Every user of the general database in name order (Q_Kullanici), each with whether the
// company (SirketSorgusu, on the company connection) bars it now.
std::vector<TIzinKullanici> KullaniciIzinleriOku(ormo::db::Query& Q_Kullanici,
                                                 ormo::db::Query& SirketSorgusu);

// The checks before a save, in order; the first refusal is told and the result is false.
bool IzinleriDenetle(const std::vector<TIzinKullanici>& Secim);

// Writes the choice: a row in Users for every barred user, none for the others; all or
// nothing.
void IzinleriKaydet(ormo::db::Connection& Sirket, const std::vector<TIzinKullanici>& Secim);
