#include "stock/stok_ekstre.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"

#include <QStringList>
#include <algorithm>
#include <thread>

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

const QString kEkstreTablosu = QStringLiteral("DStokekstre");
// The indexes built for an order are named DStokekstre_Sira<column>.
const QString kEkstreSiraDizini = QStringLiteral("Sira");
// The threads that sort an order's index beside the connection's own, at most: four sorted the
// million rows of a long statement's column in about half the time of one.
constexpr int kSiralamaYardimcilari = 4;

ormo::db::TableDef ekstreTablosu() {
    ormo::db::TableDef t;
    t.name = kEkstreTablosu;
    return t;
}

ormo::db::IndexDef siraDizini(const QString& Sutun) {
    return {kEkstreSiraDizini + Sutun, {Sutun, QStringLiteral("Sirano")}};
}

// The column of the statement of that sort name whose order needs an index built for it.
QString siraSutunu(const QString& Ad) {
    const QString sira = StokEkstreSiralamasi(Ad);
    return sira.contains(u',') ? QString() : sira;
}

} // namespace

QString StokEkstreSiraDizini(const QString& Ad) {
    const QString sutun = siraSutunu(Ad);
    return sutun.isEmpty() ? QString() : ormo::db::indexName(ekstreTablosu(), siraDizini(sutun));
}

void StokEkstreSiraDiziniKur(ormo::db::Connection& Baglanti, const QString& Ad) {
    const QString sutun = siraSutunu(Ad);
    if (sutun.isEmpty() || Baglanti.indexesOf(kEkstreTablosu, true)
                               .contains(StokEkstreSiraDizini(Ad), Qt::CaseInsensitive))
        return;
    // Its rows sorted by helper threads too: the connection is one of its own, off the window's
    // thread, and the sort is most of the time the index takes.
    const int yardimci = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0,
                                    kSiralamaYardimcilari);
    const QString yardim = Baglanti.dialect().sortHelpersSql(yardimci);
    if (!yardim.isEmpty())
        Baglanti.exec(yardim);
    ormo::db::createIndex(Baglanti, ekstreTablosu(), siraDizini(sutun), true);
}

bool StokEkstreTarihleri(ormo::db::Connection& Baglanti, int Stsirano, QDate& Bastar,
                         QDate& Bittar) {
    // Each end read by itself, so that both engines take it from the card's index by date.
    Query q(Baglanti, QStringLiteral("SELECT (SELECT MIN(Sttarih) FROM Stokhar WHERE Stsirano = "
                                     ":Stok) AS Bastar, (SELECT MAX(Sttarih) FROM Stokhar WHERE "
                                     "Stsirano = :Stok2) AS Bittar"));
    q.bind(QStringLiteral("Stok"), Stsirano);
    q.bind(QStringLiteral("Stok2"), Stsirano);
    q.open();
    if (q.eof() || q.value(QStringLiteral("Bastar")).isNull())
        return false;
    Bastar = q.asDate(QStringLiteral("Bastar"));
    Bittar = q.asDate(QStringLiteral("Bittar"));
    return true;
}

StokEkstreToplami StokEkstreHazirla(ormo::db::Connection& Baglanti, const StokEkstreKosulu& K) {
    StokEkstreYazici y;
    return y.basla(Baglanti, K, 0);
}

StokEkstreToplami StokEkstreYazici::basla(ormo::db::Connection& Baglanti, const StokEkstreKosulu& K,
                                          int Satir) {
    kosul_ = K;
    devir_ = {};
    bitti_ = false;
    sonTarih_ = {};
    sonHareket_ = 0;
    const QString tablo = Baglanti.work(QStringLiteral("DStokekstre"));
    // Emptied on its own: a whole table empties at once (the rows of the last statement, as
    // long as it was) only outside a transaction.
    Baglanti.exec(Baglanti.dialect().emptyTable(tablo, Baglanti.transactionDepth() > 0));
    // The indexes of the last statement's other orders go: the rows are written without them.
    const QString sirali = ormo::db::indexName(ekstreTablosu(), {kEkstreSiraDizini, {}});
    for (const QString& dizin : Baglanti.indexesOf(kEkstreTablosu, true))
        if (dizin.startsWith(sirali, Qt::CaseInsensitive))
            ormo::db::dropIndex(Baglanti, kEkstreTablosu, dizin, true);
    ormo::db::Transaction t(Baglanti);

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
        devir_.Giren = devir > 0 ? devir : 0.0;
        devir_.Cikan = devir < 0 ? -devir : 0.0;
    }
    devir_.Net = devir_.Giren - devir_.Cikan;
    yaz(Baglanti, Satir);
    const StokEkstreToplami top = bitti_ ? toplam(Baglanti) : devir_;
    t.commit();
    return top;
}

StokEkstreToplami StokEkstreYazici::toplam(ormo::db::Connection& Baglanti) const {
    const StokEkstreKosulu& K = kosul_;
    StokEkstreToplami top;
    // The period's in and out, summed over the movements rather than the rows written: for
    // every account and warehouse from the card's index of kinds, dates and quantities alone,
    // where SQLite would take its index by date and look up every movement.
    {
        const QString dizin =
            K.Crsirano == 0 && K.Depo == 0
                ? Baglanti.dialect().readOverIndex(QStringLiteral("Stokhar_StsiranoMaliyet"))
                : QString();
        Query q(Baglanti,
                QStringLiteral("SELECT SUM(CASE WHEN h.Stislem = 1 THEN h.Stasilmik ELSE 0 END) "
                               "AS Giren, SUM(CASE WHEN h.Stislem = 1 THEN 0 ELSE h.Stasilmik "
                               "END) AS Cikan FROM Stokhar h") +
                    dizin +
                    QStringLiteral(" WHERE h.Stsirano = :Stok AND h.Sttarih >= :Bas AND "
                                   "h.Sttarih <= :Bit") +
                    daraltma(K));
        bagla(q, K);
        q.bindDate(QStringLiteral("Bas"), K.Bastar);
        q.bindDate(QStringLiteral("Bit"), K.Bittar);
        q.open();
        if (!q.eof()) {
            top.Giren = q.asDouble(QStringLiteral("Giren"));
            top.Cikan = q.asDouble(QStringLiteral("Cikan"));
        }
    }
    top.Giren += devir_.Giren;
    top.Cikan += devir_.Cikan;
    top.Net = top.Giren - top.Cikan;
    return top;
}

StokEkstreToplami StokEkstreYazici::yazilanlar(ormo::db::Connection& Baglanti) {
    StokEkstreToplami top;
    Query q(Baglanti, QStringLiteral("SELECT SUM(Giren) AS Giren, SUM(Cikan) AS Cikan FROM ") +
                          Baglanti.work(QStringLiteral("DStokekstre")));
    q.open();
    if (!q.eof()) {
        top.Giren = q.asDouble(QStringLiteral("Giren"));
        top.Cikan = q.asDouble(QStringLiteral("Cikan"));
    }
    top.Net = top.Giren - top.Cikan;
    return top;
}

bool StokEkstreYazici::devam(ormo::db::Connection& Baglanti, int Satir) {
    if (!bitti_)
        yaz(Baglanti, Satir);
    return bitti_;
}

int StokEkstreYazici::yaz(ormo::db::Connection& Baglanti, int Satir) {
    const StokEkstreKosulu& K = kosul_;
    const QString tablo = Baglanti.work(QStringLiteral("DStokekstre"));
    // The movements before the earliest one written (its date as stored, time and all), led by
    // the date alone so that both engines seek the card's index by date and key backwards from
    // there; a later part also from its own last movement on, found first over the index alone.
    // Bounded at both ends, a part reads the rows it writes: MariaDB otherwise takes the card's
    // whole index for the range, most of the card being before the rows written, and reads every
    // later movement again on its way down.
    const bool sonra = sonTarih_.isValid();
    QVariant altTarih;
    int altHareket = 0;
    const auto sartlar = [&](bool Alt) {
        QString w =
            QStringLiteral(" WHERE h.Stsirano = :Stok AND h.Sttarih >= :Bas AND h.Sttarih <= :Bit");
        if (sonra)
            w += QStringLiteral(" AND (h.Sttarih < :SonTarih OR (h.Sttarih = :SonTarih2 AND "
                                "h.Stharkod < :SonHareket))");
        if (Alt)
            w += QStringLiteral(" AND (h.Sttarih > :AltTarih OR (h.Sttarih = :AltTarih2 AND "
                                "h.Stharkod >= :AltHareket))");
        w += daraltma(K);
        return w;
    };
    const auto degerler = [&](Query& q, bool Alt) {
        bagla(q, K);
        if (Alt)
            q.bind(QStringLiteral("Bas"), altTarih);
        else
            q.bindDate(QStringLiteral("Bas"), K.Bastar);
        if (sonra) {
            q.bind(QStringLiteral("Bit"), sonTarih_);
            q.bind(QStringLiteral("SonTarih"), sonTarih_);
            q.bind(QStringLiteral("SonTarih2"), sonTarih_);
            q.bind(QStringLiteral("SonHareket"), sonHareket_);
        } else {
            q.bindDate(QStringLiteral("Bit"), K.Bittar);
        }
        if (Alt) {
            q.bind(QStringLiteral("AltTarih"), altTarih);
            q.bind(QStringLiteral("AltTarih2"), altTarih);
            q.bind(QStringLiteral("AltHareket"), altHareket);
        }
    };
    const QString sira = QStringLiteral(" ORDER BY h.Sttarih DESC, h.Stharkod DESC");
    if (sonra && Satir > 0) {
        Query a(Baglanti, QStringLiteral("SELECT h.Sttarih, h.Stharkod FROM Stokhar h") +
                              sartlar(false) + sira +
                              QStringLiteral(" LIMIT 1 OFFSET %1").arg(Satir - 1));
        degerler(a, false);
        a.open();
        if (!a.eof()) {
            altTarih = a.value(QStringLiteral("Sttarih"));
            altHareket = a.asInt(QStringLiteral("Stharkod"));
        }
    }
    const bool alt = altTarih.isValid();
    Query q(Baglanti,
            QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") +
                sutunlar().join(QStringLiteral(", ")) +
                QStringLiteral(
                    ") SELECT h.Stharkod, h.Stdepono, h.Stfisno, h.Crsirano, c.Carikod, c.Unvan, "
                    "c.Sehir, h.Sttarih, h.Stsaat, h.Stislem, h.Sttur, h.Stfiyat, h.Stnetfiy, "
                    "CASE WHEN h.Stislem = 1 THEN h.Stasilmik ELSE 0 END, CASE WHEN h.Stislem = 1 "
                    "THEN 0 ELSE h.Stasilmik END, CASE WHEN h.Stislem = 1 THEN h.Stadet2 ELSE 0 - "
                    "h.Stadet2 END, h.Stbirim, h.Staciklama, t.Tipprompt, t.Kisaadi, h.Brutmiktar, "
                    "h.Firemiktar, d.Dovkod, h.Stdovkur, h.Stdovfiy, h.Stadet, h.Stasilmik, "
                    "h.Renkno, h.Bedenno, '', h.Karsievr FROM ((Stokhar h LEFT JOIN Carikart c ON "
                    "c.Crsirano = h.Crsirano) LEFT JOIN Shartip t ON t.Sthartip = h.Sttur) LEFT "
                    "JOIN Dovizler d ON d.Sirano = h.Stdoviz") +
                sartlar(alt) + sira +
                (Satir > 0 ? QStringLiteral(" LIMIT %1").arg(Satir) : QString()));
    degerler(q, alt);
    q.execSql();
    const int yazilan = q.rowsAffected();
    bitti_ = Satir <= 0 || yazilan < Satir;
    if (!bitti_) {
        // Rows are numbered as they are written: the last one is the earliest movement.
        Query s(Baglanti, QStringLiteral("SELECT Sttarih, Stharkod FROM %1 WHERE Sirano = (SELECT "
                                         "MAX(Sirano) FROM %1)")
                              .arg(tablo));
        s.open();
        sonTarih_ = s.value(QStringLiteral("Sttarih"));
        sonHareket_ = s.asInt(QStringLiteral("Stharkod"));
    }
    return yazilan;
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
