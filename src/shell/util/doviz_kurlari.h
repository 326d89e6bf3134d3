#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Connection;
}

// The exchange rates of the company (Dovkur): per currency and day one set of five rates. Rates
// are added or deleted, never changed; the shared lookups (lookups_rates.h) read them.
struct DovizKuru {
    QDate Tarih;
    int Dovsira = 0;    // key of Dovizler
    QString Dovcins;    // its code (Dovkod) at the time of entry
    double Kur[5] = {}; // "Alış Kuru", "Satış Kuru", "Kur-3", "Kur-4", "Kur-5"
};

// True when the currency has a set on that day.
bool DovizKuruGirilmis(ormo::db::Connection& Baglanti, int Dovsira, const QDate& Tarih);

// Adds the set; false (nothing written) when the currency has one that day already. The test
// runs inside the save under a lock on that day's rows, so two users never add two sets of a day.
bool DovizKuruEkle(ormo::db::Connection& Baglanti, const DovizKuru& Kur);

// Removes the set with the engine's key Sirano.
void DovizKuruSil(ormo::db::Connection& Baglanti, int Sirano);
