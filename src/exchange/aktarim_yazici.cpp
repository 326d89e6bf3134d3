/*
 * Writes the records of a takeover into the database and leaves out those already there, so that a
 * second run adds only what is missing. Yaz picks the writer by the record's type, and a writer
 * answers false for a row it did not write. PartiBasla opens a batch by reading re-run marks and
 * account keys in bulk and setting record numbers aside, and PartiBitti drops what was read.
 * Between the two, isaretlerOkundu_ tells the movement writer to use that shared state; outside a
 * batch it asks the database row by row.
 */
#include "exchange/aktarim_yazici.h"

#include "accounts/carikart_kaydet.h"
#include "accounts/posting_service.h"
#include "cheques/cek_servisi.h"
#include "instalments/kaynak_taksitleri.h"
#include "instalments/sozlesme_servisi.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/number_guard.h"
#include "platform/db/row_writer.h"
#include "shell/util/counters_keys_barcodes.h"
#include "stock/stock_error.h"
#include "stock/stock_movement_service.h"
#include "stock/stok_kart_kaydet.h"

namespace {

// Tests for a row, not for a value: the queries passed in select a key column, so a valid scalar
// means that a row matched.
bool var(ormo::db::Connection& c, const QString& sql, const QString& ad, const QVariant& deger) {
    return c.scalar(sql, {{ad, deger}}).isValid();
}

// A refusal of the card writer (a code or a title another card has) leaves nothing written; an
// engine error is not a refusal.
bool kartReddi(const ormo::db::DbError& e) {
    // The failure kind alone does not single out a refusal, so the headline is compared with the
    // two messages as well. CariKartAktarYaz throws anything else on.
    return e.failure() == ormo::db::DbFailure::Other &&
           (e.headline() == CariKodMevcutMesaji() || e.headline() == CariUnvanMevcutMesaji());
}

} // namespace

AktarimYazici::AktarimYazici(ormo::db::Connection& Baglanti, AktarimDamgasi Damga)
    : baglanti_(Baglanti), damga_(std::move(Damga)) {}

AktarimYazici::~AktarimYazici() = default;

// This service and the three below are built at first use and then kept, so a run that has no
// records of a kind never builds the service for it.
CariHareketServisi& AktarimYazici::cari() {
    if (!cari_)
        cari_ = std::make_unique<CariHareketServisi>(baglanti_);
    return *cari_;
}

SozlesmeServisi& AktarimYazici::sozlesme() {
    if (!sozlesme_)
        sozlesme_ = std::make_unique<SozlesmeServisi>(baglanti_);
    return *sozlesme_;
}

StokHareketServisi& AktarimYazici::stok() {
    if (!stok_)
        stok_ = std::make_unique<StokHareketServisi>(baglanti_);
    return *stok_;
}

CekServisi& AktarimYazici::cek() {
    if (!cek_)
        cek_ = std::make_unique<CekServisi>(baglanti_);
    return *cek_;
}

namespace {

// The values as the named parameters of one "IN (...)" list.
struct InListesi {
    // Placeholders keep the order of adding while the map sorts by name (k10 before k2); this does
    // no harm, as values are bound by name and not by position.
    QStringList yerler;
    QVariantMap degerler;
    void ekle(const QVariant& Deger) {
        // The name comes from the count so far, which keeps it unique: three values give "(:k0,
        // :k1, :k2)".
        const QString ad = QStringLiteral("k%1").arg(yerler.size());
        yerler << u':' + ad;
        degerler.insert(ad, Deger);
    }
    // Opens Bas + "(...)" on q, or returns false when the list is empty.
    bool ac(ormo::db::Query& q, const QString& Bas) const {
        // An empty list would give "IN ()", which is not valid standard SQL. On false the query
        // was not opened, so the caller must not read from it.
        if (yerler.isEmpty())
            return false;
        q.setSql(Bas + u'(' + yerler.join(QStringLiteral(", ")) + u')');
        for (auto i = degerler.cbegin(); i != degerler.cend(); ++i)
            q.bind(i.key(), i.value());
        q.open();
        return true;
    }
};

} // namespace

// Counts what the rows from Bas up to, but not including, Son will need. PartiYaz calls it with
// the whole batch, or with a single row when it falls back to writing one by one.
void AktarimYazici::PartiBasla(const std::vector<AktarimKaydi>& Kayitlar, size_t Bas, size_t Son) {
    PartiIcerigi icerik;
    bool kaynakCariAnahtari = false, kaynakStokAnahtari = false;
    for (size_t i = Bas; i < Son; ++i) {
        // Must stay a reference: the address of the movement inside goes into icerik and is read
        // by the other PartiBasla, so a copy would leave it dangling.
        const AktarimKaydi& k = Kayitlar[i];
        if (const auto* h = std::get_if<CariHareket>(&k))
            icerik.CariHareketler.push_back(h);
        else if (std::holds_alternative<StokHarBilgi>(k))
            ++icerik.StokHareketleri;
        else if (const auto* c = std::get_if<CariKart>(&k))
            (c->Crsirano == 0 ? ++icerik.CariKartlar : kaynakCariAnahtari = true);
        else if (const auto* s = std::get_if<StokKartBilgi>(&k))
            (s->Stsirano == 0 ? ++icerik.StokKartlar : kaynakStokAnahtari = true);
    }
    // One card that brings its own key cancels the reservation for all account cards of the batch:
    // three cards with key 0 and one with key 57 give a count of 0, not 3. Stock cards follow the
    // same rule separately.
    if (kaynakCariAnahtari)
        icerik.CariKartlar = 0;
    if (kaynakStokAnahtari)
        icerik.StokKartlar = 0;
    PartiBasla(icerik);
}

void AktarimYazici::PartiBasla(const PartiIcerigi& Icerik) {
    // PartiYaz runs this inside the retried transaction, so a new attempt must forget what the
    // last one read and added.
    kayitliIsaretler_.clear();
    kartAnahtarlari_.clear();
    InListesi isaretler, kodlar;
    QSet<QString> istenenKodlar;
    int kasaHareketi = 0;
    for (const CariHareket* h : Icerik.CariHareketler) {
        // A movement of a cash type also needs a cash row, and so a second number, unless it is
        // flagged as having none.
        if (KasaliHareketTipi(h->Tur) && !h->KasaSatirsiz)
            ++kasaHareketi;
        if (!h->Keyvalue.isEmpty())
            isaretler.ekle(h->Keyvalue);
        const QString kod = h->Carikod.trimmed();
        // Only movements without an account key need a lookup, and a code is asked for once: "A12"
        // and "A12 " trim to one placeholder.
        if (h->Crsirano == 0 && !istenenKodlar.contains(kod)) {
            istenenKodlar.insert(kod);
            kodlar.ekle(kod);
        }
    }
    ormo::db::Query q(baglanti_);
    if (isaretler.ac(q, QStringLiteral("SELECT Keyvalue FROM Carihar WHERE Keyvalue IN ")))
        for (; !q.eof(); q.next())
            kayitliIsaretler_.insert(q.asText(QStringLiteral("Keyvalue")).trimmed());
    q.close();
    if (kodlar.ac(q, QStringLiteral("SELECT Carikod, Crsirano FROM Carikart WHERE Carikod IN ")))
        for (; !q.eof(); q.next())
            kartAnahtarlari_.insert(q.asText(QStringLiteral("Carikod")),
                                    q.asInt(QStringLiteral("Crsirano")));
    q.close();
    // The movements' keys come from the counter alone, never from a source.
    const int cariHareketi =
        static_cast<int>(Icerik.CariHareketler.size()) + Icerik.DigerCariHareketler;
    // From here numbers are set aside by table for the whole batch: 1000 account movements of
    // which 200 touch cash ask for 1000 and 200. The overload that counts rows does not set
    // DigerCariHareketler or BankaHareketleri, so those serve callers that fill PartiIcerigi
    // themselves.
    YeniSiraNolariAyir(q, QStringLiteral("Cariharkod"), QStringLiteral("Carihar"), cariHareketi);
    YeniSiraNolariAyir(q, QStringLiteral("Sirano"), QStringLiteral("Kasahar"), kasaHareketi);
    YeniSiraNolariAyir(q, QStringLiteral("Stharkod"), QStringLiteral("Stokhar"),
                       Icerik.StokHareketleri);
    YeniSiraNolariAyir(q, QStringLiteral("Sirano"), QStringLiteral("Bankahar"),
                       Icerik.BankaHareketleri);
    YeniSiraNolariAyir(q, QStringLiteral("Crsirano"), QStringLiteral("Carikart"),
                       Icerik.CariKartlar);
    YeniSiraNolariAyir(q, QStringLiteral("Stsirano"), QStringLiteral("Stokkart"),
                       Icerik.StokKartlar);
    // Set last, so that the sets count as an answer only once both reads and the reservations have
    // succeeded.
    isaretlerOkundu_ = true;
}

// PartiYaz calls this from a destructor, so it also runs when an attempt throws. Without it, a
// later row outside a batch would be judged by stale marks and keys.
void AktarimYazici::PartiBitti() {
    isaretlerOkundu_ = false;
    kayitliIsaretler_.clear();
    kartAnahtarlari_.clear();
}

// The writers change the record itself (trimmed codes, translated keys, the stamp), which is why
// PartiYaz passes a fresh copy on each attempt.
bool AktarimYazici::Yaz(AktarimKaydi& Kayit) {
    if (auto* k = std::get_if<CariKart>(&Kayit))
        return CariKartAktarYaz(*k);
    if (auto* h = std::get_if<CariHareket>(&Kayit))
        return CariharAktarYaz(*h);
    if (auto* s = std::get_if<StokKartBilgi>(&Kayit))
        return StokkartAktarYaz(*s);
    if (auto* m = std::get_if<MusteriKaydi>(&Kayit))
        return MusteriAktarYaz(*m);
    if (auto* t = std::get_if<DisTaksit>(&Kayit)) {
        // Work table rows have no duplicate check and always count as written.
        DisTaksitYaz(*t);
        return true;
    }
    if (auto* h = std::get_if<StokHarBilgi>(&Kayit))
        return StokharAktarYaz(*h);
    if (auto* g = std::get_if<GiderTanimi>(&Kayit))
        return GiderAktarYaz(*g);
    if (auto* c = std::get_if<CekKaydi>(&Kayit))
        return CekAktarYaz(*c);
    if (auto* t = std::get_if<TaksitKaydi>(&Kayit))
        return TaksitAktarYaz(*t);
    if (auto* t = std::get_if<KaynakTahsilat>(&Kayit))
        return TahsilatAktarYaz(*t);
    if (auto* z = std::get_if<KaynakSozlesme>(&Kayit))
        return KaynakSozlesmeAktarYaz(*z);
    // The other alternatives have returned above, so an empty record (std::monostate) ends here
    // and is not counted.
    return false;
}

bool AktarimYazici::CariKartAktarYaz(CariKart& Kart) {
    Kart.Carikod = Kart.Carikod.trimmed();
    const auto kodVar = [this](const QString& Kod) {
        return var(baglanti_,
                   QStringLiteral("SELECT Crsirano FROM Carikart WHERE Carikod = :Carikod"),
                   QStringLiteral("Carikod"), Kod);
    };
    // A key from the source decides by itself whether the card is already here. Without one, the
    // code decides, and a taken code means the card is skipped.
    if (Kart.Crsirano != 0) {
        if (var(baglanti_,
                QStringLiteral("SELECT Crsirano FROM Carikart WHERE Crsirano = :Crsirano"),
                QStringLiteral("Crsirano"), Kart.Crsirano))
            return false;
        const QString kod = Kart.Carikod;
        // A new key with a taken code still gets its card, under a suffixed code. The suffix is
        // put on the original code each time, so "A1" becomes "A1-1", then "A1-2". The code is cut
        // to keep the result within 20 characters: a 20-character code keeps its first 18 before
        // "-1" and 17 before "-10".
        for (int n = 1; kodVar(Kart.Carikod); ++n) {
            const QString ek = QStringLiteral("-%1").arg(n);
            Kart.Carikod = kod.left(20 - ek.size()) + ek;
        }
    } else if (kodVar(Kart.Carikod)) {
        return false;
    }
    Kart.Acan = damga_.Acan;
    Kart.Actarih = damga_.Tarih;
    Kart.Acsaat = damga_.Saat;
    try {
        CariKartKaydet(baglanti_, Kart, 1);
    } catch (const ormo::db::DbError& e) {
        // A refusal, such as a title that another card has, only skips this row; any other error
        // must reach PartiYaz, which decides about the transaction.
        if (!kartReddi(e))
            throw;
        return false;
    }
    return true;
}

bool AktarimYazici::CariharAktarYaz(CariHareket& Hareket) {
    // value() gives 0 for a code the batch did not find, which leads on to the single lookup
    // below.
    if (Hareket.Crsirano == 0 && isaretlerOkundu_)
        Hareket.Crsirano = kartAnahtarlari_.value(Hareket.Carikod.trimmed());
    // A code the batch's read did not find as written (another letter case, trailing blanks on
    // the card) is looked up as the engine compares.
    if (Hareket.Crsirano == 0)
        Hareket.Crsirano = baglanti_
                               .scalar(QStringLiteral("SELECT Crsirano FROM Carikart WHERE "
                                                      "Carikod = :Carikod"),
                                       {{QStringLiteral("Carikod"), Hareket.Carikod.trimmed()}})
                               .toInt();
    // Leaves before the mark is taken, so that a later run can still bring the movement in once
    // its card exists.
    if (Hareket.Crsirano == 0)
        return false;
    // The mark is taken before the movement is written: a plain read would let two users
    // taking one source over at once both find it absent and both write the movement.
    if (!AktarimIsaretiAl(baglanti_, QStringLiteral("Carihar"), QStringLiteral("Cariharkod"),
                          Hareket.Keyvalue, isaretlerOkundu_ ? &kayitliIsaretler_ : nullptr))
        return false;
    Hareket.Acan = damga_.Acan;
    Hareket.Actarih = damga_.Tarih;
    Hareket.Acsaat = damga_.Saat;
    cari().CariHareketKaydet(Hareket, 1);
    // The set was read at the start of the batch and does not know this mark, so it is added here
    // for the rows that follow.
    if (isaretlerOkundu_ && !Hareket.Keyvalue.isEmpty())
        kayitliIsaretler_.insert(Hareket.Keyvalue);
    return true;
}

// A taken key, code or barcode skips the card; unlike an account card, a stock card gets no
// suffixed code.
bool AktarimYazici::StokkartAktarYaz(StokKartBilgi& Kart) {
    Kart.Stokkod = Kart.Stokkod.trimmed();
    Kart.Barkod = Kart.Barkod.trimmed();
    if (Kart.Stsirano != 0 &&
        var(baglanti_, QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Stsirano = :Stsirano"),
            QStringLiteral("Stsirano"), Kart.Stsirano))
        return false;
    if (var(baglanti_, QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Stokkod = :Stokkod"),
            QStringLiteral("Stokkod"), Kart.Stokkod))
        return false;
    // Cards without a barcode are not compared, or the first one stored with an empty barcode
    // would keep out all later ones.
    if (!Kart.Barkod.isEmpty() &&
        var(baglanti_, QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Barkod = :Barkod"),
            QStringLiteral("Barkod"), Kart.Barkod))
        return false;
    Kart.Acan = damga_.Acan;
    Kart.Actarih = damga_.Tarih;
    try {
        StokKartKaydet(baglanti_, Kart, 1);
    } catch (const StokKayitHatasi&) {
        return false; // the same code in other letter case, or a barcode that is a code
    }
    return true;
}

namespace {

// Taking and releasing a mark must describe the same column, so both build it here; "Stokhar"
// gives the name "aktarim-stokhar". The 20 equals the length of the marks the engine makes.
ormo::db::NumberColumn isaretSutunu(const QString& Tablo, const QString& Anahtar) {
    return {QStringLiteral("aktarim-") + Tablo.toLower(), Tablo, QStringLiteral("Keyvalue"), 20,
            Anahtar};
}

} // namespace

// Answers whether the row may be written, taking its mark on the way. A row without a mark cannot
// be recognised again, so it is let through every time.
bool AktarimIsaretiAl(ormo::db::Connection& Baglanti, const QString& Tablo, const QString& Anahtar,
                      const QString& Isaret, const QSet<QString>* Okunan) {
    if (Isaret.isEmpty())
        return true;
    const ormo::db::NumberColumn sutun = isaretSutunu(Tablo, Anahtar);
    if (!Okunan)
        return ormo::db::takeNumber(Baglanti, sutun, Isaret);
    // The set stands in for the search of the table, and a mark found in it is not reserved at
    // all. The reservation is still needed for one that another user takes after the read.
    return !Okunan->contains(Isaret) && ormo::db::reserveNumber(Baglanti, sutun, Isaret);
}

// Turns a source's customer number, kept in Musteri.Referansno, into the key used here. No match
// gives 0, which callers treat as no such customer.
int KaynakMusteriAnahtari(ormo::db::Connection& Baglanti, int Referansno) {
    return Baglanti
        .scalar(QStringLiteral("SELECT Sirano FROM Musteri WHERE Referansno = :Refno"),
                {{QStringLiteral("Refno"), Referansno}})
        .toInt();
}

// Gives an empty text when no group has this rate.
QString KdvOraninGrubu(ormo::db::Connection& Baglanti, int Oran) {
    return Baglanti
        .scalar(QStringLiteral("SELECT Kdvgrubu FROM Kdvorans WHERE Kdvorani = :Kdvorani"),
                {{QStringLiteral("Kdvorani"), Oran}})
        .toString();
}

int AktarimYazici::MusteriAnahtari(int Referansno) {
    return KaynakMusteriAnahtari(baglanti_, Referansno);
}

bool AktarimYazici::MusteriAktarYaz(MusteriKaydi& Musteri) {
    if (MusteriAnahtari(Musteri.Referansno) != 0)
        return false;
    // The insert is prepared for the first new customer and reused for the later ones.
    if (!musteriEkle_)
        musteriEkle_ = std::make_unique<ormo::db::Query>(baglanti_, MusteriEkleSql());
    MusteriEkle(*musteriEkle_, Musteri);
    return true;
}

// Has to run before the first DisTaksitYaz of a run, or instalments left from an earlier one would
// mix with the new.
void AktarimYazici::DisTaksitleriBosalt() {
    baglanti_.exec(QStringLiteral("DELETE FROM ") + baglanti_.work(QStringLiteral("Dtahsil")));
}

// The Satirno column holds the source's customer number here, not a line number.
void AktarimYazici::DisTaksitYaz(const DisTaksit& Taksit) {
    ormo::db::insertRow(baglanti_, baglanti_.work(QStringLiteral("Dtahsil")),
                        {{QStringLiteral("Satirno"), Taksit.Musteri},
                         {QStringLiteral("Tarih"), Taksit.Vade},
                         {QStringLiteral("Miktar"), Taksit.Miktar}});
}

// Saves a contract together with its instalment plan, whereas KaynakSozlesmeAktarYaz saves an
// empty content and links instalments that are already stored.
void AktarimYazici::SozlesmeAktarYaz(SozlesmeKaydi& Kayit, const std::vector<PlanSatiri>& Plan) {
    SozlesmeIcerigi icerik;
    icerik.Plan = Plan;
    Kayit.Mod = 1;
    sozlesme().SozlesmeKaydet(Kayit, icerik);
}

bool AktarimYazici::StokharAktarYaz(StokHarBilgi& Hareket) {
    // A movement without its stock card is skipped before its mark is taken, so it can still come
    // in later.
    if (!var(baglanti_, QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Stsirano = :Stsirano"),
             QStringLiteral("Stsirano"), Hareket.Stsirano))
        return false;
    // An unknown account does not cost the movement: it is written without one.
    if (Hareket.Crsirano != 0 &&
        !var(baglanti_, QStringLiteral("SELECT Crsirano FROM Carikart WHERE Crsirano = :Crsirano"),
             QStringLiteral("Crsirano"), Hareket.Crsirano))
        Hareket.Crsirano = 0;
    // No set is passed, because PartiBasla reads only the marks of Carihar; the mark is therefore
    // checked and taken singly.
    if (!AktarimIsaretiAl(baglanti_, QStringLiteral("Stokhar"), QStringLiteral("Stharkod"),
                          Hareket.Keyvalue))
        return false;
    Hareket.Acan = damga_.Acan;
    Hareket.Actarih = damga_.Tarih;
    Hareket.Acsaat = damga_.Saat;
    try {
        stok().StokHareketKaydet(Hareket, 1, false);
    } catch (const StokKayitHatasi&) {
        // The refusal is swallowed and the transaction goes on, so nothing else would undo the
        // mark. Left taken, it would make a later run pass over a movement that was never written.
        ormo::db::releaseNumber(baglanti_,
                                isaretSutunu(QStringLiteral("Stokhar"), QStringLiteral("Stharkod")),
                                Hareket.Keyvalue);
        return false;
    }
    return true;
}

bool AktarimYazici::GiderAktarYaz(GiderTanimi& Gider) {
    Gider.Tur.Kod = Gider.Tur.Kod.trimmed();
    if (var(baglanti_, QStringLiteral("SELECT Sirano FROM Gidertur WHERE Gidkod = :Gidkod"),
            QStringLiteral("Gidkod"), Gider.Tur.Kod))
        return false;
    // TurKaydet reports a refusal as text and not as an exception; an empty text means the
    // definition was saved.
    return TurKaydet(baglanti_, GiderTurleri(), 1, Gider.Tur).isEmpty();
}

bool AktarimYazici::CekAktarYaz(CekKaydi& Cek) {
    // Cheques carry no mark: the source's own key is what shows that one was taken over before.
    if (var(baglanti_, QStringLiteral("SELECT Csirano FROM Cek WHERE Csirano = :Csirano"),
            QStringLiteral("Csirano"), Cek.Csirano))
        return false;
    if (Cek.Ccrsirano != 0 &&
        !var(baglanti_, QStringLiteral("SELECT Crsirano FROM Carikart WHERE Crsirano = :Crsirano"),
             QStringLiteral("Crsirano"), Cek.Ccrsirano))
        Cek.Ccrsirano = 0;
    Cek.Acan = damga_.Acan;
    Cek.Actarih = damga_.Tarih;
    Cek.Acsaat = damga_.Saat;
    cek().CekAktarKaydet(Cek);
    return true;
}

bool AktarimYazici::TaksitAktarYaz(TaksitKaydi& Taksit) {
    // Musteri arrives as the source's number and leaves as the key here, so this must run once per
    // record and before the duplicate check, which searches by the key.
    Taksit.Musteri = MusteriAnahtari(Taksit.Musteri);
    if (Taksit.Musteri == 0 || KaynakTaksitiVar(baglanti_, Taksit.Musteri, Taksit.Sensira))
        return false;
    if (!taksitEkle_)
        taksitEkle_ = std::make_unique<ormo::db::Query>(baglanti_, TaksitEkleSql());
    Taksit.Mod = 1;
    TaksitKaydet(*taksitEkle_, Taksit);
    return true;
}

bool AktarimYazici::TahsilatAktarYaz(KaynakTahsilat& Tahsilat) {
    const int musteri = MusteriAnahtari(Tahsilat.Musteri);
    // Counts as written only when an instalment was actually touched; an unknown customer ends the
    // test before any update.
    return musteri != 0 && KaynakTahsilatiIsle(baglanti_, musteri, Tahsilat.Taksit, Tahsilat.Tahtip,
                                               Tahsilat.Tarih, Tahsilat.Toplam) > 0;
}

bool AktarimYazici::KaynakSozlesmeAktarYaz(KaynakSozlesme& Sozlesme) {
    SozlesmeKaydi& k = Sozlesme.Kayit;
    k.Musteri = MusteriAnahtari(k.Musteri);
    // The customer key must be translated first, since customer and description together identify
    // a contract on a second run.
    if (k.Musteri == 0 || KaynakSozlesmesiVar(baglanti_, k.Musteri, k.Aciklama))
        return false;
    k.Mod = 1;
    // The lines come after the header, without stock movements: the source's stock
    // movements came in on their own.
    SozlesmeIcerigi icerik;
    sozlesme().SozlesmeKaydet(k, icerik);
    // The lines, and the instalments after them, are attached through k.Sirano, so both wait until
    // the header is saved.
    KaynakSozlesmeSatirlariYaz(baglanti_, k.Sirano, Sozlesme.Satirlar);
    // Instalments of sale 57 wait under -57 and are moved to the new contract here; 0 means that
    // there is no sale to link.
    if (Sozlesme.KaynakSatis != 0)
        KaynakTaksitleriniBagla(baglanti_, k.Musteri, Sozlesme.KaynakSatis, k.Sirano);
    return true;
}
