#pragma once

#include <QString>
#include <QVariantMap>

namespace ormo::db {
class Connection;
}

// The variables of a cash receipt (report kind 95) for the movement Sirano of type Tur: the
// movement and the counterparty its type names, the amount in Turkish words (Mikyaziyla).
// Hartip starts as the type's long name Haradi. SirketAdi and Kullanici are the session's.
QVariantMap KasaMakbuzDegiskenleri(ormo::db::Connection& Baglanti, int Sirano, int Tur,
                                   const QString& Haradi);
