#pragma once

#include "stock/belge_hesap.h"
#include "stock/belge_satir_girisi.h"
#include "stock/belge_satir_tablosu.h"

#include <QString>

namespace ormo::db {
class Connection;
}

// The commands of the invoice window's line grid over the work table Dfatsatir (with its
// colour/size cells in Drenksatir) of the temporary database attached to Baglanti. Lines are
// addressed by their row key Dfatsatir.Sirano. A command that refuses shows its warning and
// returns false, leaving the lines as they were. Each command recalculates the lines it changes;
// the window then runs its totals (ToplamHesapla / SonIskontoHesapla), clears and sets Hazir
// around the call, and reopens its grid. The window owns the prompts (TFBirbilgial) and the
// menus; these functions take what was answered.

// "Aynı Olanları Topla": lines of the same card, unit price and unit are merged into the first
// of them in line order (quantities added), then every line with a card is recalculated. Refused
// while any line has colour/size cells.
bool AyniOlanlariTopla(ormo::db::Connection& Baglanti, const FaturaHesapAyarlari& Ayarlar);

// "Tüm Satırların Fiyatlarını Değiştir" → "Fiyat-N" (FiyatNo 1-9): every line whose card exists
// takes that card price as stored (no VAT or currency conversion) and is recalculated.
void TumFiyatlariDegistir(ormo::db::Connection& Baglanti, int FiyatNo,
                          const FaturaHesapAyarlari& Ayarlar);
// "Stok Fiyat Seç" → "Fiyat-N" on one line: the same for the line with key Sirano.
void SatirFiyatiniDegistir(ormo::db::Connection& Baglanti, int Sirano, int FiyatNo,
                           const FaturaHesapAyarlari& Ayarlar);

// "Tüm Fiyatları % ... Artır" (Ctrl+A) with the rate the prompt (kind 12) gave: every line whose
// card exists gets Dffiyat ÷ (100 − Oran) × 100 (20 turns 100 into 125). A rate of 100 or more
// has no such price and is refused.
bool TumFiyatlariArtir(ormo::db::Connection& Baglanti, double Oran,
                       const FaturaHesapAyarlari& Ayarlar);

// "Ürünleri Stok Adına Göre Sırala" (Ctrl+F1) / "... Koduna Göre Sırala" (Ctrl+F2): the lines
// renumbered 1, 2, 3 … in the order of the stock name or code; empty lines are dropped (a line
// with a typed code but no card is not empty and stays). Refused while any line has colour/size
// cells. Lines keep their keys.
enum class SatirSiralamasi { StokAdi, StokKodu };
bool SatirlariSirala(ormo::db::Connection& Baglanti, SatirSiralamasi Siralama);

// "Stok Durumu" (Ctrl+S): the text of the plain message box for the card on the line (check
// SatirdaStokVar first); empty when the line has no card.
QString StokDurumuMetni(ormo::db::Connection& Baglanti, int Sirano);
// The card's quantity after the ledger: L(Muhalkod) − L(Muhsatkod) − L(Muhaliade) +
// L(Muhsatiade), L being the sum of Mikborc − Mikalac of the voucher lines of the ledger
// account with that code; 0 while the ledger tables are not there.
double MuhasebeMiktari(ormo::db::Connection& Baglanti, int Stsirano);
