/*
 * Builds the SQL and totals for a stock card's colour and size movements from work tables.
 * RenkBedenEkstresiHazirla has to run first: it loads Drenkasil and the two name tables that the
 * other routines read. The listing and the totals take their conditions from the same helper, so
 * both cover the same rows for the same choice. The sort text and the lookup selects rely on the
 * table aliases Drenkasil, Dfissec and Dfistemp used in the statements here.
 */
#include "stock/renk_beden_ekstre.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "stock/renk_beden_miktar.h"

#include <QStringList>

namespace {

// Adds one condition per non-zero choice and puts its value into d under the same name. Renk 5 and
// Depo 2 give " WHERE Drenkasil.Renksirano = :Renk AND Drenkasil.Depo = :Depo" with 5 and 2 in d;
// three zeros give an empty text. Entries already in d stay.
QString kosullar(const RenkBedenEkstreSecimi& S, QVariantMap& d) {
    QStringList k;
    const auto ekle = [&](int deger, const char* sutun, const char* ad) {
        if (deger == 0)
            return;
        k << QStringLiteral("Drenkasil.") + QLatin1String(sutun) + QStringLiteral(" = :") +
                 QLatin1String(ad);
        d.insert(QLatin1String(ad), deger);
    };
    ekle(S.Renk, "Renksirano", "Renk");
    ekle(S.Beden, "Bedensirano", "Beden");
    ekle(S.Depo, "Depo", "Depo");
    return k.isEmpty() ? QString() : QStringLiteral(" WHERE ") + k.join(QStringLiteral(" AND "));
}

} // namespace

void RenkBedenEkstresiHazirla(ormo::db::Connection& Baglanti, int Stsirano) {
    // The movements are loaded before the transaction below begins, which covers just the two name
    // tables.
    RenkBedenHareketleriniYukle(Baglanti, Stsirano, 0);
    const QString renkler = Baglanti.work(QStringLiteral("Dfissec"));
    const QString bedenler = Baglanti.work(QStringLiteral("Dfistemp"));
    ormo::db::Transaction t(Baglanti);
    Baglanti.exec(QStringLiteral("DELETE FROM ") + renkler);
    // The work table's column names do not match their content here: Stsirano receives the
    // colour's key and Stokadi its code. In Dfistemp, Hesapfadr likewise receives the key of a
    // size line and Hesapadi its name.
    Baglanti.exec(QStringLiteral("INSERT INTO ") + renkler +
                  QStringLiteral(" (Stsirano, Stokadi) SELECT Sirano, Kod FROM Renkler"));
    Baglanti.exec(QStringLiteral("DELETE FROM ") + bedenler);
    Baglanti.exec(QStringLiteral("INSERT INTO ") + bedenler +
                  QStringLiteral(" (Hesapfadr, Hesapadi) SELECT Sirano, Bedenadi FROM Bedensatir"));
    t.commit();
}

QString RenkBedenEkstresiSql(ormo::db::Connection& Baglanti, const RenkBedenEkstreSecimi& Secim,
                             QVariantMap& Degerler) {
    // The left joins keep movements whose colour or size has no entry in the name tables; their
    // name is then null. The conditions come last, so the text from RenkBedenSiralamasi can follow
    // in an ORDER BY clause.
    return QStringLiteral(
               "SELECT Drenkasil.Sirano, Drenkasil.Belgeno, Drenkasil.Depo, Drenkasil.Tarih, "
               "Drenkasil.Fisturu, Drenkasil.Carikod, Drenkasil.Unvan, Dfissec.Stokadi AS Renk, "
               "Dfistemp.Hesapadi AS Beden, Drenkasil.Miktar AS Giren, Drenkasil.OldMiktar AS "
               "Cikan, 0 AS Mevcut FROM ") +
           Baglanti.work(QStringLiteral("Drenkasil")) + QStringLiteral(" Drenkasil LEFT JOIN ") +
           Baglanti.work(QStringLiteral("Dfissec")) +
           QStringLiteral(" Dfissec ON Drenkasil.Renksirano = Dfissec.Stsirano LEFT JOIN ") +
           Baglanti.work(QStringLiteral("Dfistemp")) +
           QStringLiteral(" Dfistemp ON Drenkasil.Bedensirano = Dfistemp.Hesapfadr") +
           kosullar(Secim, Degerler);
}

RenkBedenToplami RenkBedenToplamlari(ormo::db::Connection& Baglanti,
                                     const RenkBedenEkstreSecimi& Secim) {
    QVariantMap d;
    // kosullar() fills d while the SQL text is being built, so the binding loop must come after
    // this statement.
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT SUM(Drenkasil.Miktar) AS Giren, "
                                               "SUM(Drenkasil.OldMiktar) AS Cikan FROM ") +
                                    Baglanti.work(QStringLiteral("Drenkasil")) +
                                    QStringLiteral(" Drenkasil") + kosullar(Secim, d));
    for (auto it = d.begin(); it != d.end(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    RenkBedenToplami t;
    // A SUM without GROUP BY returns one row even when no movement matches; the sums in it are
    // then null.
    if (!q.eof()) {
        t.Giren = q.asDouble(QStringLiteral("Giren"));
        t.Cikan = q.asDouble(QStringLiteral("Cikan"));
    }
    // Giren 12 and Cikan 5 give Fark 7; more out than in gives a negative value.
    t.Fark = t.Giren - t.Cikan;
    return t;
}

// The name is just compared with the list and does not enter the SQL; the text returned comes from
// the table below.
QString RenkBedenSiralamasi(const QString& Ad) {
    static const std::pair<const char*, const char*> siralar[] = {
        {"TARIH", "Drenkasil.Tarih, Drenkasil.Fisturu"},
        {"RENK", "Dfissec.Stokadi, Drenkasil.Tarih, Drenkasil.Fisturu, Dfistemp.Hesapadi"},
        {"BEDEN", "Dfistemp.Hesapadi, Drenkasil.Tarih, Drenkasil.Fisturu"},
        {"GIREN", "Drenkasil.Miktar, Drenkasil.Tarih, Drenkasil.Fisturu"},
        {"CIKAN", "Drenkasil.OldMiktar, Drenkasil.Tarih, Drenkasil.Fisturu"},
        {"FISTURU", "Drenkasil.Fisturu, Drenkasil.Tarih"},
        {"CARIKOD", "Drenkasil.Carikod, Drenkasil.Tarih, Drenkasil.Fisturu"},
        {"UNVAN", "Drenkasil.Unvan, Drenkasil.Tarih, Drenkasil.Fisturu"},
        {"BELGENO", "Drenkasil.Belgeno, Drenkasil.Tarih"},
        {"DEPO", "Drenkasil.Depo, Drenkasil.Tarih"},
    };
    const QString ad = Ad.toUpper();
    for (const auto& [anahtar, sira] : siralar)
        if (ad == QLatin1String(anahtar))
            return QLatin1String(sira);
    // The first entry doubles as the fallback, so TARIH has to stay at the top.
    return QLatin1String(siralar[0].second);
}

namespace {

// The keys of one kind in Drenkasil with the name its table gives each (empty for a key the
// table lacks), in key order.
QString secenekler(ormo::db::Connection& c, const QString& Anahtar, const QString& Tablo,
                   const QString& TabloAnahtari, const QString& Ad, const QString& Baslik) {
    // The two pieces are filled separately, and %3 is the name column in the first but the key
    // column in the second. MIN is there because the query groups by the key alone, so the name
    // needs an aggregate.
    return QStringLiteral("SELECT Drenkasil.%1, MIN(%2.%3) AS %4 FROM ")
               .arg(Anahtar, Tablo, Ad, Baslik) +
           c.work(QStringLiteral("Drenkasil")) + QStringLiteral(" Drenkasil LEFT JOIN ") +
           c.work(Tablo) +
           QStringLiteral(" %2 ON Drenkasil.%1 = %2.%3 GROUP BY Drenkasil.%1 ORDER BY Drenkasil.%1")
               .arg(Anahtar, Tablo, TabloAnahtari);
}

} // namespace

// Gives "SELECT Drenkasil.Renksirano, MIN(Dfissec.Stokadi) AS Renk", joined on Dfissec.Stsirano,
// where the colour's key is kept.
QString RenkSecenekleriSql(ormo::db::Connection& Baglanti) {
    return secenekler(Baglanti, QStringLiteral("Renksirano"), QStringLiteral("Dfissec"),
                      QStringLiteral("Stsirano"), QStringLiteral("Stokadi"),
                      QStringLiteral("Renk"));
}

QString BedenSecenekleriSql(ormo::db::Connection& Baglanti) {
    return secenekler(Baglanti, QStringLiteral("Bedensirano"), QStringLiteral("Dfistemp"),
                      QStringLiteral("Hesapfadr"), QStringLiteral("Hesapadi"),
                      QStringLiteral("Beden"));
}
