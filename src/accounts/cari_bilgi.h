#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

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
