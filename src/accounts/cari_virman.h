#pragma once

#include "accounts/closing_meeting_transfer_records.h"

#include <QDate>

namespace ormo::db {
class Connection;
}
class CariHareketServisi;
struct CariHareket;

// Transfers between two accounts: each transfer owns a credit movement (type 11) on the
// receiving account and a debit movement (type 12) on the giving one, each with its closing
// row (Tip 8) keyed by the movement.

// The settings of the transfer screens (Params).
struct VirmanParametreleri {
    bool FisNoTekil = false;    // Crvirmanfisayni 0: a new transfer's number is unique
    bool HarTipZorunlu = false; // Crvirmanhartip 1: the receiving side's type is required
    bool Otomuhasebe = false;   // a new transfer is posted right after its save
};
VirmanParametreleri VirmanParametreleriOku(ormo::db::Connection& Baglanti);

// Saves the transfer in one transaction (retried whole on another user's lock): Mod 1 takes the
// next key, then both movements with the card totals, their closing rows and the transfer row;
// Mod 2 rewrites them (a movement gone meanwhile is inserted anew) and leaves the change-log
// row. With FisNoTekil a new transfer whose non-empty number another transfer has is refused
// inside the same transaction: false, nothing written.
bool CrvirmanYaz(ormo::db::Connection& Baglanti, CariVirman& Kayit, int Mod,
                 bool FisNoTekil = false);
// Loads the transfer Sirano; Bulundu -1 when it is gone.
void CrvirmanGetir(ormo::db::Connection& Baglanti, int Sirano, CariVirman& Kayit);
// Deletes the loaded transfer with both movements (their amounts off the cards) and closing
// rows, and leaves the change-log row; one transaction.
void CrvirmanSil(ormo::db::Connection& Baglanti, CariVirman& Kayit);

// The closing row of one transfer movement. Mod 2 rewrites the row of the movement's key as it
// was before the save (EskiKod, kept with its closed amounts), or adds one when there is none.
void VirmanKapamaYaz(CariHareketServisi& Servis, const CariVirman& Virman,
                     const CariHareket& Hareket, int Mod, int EskiKod);

// Marks the transfer posted by ledger voucher Muhfisno unless it is posted already; false when
// it was (another user posted it first) or is gone.
bool VirmanMuhasebeIsaretle(ormo::db::Connection& Baglanti, int Sirano, int Muhfisno);
// The transfer no longer posted (VMuhasebe empty, Vmuhfisno 0).
void VirmanMuhasebeIsaretiKaldir(ormo::db::Connection& Baglanti, int Sirano);

// One row of the bulk entry grid as the user left it.
struct TopluVirmanSatiri {
    int Sirano = 0;
    int Crsirano = 0;
    QString Carikod;
    QString Unvan;
    QString Aciklama;
    double Borc = 0;
    double Alacak = 0;
};
// Empties the bulk entry's work table and gives it one empty row.
void TopluVirmanTemizle(ormo::db::Connection& Baglanti);
// Appends an empty row; returns its key.
int TopluVirmanSatirEkle(ormo::db::Connection& Baglanti);
void TopluVirmanSatiriYaz(ormo::db::Connection& Baglanti, const TopluVirmanSatiri& Satir);

// Bulk entry through the work table Dtopcrhar: one transfer per row with an amount, against
// the counter account, all in one transaction. A row's debit amount debits the row's account,
// its credit amount credits it. Returns how many were saved.
int TopluVirmanKaydet(ormo::db::Connection& Baglanti, int KarsiCrsirano, const QDate& Tarih);
// The two column totals of the work table: where both are non-zero the bulk entry is refused.
bool TopluVirmanIkiYonlu(ormo::db::Connection& Baglanti);
// True when a row with an amount has no account chosen.
bool TopluVirmanHesapsizSatir(ormo::db::Connection& Baglanti);
