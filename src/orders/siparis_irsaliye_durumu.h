#pragma once

namespace ormo::db {
class Connection;
}

// What the documents made from orders and delivery notes write back into them. Delivered
// quantities (Sipsatir.SsTesmik) are in the card's base unit and move only by additions.

// Miktar more of order line Sssirano delivered; negative gives a delivery back.
void SiparisSatiriTeslimIsle(ormo::db::Connection& Baglanti, int Sssirano, double Miktar);

// The order's state from its lines: nothing delivered 0 (and no invoice), everything 1, else 3;
// the invoice is Fatura.
void SiparisDurumGuncelle(ormo::db::Connection& Baglanti, int Siparis, int Fatura);

// Delivery note Irsaliye marked invoiced by invoice Fatura.
void IrsaliyeFaturalandi(ormo::db::Connection& Baglanti, int Irsaliye, int Fatura);
// The notes invoice Fatura had invoiced are open again.
void IrsaliyeFaturaBaginiCoz(ormo::db::Connection& Baglanti, int Fatura);
