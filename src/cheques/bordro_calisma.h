#pragma once

#include "cheques/bordro_servisi.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <vector>

namespace ormo::db {
class Connection;
}

// The work tables of a bordereau being entered: its lines (DCekbordro) and the portfolio cheques
// ticked for it (DCeksec), each emptied and filled for one dialog.

// The candidates of the cheque picker, read straight from the portfolio: received cheques in
// the portfolio that have their status name and an account, of account Carisirano (0 every
// account); Acik leaves out the cheques that are lines of the open bordereau. Each row carries
// its tick (Secim, Secmetin) from the picker's work table, which holds only the ticked cheques.
// Dizin names the index of Cek the read walks (its order's), empty: the engine's choice.
struct CekSecimSorgusu {
    QString Secim;        // a SELECT without ORDER BY, keyed by Csirano
    QVariantMap Degerler; // bound by name
};
CekSecimSorgusu CekSecimAdaylari(ormo::db::Connection& Baglanti, int Carisirano, bool Acik,
                                 const QString& Dizin = {});
// No cheque ticked: the picker's work table emptied as it opens.
void CekSecimiBosalt(ormo::db::Connection& Baglanti);
// Ticks cheque Ceksirano (its row copied into the work table as it stands now) or unticks it.
void CekSecimiDegistir(ormo::db::Connection& Baglanti, int Ceksirano);
// The ticked rows: their sum, the plain average of their due dates and their count.
struct CekSecimToplami {
    double Tutar = 0;
    QDate Ortvade;
    int Adet = 0;
};
CekSecimToplami CekSecimToplamlari(ormo::db::Connection& Baglanti);
// The mark a ticked row shows: a tick.
QString CekSecimIsareti();

void BordroSatirlariniBosalt(ormo::db::Connection& Baglanti);
// The stored lines of a bordereau being edited, in state 2.
void BordroSatirlariniYaz(ormo::db::Connection& Baglanti,
                          const std::vector<BordroSatiri>& Satirlar);
// A typed line: added with the next line number (Sirano 0) or written over its row; the previous
// amount and the state of a row written over stay.
void BordroSatiriYaz(ormo::db::Connection& Baglanti, int Sirano, const BordroSatiri& Satir);
// One row (its Sirano in the work table) as a line.
BordroSatiri BordroSatiriOku(ormo::db::Connection& Baglanti, int Sirano);
// The ticked cheques of the picker appended as picked lines, in the order of their due dates.
void SecilenCekleriAktar(ormo::db::Connection& Baglanti);
// An added row goes at once; a loaded one is marked removed.
void BordroSatiriCikar(ormo::db::Connection& Baglanti, int Sirano);
// Every row, the removed ones too, in line order: what the save is given.
std::vector<BordroSatiri> BordroSatirlari(ormo::db::Connection& Baglanti);
// Whether a row counts: an amount, not removed.
bool BordroSatiriVar(ormo::db::Connection& Baglanti);

// The counted rows: their sum, their count and the amount-weighted days from Bugun to their due
// dates (the days of the average due date, with a fraction).
struct BordroToplami {
    double Tutar = 0;
    int Adet = 0;
    double Gun = 0;
};
BordroToplami BordroToplamHesapla(ormo::db::Connection& Baglanti, const QDate& Bugun);
