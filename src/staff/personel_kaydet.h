#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// A new staff card with only its code and name, saved as the card dialog saves (joining the
// caller's transaction); returns the key.
int PersonelEkle(ormo::db::Connection& Baglanti, const QString& Perkod, const QString& Perissoy);
