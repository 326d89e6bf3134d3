/*
 * Lists, saves and deletes the cash box cards, and reads the sums and checks on Kasahar that go
 * with them. The list and the sums are separate queries, narrowed alike to the user's Kasaizin
 * rows and matched by the box key. A new card's code is reserved in the same save as its insert
 * and released in the same save as its delete, so reservation and card stay in step. Functions
 * given a Sorgu replace its SQL and close it before returning.
 */
#include "cashbank/kasa/kasa_kartlari.h"

#include "cashbank/kasa_record.h"
#include "platform/db/connection.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

using ormo::db::Query;

namespace {

// One box per code; the code is reserved inside the save, so of two users saving one code at once
// one saves.
const ormo::db::NumberColumn kKasakod{QStringLiteral("Kasa"), QStringLiteral("Kasa"),
                                      QStringLiteral("Kasakod"), 10, QStringLiteral("Sirano")};

} // namespace

namespace {

// The field is a parameter because the box key is Sirano in Kasa but Kasasira in Kasahar. With
// Izinli false the text has no :Kul, so callers bind it only when Izinli is true.
QString izinSarti(bool Izinli, const QString& Alan) {
    return Izinli ? QStringLiteral(" WHERE ") + Alan +
                        QStringLiteral(" IN (SELECT Kasasira FROM Kasaizin WHERE Kulkod = :Kul)")
                  : QString();
}

} // namespace

QString KasaListeSorgusu(bool Izinli) {
    return QStringLiteral(
               "SELECT Kasa.Sirano, Kasa.Kasakod, Kasa.Kasaadi, Kasa.Aciklama FROM Kasa") +
           izinSarti(Izinli, QStringLiteral("Kasa.Sirano"));
}

// SUM skips NULL, and Giren - Cikan is NULL when either side is: a movement with Giren 100 and
// Cikan NULL adds 100 to ToplamGiren and nothing to KasaBakiye.
QHash<int, KasaToplami> KasaToplamlari(ormo::db::Connection& Baglanti, bool Izinli,
                                       const QString& Kullanici) {
    // Over the totals' index alone, box after box.
    Query q(Baglanti,
            QStringLiteral("SELECT Kasasira, SUM(Giren) AS ToplamGiren, SUM(Cikan) AS ToplamCikan, "
                           "SUM(Giren - Cikan) AS KasaBakiye FROM Kasahar") +
                izinSarti(Izinli, QStringLiteral("Kasasira")) +
                QStringLiteral(" GROUP BY Kasasira"));
    if (Izinli)
        q.bind(QStringLiteral("Kul"), Kullanici);
    q.setForwardOnly(true);
    q.open();
    QHash<int, KasaToplami> toplamlar;
    for (; !q.eof(); q.next())
        toplamlar.insert(q.asInt(QStringLiteral("Kasasira")),
                         {q.value(QStringLiteral("ToplamGiren")),
                          q.value(QStringLiteral("ToplamCikan")),
                          q.value(QStringLiteral("KasaBakiye"))});
    return toplamlar;
}

bool KasaIzniVar(Query& Sorgu, const QString& Kullanici) {
    Sorgu.setSql(QStringLiteral("SELECT Kasasira FROM Kasaizin WHERE Kulkod = :Kul"));
    Sorgu.bind(QStringLiteral("Kul"), Kullanici);
    Sorgu.open();
    const bool var = !Sorgu.eof();
    Sorgu.close();
    return var;
}

bool KasaKoduKullanimda(Query& Sorgu, const QString& Kasakod, const QString& Haric) {
    // With Haric empty the condition is left out and any box with the code counts; the parameter
    // is then not bound either.
    Sorgu.setSql(QStringLiteral("SELECT Sirano FROM Kasa WHERE Kasakod = :Kod") +
                 (Haric.isEmpty() ? QString() : QStringLiteral(" AND Kasakod <> :Haric")));
    Sorgu.bind(QStringLiteral("Kod"), Kasakod);
    if (!Haric.isEmpty())
        Sorgu.bind(QStringLiteral("Haric"), Haric);
    Sorgu.open();
    const bool var = !Sorgu.eof();
    Sorgu.close();
    return var;
}

bool KasaKartKaydet(ormo::db::Connection& Baglanti, const KasaKart& Kart, int Mod) {
    return ormo::db::inSave(Baglanti, [&] {
        // Only an insert reserves the code, and it does so before writing, so a refusal leaves no
        // card behind. An edit leaves the reservation as it is.
        if (Mod == 1 && !ormo::db::takeNumber(Baglanti, kKasakod, Kart.Kasakod))
            return false;
        Query yaz(Baglanti, Mod == 1 ? KasaEkleSql() : KasaDuzeltSql());
        KasaYaz(yaz, Kart);
        return true;
    });
}

// Either match is enough: a movement still carrying an older code is found by the key, one with
// another key by the code.
bool KasaHareketiVar(Query& Sorgu, int Sirano, const QString& Kasakod) {
    Sorgu.setSql(QStringLiteral("SELECT Sirano FROM Kasahar WHERE Kasasira = :Sira OR Kasakod = "
                                ":Kod"));
    Sorgu.bind(QStringLiteral("Sira"), Sirano).bind(QStringLiteral("Kod"), Kasakod);
    Sorgu.open();
    const bool var = !Sorgu.eof();
    Sorgu.close();
    return var;
}

// Does not look for movements itself; KasaHareketiVar answers that. Once released, the code can be
// reserved for a new card.
void KasaKartSil(ormo::db::Connection& Baglanti, const QString& Kasakod) {
    ormo::db::runSave(Baglanti, [&] {
        Query q(Baglanti);
        KasaSil(Kasakod, q);
        ormo::db::releaseNumber(Baglanti, kKasakod, Kasakod);
    });
}

void KasaBakimYap(ormo::db::Connection& Baglanti, const QList<QPair<int, QString>>& Kasalar) {
    ormo::db::runSave(Baglanti, [&] {
        // Kasahar holds both the key and the code of the box, and the key decides here: the pair
        // (3, "02") sets Kasakod to "02" on every movement whose Kasasira is 3. One query is bound
        // anew for each box.
        Query q(Baglanti,
                QStringLiteral("UPDATE Kasahar SET Kasakod = :Kod WHERE Kasasira = :Sira"));
        for (const auto& k : Kasalar) {
            q.bind(QStringLiteral("Kod"), k.second).bind(QStringLiteral("Sira"), k.first);
            q.execSql();
        }
    });
}
