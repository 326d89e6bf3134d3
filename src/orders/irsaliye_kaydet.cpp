/*
 * Saves, loads and deletes delivery notes together with what their lines post to stock, lots,
 * orders and colour/size movements. An edit first takes back the lot and order quantities of the
 * stored lines, then writes the entered lines and posts theirs, and only then recalculates the
 * orders concerned. Entered and stored lines are paired by IrsSirano. QK_Temp is shared by most of
 * the methods, so a method has to finish with it before calling another one that uses it.
 */
#include "orders/irsaliye_kaydet.h"

#include "orders/siparis_irsaliye_durumu.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/number_guard.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/deger_denetimi.h"
#include "stock/lot_yaz.h"
#include "stock/renk_beden_hareketi.h"
#include "stock/stock_movement_service.h"
#include "stock/stokhar_record.h"

#include <QScopeGuard>
#include <algorithm>
#include <set>

namespace {

constexpr int kGiris = 1;        // Icalistipi of a note that takes stock in
constexpr int kIrsaliyeFisi = 3; // Stokrenk.Fistipi of a delivery note

// Only these types move stock; a note of another type is kept without movements.
bool stokTuru(int Irstur) {
    return Irstur >= 1 && Irstur <= 4;
}

// Sign of a lot quantity: a note that takes stock in adds to the lot, a note of another working
// type takes from it.
double yon(int Calistipi) {
    return Calistipi == kGiris ? 1.0 : -1.0;
}

// Key 0 marks a line that is not stored yet, so it matches nothing and the line counts as new. The
// result points into the given vector and holds only while that vector is unchanged.
const IrssatirKaydi* bul(const std::vector<IrssatirKaydi>& satirlar, int Sirano) {
    if (Sirano == 0)
        return nullptr;
    const auto i = std::find_if(satirlar.begin(), satirlar.end(),
                                [&](const IrssatirKaydi& s) { return s.IrsSirano == Sirano; });
    return i == satirlar.end() ? nullptr : &*i;
}

} // namespace

const ormo::db::NumberColumn& IrsaliyeNumaraSutunu() {
    // One number for one note, whatever its type.
    static const ormo::db::NumberColumn sutun{
        QStringLiteral("Irsaliye"), QStringLiteral("Irsaliye"), QStringLiteral("Ibelgeno"), 10,
        QStringLiteral("Sirano")};
    return sutun;
}

QString IrsaliyeBelgeNoMevcutMesaji() {
    return QStringLiteral("Bu Belge No İle Bir İrsaliye Kaydı Mevcuttur !..");
}

// The line total per base unit, less the general discount, with the line's expense per unit added
// after VAT is split off. With IrsTutar 240, IrsAsilmik 2, Irsgider 6, VAT 20 and a discount of
// 10, p0 is 120, p1 is 108 and gider 3, so Stfiyat is 111 and Stnetfiy 108 / 120 * 100 + 3 = 93.
void IrsaliyeSatirMaliyeti(const IrssatirKaydi& s, double Isoniskor, double& Stfiyat,
                           double& Stnetfiy) {
    // A line with base quantity 0 falls back to its entered price and carries no expense, which
    // avoids dividing by zero.
    const bool miktarli = s.IrsAsilmik != 0;
    const double p0 = miktarli ? s.IrsTutar / s.IrsAsilmik : s.IrsFiyat;
    const double p1 = (100 - Isoniskor) * p0 / 100;
    const double gider = miktarli ? s.Irsgider / s.IrsAsilmik : 0;
    Stnetfiy = p1 / (s.IrsKdvoran + 100) * 100 + gider;
    Stfiyat = p1 + gider;
}

IrsaliyeServisi::IrsaliyeServisi(ormo::db::Connection& Baglanti)
    : baglanti_(Baglanti), stok_(std::make_unique<StokHareketServisi>(Baglanti)), QK_Temp(Baglanti),
      QK_irsekle(Baglanti, IrsaliyeEkleSql()), QK_irsduzelt(Baglanti, IrsaliyeDuzeltSql()),
      QK_irssatekle(Baglanti, IrssatirEkleSql()), QK_irssatduzelt(Baglanti, IrssatirDuzeltSql()) {}

IrsaliyeServisi::~IrsaliyeServisi() = default;

bool IrsaliyeServisi::IrsaliyeGetir(int Sirano, IrsaliyeKaydi& Baslik) {
    IrsaliyeOku(Sirano, QK_Temp, Baslik);
    if (Baslik.Bulundu != 1)
        return false;
    // Sttur is not a column of the header table, so it has to be filled from the note's type after
    // the read.
    tipAl(Baslik);
    return true;
}

std::vector<IrssatirKaydi> IrsaliyeServisi::IrsaliyeSatirlari(int Sirano) {
    std::vector<IrssatirKaydi> satirlar;
    // Ordering by line key gives the lines in the order their keys were handed out, not by
    // Irssatirno.
    QK_Temp.setSql(QStringLiteral("SELECT * FROM Irssatir WHERE Irsaliyeno = :Irsno ORDER BY "
                                  "Irsaliyeno, Irssirano"));
    QK_Temp.bind(QStringLiteral("Irsno"), Sirano);
    QK_Temp.open();
    for (; !QK_Temp.eof(); QK_Temp.next()) {
        IrssatirKaydi s;
        IrssatirAlanlariOku(QK_Temp, s);
        satirlar.push_back(s);
    }
    QK_Temp.close();
    return satirlar;
}

// Takes the movement kind and direction from the note's type. When the type has no row in Irstip,
// both fields keep the values they had.
void IrsaliyeServisi::tipAl(IrsaliyeKaydi& b) {
    QK_Temp.setSql(QStringLiteral("SELECT Sttur, Calistipi FROM Irstip WHERE Irstip = :Tip"));
    QK_Temp.bind(QStringLiteral("Tip"), b.Itur);
    QK_Temp.open();
    if (!QK_Temp.eof()) {
        b.Sttur = QK_Temp.asInt(QStringLiteral("Sttur"));
        b.Icalistipi = QK_Temp.asInt(QStringLiteral("Calistipi"));
    }
    QK_Temp.close();
}

// The work is done on a local copy, and the caller's records are overwritten only after saveOnCopy
// has returned. A refused save therefore leaves the entered note and lines without half-assigned
// keys.
void IrsaliyeServisi::IrsaliyeKaydet(IrsaliyeKaydi& Baslik, std::vector<IrssatirKaydi>& Satirlar,
                                     int Mod, const std::vector<IrsRenkBeden>& RenkBedenler) {
    struct Belge {
        IrsaliyeKaydi b;
        std::vector<IrssatirKaydi> satirlar;
    } belge{Baslik, Satirlar};
    ormo::db::saveOnCopy(baglanti_, belge, [&](Belge& k) {
        // The movement keys taken ahead are this attempt's alone.
        const auto birak = qScopeGuard([this] { stok_->AyrilanSiralariBirak(); });
        kaydet(k.b, k.satirlar, Mod, RenkBedenler);
    });
    Baslik = belge.b;
    Satirlar = belge.satirlar;
}

void IrsaliyeServisi::kaydet(IrsaliyeKaydi& b, std::vector<IrssatirKaydi>& satirlar, int mod,
                             const std::vector<IrsRenkBeden>& renkler) {
    // The date and the amounts are checked before the note's number is touched or any row is
    // written.
    TarihDenetle(b.Itarih.date());
    TutarDenetle(b.Itutar);
    for (const IrssatirKaydi& s : satirlar)
        for (double tutar : {s.IrsMiktar, s.IrsFiyat, s.IrsTutar})
            TutarDenetle(tutar);
    IrsaliyeKaydi eski;
    std::vector<IrssatirKaydi> kayitli;
    if (mod != 1) {
        IrsaliyeOku(b.Sirano, QK_Temp, eski);
        if (eski.Bulundu != 1)
            throw ormo::db::DbError(QStringLiteral("İrsaliyeye Ait Bilgiler Bulunamadı !.."));
        if (eski.Iirsdurum == 1)
            throw ormo::db::DbError(QStringLiteral("Faturalanmış İrsaliyeyi Düzeltemezsiniz !.."));
        // The stored note may have had another type than the edited one, and that type decides the
        // sign with which its quantities are given back.
        tipAl(eski);
        kayitli = IrsaliyeSatirlari(b.Sirano);
        if (!ormo::db::moveNumber(baglanti_, IrsaliyeNumaraSutunu(), eski.Ibelgeno, b.Ibelgeno,
                                  b.Sirano))
            throw ormo::db::DbError(IrsaliyeBelgeNoMevcutMesaji());
    } else {
        // A copy or a note from a template keeps nothing of its source's keys.
        b.Sirano = 0;
        // The source of a copy may be invoiced; left at 1, this state would refuse every later
        // edit or delete of the new note.
        b.Iirsdurum = 0;
        b.Ifatno = 0;
        for (IrssatirKaydi& s : satirlar) {
            s.IrsSirano = 0;
            // A leftover movement key would be harmful for a type that moves no stock: IrsStokIsle
            // would then delete the movement of the source note.
            s.Irssthar = 0;
        }
        if (!ormo::db::takeNumber(baglanti_, IrsaliyeNumaraSutunu(), b.Ibelgeno))
            throw ormo::db::DbError(IrsaliyeBelgeNoMevcutMesaji());
    }
    // Looked up again because an edit can change Itur, and done before the header is written
    // because Icalistipi is stored with it.
    tipAl(b);
    // Done before lines are matched, so a stored line whose card was cleared counts as missing and
    // is deleted below. Isatirsay then counts only the lines that are kept.
    satirlar.erase(std::remove_if(satirlar.begin(), satirlar.end(),
                                  [](const IrssatirKaydi& s) { return s.IrsStsirano == 0; }),
                   satirlar.end());
    b.Isatirsay = static_cast<int>(satirlar.size());
    // The header comes first because a new note gets its Sirano here, and the lines and movements
    // carry that key.
    IrsaliyeBaslikKaydet(b, mod);

    // What the stored lines posted is given back under the note as it was stored.
    std::set<int> siparisler;
    bool lotlu = false;
    for (const IrssatirKaydi& s : kayitli) {
        lotlu = lotlu || !s.Irslotno.isEmpty();
        if (s.Irssipno != 0)
            siparisler.insert(s.Irssipno);
        // Given back for kept lines as well, since they are posted afresh further down. A quantity
        // changed from 10 to 12 reaches the order line as -10 and then +12.
        bagliMiktarlar(eski, s, -1);
        // Only a line that left the note loses its movement and row here; a line that changed its
        // card is handled in IrsSatirlariKaydet.
        if (!bul(satirlar, s.IrsSirano)) {
            IrssatirKaydi silinen = s;
            IrsStokIsle(eski, silinen, 3);
            QK_Temp.setSql(QStringLiteral("DELETE FROM Irssatir WHERE Irssirano = :Sira"));
            QK_Temp.bind(QStringLiteral("Sira"), s.IrsSirano);
            QK_Temp.execSql();
            QK_Temp.close();
        }
    }
    IrsSatirlariKaydet(b, satirlar, kayitli);
    // A new note (a copy too) holds no stored colour/size row of another.
    std::vector<IrsRenkBeden> renkBedenler = renkler;
    if (mod == 1)
        std::erase_if(renkBedenler, [](const IrsRenkBeden& r) { return r.Durum != 1; });
    // The last argument is true only for an edit that kept both account and warehouse. The test of
    // mod comes first because eski is never loaded for a new note.
    IrsRenkBedenKaydet(b, renkBedenler,
                       mod != 1 && b.Crsirano == eski.Crsirano && b.Idepo == eski.Idepo);
    for (const IrssatirKaydi& s : satirlar) {
        bagliMiktarlar(b, s, 1);
        lotlu = lotlu || !s.Irslotno.isEmpty();
        if (s.Irssipno != 0)
            siparisler.insert(s.Irssipno);
    }
    // Waits until the old quantities are back and the new ones posted, so a lot that is at zero
    // only in between is not removed.
    if (lotlu)
        LotSifirBakiyeleriniSil(baglanti_);
    // The set holds the orders of stored and entered lines alike, so an order whose lines were
    // taken off the note is recalculated too, and each order once.
    for (int siparis : siparisler)
        SiparisDurumHesapla(baglanti_, siparis, SiparisBelgesi::Irsaliye, b.Sirano);
    // The saved values become the new baseline, the same three fields that a fresh read of the
    // header sets.
    b.EskiCari = b.Crsirano;
    b.EskiDepo = b.Idepo;
    b.EskiTutar = b.Itutar;
}

void IrsaliyeServisi::IrsRenkBedenKaydet(const IrsaliyeKaydi& b,
                                         const std::vector<IrsRenkBeden>& renkler, bool yerAyni) {
    // Both this document and the rows below are filled by position, so the values must stay in the
    // order of the structs' members.
    const RenkBedenBelgesi belge{b.Sirano,        kIrsaliyeFisi, QStringLiteral("İrsaliye"),
                                 b.Itarih.date(), b.Idepo,       b.Keyvalue,
                                 b.Crsirano,      b.Ibelgeno,    b.Icalistipi == 1};
    std::vector<RenkBedenSatiri> satirlar;
    satirlar.reserve(renkler.size());
    for (const IrsRenkBeden& r : renkler)
        satirlar.push_back({r.Durum, r.Hareketno, r.Stsirano, r.Renksirano, r.Bedensirano,
                            r.Satirno, 0, r.Miktar, r.OldMiktar});
    RenkBedenHareketleriniYaz(baglanti_, belge, satirlar, yerAyni);
}

void IrsaliyeServisi::IrsaliyeBaslikKaydet(IrsaliyeKaydi& b, int mod) {
    if (mod == 1) {
        // Stored in b before the insert, so the row carries the key and the later steps of the
        // save can use it.
        b.Sirano = YeniSiraNo(QK_Temp, QStringLiteral("Sirano"), QStringLiteral("Irsaliye"));
        IrsaliyeYaz(QK_irsekle, b);
    } else {
        IrsaliyeYaz(QK_irsduzelt, b);
    }
}

void IrsaliyeServisi::IrsSatirlariKaydet(const IrsaliyeKaydi& b,
                                         std::vector<IrssatirKaydi>& satirlar,
                                         std::vector<IrssatirKaydi>& kayitli) {
    // The new lines' keys, and the stock movements of the lines that post a new one, each in
    // one step.
    int yeni = 0;
    // These conditions must agree with the branches below, or the keys set aside will not match
    // the movements posted. One new line, one with another card and one unchanged line that has a
    // movement give yeni 1 and hareket 2.
    int hareket = 0;
    for (const IrssatirKaydi& s : satirlar) {
        const IrssatirKaydi* eski = bul(kayitli, s.IrsSirano);
        yeni += eski ? 0 : 1;
        hareket += !eski || eski->IrsStsirano != s.IrsStsirano || eski->Irssthar == 0 ? 1 : 0;
    }
    // One call reserves a block of yeni keys and returns the first, which the loop then counts up
    // from in line order.
    int anahtar = yeni == 0 ? 0
                            : YeniSiraNolar(QK_Temp, QStringLiteral("Irssirano"),
                                            QStringLiteral("Irssatir"), yeni);
    if (stokTuru(b.Itur))
        stok_->StokharSiralariAyir(hareket);
    for (IrssatirKaydi& s : satirlar) {
        // The header's values are copied down before any posting, because IrsStokIsle decides by
        // the line's own Irstur whether stock moves.
        s.Irsaliyeno = b.Sirano;
        s.Irsdepo = b.Idepo;
        s.Irstur = b.Itur;
        s.Keyvalue = b.Keyvalue;
        const IrssatirKaydi* eski = bul(kayitli, s.IrsSirano);
        if (eski && eski->IrsStsirano == s.IrsStsirano) {
            // The movement key is taken from the stored row, so the update reaches the right
            // movement whatever the entered line holds.
            s.Irssthar = eski->Irssthar;
            // The movement goes before the row here and in the other branches, because it sets the
            // Irssthar that the row stores.
            IrsStokIsle(b, s, 2);
            IrssatirYaz(QK_irssatduzelt, s);
        } else if (eski) {
            // Another card: the old movement leaves with its quantity, the line keeps its key.
            IrssatirKaydi onceki = *eski;
            IrsStokIsle(b, onceki, 3);
            IrsStokIsle(b, s, 1);
            IrssatirYaz(QK_irssatduzelt, s);
        } else {
            s.IrsSirano = anahtar++;
            IrsStokIsle(b, s, 1);
            IrssatirYaz(QK_irssatekle, s);
        }
    }
}

// Tur 1 posts a new movement, 2 rewrites the line's existing one and 3 removes it. On return
// s.Irssthar is the key of the current movement, or 0 when there is none.
void IrsaliyeServisi::IrsStokIsle(const IrsaliyeKaydi& b, IrssatirKaydi& s, int Tur) {
    if (Tur == 3) {
        if (s.Irssthar != 0)
            stok_->StokHareketBaglantilariylaSil(s.Irssthar);
        s.Irssthar = 0;
        return;
    }
    if (!stokTuru(s.Irstur)) {
        // A line that posted before its note's type changed gives its movement back.
        if (s.Irssthar != 0)
            stok_->StokHareketBaglantilariylaSil(s.Irssthar);
        s.Irssthar = 0;
        return;
    }
    StokHarBilgi h;
    StokharTemizle(h);
    IrsStokharHazirla(h, s, b);
    // A kept line that had no movement, for example because its note's old type moved no stock,
    // has key 0 here and so posts a new one even with Tur 2.
    h.Stharkod = Tur == 2 ? s.Irssthar : 0;
    stok_->StokHareketKaydet(h, h.Stharkod == 0 ? 1 : 2, false);
    s.Irssthar = h.Stharkod;
}

void IrsaliyeServisi::IrsStokharHazirla(StokHarBilgi& h, const IrssatirKaydi& s,
                                        const IrsaliyeKaydi& b) const {
    h.Stsirano = s.IrsStsirano;
    h.Crsirano = b.Crsirano;
    // Direction and kind come from the type lookup, so tipAl must have run on b before a line is
    // posted.
    h.Stislem = b.Icalistipi;
    h.Sttur = b.Sttur;
    h.Sttarih = b.Itarih.date();
    h.Stsaat = b.Isaat;
    h.Stbirim = s.IrsBirim;
    h.Stdepono = b.Idepo;
    h.Stkdvor = s.IrsKdvoran;
    h.Stadet = s.IrsMiktar;
    h.Stasilmik = s.IrsAsilmik;
    IrsaliyeSatirMaliyeti(s, b.Isoniskor, h.Stfiyat, h.Stnetfiy);
    h.Staciklama = b.Iaciklama1;
    h.Stozelkod = b.Iozelkod;
    h.Stsatici = b.Isatan;
    h.Stiskodu = b.Iiskodu;
    // Ties the movement back to its note.
    h.Karsievr = b.Sirano;
    h.Keyvalue = b.Keyvalue;
}

// When quantities are given back, b and s must both be as stored, or another lot, card or
// direction is corrected. For 5 base units on an outgoing note, posting sends -5 to the lot and
// giving back sends +5. The order line gets the quantity without that sign, because the direction
// is passed beside it.
void IrsaliyeServisi::bagliMiktarlar(const IrsaliyeKaydi& b, const IrssatirKaydi& s,
                                     double Isaret) {
    if (!s.Irslotno.isEmpty())
        LotkartIsle(baglanti_, s.Irslotno, s.IrsStsirano, s.Irslottar,
                    Isaret * yon(b.Icalistipi) * s.IrsAsilmik);
    if (s.Irssipno != 0 && s.Irssipsirano != 0)
        SiparisTeslimIsle(baglanti_, s.Irssipsirano, s.IrsStsirano, b.Icalistipi,
                          Isaret * s.IrsAsilmik);
}

bool IrsaliyeServisi::IrsaliyeTamamenSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        IrsaliyeKaydi b;
        IrsaliyeOku(Sirano, QK_Temp, b);
        if (b.Bulundu != 1)
            return false;
        // The same condition that blocks an edit, tested before anything is given back.
        if (b.Iirsdurum == 1)
            throw ormo::db::DbError(QStringLiteral("Faturalanmış İrsaliyeyi Silemezsiniz !.."));
        tipAl(b);
        std::set<int> siparisler;
        bool lotlu = false;
        for (IrssatirKaydi& s : IrsaliyeSatirlari(Sirano)) {
            lotlu = lotlu || !s.Irslotno.isEmpty();
            bagliMiktarlar(b, s, -1);
            IrsStokIsle(b, s, 3);
            if (s.Irssipno != 0)
                siparisler.insert(s.Irssipno);
        }
        if (lotlu)
            LotSifirBakiyeleriniSil(baglanti_);
        const QVariantMap anahtar{{QStringLiteral("Irsno"), Sirano}};
        RenkBedenBelgesiniSil(baglanti_, Sirano, kIrsaliyeFisi);
        // The rows go only after the loop above has used their quantities, lots and movement keys.
        baglanti_.exec(QStringLiteral("DELETE FROM Irssatir WHERE Irsaliyeno = :Irsno"), anahtar);
        IrsaliyeSil(Sirano, QK_Temp);
        ormo::db::releaseNumber(baglanti_, IrsaliyeNumaraSutunu(), b.Ibelgeno);
        // An order another note still delivers names that one.
        for (int siparis : siparisler) {
            // This note's lines are already deleted, so the query can find only other notes. It
            // picks the one with the highest key, and with none left the NULL result becomes 0.
            const int baska = baglanti_
                                  .scalar(QStringLiteral("SELECT MAX(Irsaliyeno) FROM Irssatir "
                                                         "WHERE Irssipno = :Sipno"),
                                          {{QStringLiteral("Sipno"), siparis}})
                                  .toInt();
            SiparisDurumHesapla(baglanti_, siparis, SiparisBelgesi::Irsaliye, baska);
        }
        return true;
    });
}
