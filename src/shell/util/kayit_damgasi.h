#pragma once

#include "shell/core/process_values.h"

#include <QDate>
#include <QString>
#include <QTime>

// Stamps a record about to be saved with the logged-in user, today and the time (hh:mm): as
// its opener when Yeni, else as its last changer.
template <class Kayit> void KayitDamgasiBas(Kayit& k, bool Yeni) {
    const QString saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    if (Yeni) {
        k.Acan = Kullanici.left(8);
        k.Actarih = QDate::currentDate();
        k.Acsaat = saat;
    } else {
        k.Degistiren = Kullanici.left(8);
        k.Degtarih = QDate::currentDate();
        k.Degsaat = saat;
    }
}
