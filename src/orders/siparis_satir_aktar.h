#pragma once

#include "stock/belge_hesap.h"
#include "stock/belge_satir_tanimi.h"

#include <array>
#include <vector>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// Order lines into a document's line work table (the invoice's Dfatsatir unless a descriptor
// names another, such as the delivery note's Dirssatir; temporary database attached to the
// company connection). These take what the order picker chose: an order, or the ids of order
// lines. Imlec is the work-table key of the window's current line; it moves to the last line
// filled. The window recomputes its totals afterwards.

// What the window takes over from an order's header.
struct SiparisBaslikBilgisi {
    int Fsatan = 0; // the order's sales representative
    // Delivery or due days (order delivery date − order date); the window counts them from its
    // own date.
    int VadeGunu = 0;
    std::array<double, 5> SonIskontoTutarlari{}; // added to the window's document-level amounts
};

// One order line of a row of the order-line statement (Sipsatir.* with the card's Stokkod,
// Stokadi, Birim, Birim2, Birim3, Birim2kar, Birim3kar, Minfiyat, Maxfiyat, Maxvade). A line
// with nothing left to deliver is skipped (false). The line takes what is still open of the
// order line's base quantity (Ssasilmik − SsTesmik), in the order line's unit. It goes into the
// current line when that has no card, else into the next line without one, else into a new line.
bool SiparisSatiriEkle(ormo::db::Connection& Baglanti, const ormo::db::Query& Satir, int& Imlec,
                       const FaturaHesapAyarlari& Ayarlar,
                       const BelgeSatirTanimi& T = DfatsatirTanimi());

// The open lines of order Siparis in line order and its header values, in one transaction.
SiparisBaslikBilgisi SiparisSatirlariniEkle(ormo::db::Connection& Baglanti, int Siparis, int& Imlec,
                                            const FaturaHesapAyarlari& Ayarlar,
                                            const BelgeSatirTanimi& T = DfatsatirTanimi());

// The chosen order lines (Sipsatir.SsSirano) in the order given, in one transaction; returns
// the orders the window's lines now come from.
std::vector<int> SecilenSiparisSatirlariniEkle(ormo::db::Connection& Baglanti,
                                               const std::vector<int>& SsSiranolar, int& Imlec,
                                               const FaturaHesapAyarlari& Ayarlar,
                                               const BelgeSatirTanimi& T = DfatsatirTanimi());

// The distinct orders (order key other than 0) the lines come from, in ascending order.
std::vector<int> SecilenSiparisleriListele(ormo::db::Connection& Baglanti,
                                           const BelgeSatirTanimi& T = DfatsatirTanimi());
