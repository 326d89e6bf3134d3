#pragma once

#include <QString>

#include <QVariant>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// Code, title and contact of one card (and its institution, for callers that want it), each
// cut to the width the caller gives; all empty when the card does not exist.
struct CariBilgisi {
    QString Carikod, Unvan, Yetkili, Kurumadi;
};
struct CariBilgiGenislikleri {
    int Carikod = 20, Unvan = 50, Yetkili = 30, Kurumadi = 50;
};
void CariBilgiAl(ormo::db::Connection& Baglanti, int Crsirano, CariBilgisi& Bilgi,
                 const CariBilgiGenislikleri& Genislik = {});

// An account card looked up by the code or the title a user typed, or by its key: every column
// of the card, with its sales representative's key and code (Persirano, Perkod; 0 and empty
// without a Personel table) when Personel is asked, and the code of its currency (Dovkod; null
// without a Dovizler table) when Doviz is asked. Sorgu is left on the row; false when there is
// none.
enum class CariAnahtari { Carikod, Unvan, Crsirano };
struct CariEkleri {
    bool Personel = false;
    bool Doviz = false;
};
bool CariKartiBul(ormo::db::Query& Sorgu, CariAnahtari Anahtar, const QVariant& Deger,
                  CariEkleri Ekler = {});
