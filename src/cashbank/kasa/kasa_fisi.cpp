/*
 * Writes a cash slip and, for a transfer or an exchange, the mirrored movement in the other box.
 * Both public saves go through kaydet: the own row is written first because the counter row stores
 * its key, karsiYaz writes the counter row, and that row's key then goes back into the own row.
 * The counter row's text gets a prefix naming the opposite box, as does a transfer's own row;
 * KasaFisiAciklamasi takes it off again.
 */
#include "cashbank/kasa/kasa_fisi.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QStringList>
#include <utility>

using ormo::db::Query;

namespace {

const QString kVirman = QStringLiteral("Virman:");
const QString kAlis = QStringLiteral("Döviz Alış:");
const QString kSatis = QStringLiteral("Döviz Satış:");

QString onEk(int Tur) {
    if (Tur == 88)
        return kVirman;
    if (Tur == 84 || Tur == 85)
        return kAlis;
    if (Tur == 86 || Tur == 87)
        return kSatis;
    return {};
}

bool ciftli(int Tur) {
    return Tur == 88 || (Tur >= 84 && Tur <= 87);
}

// The prefix, the box code and the comma in front of the text.
QString onEkli(int Tur, const QString& Kasakod, const QString& Metin) {
    // Cut to 50 characters: "Virman:" with the code "01" and the comma takes 10, which leaves 40
    // for the text, and the rest of a longer one is lost.
    return QString(onEk(Tur) + Kasakod + u',' + Metin).left(50);
}

} // namespace

int KasaFisiTuru(int Tur) {
    switch (Tur) {
    case 98:
        return 1;
    case 88:
        return 2;
    case 90:
        return 3;
    case 91:
        return 4;
    case 84:
    case 85:
        return 5;
    case 86:
    case 87:
        return 6;
    default:
        return 0;
    }
}

QString KasaFisiAciklamasi(const QString& Aciklama) {
    for (const QString& on : {kVirman, kAlis, kSatis})
        if (Aciklama.startsWith(on)) {
            // The search starts behind the prefix and stops at the first comma, so commas in the
            // text itself survive: "Virman:02,rent, May" gives "rent, May". Without a comma the
            // text comes back whole.
            const int virgul = Aciklama.indexOf(u',', on.size());
            return virgul < 0 ? Aciklama : Aciklama.mid(virgul + 1);
        }
    return Aciklama;
}

KasaFisiServisi::KasaFisiServisi(ormo::db::Connection& Baglanti) : baglanti_(Baglanti) {}

void KasaFisiServisi::KasaFisiGir(KasaFisi& Fis) {
    kaydet(Fis, 1);
}

void KasaFisiServisi::KasaFisiDuzelt(KasaFisi& Fis) {
    kaydet(Fis, 2);
}

void KasaFisiServisi::kaydet(KasaFisi& Fis, int Mod) {
    ormo::db::saveOnCopy(baglanti_, Fis, [&](KasaFisi& f) {
        KasaHareket& k = f.Kayit;
        // Taken before the own row gets its prefix, so the counter row's prefix goes in front of
        // the typed text and not in front of another prefix.
        const QString metin = k.Aciklama;
        // A transfer names the box it goes to; the counter movement names the one it comes from.
        if (k.Tur == 88)
            k.Aciklama = onEkli(88, f.Digerkasakod, metin);
        Query q(baglanti_);
        if (Mod == 1) {
            k.Sirano = KasaharYeniSiraNo(q);
            if (k.Keyvalue.isEmpty())
                k.Keyvalue = KeyvalueUret();
            // The counter row has no key yet. The link is 0 until the UPDATE below sets it, and
            // stays 0 for a slip without a pair.
            k.Virkasahar = 0;
            Query ekle(baglanti_, KasaharEkleSql());
            KasaharYaz(ekle, k);
        } else {
            Query duzelt(baglanti_, KasaharDuzeltSql());
            KasaharYaz(duzelt, k);
        }
        if (ArayaGir)
            ArayaGir();
        if (!ciftli(k.Tur))
            return;
        // The copy still carries the own row's Sirano, which karsiYaz needs as the link, and its
        // Keyvalue, which is how the pair comes to share one.
        KasaHareket karsi = k;
        karsi.Kasakod = f.Digerkasakod;
        karsi.Aciklama = onEkli(k.Tur, f.Kasakod, metin);
        const int karsiNo = karsiYaz(karsi, Mod);
        k.Virkasahar = karsiNo;
        q.setSql(QStringLiteral("UPDATE Kasahar SET Virkasahar = :Karsi WHERE Sirano = :Sirano"));
        q.bind(QStringLiteral("Karsi"), karsiNo).bind(QStringLiteral("Sirano"), k.Sirano);
        q.execSql();
    });
}

int KasaFisiServisi::karsiYaz(const KasaHareket& Kayit, int Mod) {
    return ormo::db::inSave(baglanti_, [&] {
        Query q(baglanti_);
        int var = 0;
        // On an edit the counter row is found by its link and locked where the dialect has a
        // clause for that. The second condition keeps a row that points at itself from being taken
        // for its own counter row.
        if (Mod != 1) {
            // The pair's other row points back at this one.
            q.setSql(QStringLiteral("SELECT Sirano FROM Kasahar WHERE Virkasahar = :Sirano AND "
                                    "Sirano <> :Kendisi") +
                     baglanti_.dialect().forUpdate());
            q.bind(QStringLiteral("Sirano"), Kayit.Sirano)
                .bind(QStringLiteral("Kendisi"), Kayit.Sirano);
            q.open();
            var = q.eof() ? 0 : q.asInt(QStringLiteral("Sirano"));
            q.close();
        }
        KasaHareket k = Kayit;
        k.Sirano = var != 0 ? var : KasaharYeniSiraNo(q);
        k.Virkasahar = Kayit.Sirano;
        // Seen from the other box the two keys change places; the code was already exchanged by
        // the caller.
        std::swap(k.Kasasira, k.Digerkasa);
        // The counter row's amounts: a transfer's out comes in; an exchange turns the amount in
        // one currency into the other.
        const struct {
            int Tur, KarsiTur, Islem;
            bool Giren;    // the counter amount comes in
            bool Dovizden; // the counter amount is the own Dovmik, else the own amount
        } kKarsilar[] = {
            {88, 89, 2, true, false}, {84, 85, 2, true, true}, {85, 84, 1, false, true},
            {86, 87, 1, false, true}, {87, 86, 2, true, true},
        };
        for (const auto& c : kKarsilar) {
            // Compared with Kayit.Tur, not k.Tur: k.Tur changes below, and 84 turned into 85 would
            // match the next entry and be turned back.
            if (c.Tur != Kayit.Tur)
                continue;
            // A purchase of type 84 with Cikan 3000 and Dovmik 100 gives a row of type 85 with
            // Giren 100, Cikan 0 and Dovmik 3000. A transfer of 500 out becomes 500 in, its Dovmik
            // unchanged.
            const double tutar = Kayit.Giren != 0 ? Kayit.Giren : Kayit.Cikan;
            const double karsiTutar = c.Dovizden ? Kayit.Dovmik : tutar;
            k.Giren = c.Giren ? karsiTutar : 0;
            k.Cikan = c.Giren ? 0 : karsiTutar;
            if (c.Dovizden)
                k.Dovmik = tutar;
            k.Islem = c.Islem;
            k.Tur = c.KarsiTur;
        }
        Query yaz(baglanti_, var != 0 ? KasaharDuzeltSql() : KasaharEkleSql());
        KasaharYaz(yaz, k);
        return k.Sirano;
    });
}
