#pragma once

#include <QString>
#include <QVariant>

// Installation settings kept in "Ormo-ayar.ini" in the program folder: values the original
// built into the program (the vendor's address, the till password, the MySQL server of kind-3
// companies). A missing key reads as its default.
QVariant ProgramAyari(const QString& key, const QVariant& defaultValue);

QString SaticiWebAdresi();
QString PoskasaSifresi();
// Milliseconds a statement waits for another user's lock before it fails.
int BeklemeSuresi();

// The MariaDB server of kind-3 companies. The password is only handed to the connection,
// never logged or shown.
QString MySqlSunucu();    // default: this machine
QString MySqlKullanici(); // default "Admin"
QString MySqlSifre();     // default empty
int MySqlPort();          // 0: the driver's default port
QString MySqlSoket();     // a local socket instead of host and port; empty: none
