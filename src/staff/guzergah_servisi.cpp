/*
 * Keeps the routes and the numbered list of accounts on each, with every change inside one save so
 * that rows and their places change together. Places run from 1 without gaps: adding takes the
 * highest plus 1, removing closes the gap, and moving exchanges two neighbours. The exchange finds
 * its neighbour by the place one lower or higher, so it depends on the other two leaving no gaps.
 */
#include "staff/guzergah_servisi.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

using ormo::db::Query;

namespace {

// Serves both as column name and as parameter name, so the SQL texts have to spell the placeholder
// the same way.
const QString kGb = QStringLiteral("Gbsirano");
const QString kSira = QStringLiteral("Sirano");

struct GuzergahSatiri {
    int Sirano = 0;
    int Gbsirano = 0;
    int Guzersira = 0;
};

// The row under the save's lock; Sirano 0 when it is gone.
GuzergahSatiri satir(ormo::db::Connection& c, const QString& kosul, const QVariantMap& degerler) {
    // The condition goes into the SQL as text and its values are bound, so the keys of degerler
    // must match the placeholders in kosul. The lock clause has to follow the condition.
    Query q(c, QStringLiteral("SELECT Sirano, Gbsirano, Guzersira FROM Guzersat WHERE ") + kosul +
                   c.dialect().forUpdate());
    for (auto it = degerler.begin(); it != degerler.end(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    GuzergahSatiri s;
    if (!q.eof())
        s = {q.asInt(kSira), q.asInt(kGb), q.asInt(QStringLiteral("Guzersira"))};
    return s;
}

// The route's row under the save's lock, which the changes of its accounts and its delete meet;
// false when the route is gone.
bool guzergahKilitle(ormo::db::Connection& c, int Gbsirano) {
    return !c.scalar(QStringLiteral("SELECT Sirano FROM Guzerbas WHERE Sirano = :Gbsirano") +
                         c.dialect().forUpdate(),
                     {{kGb, Gbsirano}})
                .isNull();
}

// Finds the row by its key and not by its place, because two rows share a place halfway through an
// exchange.
void siraYaz(ormo::db::Connection& c, int Sirano, int Guzersira) {
    c.exec(QStringLiteral("UPDATE Guzersat SET Guzersira = :Guzersira WHERE Sirano = :Sirano"),
           {{QStringLiteral("Guzersira"), Guzersira}, {kSira, Sirano}});
}

} // namespace

QString GuzergahBulunamadiMesaji() {
    return QStringLiteral("Güzergah Bulunamadı !..");
}

void GuzergahGetir(ormo::db::Connection& Baglanti, int Sirano, GuzergahKart& Kayit) {
    Query q(Baglanti);
    GuzerbasOku(Sirano, q, Kayit);
}

void GuzergahKaydet(ormo::db::Connection& Baglanti, GuzergahKart& Kayit) {
    ormo::db::saveOnCopy(Baglanti, Kayit, [&](GuzergahKart& g) {
        Query q(Baglanti);
        // The statement has to agree with Kayittip, which GuzerbasYaz also follows: for 1 it
        // numbers the route through q before the insert runs through yaz.
        Query yaz(Baglanti, g.Kayittip == 2 ? GuzerbasDuzeltSql() : GuzerbasEkleSql());
        GuzerbasYaz(yaz, q, g);
    });
}

void GuzergahSil(ormo::db::Connection& Baglanti, int Sirano) {
    ormo::db::inSave(Baglanti, [&] {
        if (!guzergahKilitle(Baglanti, Sirano))
            return;
        // The route's row is locked by now, so an account being added waits, then finds the route
        // gone and is refused instead of being left without a route.
        Baglanti.exec(QStringLiteral("DELETE FROM Guzersat WHERE Gbsirano = :Gbsirano"),
                      {{kGb, Sirano}});
        Query q(Baglanti);
        GuzerbasSil(Sirano, q);
    });
}

int GuzergahaCariEkle(ormo::db::Connection& Baglanti, int Gbsirano, int Crsirano) {
    return ormo::db::inSave(Baglanti, [&] {
        // Two users adding to one route, or one deleting it, meet at the route's row.
        if (!guzergahKilitle(Baglanti, Gbsirano))
            throw ormo::db::DbError(GuzergahBulunamadiMesaji());
        // MAX is null on a route without accounts and toInt() makes it 0, so the first account
        // gets place 1; after places 1, 2 and 3 the next gets 4.
        const int son = Baglanti
                            .scalar(QStringLiteral("SELECT MAX(Guzersira) FROM Guzersat WHERE "
                                                   "Gbsirano = :Gbsirano"),
                                    {{kGb, Gbsirano}})
                            .toInt();
        Query ekle(Baglanti, QStringLiteral("INSERT INTO Guzersat (Gbsirano, Guzersira, Crsirano, "
                                            "Aciklama) VALUES (:Gbsirano, :Guzersira, :Crsirano, "
                                            "'')"));
        ekle.bind(kGb, Gbsirano);
        ekle.bind(QStringLiteral("Guzersira"), son + 1);
        ekle.bind(QStringLiteral("Crsirano"), Crsirano);
        ekle.execSql();
        // This is the row's own key, the Sirano that GuzergahtanCariCikar and
        // GuzergahSirasiDegistir take, not the account's.
        return ekle.lastInsertId().toInt();
    });
}

void GuzergahtanCariCikar(ormo::db::Connection& Baglanti, int Sirano) {
    ormo::db::inSave(Baglanti, [&] {
        // Route and place are read before the delete, since the shift below needs both and the row
        // no longer has them.
        const GuzergahSatiri s =
            satir(Baglanti, QStringLiteral("Sirano = :Sirano"), {{kSira, Sirano}});
        if (s.Sirano == 0)
            return;
        Baglanti.exec(QStringLiteral("DELETE FROM Guzersat WHERE Sirano = :Sirano"),
                      {{kSira, Sirano}});
        // With places 1 to 4 and place 2 removed, 3 becomes 2 and 4 becomes 3, while 1 stays.
        Baglanti.exec(QStringLiteral("UPDATE Guzersat SET Guzersira = Guzersira - 1 WHERE "
                                     "Gbsirano = :Gbsirano AND Guzersira > :Guzersira"),
                      {{kGb, s.Gbsirano}, {QStringLiteral("Guzersira"), s.Guzersira}});
    });
}

bool GuzergahSirasiDegistir(ormo::db::Connection& Baglanti, int Sirano, bool Yukari) {
    return ormo::db::inSave(Baglanti, [&] {
        const GuzergahSatiri s =
            satir(Baglanti, QStringLiteral("Sirano = :Sirano"), {{kSira, Sirano}});
        if (s.Sirano == 0)
            return false;
        // From place 3, Yukari looks for place 2 and otherwise for 4. From place 1 it looks for 0,
        // which no row has, so the move ends with false.
        const GuzergahSatiri komsu = satir(
            Baglanti, QStringLiteral("Gbsirano = :Gbsirano AND Guzersira = :Guzersira"),
            {{kGb, s.Gbsirano}, {QStringLiteral("Guzersira"), s.Guzersira + (Yukari ? -1 : 1)}});
        if (komsu.Sirano == 0)
            return false;
        // Both places were read beforehand, so the first write does not disturb the second: rows
        // at 3 and 2 end at 2 and 3.
        siraYaz(Baglanti, s.Sirano, komsu.Guzersira);
        siraYaz(Baglanti, komsu.Sirano, s.Guzersira);
        return true;
    });
}
