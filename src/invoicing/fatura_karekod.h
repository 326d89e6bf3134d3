#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// The 2D product codes (GS1 element strings) of the units on an invoice: the seat's work rows
// (KarekodTmp, and the invoice's lines in Dstokrap) until they are stored in Fatkarekod.

// The parts of a scanned code; Hata is the refusal, empty when the code splits.
struct KarekodParcalari {
    QString Hata;
    QString Barkod;    // the 13 digits of the GTIN after its first
    QString Seri;      // 21
    QString Sonkultar; // 17, YYMMDD as scanned
    QString Parti;     // 10
};
// Splits a code given with "@" or the scanners' group separator (29) between its fields, or
// with none.
KarekodParcalari KarekodCoz(const QString& Kod);

// Fills the work rows of invoice Faturano: its lines' cards, and its stored codes (Durum 2).
// Returns the name of the first card on it without a barcode, empty when every one has one.
QString KarekodListesiHazirla(ormo::db::Connection& Baglanti, int Faturano);
// A scanned code as line Satirno of the work rows: empty when it was taken, else the refusal.
QString KarekodEkle(ormo::db::Connection& Baglanti, const QString& Kod, int Satirno);
// Appends the codes scanned since the rows were filled to Fatkarekod, in one transaction.
void KarekodlariKaydet(ormo::db::Connection& Baglanti, int Faturano);
