#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// What the documents made from orders and delivery notes write back into them. Delivered
// quantities (Sipsatir.SsTesmik) are in the card's base unit and move only by additions.

// Miktar more of order line Sssirano delivered; negative gives a delivery back.
void SiparisSatiriTeslimIsle(ormo::db::Connection& Baglanti, int Sssirano, double Miktar);

// Miktar more of order line Sssirano delivered by a document of working type Calistipi (2 sale),
// so as much less of card Stsirano left open (Alinansip for the orders received, Verilensip for
// the orders given). Negative gives a delivery back.
void SiparisTeslimIsle(ormo::db::Connection& Baglanti, int Sssirano, int Stsirano, int Calistipi,
                       double Miktar);

// The document kinds that deliver an order, each with its link column on the order.
enum class SiparisBelgesi { Fatura, Irsaliye };

// The order's state from its lines: nothing delivered 0 (and no document named), everything 1,
// else 3; the delivering document Belge is named in the order's link column of its kind
// (Sfatno, Sirsno).
void SiparisDurumHesapla(ormo::db::Connection& Baglanti, int Siparis, SiparisBelgesi Tur,
                         int Belge);

// Delivery note Irsaliye marked invoiced by invoice Fatura. Only an open note (or one this
// invoice already holds) is marked: a note another invoice holds raises a DbError with
// IrsaliyeFaturalanmisMesaji, so the invoice's save is refused whole.
void IrsaliyeFaturalandi(ormo::db::Connection& Baglanti, int Irsaliye, int Fatura);
QString IrsaliyeFaturalanmisMesaji();
// The notes invoice Fatura had invoiced are open again.
void IrsaliyeFaturaBaginiCoz(ormo::db::Connection& Baglanti, int Fatura);
