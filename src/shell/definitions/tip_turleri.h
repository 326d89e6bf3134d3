#pragma once

#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}

// The kinds of small lookup lists that TFTiptanimla and TFTiptanimlanew keep: a number and a
// description per row, in the kind's table.
struct TipTuru {
    int TipNo;
    QString Tablo;
    QString NumaraAlani;  // new value = maximum + 1; empty when the engine numbers (messages)
    QString ListeBasligi; // list window caption
    QString SayfaBasligi; // list page caption
    QString DiyalogBasligi;
    QString Etiket;      // label of the description field
    int Uzunluk;         // maximum length of the description
    bool DurumVar;       // the record-state column Durum: 1 inserted, 2 changed
    QString BosMesaj;    // an empty description
    QString TekrarMesaj; // a description that exists
};

const std::vector<TipTuru>& TipTurleri();
const TipTuru* TipTuruBul(int TipNo); // nullptr for kinds this system has not

// The kinds with their own number column beside Sirano (appraisal statuses, natures, report
// formats); the two hold the same value.
inline bool AyriNumarali(const TipTuru& tur) {
    return !tur.NumaraAlani.isEmpty() && tur.NumaraAlani != QLatin1String("Sirano");
}
// The column a row of the kind is known by: its own number column, else Sirano.
inline QString TipAnahtarAlani(const TipTuru& tur) {
    return AyriNumarali(tur) ? tur.NumaraAlani : QStringLiteral("Sirano");
}

// Whether a code of a kind is still in use in another area's records; those areas install their
// checks once, through the program's wiring, and a code in use is not deleted.
using KodKullanimi = bool (*)(ormo::db::Connection& c, int TipNo, int Kod);
void KodKullanimiKur(std::vector<KodKullanimi> Denetimler);
bool KodKullaniliyor(ormo::db::Connection& c, int TipNo, int Kod);

inline constexpr int kUreticiTipi = 2;
inline constexpr int kMarkaTipi = 5;
inline constexpr int kDegerlemeDurumTipi = 15;
