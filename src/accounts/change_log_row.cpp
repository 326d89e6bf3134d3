#include "accounts/change_log_row.h"

#include "shell/core/process_values.h"

#include <QDate>
#include <QTime>

QString SimdikiSaat() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

DuzharKayit DegisiklikKaydiBaslat(int Tip, int Islem, const QString& Modul, int Harsirano) {
    DuzharKayit d;
    DuzharTemizle(d);
    d.Tip = Tip;
    d.Islem = Islem;
    d.Modul = Modul;
    d.Tarih = QDate::currentDate();
    d.Saat = SimdikiSaat();
    d.Kullanici = Kullanici;
    d.Harsirano = Harsirano;
    return d;
}
