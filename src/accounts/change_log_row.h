#pragma once

#include "shell/core/oturum.h"
#include "shell/data/duzhar.h"

#include <QString>

// The current time as the records keep it: "hh:mm".
QString SimdikiSaat();

// A change-log row of this area with what every row carries: kind, operation, module name, key,
// today, the current time and the session's user; state 1. Amounts and the before/after columns
// are left to the caller.
DuzharKayit DegisiklikKaydiBaslat(const Oturum& Oturumu, int Tip, int Islem, const QString& Modul,
                                  int Harsirano);

// The entry and last-change stamps of a record as it was read (its Acan, Actarih, Acsaat,
// Degistiren, Degtarih, Degsaat) into the row's "before" columns.
template <class Kayit> void OncekiDamgalariYaz(DuzharKayit& d, const Kayit& k) {
    d.Ongirtarih = k.Actarih;
    d.Ongirsaat = k.Acsaat;
    d.Ongirkul = k.Acan;
    d.Onduztarih = k.Degtarih;
    d.Onduzsaat = k.Degsaat;
    d.Onduzkul = k.Degistiren;
}

// The row of DegisiklikKaydiBaslat with the record's stamps as it was read.
template <class Kayit>
DuzharKayit DamgaliDegisiklikKaydi(const Oturum& Oturumu, int Tip, int Islem, const QString& Modul,
                                   int Harsirano, const Kayit& k) {
    DuzharKayit d = DegisiklikKaydiBaslat(Oturumu, Tip, Islem, Modul, Harsirano);
    OncekiDamgalariYaz(d, k);
    return d;
}
