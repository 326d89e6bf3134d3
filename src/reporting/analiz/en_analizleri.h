#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace ormo::db {
class Connection;
}

// The best sellers (stock cards by what their sales movements sold, passive cards left out)
// and the best customers (accounts by what their sales movements bought, with the last sale
// and the last collection), over the whole history, one grouped select each.

// The stock list's fields: StSirano, Kod, Aciklama, TMiktar, TTutar, EnSonTarih, Mevcut,
// Satsay. The customer list's: CrSirano, Kod, Unvan, Telefon, TopMiktar, SonTarih,
// Satyapmygun, Bakiye, SonTahsilTarihi, SonTahsilGun.
const QStringList& EnCokSatanAlanlari();
const QStringList& EnIyiMusteriAlanlari();

// The order of a field of the list when its title is clicked ("" when the title sorts
// nothing); the buttons' orders are descending by amount or quantity.
QString EnCokSatanSiralamasi(const QString& Alan);
QString EnIyiMusteriSiralamasi(const QString& Alan);
QString EnCokSatanTutarSiralamasi();  // "En Çok Satılanlar (Tutar)"
QString EnCokSatanMiktarSiralamasi(); // "En Çok Satılanlar (Miktar)"
QString EnIyiMusteriBaslangicSiralamasi();

// Every row of the list in the order (one given above), each row's values in the order of the
// list's fields; the day counts up to Bugun, empty where the date is.
struct AnalizSatirlari {
    QStringList Alanlar;
    std::vector<QVariantList> Satirlar;
};
AnalizSatirlari EnCokSatanlar(ormo::db::Connection& c, const QString& Siralama);
AnalizSatirlari EnIyiMusteriler(ormo::db::Connection& c, const QString& Siralama,
                                const QDate& Bugun);
