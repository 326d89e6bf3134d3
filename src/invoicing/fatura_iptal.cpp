// Cancelling and restoring a stored invoice (FaturaKayitServisi, fatura_kaydet.h).

#include "accounts/carihar_record.h"
#include "accounts/posting_service.h"
#include "invoicing/fatsatir_record.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "invoicing/fatura_tipleri.h"
#include "invoicing/siparis_baglanti.h"
#include "orders/siparis_irsaliye_durumu.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "stock/lot_yaz.h"

#include <set>

namespace {

using Sonuc = FaturaKayitServisi::IptalSonucu;

// The stored header under the save's lock, with the fields its type gives it.
Sonuc baslikOku(ormo::db::Connection& c, ormo::db::Query& q, int Sirano, FaturaBilgi& f) {
    // The query belongs to the caller and is used for two reads here, so whatever it still has
    // open is closed before its text changes.
    q.close();
    // This read serves for the lock and the existence check; the fields are read after it, so the
    // states tested later cannot change under the save.
    q.setSql(QStringLiteral("SELECT Sirano FROM Fatura WHERE Sirano = :Sirano") +
             c.dialect().forUpdate());
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    const bool var = !q.eof();
    q.close();
    if (!var)
        return Sonuc::Yok;
    FaturaTemizle(f);
    FaturaOku(Sirano, q, f);
    if (f.Bulundu != 1)
        return Sonuc::Yok;
    ormo::db::Query tip(c, QStringLiteral("SELECT * FROM Fattip WHERE Fattip = :Tur"));
    tip.bind(QStringLiteral("Tur"), f.Ftur);
    tip.open();
    FaturaTipYukle(tip, f);
    return Sonuc::Yapildi;
}

// A null Iptal reads as empty text. Both callers compare with "x" alone, so anything else counts
// as not cancelled.
QString iptalDurumu(ormo::db::Connection& c, int Sirano) {
    return c
        .scalar(QStringLiteral("SELECT Iptal FROM Fatura WHERE Sirano = :Sirano"),
                {{QStringLiteral("Sirano"), Sirano}})
        .toString();
}

void iptalYaz(ormo::db::Connection& c, int Sirano, bool Iptal, int Fcrhar) {
    // Flag and account movement key change in one statement, so the header does not show one
    // without the other.
    c.exec(QStringLiteral("UPDATE Fatura SET Iptal = :Iptal, Fcrhar = :Fcrhar WHERE Sirano = "
                          ":Sirano"),
           {{QStringLiteral("Iptal"), Iptal ? QStringLiteral("x") : QString()},
            {QStringLiteral("Fcrhar"), Fcrhar},
            {QStringLiteral("Sirano"), Sirano}});
}

} // namespace

// Takes back what the invoice booked but keeps its header, marked "x", for a later restore. The
// refusals come before the first write and in a fixed order: an invoice both closed and posted
// reports Kapali.
FaturaKayitServisi::IptalSonucu FaturaKayitServisi::FaturaIptalEt(int Sirano) {
    return ormo::db::inSave(
        baglanti_,
        [&] {
            FaturaBilgi f;
            const Sonuc okundu = baslikOku(baglanti_, QK_Temp, Sirano, f);
            if (okundu != Sonuc::Yapildi)
                return okundu;
            if (iptalDurumu(baglanti_, Sirano) == QLatin1String("x"))
                return Sonuc::Iptalli;
            if (f.Kapanmis == QLatin1String("K"))
                return Sonuc::Kapali;
            // A posted invoice keeps its voucher: cancelling it would leave a voucher of nothing.
            if (f.Muhasebe == QLatin1String("M"))
                return Sonuc::Muhasebeli;
            // A key of 0 means there is no account movement to delete. The header is set to 0
            // below, so it does not keep pointing at a deleted one.
            if (f.Fcrhar != 0) {
                CariHareket c;
                cari_->CariHareketSil(f.Fcrhar, c);
            }
            FaturaSatirlariniGeriAl(Sirano, false);
            iptalYaz(baglanti_, Sirano, true, 0);
            return Sonuc::Yapildi;
        },
        FaturaKilitMesaji());
}

// Books the invoice again from its stored header and lines, and accepts only one marked "x"; a
// second restore would otherwise book everything twice.
FaturaKayitServisi::IptalSonucu FaturaKayitServisi::FaturaIptalGeriAl(int Sirano) {
    return ormo::db::inSave(
        baglanti_,
        [&] {
            FaturaBilgi f;
            const Sonuc okundu = baslikOku(baglanti_, QK_Temp, Sirano, f);
            if (okundu != Sonuc::Yapildi)
                return okundu;
            if (iptalDurumu(baglanti_, Sirano) != QLatin1String("x"))
                return Sonuc::IptalDegil;
            // The old movement key is cleared before the account is booked; the value f.Fcrhar
            // holds afterwards goes into the header at the end.
            f.Fcrhar = 0;
            cariHareketYaz(f, 1);
            ormo::db::Query satirYaz(baglanti_, QStringLiteral("UPDATE Fatsatir SET Fsstharno = "
                                                               ":Stharno WHERE FsSirano = :Sira"));
            // Gives the lot quantity its sign: an Fsasilmik of 5 is booked as 5 when Fcalistipi is
            // 1 and as -5 otherwise.
            const double yon = f.Fcalistipi == 1 ? 1.0 : -1.0;
            // Several lines may belong to one order. Lines of orders 7, 7 and 9 leave two entries,
            // so each order's state is worked out once.
            std::set<int> siparisler;
            for (FatsatirBilgi& s : kayitliSatirlar(Sirano)) {
                s.Fsstharno = 0;
                // Runs for lines from delivery notes too; the lot and order steps further down are
                // what those lines skip. The line's movement key is then stored by satirYaz.
                stokHareketi(s, f, 0, 0, Islem::Ekle);
                satirYaz.bind(QStringLiteral("Stharno"), s.Fsstharno)
                    .bind(QStringLiteral("Sira"), s.FsSirano);
                satirYaz.execSql();
                satirYaz.close();
                // What a delivery note moved stays the note's, as the cancel left it.
                if (s.Fsirsno != 0)
                    continue;
                if (!s.Fslotno.isEmpty() && s.Fslotkaynak != 1)
                    LotkartIsle(baglanti_, s.Fslotno, s.FsStsirano, s.Fslottar, yon * s.Fsasilmik);
                if (s.Fssipno != 0) {
                    SiparisTeslimIsle(baglanti_, s.Fssipsirano, s.FsStsirano, s.Fstur, s.Fsasilmik);
                    siparisler.insert(s.Fssipno);
                }
            }
            // Waits until all lines are through, so that the state of an order rests on its
            // complete deliveries.
            for (int siparis : siparisler)
                SiparisDurumHesapla(baglanti_, siparis, SiparisBelgesi::Fatura, Sirano);
            iptalYaz(baglanti_, Sirano, false, f.Fcrhar);
            return Sonuc::Yapildi;
        },
        FaturaKilitMesaji());
}
