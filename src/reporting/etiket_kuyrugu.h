#pragma once

#include "reporting/barkod_etiketleri.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace ormo::db {
class Connection;
}

// The label queue (work table Dbarkodbas of the user's work database, reached through the
// company connection) and the raw label printing: a definition's template filled with a queue
// row's data (or a current account's) and sent to its printer as one raw job a label.

// Appends one queue row from the fields of Satir (names in any case): kind 1 an item row
// (Miktar from Satir's Miktar), kind 2 a colour/size row (Miktar from Acilismik, the colour
// and size descriptions taken). Adet above 0 is the copies count, else 1.
void BarkodKuyrugaEkle(ormo::db::Connection& Baglanti, const QVariantMap& Satir, int Adet, int Tur);
void BarkodKuyrugunuTemizle(ormo::db::Connection& Baglanti);
// Deletes one queue row by its key.
void BarkodKuyrugundanSil(ormo::db::Connection& Baglanti, int Sirano);
// Sets the copies count of one queue row.
void BarkodKuyrugundaAdetDegistir(ormo::db::Connection& Baglanti, int Sirano, int Adet);

// Every occurrence of Alan in Metin replaced by Deger, left to right; the inserted value is
// not searched again.
QString MetinDegistir(const QString& Metin, const QString& Alan, const QString& Deger);
// One left-to-right pass over Metin replacing every placeholder of Degerler: a value is never
// searched for placeholders again, not even for later ones of the list.
QString EtiketAlanlariniDoldur(const QString& Metin,
                               const QList<QPair<QString, QString>>& Degerler);
// The placeholder values of a queue row under a definition (the copies count zero-filled when
// the definition asks for it).
QList<QPair<QString, QString>> KuyrukEtiketDegerleri(const QVariantMap& Satir,
                                                     const BarkodEtiketKaydi& Tanim);

// The raw job of a label: when Satirlar is not empty, one job "DosyaYazdir.Ormo" on the
// printer with every line followed by CR LF, closed without a form feed. A failure of the
// print service cancels the job and throws (its text).
void YaziciYazdir(const QString& Yazici, const QStringList& Satirlar);

// One queue row printed with the definition on the printer; false after "Etiket Tanım Dosyası
// Bulunamadı. Dosya : " + path when its template is missing.
bool EtiketDosyasiBas(const QVariantMap& Satir, const BarkodEtiketKaydi& Tanim,
                      const QString& Yazici);
// The whole queue by item name, row by row, stopping at the first row that fails (false).
// Ilerleme is told each row's place and copies before it prints and the count at the end.
bool BarkodKuyrugunuBas(ormo::db::Connection& Baglanti, const BarkodEtiketKaydi& Tanim,
                        const QString& Yazici,
                        const std::function<void(int Sira, int Toplam, int Adet)>& Ilerleme = {});

// An address label of a current account.
struct CariEtiketBilgisi {
    QString Carikod, Unvan, Adres1, Adres2, Adres3, Sehir, Telefon1;
};
// The template "Raporlar/<SablonKodu>.prn" filled with the account and printed; false after the
// missing-template message.
bool CariEtiketBas(const CariEtiketBilgisi& Kart, const QString& Yazici, const QString& SablonKodu);
// The account's fields from Carikart by key (false without a row).
bool CariEtiketBilgisiOku(ormo::db::Connection& Baglanti, int Crsirano, CariEtiketBilgisi& Kart);
