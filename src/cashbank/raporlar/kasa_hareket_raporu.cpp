#include "cashbank/raporlar/kasa_hareket_raporu.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

#include <QStringList>
#include <QVariantMap>

namespace {

struct Grup {
    int Siralama;
    const char* Turler; // condition on Kasahar.Tur
    const char* Baglanti;
    const char* Kod;
    const char* Hesapadi;
    const char* Tablo; // the table of the counterparty; without it the group has none
};

// Groups in the order their rows are written.
const Grup kGruplar[] = {
    {3, "Kasahar.Tur NOT IN (1, 2, 3, 4, 5, 6, 12, 20, 21, 35, 36, 88, 89)", "", "", "", ""},
    {2, "Kasahar.Tur IN (1, 2, 12)", "LEFT JOIN Carikart ON Kasahar.Kodno = Carikart.CrSirano",
     "Carikart.Carikod", "Carikart.Unvan", "Carikart"},
    {4, "Kasahar.Tur = 6", "LEFT JOIN Gelirtur ON Kasahar.Kodno = Gelirtur.Sirano",
     "Gelirtur.Gelkod", "Gelirtur.Aciklama", "Gelirtur"},
    {5, "Kasahar.Tur IN (3, 4)", "LEFT JOIN Bankalar ON Kasahar.Kodno = Bankalar.Sirano",
     "Bankalar.Bankakod", "Bankalar.Bankaadi", "Bankalar"},
    {6, "Kasahar.Tur IN (35, 36)", "LEFT JOIN Musteri ON Kasahar.Kodno = Musteri.Sirano",
     "Musteri.Kod", "", "Musteri"},
    {7, "Kasahar.Tur IN (20, 21)", "LEFT JOIN Personel ON Kasahar.Kodno = Personel.PerSirano",
     "Personel.Perkod", "Personel.Perissoy", "Personel"},
    {8, "Kasahar.Tur IN (88, 89)", "LEFT JOIN Kasa Diger ON Kasahar.Digerkasa = Diger.Sirano",
     "Diger.Kasakod", "Diger.Kasaadi", "Kasa"},
    {9, "Kasahar.Tur = 5", "LEFT JOIN Gidertur ON Kasahar.Kodno = Gidertur.Sirano",
     "Gidertur.Gidkod", "Gidertur.Aciklama", "Gidertur"},
};

const QString kSutunlar = QStringLiteral(
    "(Sirano, Kasakod, Kasaadi, Kisaadi, Belgeno, Tarih, Saat, Aciklama, Giren, Cikan, Ozelkod, "
    "Tur, Kod, Hesapadi, Dovsirano, Dovmik, Dovkur, Siralama)");

// An outer join leaves the counterparty empty, not NULL; the work table's widths hold.
QString kirpik(const QString& ifade, int genislik) {
    return QStringLiteral("COALESCE(SUBSTR(%1, 1, %2), '')").arg(ifade).arg(genislik);
}

QStringList kosullar(const KasaharRaporFiltresi& f, QVariantMap& p) {
    QStringList k;
    if (f.Bastar.isValid()) {
        k << QStringLiteral("Kasahar.Tarih >= :Bastar");
        p.insert(QStringLiteral("Bastar"), f.Bastar);
    }
    if (f.Bittar.isValid()) {
        // Up to the end of the last day, whatever time a movement carries.
        k << QStringLiteral("Kasahar.Tarih < :Bitis");
        p.insert(QStringLiteral("Bitis"), f.Bittar.addDays(1));
    }
    if (f.Kasa != 0) {
        k << QStringLiteral("Kasahar.Kasasira = :Kasa");
        p.insert(QStringLiteral("Kasa"), f.Kasa);
    }
    return k;
}

void devirYaz(ormo::db::Connection& c, const QString& hedef, const KasaharRaporFiltresi& f) {
    const QVariantMap kasa{{QStringLiteral("Kasa"), f.Kasa}, {QStringLiteral("Bastar"), f.Bastar}};
    ormo::db::Query q(c, QStringLiteral("SELECT SUM(Giren) AS G, SUM(Cikan) AS C, "
                                        "SUM(CASE WHEN Islem = 1 THEN Dovmik ELSE 0 END) AS D1, "
                                        "SUM(CASE WHEN Islem = 2 THEN Dovmik ELSE 0 END) AS D2 "
                                        "FROM Kasahar WHERE Kasasira = :Kasa AND Tarih < :Bastar"));
    q.bind(QStringLiteral("Kasa"), f.Kasa).bind(QStringLiteral("Bastar"), f.Bastar);
    q.open();
    const double n = q.asDouble(QStringLiteral("G")) - q.asDouble(QStringLiteral("C"));
    const double giren = n >= 0 ? n : 0;
    const double cikan = n >= 0 ? 0 : -n;
    double dovmik = 0, dovkur = 0;
    if (f.Dovizli) {
        dovmik = q.asDouble(QStringLiteral("D1")) - q.asDouble(QStringLiteral("D2"));
        if (dovmik != 0)
            dovkur = (giren != 0 ? giren : cikan) / dovmik;
    }
    q.close();
    if (giren - cikan == 0)
        return;
    ormo::db::Query kart(c,
                         QStringLiteral("SELECT Kasakod, Kasaadi FROM Kasa WHERE Sirano = :Kasa"));
    kart.bind(QStringLiteral("Kasa"), f.Kasa);
    kart.open();
    const QString kod = kart.eof() ? QString() : kart.asText(QStringLiteral("Kasakod"), 20);
    const QString ad = kart.eof() ? QString() : kart.asText(QStringLiteral("Kasaadi"), 50);
    kart.close();
    const QString saat =
        c.scalar(QStringLiteral("SELECT MIN(Saat) FROM Kasahar WHERE Kasasira = :Kasa AND "
                                "Tarih >= :Bastar"),
                 kasa)
            .toString();
    // The key 0 goes in by an update: an engine that numbers its rows itself takes an inserted
    // 0 for "the next number".
    ormo::db::Query ekle(
        c, QStringLiteral("INSERT INTO ") + hedef + u' ' + kSutunlar +
               QStringLiteral(" VALUES (-1, :Kod, :Ad, 'Devir', 'Devir', :Tarih, :Saat, 'Devir', "
                              ":Giren, :Cikan, '', 0, '', '', 0, :Dovmik, :Dovkur, 1)"));
    ekle.bind(QStringLiteral("Kod"), kod)
        .bind(QStringLiteral("Ad"), ad)
        .bind(QStringLiteral("Tarih"), f.Bastar.addDays(-1))
        .bind(QStringLiteral("Saat"), saat.left(5))
        .bind(QStringLiteral("Giren"), giren)
        .bind(QStringLiteral("Cikan"), cikan)
        .bind(QStringLiteral("Dovmik"), dovmik)
        .bind(QStringLiteral("Dovkur"), dovkur);
    ekle.execSql();
    c.exec(QStringLiteral("UPDATE ") + hedef + QStringLiteral(" SET Sirano = 0 WHERE Sirano = -1"));
}

void grupYaz(ormo::db::Connection& c, const QString& hedef, const Grup& g,
             const QStringList& filtre, const QVariantMap& p) {
    const bool var = !*g.Tablo || c.tableExists(QString::fromLatin1(g.Tablo));
    QString kod = QString::fromLatin1(g.Kod);
    QString ad = QString::fromLatin1(g.Hesapadi);
    if (g.Siralama == 6)
        ad = c.dialect().concat(
            {QStringLiteral("Musteri.Ad"), QStringLiteral("' '"), QStringLiteral("Musteri.Soyad")});
    const QString kodSql = var && !kod.isEmpty() ? kirpik(kod, 20) : QStringLiteral("''");
    const QString adSql = var && !ad.isEmpty() ? kirpik(ad, 50) : QStringLiteral("''");
    QStringList k = filtre;
    k.prepend(QString::fromLatin1(g.Turler));
    const QString sql =
        QStringLiteral("INSERT INTO ") + hedef + u' ' + kSutunlar +
        QStringLiteral(" SELECT Kasahar.Sirano, Kasahar.Kasakod, ") +
        kirpik(QStringLiteral("Kasa.Kasaadi"), 50) + QStringLiteral(", ") +
        kirpik(QStringLiteral("Kasahtip.Kisaadi"), 10) +
        QStringLiteral(", Kasahar.Belgeno, Kasahar.Tarih, Kasahar.Saat, Kasahar.Aciklama, "
                       "Kasahar.Giren, Kasahar.Cikan, Kasahar.Ozelkod, Kasahar.Tur, ") +
        kodSql + QStringLiteral(", ") + adSql +
        QStringLiteral(", Kasahar.Dovsirano, Kasahar.Dovmik, Kasahar.Dovkur, %1 FROM Kasahar "
                       "LEFT JOIN Kasa ON Kasahar.Kasasira = Kasa.Sirano LEFT JOIN Kasahtip ON "
                       "Kasahar.Tur = Kasahtip.Kasahtip ")
            .arg(g.Siralama) +
        (var ? QString::fromLatin1(g.Baglanti) : QString()) + QStringLiteral(" WHERE ") +
        k.join(QStringLiteral(" AND "));
    c.exec(sql, p);
}

} // namespace

void KasaharRaporHazirla(ormo::db::Connection& c, const KasaharRaporFiltresi& f) {
    const QString hedef = c.work(QStringLiteral("Kasaharrap"));
    QVariantMap p;
    const QStringList filtre = kosullar(f, p);
    ormo::db::runSave(c, [&] {
        c.exec(QStringLiteral("DELETE FROM ") + hedef);
        // Nothing lies before an open first date.
        if (f.Devir && f.Kasa != 0 && f.Bastar.isValid())
            devirYaz(c, hedef, f);
        for (const Grup& g : kGruplar)
            grupYaz(c, hedef, g, filtre, p);
    });
}

QString KasaharRaporSiralama(int Secim) {
    switch (Secim) {
    case 1:
        return QStringLiteral("ORDER BY Sirano");
    case 2:
        return QStringLiteral("ORDER BY Belgeno");
    case 3:
        return QStringLiteral("ORDER BY Siralama");
    default:
        return QStringLiteral("ORDER BY Tarih, Saat");
    }
}
