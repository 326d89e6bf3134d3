#pragma once

#include "shell/util/counters_keys_barcodes.h"

#include <QDate>
#include <QString>
#include <QTime>

// The stamps an entry dialog puts on an expense or income before its save: the creator's on a
// new record (Mod 1), with a new key shared by its rows (Anahtar), the changer's on an edit,
// which keeps its key unless it has none.
template <class R> void KayitDamgala(R& k, int Mod, QString& Anahtar, const QString& Kaydeden) {
    const QString saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    if (Mod == 1) {
        k.Acan = Kaydeden;
        k.Actarih = QDate::currentDate();
        k.Acsaat = saat;
        k.Degistiren.clear();
        k.Degtarih = {};
        k.Degsaat.clear();
        Anahtar = KeyvalueUret();
    } else {
        k.Degistiren = Kaydeden;
        k.Degtarih = QDate::currentDate();
        k.Degsaat = saat;
        if (Anahtar.isEmpty())
            Anahtar = KeyvalueUret();
    }
}
