/*
 * Saves, reads and deletes orders with their lines, payment plan and colour/size rows, and keeps
 * the cards' open quantities and the number guard in step. A save checks the input, compares with
 * the stored order, secures the number, and then writes header, lines and colour/size rows in that
 * order, because the later rows need the header's key. Card totals move by differences, so the
 * stored lines have to be read before they are overwritten. The methods share the query QK_Temp,
 * so each use has to finish before the next begins.
 */
#include "orders/siparis_kaydet.h"

#include "accounts/cari_risk.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/number_guard.h"
#include "platform/db/save_retry.h"
#include "platform/db/serial_date.h"
#include "shell/data/duzhar.h"
#include "shell/util/belge_onek_sayaci.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/deger_denetimi.h"
#include "stock/stokkart_record.h"

#include <algorithm>

namespace {

constexpr int kAlis = 1; // SCalistipi of an order whose goods come in

// The pointer leads into the given vector and holds only while that vector is unchanged. Key 0
// marks a line not stored yet and matches nothing.
const SipsatirKaydi* bul(const std::vector<SipsatirKaydi>& satirlar, int SsSirano) {
    if (SsSirano == 0)
        return nullptr;
    const auto i = std::find_if(satirlar.begin(), satirlar.end(),
                                [&](const SipsatirKaydi& s) { return s.SsSirano == SsSirano; });
    return i == satirlar.end() ? nullptr : &*i;
}

// What a line has open on its card.
double acik(const SipsatirKaydi& s) {
    // Negative when more was delivered than ordered: 10 ordered and 12 delivered give -2.
    return s.Ssasilmik - s.SsTesmik;
}

} // namespace

// Miktar is the change of the open quantity: 10 for a new line of 10, -10 when that line goes.
// Calistipi selects the card's total.
void SiparisKartToplamGuncelle(ormo::db::Connection& Baglanti, int Stsirano, int Calistipi,
                               double Miktar) {
    // The card's delivery takes an open quantity off; an order puts it on.
    if (Miktar != 0)
        StokkartSiparisTeslimIsle(Baglanti, Stsirano, Calistipi, -Miktar);
}

QString SiparisBelgeNoOner(ormo::db::Connection& Baglanti, const QString& Yazilan, int Stur) {
    return OnekliBelgeNoHesapla(
        Baglanti, {QStringLiteral("Siparis"), QStringLiteral("Sbelgeno"), QStringLiteral("Stur")},
        Yazilan, Stur);
}

// Taking, moving and releasing a number all use this one definition, the renumbering of listed
// orders included, so they work on the same guard entries.
const ormo::db::NumberColumn& SiparisNumaraSutunu() {
    static const ormo::db::NumberColumn sutun{QStringLiteral("Siparis"), QStringLiteral("Siparis"),
                                              QStringLiteral("Sbelgeno"), 10,
                                              QStringLiteral("Sirano")};
    return sutun;
}

QString SiparisBelgeNoMevcutMesaji() {
    return QStringLiteral("Bu Belge No İle Bir Sipariş Kaydı Mevcuttur !..");
}

QString SiparisRiskMesaji() {
    return QStringLiteral("Cari Hesabın Risk Limiti Aşılıyor. Sipariş Kesemezsiniz.");
}

// Inserts and updates have queries of their own, reused for each line of a save, while QK_Temp
// gets its text from whoever uses it.
SiparisServisi::SiparisServisi(ormo::db::Connection& Baglanti)
    : baglanti_(Baglanti), QK_Temp(Baglanti), QK_sipekle(Baglanti, SiparisEkleSql()),
      QK_sipduzelt(Baglanti, SiparisDuzeltSql()), QK_sipsatekle(Baglanti, SipsatirEkleSql()),
      QK_sipsatduzelt(Baglanti, SipsatirDuzeltSql()) {}

SiparisServisi::~SiparisServisi() = default;

bool SiparisServisi::SiparisGetir(int Sirano, SiparisKaydi& Baslik) {
    SiparisOku(Sirano, QK_Temp, Baslik);
    return Baslik.Bulundu == 1;
}

// The lines are copied out and the query closed before returning, so callers can use QK_Temp while
// they walk the result. The key as last sort column fixes the order of lines that share a line
// number.
std::vector<SipsatirKaydi> SiparisServisi::SiparisSatirlari(int Sirano) {
    std::vector<SipsatirKaydi> satirlar;
    QK_Temp.setSql(QStringLiteral("SELECT * FROM Sipsatir WHERE Ssipsirano = :Sipno ORDER BY "
                                  "Ssipsirano, Ssatirno, SsSirano"));
    QK_Temp.bind(QStringLiteral("Sipno"), Sirano);
    QK_Temp.open();
    for (; !QK_Temp.eof(); QK_Temp.next()) {
        SipsatirKaydi s;
        SipsatirAlanlariOku(QK_Temp, s);
        satirlar.push_back(s);
    }
    QK_Temp.close();
    return satirlar;
}

void SiparisServisi::SiparisKaydet(SiparisKaydi& Baslik, std::vector<SipsatirKaydi>& Satirlar,
                                   int Mod, const std::vector<SiparisOdemesi>& Odemeler,
                                   const std::vector<IrsRenkBeden>& RenkBedenler,
                                   const SiparisKayitAyarlari& Ayarlar) {
    struct Belge {
        SiparisKaydi b;
        std::vector<SipsatirKaydi> satirlar;
    } belge{Baslik, Satirlar};
    // kaydet assigns keys, drops lines and resets deliveries, so it works on a copy. If it throws,
    // the caller's header and lines stay as they were typed.
    ormo::db::saveOnCopy(baglanti_, belge, [&](Belge& k) {
        kaydet(k.b, k.satirlar, Mod, Odemeler, RenkBedenler, Ayarlar);
    });
    Baslik = belge.b;
    Satirlar = belge.satirlar;
}

// Runs inside the transaction of SiparisKaydet. mod 1 stores a new order, any other value edits
// the one with key b.Sirano; an exception at any step refuses the whole save.
void SiparisServisi::kaydet(SiparisKaydi& b, std::vector<SipsatirKaydi>& satirlar, int mod,
                            const std::vector<SiparisOdemesi>& odemeler,
                            const std::vector<IrsRenkBeden>& renkler,
                            const SiparisKayitAyarlari& a) {
    // Dates and amounts are checked before anything is read or written.
    TarihDenetle(b.Starih.date());
    TutarDenetle(b.Stutar);
    for (const SipsatirKaydi& s : satirlar)
        for (double tutar : {s.SsMiktar, s.SsFiyat, s.SsTutar})
            TutarDenetle(tutar);
    // Stays empty for a new order, which makes SipsatirlariKaydet treat each line as new.
    std::vector<SipsatirKaydi> kayitli;
    double kayitliTutar = 0;
    if (mod != 1) {
        SiparisKaydi eski;
        SiparisOku(b.Sirano, QK_Temp, eski);
        if (eski.Bulundu != 1)
            throw ormo::db::DbError(QStringLiteral("Siparişe Ait Bilgiler Bulunamadı !.."));
        // Waiting (0) and partly delivered (3) orders can be edited; delivered, cancelled and
        // closed ones are refused.
        if (eski.SDurum != 0 && eski.SDurum != 3)
            throw ormo::db::DbError(QStringLiteral("Faturalanmış Siparişi Düzeltemezsiniz !.."));
        // State and read values come from the stored order, not from the caller, whose copy may be
        // older than a delivery booked since.
        b.Okunan = eski.Okunan;
        b.SDurum = eski.SDurum;
        // The risk check is told what this order already weighs on the account: an edit from 1000
        // to 1200 passes 1000. If the order moved to another account, that account does not carry
        // it yet and 0 is passed.
        if (eski.Crsirano == b.Crsirano)
            kayitliTutar = eski.Stutar;
        kayitli = SiparisSatirlari(b.Sirano);
        // An edit keeps whatever number is typed; the guard follows it where it is free.
        ormo::db::moveNumber(baglanti_, SiparisNumaraSutunu(), eski.Sbelgeno, b.Sbelgeno, b.Sirano);
    } else {
        // A copy keeps nothing of its source's keys and deliveries.
        b.Sirano = 0;
        b.SDurum = 0;
        for (SipsatirKaydi& s : satirlar) {
            s.SsSirano = 0;
            s.SsTesmik = 0;
            s.SsTesdurum = 0;
        }
        // The order has no key yet, so the number is taken without one.
        if (!ormo::db::takeNumber(baglanti_, SiparisNumaraSutunu(), b.Sbelgeno))
            throw ormo::db::DbError(SiparisBelgeNoMevcutMesaji());
    }
    // Lines without a card are dropped before they are counted, so Ssatirsay equals the lines
    // really stored; HataliSiparislerSecimi lists orders where the two differ. A stored line whose
    // card was cleared is dropped here too and is then deleted as a missing line.
    satirlar.erase(std::remove_if(satirlar.begin(), satirlar.end(),
                                  [](const SipsatirKaydi& s) { return s.SsStsirano == 0; }),
                   satirlar.end());
    b.Ssatirsay = static_cast<int>(satirlar.size());
    // The risk of a received order, against the balances as they stand in this transaction.
    if (a.Risklisatis && b.Stur == 1 &&
        CariRiskLimitiAsilir(baglanti_, b.Crsirano, b.Stutar, kayitliTutar, a.Riskcekdahil,
                             a.Bugun))
        throw ormo::db::DbError(SiparisRiskMesaji());
    // Has to come first: for a new order it assigns b.Sirano, which the payments, lines and
    // colour/size rows are stored under.
    SiparisBasligiKaydet(b, mod, odemeler);
    SipsatirlariKaydet(b, satirlar, kayitli);
    // A new order (a copy too) holds no stored colour/size row of another.
    std::vector<IrsRenkBeden> renkBedenler = renkler;
    if (mod == 1)
        std::erase_if(renkBedenler, [](const IrsRenkBeden& r) { return r.Durum != 1; });
    SipsatrenkKaydet(b, satirlar, renkBedenler);
    if (!a.Onek.isEmpty())
        FaturaOnekSayaciIlerlet(baglanti_, a.Onek, b.Sbelgeno, OnekSayaci::Siparis);
    // From here on the caller's header carries the values just saved as its read ones.
    b.Okunan = {b.Crsirano, b.Stutar,     b.Acan,     b.Actarih,
                b.Acsaat,   b.Degistiren, b.Degtarih, b.Degsaat};
}

void SiparisServisi::SiparisBasligiKaydet(SiparisKaydi& b, int mod,
                                          const std::vector<SiparisOdemesi>& odemeler) {
    if (mod == 1) {
        b.Sirano = YeniSiraNo(QK_Temp, QStringLiteral("Sirano"), QStringLiteral("Siparis"));
        SiparisYaz(QK_sipekle, b, 1);
    } else {
        SiparisYaz(QK_sipduzelt, b, 2);
    }
    const QVariantMap anahtar{{QStringLiteral("Sipno"), b.Sirano}};
    // The payment plan is replaced as a whole, so no matching of old and new rows is needed.
    // Payments of 0 are left out, and notes are cut to 60 characters.
    baglanti_.exec(QStringLiteral("DELETE FROM Sipodeme WHERE Siparisno = :Sipno"), anahtar);
    for (const SiparisOdemesi& o : odemeler)
        if (o.Tutar != 0)
            baglanti_.exec(QStringLiteral("INSERT INTO Sipodeme (Siparisno, Vade, Tutar, Aciklama) "
                                          "VALUES (:Siparisno, :Vade, :Tutar, :Aciklama)"),
                           {{QStringLiteral("Siparisno"), b.Sirano},
                            {QStringLiteral("Vade"), ormo::db::toSerial(o.Vade)},
                            {QStringLiteral("Tutar"), o.Tutar},
                            {QStringLiteral("Aciklama"), o.Aciklama.left(60)}});
}

// Compares the lines with the stored ones in kayitli: unmatched keys are inserted, matched ones
// updated, and stored lines no longer present deleted. Each case moves the card's open quantity by
// exactly what changed.
void SiparisServisi::SipsatirlariKaydet(const SiparisKaydi& b, std::vector<SipsatirKaydi>& satirlar,
                                        const std::vector<SipsatirKaydi>& kayitli) {
    const int tip = b.SCalistipi;
    // The new lines' keys in one step.
    int yeni = 0;
    // Counts by the same test the loop below uses for inserting, so the reserved keys are neither
    // too few nor too many.
    for (const SipsatirKaydi& s : satirlar)
        if (!bul(kayitli, s.SsSirano))
            ++yeni;
    // Gives the first key of the block; with 101 and three new lines they get 101, 102 and 103.
    int anahtar = yeni == 0 ? 0
                            : YeniSiraNolar(QK_Temp, QStringLiteral("SsSirano"),
                                            QStringLiteral("Sipsatir"), yeni);
    for (SipsatirKaydi& s : satirlar) {
        s.Ssipsirano = b.Sirano;
        s.Ssirsno = 0;
        s.Ssfatno = 0;
        // Looked up before the line can receive a new key.
        const SipsatirKaydi* eski = bul(kayitli, s.SsSirano);
        if (!eski) {
            s.SsSirano = anahtar++;
            s.SsTesmik = 0;
            s.SsTesdurum = 0;
            SipsatirYaz(QK_sipsatekle, s);
            // The delivered quantity was just set to 0, so the whole ordered quantity becomes
            // open.
            SiparisKartToplamGuncelle(baglanti_, s.SsStsirano, tip, acik(s));
            continue;
        }
        // Deliveries are the invoice's and the delivery note's: what is stored now holds.
        s.SsTesmik = eski->SsTesmik;
        s.SsTesdurum = eski->SsTesdurum;
        SipsatirYaz(QK_sipsatduzelt, s);
        if (eski->SsStsirano == s.SsStsirano) {
            // The deliveries are the same on both sides and cancel out: raising 10 to 12 with 4
            // delivered moves the open quantity from 6 to 8, which is 2 more.
            SiparisKartToplamGuncelle(baglanti_, s.SsStsirano, tip, s.Ssasilmik - eski->Ssasilmik);
        } else {
            // On a change of card the old card gives back what was open there and the new one
            // takes the line's whole open quantity. The old amount comes from the stored line, not
            // from the edited one.
            SiparisKartToplamGuncelle(baglanti_, eski->SsStsirano, tip, -acik(*eski));
            SiparisKartToplamGuncelle(baglanti_, s.SsStsirano, tip, acik(s));
        }
    }
    // Lines inserted above have fresh keys, so they are not mistaken for stored ones.
    for (const SipsatirKaydi& s : kayitli) {
        if (bul(satirlar, s.SsSirano))
            continue;
        baglanti_.exec(QStringLiteral("DELETE FROM Sipsatir WHERE SsSirano = :Sira"),
                       {{QStringLiteral("Sira"), s.SsSirano}});
        // Only the undelivered part is taken back: for 10 ordered and 4 delivered the card loses
        // 6.
        SiparisKartToplamGuncelle(baglanti_, s.SsStsirano, tip, -acik(s));
    }
}

void SiparisServisi::SipsatrenkKaydet(const SiparisKaydi& b,
                                      const std::vector<SipsatirKaydi>& satirlar,
                                      const std::vector<IrsRenkBeden>& renkler) {
    // Decides the quantity column: Giren for incoming goods, Cikan for outgoing, with 0 in the
    // other.
    const bool giris = b.SCalistipi == kAlis;
    // Card and line number both have to match, so a row does not survive on a line that now holds
    // another card.
    const auto satirVar = [&](const IrsRenkBeden& r) {
        return std::any_of(satirlar.begin(), satirlar.end(), [&](const SipsatirKaydi& s) {
            return s.SsStsirano == r.Stsirano && s.Ssatirno == r.Satirno;
        });
    };
    const auto sil = [&](int Sirano) {
        baglanti_.exec(QStringLiteral("DELETE FROM Sipsatrenk WHERE Sirano = :Sira"),
                       {{QStringLiteral("Sira"), Sirano}});
    };
    for (const IrsRenkBeden& r : renkler) {
        // Hareketno is the key of the stored row; 0 means it was never stored.
        const bool kayitli = r.Hareketno != 0;
        // Tested before the other cases, so a stored row that was marked 9, emptied to 0 or lost
        // its line is deleted whatever its Durum otherwise asks.
        if (kayitli && (r.Durum == 9 || r.Miktar == 0 || !satirVar(r))) {
            sil(r.Hareketno);
        } else if (r.Durum == 1 && r.Miktar != 0 && satirVar(r)) {
            baglanti_.exec(
                QStringLiteral("INSERT INTO Sipsatrenk (Sipsatirno, Sipno, Stsirano, Renkno, "
                               "Renksatir, Bedenno, Bedensatir, Giren, Cikan, Uretime, Stokdan, "
                               "Ellekapat, Uretimetam, Stokdantam, Ellekapattam, Uretimebas) "
                               "VALUES (:Satir, :Sipno, :Stsirano, :Renk, 0, :Beden, 0, :Giren, "
                               ":Cikan, 0, 0, 0, 0, 0, 0, 0)"),
                {{QStringLiteral("Satir"), r.Satirno},
                 {QStringLiteral("Sipno"), b.Sirano},
                 {QStringLiteral("Stsirano"), r.Stsirano},
                 {QStringLiteral("Renk"), r.Renksirano},
                 {QStringLiteral("Beden"), r.Bedensirano},
                 {QStringLiteral("Giren"), giris ? r.Miktar : 0.0},
                 {QStringLiteral("Cikan"), giris ? 0.0 : r.Miktar}});
        } else if (r.Durum == 2 && kayitli && r.Miktar != r.OldMiktar) {
            // Only the quantities are written, and only when they differ from OldMiktar; an
            // unchanged row costs no statement.
            baglanti_.exec(QStringLiteral("UPDATE Sipsatrenk SET Giren = :Giren, Cikan = :Cikan "
                                          "WHERE Sirano = :Sira"),
                           {{QStringLiteral("Giren"), giris ? r.Miktar : 0.0},
                            {QStringLiteral("Cikan"), giris ? 0.0 : r.Miktar},
                            {QStringLiteral("Sira"), r.Hareketno}});
        }
    }
}

// Returns false without writing anything when the order is not there.
bool SiparisServisi::SiparisBelgesiSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        SiparisKaydi b;
        SiparisOku(Sirano, QK_Temp, b);
        if (b.Bulundu != 1)
            return false;
        // Runs while the lines still exist, since their open quantities are known only from them.
        // Delivered parts are left alone, as the card no longer counts them as open.
        for (const SipsatirKaydi& s : SiparisSatirlari(Sirano))
            SiparisKartToplamGuncelle(baglanti_, s.SsStsirano, b.SCalistipi, -acik(s));
        const QVariantMap anahtar{{QStringLiteral("Sipno"), Sirano}};
        baglanti_.exec(QStringLiteral("DELETE FROM Sipsatir WHERE Ssipsirano = :Sipno"), anahtar);
        baglanti_.exec(QStringLiteral("DELETE FROM Sipsatrenk WHERE Sipno = :Sipno"), anahtar);
        baglanti_.exec(QStringLiteral("DELETE FROM Sipodeme WHERE Siparisno = :Sipno"), anahtar);
        SiparisSil(Sirano, QK_Temp);
        // The header in b was read before the deletion, so its number can still be given back and
        // its log row written.
        ormo::db::releaseNumber(baglanti_, SiparisNumaraSutunu(), b.Sbelgeno);
        ormo::db::Query duzhekle(baglanti_, DuzharEkleSql());
        SiparisDuzharYaz(duzhekle, b, 2);
        return true;
    });
}
