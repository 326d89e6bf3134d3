/*
 * Undoes an invoice line's order delivery by giving SiparisTeslimIsle the line's quantity negated:
 * 12 goes in as -12.
 */
#include "invoicing/siparis_baglanti.h"

#include "invoicing/fatsatir_record.h"
#include "orders/siparis_irsaliye_durumu.h"

void SiparisTeslimGeriAl(ormo::db::Connection& Baglanti, const FatsatirBilgi& Satir,
                         int Calistipi) {
    SiparisTeslimIsle(Baglanti, Satir.Fssipsirano, Satir.FsStsirano, Calistipi, -Satir.Fsasilmik);
}
