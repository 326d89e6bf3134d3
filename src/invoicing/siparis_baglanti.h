#pragma once

#include "orders/siparis_irsaliye_durumu.h"

namespace ormo::db {
class Connection;
}
struct FatsatirBilgi;

// What an invoice writes back into the orders it took lines from. Delivered quantities
// (Sipsatir.SsTesmik) and the open order totals of the cards (Stokkart.Alinansip for the orders
// received, which sales deliver, Verilensip for the orders given) are in the card's base unit
// and move only by additions. The order's state follows with SiparisDurumHesapla
// (orders/siparis_irsaliye_durumu.h).

// Gives back the delivery of an invoice line that leaves (its base quantity).
void SiparisTeslimGeriAl(ormo::db::Connection& Baglanti, const FatsatirBilgi& Satir, int Calistipi);
