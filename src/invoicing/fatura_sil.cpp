// Removal and reversal of a stored invoice (FaturaKayitServisi, fatura_kaydet.h).

#include "accounts/carihar_record.h"
#include "accounts/closing_meeting_transfer_records.h"
#include "accounts/posting_service.h"
#include "invoicing/fatsatir_record.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "invoicing/fatura_tipleri.h"
#include "invoicing/irsaliye_baglanti.h"
#include "invoicing/siparis_baglanti.h"
#include "orders/siparis_irsaliye_durumu.h"
#include "platform/db/connection.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/data/duzhar.h"
#include "stock/lot_yaz.h"
#include "stock/renk_beden_hareketi.h"
#include "stock/stock_movement_service.h"

#include <set>

namespace {

// The newest invoice still holding lines of order Siparis, 0 when none: an order goes on naming
// only an invoice that exists.
int kalanFaturaOku(ormo::db::Connection& c, int Siparis) {
    // MAX over no rows is NULL, which toInt turns into 0.
    return c
        .scalar(QStringLiteral("SELECT MAX(Ffatsirano) FROM Fatsatir WHERE Fssipno = :Sipno"),
                {{QStringLiteral("Sipno"), Siparis}})
        .toInt();
}

} // namespace

// Takes back what the stored lines did to lots, stock and orders. With Sil the lines are deleted
// as well; without it they stay for the invoice that still exists.
void FaturaKayitServisi::FaturaSatirlariniGeriAl(int Sirano, bool Sil) {
    ormo::db::runSave(baglanti_, [&] {
        // A set, so an order with several lines on the invoice has its state worked out once,
        // after all of them are taken back.
        std::set<int> siparisler;
        for (const FatsatirBilgi& s : kayitliSatirlar(Sirano)) {
            // What a delivery note moved stays the note's.
            if (s.Fsirsno != 0)
                continue;
            if (!s.Fslotno.isEmpty() && s.Fslotkaynak != 1)
                LotMiktarGeriAl(baglanti_, s.Fslotno, s.FsStsirano, s.Fstur, s.Fsasilmik,
                                s.Fslottar);
            if (s.Fsstharno != 0)
                stok_->StokHareketBaglantilariylaSil(s.Fsstharno);
            // The line's delivery is taken back here, while its order is only noted: the state
            // depends on all its lines.
            if (s.Fssipno != 0) {
                SiparisTeslimGeriAl(baglanti_, s, s.Fstur);
                siparisler.insert(s.Fssipno);
            }
        }
        // Without Sil the lines drop their movement numbers, as the movements they named were
        // deleted above.
        baglanti_.exec(Sil ? QStringLiteral("DELETE FROM Fatsatir WHERE Ffatsirano = :Sirano")
                           : QStringLiteral("UPDATE Fatsatir SET Fsstharno = 0 WHERE Ffatsirano = "
                                            ":Sirano"),
                       {{QStringLiteral("Sirano"), Sirano}});
        // Follows the DELETE so that kalanFaturaOku no longer finds this invoice. If an order has
        // lines on invoices 7 and 9, deleting 9 leaves it naming 7; without Sil it goes on naming
        // this one.
        for (int siparis : siparisler)
            SiparisDurumHesapla(baglanti_, siparis, SiparisBelgesi::Fatura,
                                Sil ? kalanFaturaOku(baglanti_, siparis) : Sirano);
    });
}

// Returns false, with nothing deleted, when the invoice is not found.
bool FaturaKayitServisi::FaturaBelgesiSil(int Sirano) {
    return ormo::db::inSave(
        baglanti_,
        [&] {
            // The record is read before anything is deleted: its number, its account movement and
            // the change entry at the end are all taken from f.
            FaturaBilgi f;
            FaturaTemizle(f);
            FaturaOku(Sirano, QK_Temp, f);
            if (f.Bulundu != 1)
                return false;
            FaturaSil(Sirano, QK_Temp);
            ormo::db::releaseNumber(baglanti_, FaturaNumarasi(), f.Fbelgeno);
            if (f.Fcalistipi != 0 && f.Fcrhar != 0) {
                // The stored movement says what its account was given.
                CariHareket c;
                cari_->CariHareketSil(f.Fcrhar, c);
            }
            // The order links are read from the stored lines, so this call both undoes and deletes
            // them; nothing may remove the lines earlier.
            FaturaSatirlariniGeriAl(Sirano, true);
            RenkBedenBelgesiniSil(baglanti_, Sirano, 1);
            FaturaIrsaliyeBaginiCoz(baglanti_, Sirano);
            FaturaKapatmaSatiriSil(baglanti_, Sirano);
            ormo::db::Query duzhekle(baglanti_, DuzharEkleSql());
            FaturaDegisiklikYaz(duzhekle, f, 2);
            return true;
        },
        FaturaKilitMesaji());
}
