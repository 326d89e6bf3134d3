/*
 * Builds one Heskapat record from a cheque's or note's closing data and sends it through either
 * the insert or the update query. What is already stored for that type and document is looked up
 * first, because it decides between the two.
 */
#include "cheques/belge_kapatma.h"

#include "accounts/closing_meeting_transfer_records.h"
#include "platform/db/query.h"

#include <QTime>

namespace {

QDateTime gun(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

} // namespace

void BelgeKapatmaSatiriYaz(ormo::db::Query& Temp, ormo::db::Query& Ekle, ormo::db::Query& Duzelt,
                           const BelgeKapatmaSatiri& s, int Mod) {
    HesKapat h;
    HeskapatTemizle(h);
    HesKapat okunan;
    HeskapatTemizle(okunan);
    const bool var = HeskapatBelgeOku(Temp, s.Tip, s.Belgesira, okunan);
    h.Yazmodu = Mod;
    if (var) {
        h.Sirano = okunan.Sirano;
        if (s.Kendi) {
            h.Kapatan = okunan.Kapatan;
            h.Kapanan = okunan.Kapanan;
        }
    }
    // An own row ignores Mod. A return keeps it, except that Mod 2 with nothing stored turns into
    // 1.
    if (s.Kendi)
        h.Yazmodu = var ? 2 : 1;
    else if (Mod != 1 && !var)
        h.Yazmodu = 1;
    h.Tip = s.Tip;
    h.Calisma = s.Calisma;
    h.Tipprompt = s.Tipprompt;
    h.Belgesira = s.Belgesira;
    h.Belgeno = s.Belgeno;
    h.Crsirano = s.Crsirano;
    h.Tarih = gun(s.Tarih);
    h.Miktar = s.Miktar;
    h.Islemtarih = gun(s.Islemtarih);
    HeskapatYaz(h.Yazmodu == 1 ? Ekle : Duzelt, h);
    Ekle.close();
    Duzelt.close();
}

void BelgeKapatmaSatiriSil(ormo::db::Query& Temp, int Belgesira, int Tip) {
    HeskapatBelgeSil(Temp, Tip, Belgesira);
}
