#pragma once

#include "platform/db/row_writer.h"
#include "stock/belge_satir_tanimi.h"

#include <QString>

namespace ormo::db {
class Connection;
}

// Reads and writes of single lines of a document's line work table (Dfatsatir unless a
// descriptor names another) for the line entry and the line commands. Lines are addressed by
// their row key Sirano; columns go by their Df names (belge_satir_tanimi.h).

// The columns of a line the line entry decides on.
struct GirisSatiri {
    int Sirano = 0;
    int Dfsatirno = 0;
    int Dfstsirano = 0;
    QString Dfstokkod, Dfstokadi;
    double Dfmiktar = 0;
    double Dffiyat = 0;
    double Dforgfiyat = 0;
    int Dfrenk = 0, Dfbeden = 0;
    int Dfoldstno = 0;
    int Dfnetuyari = 0;
    double Dfalan1 = 0, Dfalan2 = 0, Dfalan3 = 0;
    double Dfbrutmiktar = 0, Dffiremiktar = 0;
    double Dfdovkur = 0, Dfdovfiy = 0;
    double Dfaratutar = 0, Dfkdvoran = 0, Dfkdvtutar = 0, Dftutar = 0;
    QString Dfbirim1, Dfbirim2, Dfbirim3;
    double Dfbir2mik = 0, Dfbir3mik = 0;
    double Dfmevcut = 0, Dfasilmik = 0, Dfoldmiktar = 0;
};

// False when there is no line with that key.
bool GirisSatiriOku(ormo::db::Connection& Baglanti, int Sirano, GirisSatiri& Satir,
                    const BelgeSatirTanimi& T = DfatsatirTanimi());
// Columns the table lacks are left out.
void GirisSatiriGuncelle(ormo::db::Connection& Baglanti, int Sirano,
                         const ormo::db::RowValues& Degerler,
                         const BelgeSatirTanimi& T = DfatsatirTanimi());

// Every column of Dfatsatir but its key, 0 or empty: what an empty line holds.
ormo::db::RowValues BosSatirDegerleri();

// Inserts an empty line with that number, marked as added in the dialog; returns its key.
int BosSatirEkle(ormo::db::Connection& Baglanti, int Dfsatirno,
                 const BelgeSatirTanimi& T = DfatsatirTanimi());
// Lines at once, after those in T's table, numbered Dfsatirno, Dfsatirno + 1, …: each an empty
// line marked as added with Satirlar[i]'s values (under the invoice names) over it, through one
// prepared insert.
void DoluSatirlarEkle(ormo::db::Connection& Baglanti, int Dfsatirno,
                      const std::vector<ormo::db::RowValues>& Satirlar, const BelgeSatirTanimi& T);

// Takes the colour/size cells of line Fatsatirno of card Stsirano off the line: cells of a line
// loaded from the stored invoice are marked removed (Durum 9) for the save, others deleted.
void RenkBedenHucreleriniKaldir(ormo::db::Connection& Baglanti, int Stsirano, int Fatsatirno,
                                bool KayitliSatir);

// True when any line has colour/size cells.
bool RenkBedenHucresiVar(ormo::db::Connection& Baglanti);

// Commands that renumber or merge lines are refused while any line has colour/size cells: true
// (with the warning) then.
bool RenkliSatirVarsaReddet(ormo::db::Connection& Baglanti);

// SatirTemizle: every column of the line 0 or empty but its key and number, Dfdegismis 1; its
// colour/size cells go with the card.
void SatirTemizle(ormo::db::Connection& Baglanti, int Sirano,
                  const BelgeSatirTanimi& T = DfatsatirTanimi());

// "Bulunulan Yere Satır Ekle" (Ctrl+Insert): an empty line numbered Dfsatirno in front of the
// line that has that number, which moves down with every line after it. Refused while any line
// has colour/size cells. Returns the new line's key, 0 when refused; the window raises
// SatirSayaci by one.
int BulunulanYereSatirEkle(ormo::db::Connection& Baglanti, int Dfsatirno,
                           const BelgeSatirTanimi& T = DfatsatirTanimi());

// "Bulunulan Satırı Sil" (F3): the line's colour/size cells are marked removed (Durum 9) and the
// line is deleted. Nothing on an empty table.
void SatirSil(ormo::db::Connection& Baglanti, int Sirano,
              const BelgeSatirTanimi& T = DfatsatirTanimi());
