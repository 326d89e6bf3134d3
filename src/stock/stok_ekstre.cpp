#include "stock/stok_ekstre.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QStringList>

using ormo::db::Query;

namespace {

// The statement's columns, in the order of the work table.
const QStringList& sutunlar() {
    static const QStringList s = {
        QStringLiteral("Stharkod"),   QStringLiteral("Stdepono"),  QStringLiteral("Stfisno"),
        QStringLiteral("Crsirano"),   QStringLiteral("Carikod"),   QStringLiteral("Unvan"),
        QStringLiteral("Sehir"),      QStringLiteral("Sttarih"),   QStringLiteral("Stsaat"),
        QStringLiteral("Stislem"),    QStringLiteral("Sttur"),     QStringLiteral("Stfiyat"),
        QStringLiteral("Stnetfiy"),   QStringLiteral("Giren"),     QStringLiteral("Cikan"),
        QStringLiteral("Miktar2"),    QStringLiteral("Stbirim"),   QStringLiteral("Staciklama"),
        QStringLiteral("Tipprompt"),  QStringLiteral("Kisaadi"),   QStringLiteral("Brutmiktar"),
        QStringLiteral("Firemiktar"), QStringLiteral("Stdovcins"), QStringLiteral("Stdovkur"),
        QStringLiteral("Stdovfiy"),   QStringLiteral("StAdet"),    QStringLiteral("StAsilmik"),
        QStringLiteral("Renk"),       QStringLiteral("Beden"),     QStringLiteral("Lotno"),
        QStringLiteral("Karsievr")};
    return s;
}

// The account and warehouse conditions on Stokhar h.
QString daraltma(const StokEkstreKosulu& K) {
    QString s;
    if (K.Crsirano != 0)
        s += QStringLiteral(" AND h.Crsirano = :Cari");
    if (K.Depo != 0)
        s += QStringLiteral(" AND h.Stdepono = :Depo");
    return s;
}

void bagla(Query& q, const StokEkstreKosulu& K) {
    q.bind(QStringLiteral("Stok"), K.Stsirano);
    if (K.Crsirano != 0)
        q.bind(QStringLiteral("Cari"), K.Crsirano);
    if (K.Depo != 0)
        q.bind(QStringLiteral("Depo"), K.Depo);
}

} // namespace

bool StokEkstreTarihleri(ormo::db::Connection& Baglanti, int Stsirano, QDate& Bastar,
                         QDate& Bittar) {
    Query q(Baglanti, QStringLiteral("SELECT MIN(Sttarih) AS Bastar, MAX(Sttarih) AS Bittar FROM "
                                     "Stokhar WHERE Stsirano = :Stok"));
    q.bind(QStringLiteral("Stok"), Stsirano);
    q.open();
    if (q.eof() || q.value(QStringLiteral("Bastar")).isNull())
        return false;
    Bastar = q.asDate(QStringLiteral("Bastar"));
    Bittar = q.asDate(QStringLiteral("Bittar"));
    return true;
}

StokEkstreToplami StokEkstreHazirla(ormo::db::Connection& Baglanti, const StokEkstreKosulu& K) {
    const QString tablo = Baglanti.work(QStringLiteral("DStokekstre"));
    ormo::db::Transaction t(Baglanti);
    Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo);

    // What came before the period: in less out.
    double devir = 0, devir2 = 0;
    {
        Query q(Baglanti,
                QStringLiteral("SELECT SUM(CASE WHEN h.Stislem = 1 THEN h.Stasilmik ELSE 0 - "
                               "h.Stasilmik END) AS Miktar, SUM(CASE WHEN h.Stislem = 1 THEN "
                               "h.Stadet2 ELSE 0 - h.Stadet2 END) AS Miktar2 FROM Stokhar h WHERE "
                               "h.Stsirano = :Stok AND h.Sttarih < :Bas") +
                    daraltma(K));
        bagla(q, K);
        q.bindDate(QStringLiteral("Bas"), K.Bastar);
        q.open();
        if (!q.eof()) {
            devir = q.asDouble(QStringLiteral("Miktar"));
            devir2 = q.asDouble(QStringLiteral("Miktar2"));
        }
    }
    if (devir != 0 && K.Devir) {
        Query q(Baglanti, QStringLiteral("INSERT INTO ") + tablo +
                              QStringLiteral(" (Stharkod, Stdepono, Stfisno, Crsirano, Sttarih, "
                                             "Stislem, Sttur, Stfiyat, Stnetfiy, Giren, Cikan, "
                                             "Miktar2, Staciklama, Tipprompt, Kisaadi, Brutmiktar, "
                                             "Firemiktar, Stdovkur, Stdovfiy, StAdet, StAsilmik, "
                                             "Renk, Beden, Lotno, Karsievr) VALUES (1, 0, 'Devir', "
                                             "0, :Bas, 1, 1, 0, 0, :Giren, :Cikan, :Miktar2, "
                                             "'Devir', 'Devir', 'Devir', 0, 0, 0, 0, :Miktar, "
                                             ":Miktar, 0, 0, '', 0)"));
        q.bindDate(QStringLiteral("Bas"), K.Bastar);
        q.bind(QStringLiteral("Giren"), devir > 0 ? devir : 0.0);
        q.bind(QStringLiteral("Cikan"), devir < 0 ? -devir : 0.0);
        q.bind(QStringLiteral("Miktar2"), devir2);
        q.bind(QStringLiteral("Miktar"), devir);
        q.execSql();
    }

    // The period's movements, in then out, copied by one statement each.
    for (const bool giris : {true, false}) {
        const QString giren = giris ? QStringLiteral("h.Stasilmik") : QStringLiteral("0");
        const QString cikan = giris ? QStringLiteral("0") : QStringLiteral("h.Stasilmik");
        const QString miktar2 =
            giris ? QStringLiteral("h.Stadet2") : QStringLiteral("0 - h.Stadet2");
        Query q(Baglanti,
                QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") +
                    sutunlar().join(QStringLiteral(", ")) +
                    QStringLiteral(") SELECT h.Stharkod, h.Stdepono, h.Stfisno, h.Crsirano, "
                                   "c.Carikod, c.Unvan, c.Sehir, h.Sttarih, h.Stsaat, h.Stislem, "
                                   "h.Sttur, h.Stfiyat, h.Stnetfiy, ") +
                    giren + QStringLiteral(", ") + cikan + QStringLiteral(", ") + miktar2 +
                    QStringLiteral(", h.Stbirim, h.Staciklama, t.Tipprompt, t.Kisaadi, "
                                   "h.Brutmiktar, h.Firemiktar, d.Dovkod, h.Stdovkur, h.Stdovfiy, "
                                   "h.Stadet, h.Stasilmik, h.Renkno, h.Bedenno, '', h.Karsievr "
                                   "FROM ((Stokhar h LEFT JOIN Carikart c ON c.Crsirano = "
                                   "h.Crsirano) LEFT JOIN Shartip t ON t.Sthartip = h.Sttur) LEFT "
                                   "JOIN Dovizler d ON d.Sirano = h.Stdoviz WHERE h.Stsirano = "
                                   ":Stok AND h.Sttarih >= :Bas AND h.Sttarih <= :Bit AND ") +
                    (giris ? QStringLiteral("h.Stislem = 1") : QStringLiteral("h.Stislem <> 1")) +
                    daraltma(K));
        bagla(q, K);
        q.bindDate(QStringLiteral("Bas"), K.Bastar);
        q.bindDate(QStringLiteral("Bit"), K.Bittar);
        q.execSql();
    }

    StokEkstreToplami top;
    {
        Query q(Baglanti,
                QStringLiteral("SELECT SUM(Giren) AS Giren, SUM(Cikan) AS Cikan FROM ") + tablo);
        q.open();
        if (!q.eof()) {
            top.Giren = q.asDouble(QStringLiteral("Giren"));
            top.Cikan = q.asDouble(QStringLiteral("Cikan"));
        }
    }
    top.Net = top.Giren - top.Cikan;
    t.commit();
    return top;
}

QString StokEkstreSiralamasi(const QString& Ad) {
    const QString ad = Ad.trimmed().toUpper();
    if (ad == QLatin1String("STTARIH"))
        return QStringLiteral("Sttarih, Stharkod");
    if (ad == QLatin1String("CARIKOD"))
        return QStringLiteral("Carikod, Sttarih, Stharkod");
    if (ad == QLatin1String("UNVAN"))
        return QStringLiteral("Unvan, Sttarih, Stharkod");
    for (const QString& s : sutunlar())
        if (s.toUpper() == ad)
            return s;
    return {};
}
