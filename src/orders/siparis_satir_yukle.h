#pragma once

#include "orders/siparis_kaydet.h"
#include "orders/siparis_record.h"

#include <vector>

namespace ormo::db {
class Connection;
}

// The order lines in the work tables of the order dialog: Dsipsatir (the lines being edited),
// Dsipasil (the stored lines as they were when the dialog opened), Dtahsil (the payment plan)
// and Drenksatir (the lines' colour/size quantities). Baglanti is the company connection with
// the temporary database attached.

// Empties the four tables and, for an edit, an inspection or a copy (dialog modes 2, 3, 4),
// fills them from order B: a copy loads the source's lines and colour/size rows as new ones, so
// the source is never touched. Returns the number the next line gets.
int SipSatirlariYukle(ormo::db::Connection& Baglanti, int Mod, const SiparisKaydi& B);

// The lines of Dsipsatir that carry a card, in line order, as the save takes them.
std::vector<SipsatirKaydi> SipSatirlariniOku(ormo::db::Connection& Baglanti);
// The payment plan of Dtahsil.
std::vector<SiparisOdemesi> SipOdemeleriniOku(ormo::db::Connection& Baglanti);

// The work tables' edits the order dialog makes besides typing a line.
// A payment of the plan into Dtahsil; removed by its key.
void SipOdemesiEkle(ormo::db::Connection& Baglanti, const SiparisOdemesi& Odeme);
void SipOdemesiSil(ormo::db::Connection& Baglanti, int Indsira);
// Sorted by Sutun (a Dsipsatir column): lines without a card go, the others are numbered 1 … n
// in that order. The count of lines left.
int SipSatirlariniSirala(ormo::db::Connection& Baglanti, const QString& Sutun);
// The sales information: every card sold in the year before Bugun as a line, numbered 1, 2, …
// in stock code order, with its sales of the last year, month, week and day from its outgoing
// movements. The count of lines.
int SipSatisBilgisiYukle(ormo::db::Connection& Baglanti, const QDate& Bugun);
// Without Sutun: card lines of no quantity go. With a sales column: card lines that sold
// nothing in it go, and lines of a card still in stock. The count of lines left.
int SipSatirlariniSuz(ormo::db::Connection& Baglanti, const QString& Sutun);
// Lines of no quantity go, cards or not.
void SipMiktarsizSatirlariSil(ormo::db::Connection& Baglanti);
