#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}

// The colour x size movements (Stokrenk) of the documents that move stock: their one writer.
// Each document kind (invoice 1, delivery note 3, …) writes its rows through it, inside the
// document's own transaction.

// The document the rows belong to, and what its header gives every row.
struct RenkBedenBelgesi {
    int Fisno = 0;   // the document's key
    int Fistipi = 0; // the document kind
    QString Fisadi;
    QDate Tarih;
    int Depono = 0;
    QString Keyvalue;
    int Crsirano = 0;
    QString Belgeno;
    bool Giris = false; // the lines' quantities come in (Giren), else go out (Cikan)
};

// One colour x size quantity of a document line, as the line's variant grid holds it.
struct RenkBedenSatiri {
    int Durum = 0;     // 1 new, 2 stored, 9 deleted
    int Hareketno = 0; // the stored row's key
    int Stsirano = 0;
    int Renkno = 0;
    int Bedenno = 0;
    int Satirno = 0;
    int Karsiharno = 0;
    double Miktar = 0;
    double OldMiktar = 0;
};

// New rows with a quantity are inserted; stored rows are updated when their quantity changed,
// or every one of them when the document moved to another account or warehouse (YerAyni false);
// deleted rows are removed. Only rows of this document are touched.
void RenkBedenHareketleriniYaz(ormo::db::Connection& Baglanti, const RenkBedenBelgesi& Belge,
                               const std::vector<RenkBedenSatiri>& Satirlar, bool YerAyni);

// The header's date, warehouse, account and number on every row of the document.
void RenkBedenBelgeBasliginiYaz(ormo::db::Connection& Baglanti, const RenkBedenBelgesi& Belge);

// Every row of the document.
void RenkBedenBelgesiniSil(ormo::db::Connection& Baglanti, int Fisno, int Fistipi);

// The colour/size rows written with the movement's Keyvalue; nothing for an empty one.
void StokrenkSatirlariniSil(ormo::db::Connection& Baglanti, const QString& Keyvalue);
// Colour/size rows without a warehouse go to warehouse 1.
void DeposuzStokrenkleriAnaDepoyaAt(ormo::db::Connection& Baglanti);
