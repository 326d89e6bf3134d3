/*
 * Saves, edits and deletes transfers between two accounts, and writes batches of them from a work
 * table. A transfer is one Crvirman row, two account movements and a Heskapat closing row for each
 * movement, and these must change together inside one save. Single saves and batch rows both go
 * through yaz, which numbers the transfer, writes both sides and stores their keys in the transfer
 * row last. The batch functions edit Dtopcrhar first, and TopluVirmanKaydet then turns its filled
 * rows into transfers against one counter account.
 */
#include "accounts/cari_virman.h"

#include "accounts/carihar_record.h"
#include "accounts/posting_service.h"
#include "platform/db/connection.h"
#include "platform/db/number_guard.h"
#include "platform/db/posted_mark.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/data/duzhar.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/deger_denetimi.h"
#include "shell/util/numbers_text_dates.h"

#include <vector>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

constexpr int kVirmanTipi = 8; // closing rows of transfers

// One side of the transfer as its movement: Alinan the credit on the receiving account.
CariHareket taraf(const CariVirman& v, bool Alinan) {
    CariHareket h;
    CariharTemizle(h);
    // The movement key is 0 for a new transfer, as yaz clears it, and the stored key for an edit.
    h.Cariharkod = Alinan ? v.Vcrhar1 : v.Vcrhar2;
    h.Crsirano = Alinan ? v.Valinan : v.Vverilen;
    // A transfer from account 5 to account 7 gives account 7 a movement with Islem 1, Tur 11 and
    // counter account 5, and account 5 one with Islem 2, Tur 12 and counter account 7.
    h.Islem = Alinan ? 1 : 2;
    h.Tur = Alinan ? 11 : 12;
    h.Karsicrhesap = Alinan ? v.Vverilen : v.Valinan;
    h.Aciklama = Alinan ? v.Valacik : v.Vveracik;
    h.Hartip = Alinan ? v.AlinanHartip : v.VerilenHartip;
    h.Carifisno = v.Virmanno;
    h.Tarih = v.Vtarih;
    h.Saat = v.Vsaat;
    h.Miktar = v.Vmiktar;
    // Without a due date the value stays a null date-time.
    h.Valor = v.Vade.isValid() ? QDateTime(v.Vade, QTime(0, 0)) : QDateTime();
    h.Ozelkod = v.Vozelkod;
    h.Ozelkod2 = v.Ozelkod2;
    h.Karsievrak = v.Virmanno;
    // The movement points back to its transfer by this key, so yaz must have set Sirano before it
    // calls taraf.
    h.Karsievrno = v.Sirano;
    h.Fistip = v.Fistipi;
    h.Keyvalue = v.Keyvalue;
    return h;
}

// A transfer number kept unique by the setting is reserved inside the save, so of two users
// saving one number at once one saves.
const ormo::db::NumberColumn kVirmanNo{QStringLiteral("Crvirman"), QStringLiteral("Crvirman"),
                                       QStringLiteral("Virmanno"), 10, QStringLiteral("Sirano")};

// Reads the number from the table because the record in hand may carry a changed one. It must run
// before the row is updated or deleted.
QString sakliVirmanNo(Connection& c, int Sirano) {
    return c
        .scalar(QStringLiteral("SELECT Virmanno FROM Crvirman WHERE Sirano = :Sirano"),
                {{QStringLiteral("Sirano"), Sirano}})
        .toString();
}

// The 8 in the text is kVirmanTipi written out, so both must change together. Belgesira holds the
// movement's key, not the transfer's.
void kapamaSil(Connection& c, int Cariharkod) {
    c.exec(QStringLiteral("DELETE FROM Heskapat WHERE Tip = 8 AND Belgesira = :Kod"),
           {{QStringLiteral("Kod"), Cariharkod}});
}

// Writes one transfer inside the caller's save.
bool yaz(CariHareketServisi& s, Connection& c, CariVirman& v, int Mod, bool FisNoTekil) {
    // Date and amount are checked before anything is numbered or written.
    TarihDenetle(v.Vtarih.date());
    TutarDenetle(v.Vmiktar);
    if (Mod == 1) {
        // The counter row stays locked until the save ends, so two users numbering at once
        // see each other's transfer number.
        Query numara(c);
        v.Sirano = YeniSiraNo(numara, QStringLiteral("Sirano"), QStringLiteral("Crvirman"));
        // A number already taken ends the work before any movement exists.
        if (FisNoTekil && !ormo::db::takeNumber(c, kVirmanNo, v.Virmanno))
            return false;
        // Keys left over from a record that was loaded earlier must not reach the new movements.
        v.Vcrhar1 = v.Vcrhar2 = 0;
    } else {
        // An edit is not compared; the number it leaves is free for the next transfer.
        const QString sakli = sakliVirmanNo(c, v.Sirano);
        if (sakli != v.Virmanno)
            ormo::db::releaseNumber(c, kVirmanNo, sakli);
    }
    for (const bool alinan : {true, false}) {
        CariHareket h = taraf(v, alinan);
        // The key is kept from before the save, as CariHareketKaydet may put another one into h
        // and the closing row is still filed under the old one.
        const int eski = h.Cariharkod;
        s.CariHareketKaydet(h, Mod);
        (alinan ? v.Vcrhar1 : v.Vcrhar2) = h.Cariharkod;
        VirmanKapamaYaz(s, v, h, Mod, eski);
    }
    // The transfer row comes after the loop because it stores both movement keys, which are known
    // only then.
    Query deyim(c, Mod == 1 ? CrvirmanEkleSql() : CrvirmanDuzeltSql());
    CrvirmanKayitYaz(deyim, v, Mod);
    return true;
}

} // namespace

VirmanParametreleri VirmanParametreleriOku(Connection& Baglanti) {
    VirmanParametreleri p;
    Query q(Baglanti,
            QStringLiteral("SELECT Crvirmanfisayni, Crvirmanhartip, Otomuhasebe FROM Params"));
    q.open();
    if (!q.eof()) {
        // The setting is inverted: 0 asks for unique numbers. Without a Params row the defaults of
        // the structure stay.
        p.FisNoTekil = q.asInt(QStringLiteral("Crvirmanfisayni")) == 0;
        p.HarTipZorunlu = q.asInt(QStringLiteral("Crvirmanhartip")) == 1;
        p.Otomuhasebe = q.asInt(QStringLiteral("Otomuhasebe")) == 1;
    }
    return p;
}

bool CrvirmanYaz(Connection& Baglanti, CariVirman& Kayit, int Mod, bool FisNoTekil) {
    CariHareketServisi servis(Baglanti);
    bool yazildi = false;
    ormo::db::saveOnCopy(Baglanti, Kayit, [&](CariVirman& v) {
        // The result is assigned on each run of the lambda, so the last run decides. False means
        // that the transfer number was taken.
        yazildi = yaz(servis, Baglanti, v, Mod, FisNoTekil);
    });
    return yazildi;
}

void CrvirmanGetir(Connection& Baglanti, int Sirano, CariVirman& Kayit) {
    Query q(Baglanti);
    CrvirmanOku(Sirano, q, Kayit);
}

void CrvirmanSil(Connection& Baglanti, CariVirman& Kayit) {
    CariHareketServisi servis(Baglanti);
    ormo::db::saveOnCopy(Baglanti, Kayit, [&](CariVirman& v) {
        // The movement keys come from the record, so it has to be loaded before the call.
        for (const int kod : {v.Vcrhar1, v.Vcrhar2}) {
            CariHareket h;
            CariharTemizle(h);
            servis.CariHareketSil(kod, h);
            kapamaSil(Baglanti, kod);
        }
        // The stored number has to be read and released while the transfer row still exists.
        ormo::db::releaseNumber(Baglanti, kVirmanNo, sakliVirmanNo(Baglanti, v.Sirano));
        Query q(Baglanti);
        CrvirmanSil(v.Sirano, q);
        // The log entry is made from the record in memory, as the row itself is already deleted.
        Query log(Baglanti, DuzharEkleSql());
        CrvirmanDuzharYaz(log, v, 2);
    });
}

void VirmanKapamaYaz(CariHareketServisi& Servis, const CariVirman& Virman,
                     const CariHareket& Hareket, int Mod, int EskiKod) {
    HesKapat k;
    HeskapatTemizle(k);
    k.Tip = kVirmanTipi;
    k.Calisma = Hareket.Islem;
    k.Tipprompt = QStringLiteral("Virman");
    k.Crsirano = Hareket.Crsirano;
    // Each side has its own closing row, told apart by the movement key.
    k.Belgesira = Hareket.Cariharkod;
    k.Belgeno = Virman.Virmanno;
    k.Tarih = Virman.Vtarih;
    k.Islemtarih = Virman.Vtarih;
    k.Miktar = Virman.Vmiktar;
    k.Yazmodu = 1;
    // An edit looks for the existing row under the old key: if the movement went from key 41 to
    // 57, the search is for 41. Yazmodu is 1 until this read changes it, and its value then picks
    // update or insert below.
    if (Mod == 2)
        HeskapatBelgeOku(Servis.QK_Temp2, kVirmanTipi, EskiKod != 0 ? EskiKod : Hareket.Cariharkod,
                         k);
    HeskapatYaz(k.Yazmodu == 2 ? Servis.QK_Heskapduz : Servis.QK_Heskapekle, k);
}

namespace {

// Marking and unmarking share this one description, so both work on the same columns.
const ormo::db::PostedMark& virmanIsareti() {
    static const ormo::db::PostedMark m{QStringLiteral("Crvirman"), QStringLiteral("Sirano"),
                                        QStringLiteral("VMuhasebe"), QStringLiteral("Vmuhfisno")};
    return m;
}

} // namespace

bool VirmanMuhasebeIsaretle(Connection& Baglanti, int Sirano, int Muhfisno) {
    return ormo::db::markPosted(Baglanti, virmanIsareti(), Sirano, Muhfisno);
}

void VirmanMuhasebeIsaretiKaldir(Connection& Baglanti, int Sirano) {
    ormo::db::clearPosted(Baglanti, virmanIsareti(), Sirano);
}

void TopluVirmanTemizle(Connection& Baglanti) {
    Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(QStringLiteral("Dtopcrhar")));
    // The emptied table gets one blank row, with key 1, to type into.
    TopluVirmanSatirEkle(Baglanti);
}

int TopluVirmanSatirEkle(Connection& Baglanti) {
    const QString tablo = Baglanti.work(QStringLiteral("Dtopcrhar"));
    // Keys follow the highest one present: after rows 1 and 3 comes 4, and an empty table starts
    // at 1.
    const int sirano =
        Baglanti.scalar(QStringLiteral("SELECT COALESCE(MAX(Sirano), 0) + 1 FROM ") + tablo)
            .toInt();
    Baglanti.exec(QStringLiteral("INSERT INTO ") + tablo +
                      QStringLiteral(" (Sirano, Satirno, Crsirano, Borc, Alacak) VALUES (:S, :S, "
                                     "0, 0, 0)"),
                  {{QStringLiteral("S"), sirano}});
    return sirano;
}

void TopluVirmanSatiriYaz(Connection& Baglanti, const TopluVirmanSatiri& Satir) {
    // The texts are cut to 20 and 40 characters before they are stored. A key without a row
    // changes nothing.
    Baglanti.exec(QStringLiteral("UPDATE ") + Baglanti.work(QStringLiteral("Dtopcrhar")) +
                      QStringLiteral(" SET Crsirano = :Crsirano, Carikod = :Carikod, Unvan = "
                                     ":Unvan, Aciklama = :Aciklama, Borc = :Borc, Alacak = "
                                     ":Alacak WHERE Sirano = :Sirano"),
                  {{QStringLiteral("Crsirano"), Satir.Crsirano},
                   {QStringLiteral("Carikod"), Satir.Carikod.left(20)},
                   {QStringLiteral("Unvan"), Satir.Unvan.left(40)},
                   {QStringLiteral("Aciklama"), Satir.Aciklama.left(40)},
                   {QStringLiteral("Borc"), Satir.Borc},
                   {QStringLiteral("Alacak"), Satir.Alacak},
                   {QStringLiteral("Sirano"), Satir.Sirano}});
}

bool TopluVirmanIkiYonlu(Connection& Baglanti) {
    // A sum without grouping returns one row even for an empty table, and COALESCE makes it 0, so
    // no end test is needed.
    Query q(Baglanti, QStringLiteral("SELECT COALESCE(SUM(Borc), 0) AS B, COALESCE(SUM(Alacak), "
                                     "0) AS A FROM ") +
                          Baglanti.work(QStringLiteral("Dtopcrhar")));
    q.open();
    return Yuvarla(2, q.asDouble(QStringLiteral("B"))) != 0 &&
           Yuvarla(2, q.asDouble(QStringLiteral("A"))) != 0;
}

bool TopluVirmanHesapsizSatir(Connection& Baglanti) {
    // TopluVirmanKaydet does not test for this itself, so ask here before saving.
    Query q(Baglanti, QStringLiteral("SELECT Sirano FROM ") +
                          Baglanti.work(QStringLiteral("Dtopcrhar")) +
                          QStringLiteral(" WHERE COALESCE(Crsirano, 0) = 0 AND "
                                         "COALESCE(Borc, 0) + COALESCE(Alacak, 0) <> 0"));
    q.open();
    return !q.eof();
}

int TopluVirmanKaydet(Connection& Baglanti, int KarsiCrsirano, const QDate& Tarih) {
    struct Satir {
        int Crsirano;
        double Borc;
        double Alacak;
    };
    // The rows are read into memory and the query goes out of scope before the save starts.
    std::vector<Satir> satirlar;
    {
        Query q(Baglanti, QStringLiteral("SELECT Crsirano, Borc, Alacak FROM ") +
                              Baglanti.work(QStringLiteral("Dtopcrhar")) +
                              QStringLiteral(" ORDER BY Sirano"));
        for (q.open(); !q.eof(); q.next())
            satirlar.push_back({q.asInt(QStringLiteral("Crsirano")),
                                q.asDouble(QStringLiteral("Borc")),
                                q.asDouble(QStringLiteral("Alacak"))});
    }
    CariHareketServisi servis(Baglanti);
    return ormo::db::inSave(Baglanti, [&] {
        // The counter lives inside the lambda, so each run starts from 0.
        int kaydedilen = 0;
        for (const Satir& s : satirlar) {
            // Rows without an amount, such as the blank first one, are passed over.
            if (Yuvarla(2, s.Borc + s.Alacak) == 0)
                continue;
            CariVirman v;
            CrvirmanTemizle(v);
            v.Virmanno = QStringLiteral("0");
            v.Vtarih = QDateTime(Tarih, QTime(0, 0));
            // Borc makes the row's account the giving side: account 5 with Borc 100 against
            // counter account 9 gives Vverilen 5 and Valinan 9, while Alacak 100 swaps them.
            const bool borc = Yuvarla(2, s.Borc) != 0;
            v.Vmiktar = borc ? s.Borc : s.Alacak;
            v.Vverilen = borc ? s.Crsirano : KarsiCrsirano;
            v.Valinan = borc ? KarsiCrsirano : s.Crsirano;
            // All batch transfers carry the number "0", so uniqueness is switched off. With it off
            // yaz cannot return false, and its result needs no test.
            yaz(servis, Baglanti, v, 1, false);
            ++kaydedilen;
        }
        return kaydedilen;
    });
}
