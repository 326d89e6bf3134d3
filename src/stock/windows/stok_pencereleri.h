#pragma once

#include <QString>
#include <functional>

class QWidget;
struct StokFiltre;
struct StokKartBilgi;

// Windows the stock picker opens for one card, installed by the windows that build them. Until
// one is installed, asking for it tells the user that this part is not available yet.

// The card dialog in mode 1 (new, also a copy), 2 (edit) or 3 (view) on the given card, which
// also saves it; true when it closed with 1, Kart then holding the card as it was saved.
using StokKartDiyalogu = std::function<bool(QWidget* parent, StokKartBilgi& Kart, int Mod)>;
void StokKartDiyaloguKur(StokKartDiyalogu Diyalog);
bool StokKartDiyaloguAc(QWidget* parent, StokKartBilgi& Kart, int Mod);

// A modal window for one card: "TFstokekstre" (statement, purchase details allowed),
// "TFStanaliz" (analysis), "TFStaylikdur" (monthly in and out), "TFStekbarkod" (extra barcodes),
// "TRGrafik" (yearly chart), "TFStokwebayar" (web settings), "TFStokekalan" (extra fields),
// "TFBarkodyazetisec" (labels), "TFStokfiyat1" and "TFStokfiyat2" (special purchase and sale
// prices), "TFStokfiydeg" (price history).
using StokPenceresi = std::function<void(QWidget* parent, int Stsirano)>;
void StokPenceresiKur(const QString& Sinif, StokPenceresi Pencere);
void StokPenceresiAc(const QString& Sinif, QWidget* parent, int Stsirano);

// The statement of a card ("Stok Ekstresi") shown modally: Crsirano narrows it to that account
// (0 none), AlisIzni lets the purchase and sales-return invoices be opened from it.
void StokEkstresiAc(QWidget* parent, int Stsirano, int Crsirano, bool AlisIzni);

// The stock filter dialog on the given filter; true when it was confirmed.
using StokFiltreDiyalogu = std::function<bool(QWidget* parent, StokFiltre& Filtre)>;
void StokFiltreDiyaloguKur(StokFiltreDiyalogu Diyalog);
bool StokFiltreDiyaloguAc(QWidget* parent, StokFiltre& Filtre);

// The invoice of a serial's purchase (Tip 1) or sale (Tip 2) shown for inspection, installed by
// the invoice windows.
using FaturaInceleyici = std::function<void(QWidget* parent, int Tip, int Sirano)>;
void FaturaInceleyiciKur(FaturaInceleyici Inceleyici);
void FaturaInceleyiciAc(QWidget* parent, int Tip, int Sirano);
