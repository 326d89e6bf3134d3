#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ormo::db {
class Connection;
}

// The colour/size matrix of one document line: one row per colour of the item (one row
// "Miktar" without colours), one column per size of its set (one column "Miktar" without
// sizes). Only the first RenkBedenSutunSiniri size columns take quantities.
inline constexpr int RenkBedenSutunSiniri = 15;

struct RenkBedenIzgarasi {
    QList<int> RenkSiralari; // colour keys in row order; empty: no colours
    QStringList RenkKodlari;
    QList<int> BedenSiralari; // size line keys in column order; empty: no sizes
    QStringList BedenAdlari;

    int satirSayisi() const { return RenkSiralari.isEmpty() ? 1 : RenkSiralari.size(); }
    int sutunSayisi() const { return BedenSiralari.isEmpty() ? 1 : BedenSiralari.size(); }
    // The header texts as the work table knows them: the empty text for "Miktar".
    QString renkKodu(int satir) const;
    QString bedenAdi(int sutun) const;
};

// Reads the item's colours (from its variants, by colour key) and the sizes of its set (in
// line order).
RenkBedenIzgarasi RenkBedenIzgarasiOku(ormo::db::Connection& Baglanti, int Stsirano, int BedenTipi);

// The quantities stored in Drenksatir for the line, placed by colour and size key (a row or
// column not found falls to the first). Null colour codes and size names become empty first.
QVector<QVector<double>> RenkBedenSatirYukle(ormo::db::Connection& Baglanti,
                                             const RenkBedenIzgarasi& Izgara, int Stsirano,
                                             int FisSatirNo);

// Writes the whole numbers of the matrix into Drenksatir for the line in one transaction: a
// colour that has rows for the line is updated cell by cell by colour code and size name,
// otherwise one new row (Durum 1) is inserted per variant of that colour.
void RenkBedenIzgarasiYaz(ormo::db::Connection& Baglanti, const RenkBedenIzgarasi& Izgara,
                          int Stsirano, int FisSatirNo, const QVector<QVector<int>>& Hucreler);

// The item's colour/size movements (of one warehouse, or of all for 0) into Drenkasil, which is
// emptied first; Drenksatir is left alone.
void RenkBedenHareketleriniYukle(ormo::db::Connection& Baglanti, int Stsirano, int Depo);
