#pragma once

#include <QString>

namespace ormo::db {
class Connection;
class Schema;
} // namespace ormo::db

// The label definitions of the barcode printers (Baryazicibas of the general database): a
// template of printer commands "Raporlar/<Dosyaadi>.prn" with ~NAME~ placeholders, the printer
// that receives it and how the copies count is written into it.
void BarkodEtiketTablosuTanimla(ormo::db::Schema& schema);

struct BarkodEtiketKaydi {
    int Sirano = 0;
    QString Dosyaadi;    // 10, a plain file name
    QString Etiketadi;   // 50
    QString YaziciAdi;   // 50
    int Adettamamla = 2; // 1 the copies count zero-filled to Adethane digits, 2 as it is
    int Adethane = 0;    // 0 to 10
};

// A template code: a plain file name (no folder, no "..") of at most 10 characters.
bool EtiketKoduGecerli(const QString& Kod);
// "Raporlar/<Kod>.prn" of the program folder (or of the folder Raporlar given), empty for a
// code that is not valid.
QString EtiketSablonYolu(const QString& Kod, const QString& Raporlar = {});

// False when no row has that key.
bool BarkodEtiketiOku(ormo::db::Connection& Genel, int Sirano, BarkodEtiketKaydi& Kayit);
// Saves a definition with its template text: the template file is written first (whole, or
// not at all), then the row (inserted when Yeni, the key then set in Kayit; else updated by
// key). When the row fails, a template file this save made is removed again. Throws with the
// file system's or the database's text.
void BarkodEtiketiKaydet(ormo::db::Connection& Genel, BarkodEtiketKaydi& Kayit,
                         const QString& Sablon, bool Yeni, const QString& Raporlar = {});
// Deletes the row; its template file stays.
void BarkodEtiketiSil(ormo::db::Connection& Genel, int Sirano);

// The text of a template chosen to read in its place ("Etiket Tanımını Oku"): at most 1 MB;
// false with the reason in Hata for a larger or unreadable file.
bool EtiketTanimiOku(const QString& Dosya, QString& Metin, QString& Hata);
