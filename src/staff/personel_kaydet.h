#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// A new staff card with its code and name, numbered with the next Persirano inside its own
// transaction (joining the caller's); returns the key.
int PersonelEkle(ormo::db::Connection& Baglanti, const QString& Perkod, const QString& Perissoy);
