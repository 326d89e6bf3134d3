#pragma once

#include <QString>

namespace ormo::db {
class Connection;
class Dialect;
} // namespace ormo::db

// The barcode printing screen's work on the label queue (Dbarkodbas) and its label data
// (DBarkod) in the user's work database, reached through the company connection: the item
// list, the ways items are gathered, the serial barcodes and the label text files.

// The item list: every card with a barcode and every extra barcode of a card (Stekbar), one row
// each, with the card's data, Miktar (bought - sold) and Kdvor (the VAT rate). Satir, the row's
// key, is unique over the list: the card's key for its own barcode, minus the extra barcode's key
// for the others; Ekbar is 0 for the card's own, the extra barcode's key for the others. Grup -1
// all cards, 0 cards without a group; AltGrup -1 none: the condition binds :Grup and :Altgrup.
QString BarkodUrunListesi(const ormo::db::Dialect& Lehce, int Grup, int AltGrup);
// The colour/size list: every colour/size row with a barcode and its item's data.
QString RenkBedenListesi();

// The copies an item gets: 1, or with "Mevcut Kadar" its quantity rounded, 1 at 0 or below.
// Each adder gives the number of rows queued.
int UrunListesiniKuyrugaEkle(ormo::db::Connection& Baglanti, int Grup, int AltGrup,
                             bool MevcutKadar);
int RenkBedenListesiniKuyrugaEkle(ormo::db::Connection& Baglanti, bool MevcutKadar);
// Cards with a barcode whose code (AdAraligi: name) lies in the range, ends included, compared
// the Turkish way; 1 copy each.
int AraliktakiKartlariEkle(ormo::db::Connection& Baglanti, const QString& Bas, const QString& Bit,
                           bool AdAraligi);
// The lines of one invoice whose items have a barcode (copies: 1, or the line's quantity).
int FaturaKartlariniEkle(ormo::db::Connection& Baglanti, int Fatura, bool MevcutKadar);
// Items whose price changed on a day of the range, each once, those queued already left out.
int FiyatiDegisenleriEkle(ormo::db::Connection& Baglanti, const QDate& Bas, const QDate& Bit,
                          bool MevcutKadar);
// Adet serial barcodes from Bas on: the prefix and the number zero-filled to 12 characters,
// with its EAN-13 check digit when it has 12; BirimAdet copies each.
int SiraBarkodlariEkle(ormo::db::Connection& Baglanti, const QString& Onek, qint64 Bas, int Adet,
                       int BirimAdet);
// The label data of the Windows printer's labels: one DBarkod row per copy of every queued row
// whose barcode has 12 or 13 characters. Gives the rows written.
int EtiketVerisiniHazirla(ormo::db::Connection& Baglanti);
// "Stokkod.txt", "Barkod.txt", "Stokadi.txt" and "Toplam.txt" in Klasor, one line per copy of
// every queued row; false with the reason in Hata when a file cannot be written.
bool EtiketDosyalariniYaz(ormo::db::Connection& Baglanti, const QString& Klasor, QString& Hata);
