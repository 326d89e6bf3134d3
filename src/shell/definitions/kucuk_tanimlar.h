#pragma once

#include "platform/db/row_writer.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace ormo::db {
class Connection;
}

// The small code tables of the definitions window (staff job titles, branches and leave types,
// currencies, projects, stock qualities) and the scale-barcode rules of the general database.
// Their writers: each change is one transaction; keys are taken inside it.

struct KucukTanimTablosu {
    QString Tablo;
    QString Anahtar;        // key column
    QString Metin;          // the text column ("Ön Değerler" compares it)
    QStringList Alanlar;    // the columns a user types, in grid order
    QString Sira;           // ORDER BY of the page
    QStringList OnDegerler; // preset texts, in the order added
};

// The six company tables, in page order. Names come from here only, never from a user.
const std::vector<KucukTanimTablosu>& KucukTanimTablolari();
const KucukTanimTablosu* KucukTanimTablosuBul(const QString& Tablo);

// A new row with the next key and empty texts; returns the key.
int TanimSatiriEkle(ormo::db::Connection& Baglanti, const KucukTanimTablosu& Tablo);
// The typed columns of row Anahtar.
void TanimSatiriYaz(ormo::db::Connection& Baglanti, const KucukTanimTablosu& Tablo,
                    const QVariant& Anahtar, const ormo::db::RowValues& Degerler);
void TanimSatiriSil(ormo::db::Connection& Baglanti, const KucukTanimTablosu& Tablo,
                    const QVariant& Anahtar);
// Adds each preset whose text no row has (compared exactly) with the next key; returns how many.
int OnDegerleriEkle(ormo::db::Connection& Baglanti, const KucukTanimTablosu& Tablo);

// The currencies that documents can choose (a code given), by code.
struct Doviz {
    int Sirano = 0;
    QString Dovkod;
    QString Dovacik;
};
std::vector<Doviz> DovizListesi(ormo::db::Connection& Baglanti);

// A scale-barcode rule (Kantar). The table has no key: a changed or removed rule is found by
// the values it was read with, and of several equal rows only one is touched.
struct KantarKurali {
    QString Baskodu;
    int Urunkodlen = 0;
    int Mikkodlen = 0;
    int Mikbolen = 0;
};
void KantarKuraliEkle(ormo::db::Connection& Genel, const KantarKurali& Kural);
void KantarKuraliDuzelt(ormo::db::Connection& Genel, const KantarKurali& Eski,
                        const KantarKurali& Yeni);
void KantarKuraliSil(ormo::db::Connection& Genel, const KantarKurali& Eski);

// Income and expense types saved without a code are removed whenever the definitions window
// closes. Their tables belong to the cash area, which installs the remover; until it does,
// there are none to remove.
using KodsuzGelirGiderSilici = std::function<void(ormo::db::Connection& Baglanti)>;
void KodsuzGelirGiderSiliciKur(KodsuzGelirGiderSilici Silici);
void KodsuzGelirGiderSil(ormo::db::Connection& Baglanti);
