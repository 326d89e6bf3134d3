#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace ormo::db {
class Connection;
}

// The best sellers (stock cards by what their sales movements sold, passive cards left out)
// and the best customers (accounts by what their sales movements bought, with the last sale
// and the last collection), over the whole history, one grouped statement each.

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

// The work tables the lists are written into, one row a card in the list's order: the counter
// Sirano gives the order, the other columns are the list's fields.
QString EnCokSatanTablosu();   // Denanalizstok
QString EnIyiMusteriTablosu(); // Denanalizcari

// Every row of the list written into its work table (emptied first) in the order (one given
// above; any other text is not run, the buttons' order is), in one grouped statement and one
// transaction of the work database; the day counts up to Bugun, empty where the date is.
// Ilk above 0: only the list's first Ilk rows (fewer where passive cards are among them), found
// without ordering all of it; EnCokSatanlarinKalaniniYaz then writes the rest after them, every
// card of the list once.
void EnCokSatanlariYaz(ormo::db::Connection& c, const QString& Siralama, int Ilk = 0);
void EnCokSatanlarinKalaniniYaz(ormo::db::Connection& c, const QString& Siralama);
void EnIyiMusterileriYaz(ormo::db::Connection& c, const QString& Siralama, const QDate& Bugun);
