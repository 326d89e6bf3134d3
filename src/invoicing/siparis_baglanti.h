#pragma once

namespace ormo::db {
class Connection;
}
struct FatsatirBilgi;

// What an invoice writes back into the orders it took lines from. Delivered quantities
// (Sipsatir.SsTesmik) and the open order totals of the cards (Stokkart.Alinansip for the orders
// received, which sales deliver, Verilensip for the orders given) are in the card's base unit
// and move only by additions. The order's state follows with SiparisDurumGuncelle
// (orders/siparis_irsaliye_durumu.h).

// Miktar more of order line Sssirano delivered by an invoice of working type Calistipi (2 sale),
// so as much less of card Stsirano left open. Negative gives a delivery back.
void SiparisTeslimIsle(ormo::db::Connection& Baglanti, int Sssirano, int Stsirano, int Calistipi,
                       double Miktar);

// Gives back the delivery of an invoice line that leaves (its base quantity).
void SiparisTeslimGeriAl(ormo::db::Connection& Baglanti, const FatsatirBilgi& Satir, int Calistipi);
