#include "invoicing/siparis_baglanti.h"

#include "invoicing/fatsatir_record.h"
#include "orders/siparis_irsaliye_durumu.h"
#include "stock/stokkart_record.h"

void SiparisTeslimIsle(ormo::db::Connection& Baglanti, int Sssirano, int Stsirano, int Calistipi,
                       double Miktar) {
    if (Miktar == 0)
        return;
    SiparisSatiriTeslimIsle(Baglanti, Sssirano, Miktar);
    StokkartSiparisTeslimIsle(Baglanti, Stsirano, Calistipi, Miktar);
}

void SiparisTeslimGeriAl(ormo::db::Connection& Baglanti, const FatsatirBilgi& Satir,
                         int Calistipi) {
    SiparisTeslimIsle(Baglanti, Satir.Fssipsirano, Satir.FsStsirano, Calistipi, -Satir.Fsasilmik);
}
