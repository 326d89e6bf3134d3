/*
 * Starts a change-log row by clearing it and then filling the common values, so callers must set
 * their amounts and before/after columns on the returned row.
 */
#include "accounts/change_log_row.h"

#include <QDate>
#include <QTime>

QString SimdikiSaat() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

DuzharKayit DegisiklikKaydiBaslat(const Oturum& Oturumu, int Tip, int Islem, const QString& Modul,
                                  int Harsirano) {
    DuzharKayit d;
    DuzharTemizle(d);
    d.Tip = Tip;
    d.Islem = Islem;
    d.Modul = Modul;
    d.Tarih = QDate::currentDate();
    d.Saat = SimdikiSaat();
    d.Kullanici = Oturumu.Kullanici;
    d.Harsirano = Harsirano;
    return d;
}
