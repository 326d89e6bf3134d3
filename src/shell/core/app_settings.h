#pragma once

#include <QString>
#include <QVariant>

// Installation settings kept in "Ormo-ayar.ini" in the program folder: values the original
// built into the program (the vendor's address, the MySQL server of kind-3 companies). A
// missing key reads as its default; a number that is no whole number or out of its range too,
// with a warning in the log. The file holds the server password, so only its owner may read
// it (mode 0600).
QVariant ProgramAyari(const QString& key, const QVariant& defaultValue);

// Makes the settings file readable and writable by its owner alone, as it must be once it
// holds a password; a failure is only logged.
void AyarDosyasiniKoru();

QString SaticiWebAdresi();
// Milliseconds a statement waits for another user's lock before it fails (0 to 600000).
int BeklemeSuresi();

// The MariaDB server of kind-3 companies. The password is only handed to the connection,
// never logged or shown; reading it makes the file its owner's alone.
QString MySqlSunucu();    // default: this machine
QString MySqlKullanici(); // default "Admin"
QString MySqlSifre();     // default empty
int MySqlPort();          // 0: the driver's default port (0 to 65535)
QString MySqlSoket();     // a local socket instead of host and port; empty: none

struct TMySqlAyarlari {
    QString Sunucu;
    int Port = 0;
    QString Soket;
    QString Kullanici;
    QString Sifre;
};
// Writes the server settings into "Ormo-ayar.ini" of a program folder, the file made its
// owner's alone first; false when the file cannot be written.
bool MySqlAyarlariniYaz(const QString& ProgramKlasorum, const TMySqlAyarlari& Ayarlar);
