#pragma once

#include "invoicing/fatura_kayit_girdisi.h"
#include "platform/db/query.h"

#include <memory>
#include <vector>

namespace ormo::db {
class Connection;
}
struct FaturaBilgi;
struct FatsatirBilgi;
struct StokHarBilgi;
class CariHareketServisi;
class StokHareketServisi;

// The save of an invoice from what the invoice window holds, and the removal of a whole
// invoice, on one company connection of either engine.
//
// A save is one transaction: the id from Msiranum (new invoice), the current-account movement,
// the header, every line with its stock movement and card totals, the colour/size movements,
// the order deliveries and states, the delivery-note links and prices, the account-closing row
// and the batch balances are all written, or none is. Lines of an edited invoice that are no
// longer among the lines give back their stock, order delivery and batch quantity. When
// another user's lock refuses it, the whole save runs again from the values it was given
// (platform/db/save_retry.h). Inside the save the number and the account are checked again
// against what is stored: of two users saving one number at once, one saves.
//
// The statements are prepared once per instance; a caller that saves many invoices keeps one.
class FaturaKayitServisi {
public:
    explicit FaturaKayitServisi(ormo::db::Connection& Baglanti);
    ~FaturaKayitServisi();

    // Fatura is the header record (type fields from FaturaTipYukle, totals computed); on return
    // it holds the id, the account movement's key and the number saved (the next free one when
    // its proposed number was taken meanwhile). Database errors and refused stock
    // movements reach the caller with nothing written.
    void FaturaKaydet(FaturaBilgi& Fatura, const FaturaKayit& Kayit);

    // Removes invoice Sirano with every effect: its account movement, its lines with their
    // stock, batch and order effects, its colour/size movements, the states of its orders and
    // delivery notes, its delivery-note text and closing row; leaves the change-log row. False
    // when there is no such invoice.
    bool FaturaBelgesiSil(int Sirano);

    // Reverses the batch, stock and order effects of every line of invoice Sirano not taken
    // from a delivery note; then deletes the lines (Sil) or keeps them without stock movement.
    // Runs inside the caller's transaction when there is one.
    void FaturaSatirlariniGeriAl(int Sirano, bool Sil);

    enum class IptalSonucu { Yapildi, Yok, Kapali, Muhasebeli, Iptalli, IptalDegil };
    // Cancels invoice Sirano, which must be neither closed nor posted: its account movement
    // goes, its lines stay without stock movement, their batch and order effects reversed;
    // then Iptal is "x". One transaction.
    IptalSonucu FaturaIptalEt(int Sirano);
    // Restores cancelled invoice Sirano: a new account movement, new stock movements of its
    // lines (none for a delivery note's lines), its batch quantities and order deliveries
    // again; then Iptal is empty. One transaction.
    IptalSonucu FaturaIptalGeriAl(int Sirano);

private:
    enum class Islem { Ekle, Guncelle, Sil };

    void kaydet(FaturaBilgi& f, const FaturaKayit& k);
    void kayitliVerileriDenetle(FaturaBilgi& f, int Mod);
    void cariHareketYaz(FaturaBilgi& f, int Mod);
    void satirlariKaydet(const FaturaBilgi& f, const FaturaKayit& k,
                         const std::vector<FatsatirBilgi>& kayitli);
    void stokHareketi(FatsatirBilgi& s, const FaturaBilgi& f, int SatisSecenegi, int AlisSecenegi,
                      Islem islem);
    void renkBedenKaydet(const FaturaBilgi& f, const FaturaKayit& k);
    void siparisleriGuncelle(const FaturaBilgi& f, const FaturaKayit& k,
                             const std::vector<FatsatirBilgi>& kayitli);
    void kapatmaKaydiYaz(const FaturaBilgi& f, int Mod);
    void lotBakiyeleriniYaz(const FaturaBilgi& f, const FaturaKayit& k,
                            const std::vector<FatsatirBilgi>& kayitli);
    std::vector<FatsatirBilgi> kayitliSatirlar(int Sirano);
    void satirSil(int FsSirano);

    ormo::db::Connection& baglanti_;
    std::unique_ptr<StokHareketServisi> stok_;
    std::unique_ptr<CariHareketServisi> cari_;
    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Fatekle;
    ormo::db::Query QK_Fatduzelt;
    ormo::db::Query QK_Fatsatekle;
    ormo::db::Query QK_Fatsatduzelt;
    ormo::db::Query QK_Heskapekle;
    ormo::db::Query QK_Heskapduz;
};

// The stock movement of an invoice line: the line's quantities in the invoice's direction,
// priced per base unit with VAT and ÖTV, net of the invoice-level discount, with the line's
// expense share; Stnetfiy without VAT. The card price is the purchase option for a purchase and
// the sales option for a sale (1 the line's price, 2 the computed price, 0 none). The movement
// posts no current-account movement of its own.
void FaturaSatirStokHareketiHazirla(StokHarBilgi& Hareket, const FatsatirBilgi& Satir,
                                    const FaturaBilgi& Fatura, int SatisSecenegi, int AlisSecenegi);

// One save or removal through a service of its own, for a caller that has no instance to keep.
void FaturaKaydet(ormo::db::Connection& Baglanti, FaturaBilgi& Fatura, const FaturaKayit& Kayit);
bool FaturaBelgesiSil(ormo::db::Connection& Baglanti, int Sirano);
