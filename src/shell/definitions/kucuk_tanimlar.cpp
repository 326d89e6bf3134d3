/*
 * Maintains the small definition tables, the rules in Kantar and a replaceable delete function.
 * KucukTanimTablolari describes each table by its key, text and column names, and the row
 * functions work from that description, so one set of functions serves them all. Kantar rows are
 * addressed by their four values instead of a key, so a change or delete needs the old values.
 * KodsuzGelirGiderSil does nothing until KodsuzGelirGiderSiliciKur has set the function it calls.
 */
#include "shell/definitions/kucuk_tanimlar.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"

using ormo::db::Connection;
using ormo::db::Query;

namespace {

KucukTanimTablosu aciklamali(const char* tablo, const char* sira, QStringList onDegerler = {}) {
    return {QString::fromLatin1(tablo),   QStringLiteral("Sirano"),  QStringLiteral("Aciklama"),
            {QStringLiteral("Aciklama")}, QString::fromLatin1(sira), std::move(onDegerler)};
}

// Takes the key from YeniSiraNo, as these tables have a plain integer key and no engine counter.
// Callers wrap this in a save, so drawing the key and inserting the row belong together. metin
// goes into the Metin column and the other columns get no text: for Dovizler, Dovkod receives
// metin and Dovacik stays blank.
int yeniSatir(Connection& c, const KucukTanimTablosu& t, const QString& metin) {
    Query sayac(c);
    const int anahtar = YeniSiraNo(sayac, t.Anahtar, t.Tablo);
    ormo::db::RowValues degerler{{t.Anahtar, anahtar}};
    for (const QString& alan : t.Alanlar)
        degerler.push_back({alan, alan == t.Metin ? metin : QString()});
    ormo::db::insertRow(c, t.Tablo, degerler);
    return anahtar;
}

// A static inside the function is built on the first call, so the function can be set during
// start-up whatever the order in which files initialise.
KodsuzGelirGiderSilici& silici() {
    static KodsuzGelirGiderSilici s;
    return s;
}

// COALESCE lets a row with a NULL length match a rule whose length is 0; a plain = never matches
// NULL.
const QString kKantarEsit =
    QStringLiteral("COALESCE(Baskodu, '') = :Baskodu AND COALESCE(Urunkodlen, 0) = :Urunkodlen AND "
                   "COALESCE(Mikkodlen, 0) = :Mikkodlen AND COALESCE(Mikbolen, 0) = :Mikbolen");

QVariantMap kantarDegerleri(const KantarKurali& k) {
    return {{QStringLiteral("Baskodu"), k.Baskodu},
            {QStringLiteral("Urunkodlen"), k.Urunkodlen},
            {QStringLiteral("Mikkodlen"), k.Mikkodlen},
            {QStringLiteral("Mikbolen"), k.Mikbolen}};
}

void kantarEkle(Connection& genel, const KantarKurali& k) {
    genel.exec(QStringLiteral("INSERT INTO Kantar (Baskodu, Urunkodlen, Mikkodlen, Mikbolen) "
                              "VALUES (:Baskodu, :Urunkodlen, :Mikkodlen, :Mikbolen)"),
               kantarDegerleri(k));
}

// Removes every row equal to Eski and puts back all but one of them.
void kantarBirini(Connection& genel, const KantarKurali& eski) {
    const QVariantMap d = kantarDegerleri(eski);
    // Counted before the delete, since nothing tells equal rows apart. Of three equal rows all
    // three are deleted and the loop, starting at 1, puts two back; a single row is not put back.
    // Callers run this inside a save, because between the delete and the loop the copies exist
    // only as this count.
    const int adet =
        genel.scalar(QStringLiteral("SELECT COUNT(*) FROM Kantar WHERE ") + kKantarEsit, d).toInt();
    genel.exec(QStringLiteral("DELETE FROM Kantar WHERE ") + kKantarEsit, d);
    for (int i = 1; i < adet; ++i)
        kantarEkle(genel, eski);
}

} // namespace

const std::vector<KucukTanimTablosu>& KucukTanimTablolari() {
    static const std::vector<KucukTanimTablosu> t = {
        aciklamali("Percalbol", "Aciklama",
                   {QStringLiteral("Satış"), QStringLiteral("Pazarlama"),
                    QStringLiteral("Muhasebe"), QStringLiteral("Yönetim"), QStringLiteral("Üretim"),
                    QStringLiteral("Temizlik"), QStringLiteral("Mutfak")}),
        aciklamali("Persube", "Aciklama", {QStringLiteral("Merkez")}),
        aciklamali("Periztip", "Sirano",
                   {QStringLiteral("Özel"), QStringLiteral("Bayram"), QStringLiteral("Hastalık"),
                    QStringLiteral("Evlilik"), QStringLiteral("Doğum")}),
        {QStringLiteral("Dovizler"),
         QStringLiteral("Sirano"),
         QStringLiteral("Dovkod"),
         {QStringLiteral("Dovkod"), QStringLiteral("Dovacik")},
         QStringLiteral("Dovkod"),
         {}},
        aciklamali("Istakip", "Sirano"),
        {QStringLiteral("Stgrup2"),
         QStringLiteral("Sgr2sira"),
         QStringLiteral("Sgr2acik"),
         {QStringLiteral("Sgr2acik")},
         QStringLiteral("Sgr2sira"),
         {}},
    };
    return t;
}

// The pointer leads into the static list and stays valid for the run; nullptr for a name that is
// not listed. Case matters in the name.
const KucukTanimTablosu* KucukTanimTablosuBul(const QString& Tablo) {
    for (const KucukTanimTablosu& t : KucukTanimTablolari())
        if (t.Tablo == Tablo)
            return &t;
    return nullptr;
}

int TanimSatiriEkle(Connection& Baglanti, const KucukTanimTablosu& Tablo) {
    return ormo::db::inSave(Baglanti, [&] { return yeniSatir(Baglanti, Tablo, QString()); });
}

void TanimSatiriYaz(Connection& Baglanti, const KucukTanimTablosu& Tablo, const QVariant& Anahtar,
                    const ormo::db::RowValues& Degerler) {
    ormo::db::updateRows(Baglanti, Tablo.Tablo, Degerler, Tablo.Anahtar, Anahtar);
}

void TanimSatiriSil(Connection& Baglanti, const KucukTanimTablosu& Tablo, const QVariant& Anahtar) {
    ormo::db::deleteRows(Baglanti, Tablo.Tablo, Tablo.Anahtar, Anahtar);
}

int OnDegerleriEkle(Connection& Baglanti, const KucukTanimTablosu& Tablo) {
    return ormo::db::inSave(Baglanti, [&] {
        int eklenen = 0;
        for (const QString& metin : Tablo.OnDegerler) {
            // Exactly as typed: a preset whose text the user changed comes back.
            Query q(Baglanti, QStringLiteral("SELECT ") + Tablo.Metin + QStringLiteral(" FROM ") +
                                  Tablo.Tablo + QStringLiteral(" WHERE ") + Tablo.Metin +
                                  QStringLiteral(" = :Metin"));
            // Only the text can be bound; table and column names have to be joined into the SQL,
            // so they must come from the description.
            q.bind(QStringLiteral("Metin"), metin);
            bool var = false;
            // The database may count texts as equal that differ in case, so each hit is compared
            // again as a QString, which is exact.
            for (q.open(); !q.eof() && !var; q.next())
                var = q.value(0).toString() == metin;
            q.close();
            if (!var) {
                yeniSatir(Baglanti, Tablo, metin);
                ++eklenen;
            }
        }
        return eklenen;
    });
}

std::vector<Doviz> DovizListesi(Connection& Baglanti) {
    std::vector<Doviz> liste;
    if (!Baglanti.tableExists(QStringLiteral("Dovizler")))
        return liste;
    // A row fresh from TanimSatiriEkle has no Dovkod yet and stays out of this list until one is
    // written.
    Query q(Baglanti, QStringLiteral("SELECT Sirano, Dovkod, Dovacik FROM Dovizler WHERE "
                                     "COALESCE(Dovkod, '') <> '' ORDER BY Dovkod"));
    for (q.open(); !q.eof(); q.next())
        liste.push_back({q.asInt(QStringLiteral("Sirano")), q.asText(QStringLiteral("Dovkod"), 5),
                         q.asText(QStringLiteral("Dovacik"))});
    return liste;
}

void KantarKuraliEkle(Connection& Genel, const KantarKurali& Kural) {
    kantarEkle(Genel, Kural);
}

void KantarKuraliDuzelt(Connection& Genel, const KantarKurali& Eski, const KantarKurali& Yeni) {
    // One save, so the old rule is not removed without the new one being stored.
    ormo::db::runSave(Genel, [&] {
        kantarBirini(Genel, Eski);
        kantarEkle(Genel, Yeni);
    });
}

void KantarKuraliSil(Connection& Genel, const KantarKurali& Eski) {
    ormo::db::runSave(Genel, [&] { kantarBirini(Genel, Eski); });
}

void KodsuzGelirGiderSiliciKur(KodsuzGelirGiderSilici Silici) {
    silici() = std::move(Silici);
}

void KodsuzGelirGiderSil(Connection& Baglanti) {
    if (silici())
        silici()(Baglanti);
}
