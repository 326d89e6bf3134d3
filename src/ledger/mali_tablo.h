#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace ormo::db {
class Connection;
}

// The financial statement definitions in the general database (Tablobas, Tablosat,
// Tablosatayr): every change is one transaction retried whole, its numbers taken inside it
// behind the tables' unique indexes.

struct MaliTabloBasligi {
    int Sirano = 0;
    int Tablobassira = 0;
    QString Tabloadi, Aciklama;
    int Tablotip = 0;
    QString Keyvalue;
};

// Mod 1 makes Keyvalue and the next Tablobassira and inserts the header; Mod 2 rewrites the
// date (today), name, description and type of the header with that Keyvalue. The record gets
// the numbers.
void MaliTabloBasligiKaydet(ormo::db::Connection& Genel, int Mod, MaliTabloBasligi& Baslik);
// The header with its rows and their details.
void MaliTabloSil(ormo::db::Connection& Genel, int Sirano);

// A sign or balance kind of 0 is stored empty, as the row dialog leaves them.
inline QVariant MaliTabloIsareti(int deger) {
    return deger == 0 ? QVariant() : QVariant(deger);
}

// One detail of a row as the row dialog edits it.
struct MaliTabloAyrintisi {
    int Satirno = 0;
    QString Kod, Aciklama;
    int Ayrtip = 0;
    int Hesaplama = 0; // 2 subtracted; 0 or 1 added
    int Bakiyetipi = 0;
};

struct MaliTabloSatiri {
    int Tablobassira = 0;
    QString Keyvalue;
    int Satirno = 0; // given by the save in Mod 1
    QString Kod, Aciklama;
    double Ondeger = 0, Carideger = 0;
    int Hesaplama = 1; // 1 "Ekle (+)", 2 "Çıkar (-)", 3 "Etkisiz"
};

// The details of a stored row, in their order.
std::vector<MaliTabloAyrintisi> MaliTabloAyrintilariGetir(ormo::db::Connection& Genel, int Satirno,
                                                          const QString& Keyvalue);
// Mod 1 writes a new row under the highest Satirno + 1; Mod 2 replaces the row and its details
// with the ones given, each detail keeping the sign and balance kind it carries.
void MaliTabloSatiriKaydet(ormo::db::Connection& Genel, int Mod, MaliTabloSatiri& Satir,
                           const std::vector<MaliTabloAyrintisi>& Ayrintilar);

enum class SablonSonucu { Tanimli, Yazildi, SablonYok };
// The template of the statement's type written after the last row of all statements; refused
// (Tanimli, nothing written) when the statement has a row already.
SablonSonucu MaliTabloSablonuYaz(ormo::db::Connection& Genel, const MaliTabloBasligi& Baslik);
