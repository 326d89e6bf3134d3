#pragma once

#include "stock/belge_giris_ayarlari.h"

#include <functional>

namespace ormo::db {
class Connection;
}
class TFFaturanew;
struct FaturaKayit;

// The invoice settings of the company's settings rows and the save of what the invoice window
// holds, shared by every window that writes an invoice through that window.

// The invoice list window's own options.
struct FaturaListeAyarlari {
    bool Fatrenk = false;     // rows in the colour of their invoice type
    bool Onizleme = false;    // preview before printing (Fatonizleme 0)
    bool Fatirstar = false;   // delivery-note dates on printed documents
    bool Otomuhasebe = false; // ledger posting after a new or copied invoice
    bool Kapatsoru = false;   // the account closing after a new invoice
    int Fatsgun = 0;          // the list's default last-days filter
};

// The settings row of Params (and Params2.Fatbelno) as the invoice window takes them, with the
// rights the invoice list passes. Liste, when given, takes the list options. A company without a
// settings row raises the engine's error.
FaturaGirisAyarlari FaturaGirisAyarlariniOku(ormo::db::Connection& Baglanti,
                                             FaturaListeAyarlari* Liste = nullptr);

// Pushes the settings into the invoice window (Ayarlar). Tur 1 is the invoice list, which also
// gets its own options back; every other caller passes 2 and ignores the result.
FaturaListeAyarlari FaturaParametreOku(TFFaturanew& F, int Tur);

// The invoice list installs this while it is open: after a save with refresh it clears its
// search, reads its rows again and stands on invoice Sirano.
using FaturaListesiYenileyici = std::function<void(int Sirano)>;
void FaturaListesiYenileyiciKur(FaturaListesiYenileyici Yenileyici);

// Saves the invoice that F holds after it closed with 1 (header, account movement, lines with
// their stock, colour/size, orders, delivery notes, closing row, batches: all or nothing). An
// error is shown with its own text and nothing is written; the list is then left as it is.
// With Yenile the open invoice list follows (FaturaListesiYenileyiciKur). True when saved, F's
// Fatura then holding the invoice's key.
bool FaturaKaydet(TFFaturanew& F, bool Yenile);

// Runs Kaydet on Girdi (what an invoice window hands to the save) under the wait window
// "Fatura satırları kayıt ediliyor...", its bar following the lines as they are written.
void FaturaSatirlariBeklemeli(FaturaKayit Girdi,
                              const std::function<void(const FaturaKayit&)>& Kaydet);
