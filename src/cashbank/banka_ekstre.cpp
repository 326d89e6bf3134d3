/*
 * Builds the statement of a bank account as one union: its own movements in the range, those of
 * other accounts that name it as second account, and carry-over rows that sum what came before.
 * BankaEkstreAc first probes each carry-over, then opens the union on the same query and leaves it
 * open for the caller; the other routines that take a query close it. Every part of the union must
 * keep the same seventeen columns in the same order.
 */
#include "cashbank/banka_ekstre.h"

#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"

#include <QStringList>
#include <algorithm>

using ormo::db::Query;

namespace {

// %1 is the column the card is joined on, Hesap for the account's own movements and Hesap2 for
// received ones, so in both parts of the range b is the card of the account asked for.
const QString kKaynak = QStringLiteral(
    "FROM (Bankahar h LEFT JOIN Bhartip t ON h.Tur = t.Bhartip) LEFT JOIN Bankalar b ON b.Sirano "
    "= h.%1 WHERE ");
const QString kHesapBilgisi = QStringLiteral("b.Bankakod, b.Bankaadi, b.Sube, b.Hesapno ");

// Movement rows of the range: the account's own, and those received from other accounts.
QString aralikSatirlari() {
    // A payment of 400 with Calismatip 2 shows 0 as Giren and 400 as Cikan. The ELSE branches see
    // working type 2 alone, as the WHERE below admits only 1 and 2.
    const QString giren = QStringLiteral("CASE WHEN h.Calismatip = 1 THEN h.%1 ELSE 0 END");
    const QString cikan = QStringLiteral("CASE WHEN h.Calismatip = 1 THEN 0 ELSE h.%1 END");
    const QString aralik = QStringLiteral(" AND h.Tarih >= :Bas AND h.Tarih < :SonrakiGun");
    // Every column is named, as the union's order goes by the names of its first part.
    return QStringLiteral("SELECT h.Sirano AS Sirano, h.Fisno AS Fisno, h.Tarih AS Tarih, h.Saat "
                          "AS Saat, t.Kisaadi AS Kisaadi, ") +
           giren.arg(QLatin1String("Miktar")) + QStringLiteral(" AS Giren, ") +
           cikan.arg(QLatin1String("Miktar")) +
           QStringLiteral(" AS Cikan, h.Aciklama AS Aciklama, ") +
           giren.arg(QLatin1String("Dovtutar")) + QStringLiteral(" AS Girdovtutar, ") +
           cikan.arg(QLatin1String("Dovtutar")) +
           QStringLiteral(" AS Cikdovtutar, h.Muhasebe AS Muhasebe, h.Muhfisno AS Muhfisno, "
                          "t.Tipprompt AS Tipprompt, b.Bankakod AS Bankakod, b.Bankaadi AS "
                          "Bankaadi, b.Sube AS Sube, b.Hesapno AS Hesapno ") +
           kKaynak.arg(QLatin1String("Hesap")) +
           QStringLiteral("h.Hesap = :Hesap AND (h.Calismatip = 1 OR (h.Calismatip = 2 AND h.Tur "
                          "<> 11))") +
           aralik +
           QStringLiteral(" UNION ALL SELECT h.Sirano, h.Fisno, h.Tarih, h.Saat, t.Kisaadi, "
                          "h.Miktar, 0, h.Aciklama, h.Dovtutar, 0, h.Muhasebe, h.Muhfisno, "
                          "t.Tipprompt, ") +
           kHesapBilgisi + kKaynak.arg(QLatin1String("Hesap2")) +
           QStringLiteral("h.Hesap2 = :Hesap AND h.Calismatip = 2") + aralik;
}

// kosul picks the movements a carry-over row sums, kontrol those that decide whether the row
// appears. The three texts go into single-quoted SQL literals, so an apostrophe in one would end
// the literal early.
struct Devir {
    const char* kosul; // over the movements before the first date
    const char* kontrol;
    bool giren;
    const char* Aciklama;
    const char* Tipprompt;
    const char* Kisaadi;
};

// Type-11 releases count in the incoming carry-over, though not in its check.
const Devir kDevirler[] = {
    {"h.Hesap = :Hesap AND (h.Calismatip = 1 OR (h.Calismatip = 2 AND h.Tur = 11))",
     "h.Hesap = :Hesap AND h.Calismatip = 1", true, "Giren Devir Toplamı", "Giren Devri", "Girdev"},
    {"h.Hesap = :Hesap AND h.Calismatip = 2 AND h.Tur <> 11",
     "h.Hesap = :Hesap AND h.Calismatip = 2 AND h.Tur <> 11", false, "Çıkan Devir Toplamı",
     "Cıkan Devri", "Çıkdev"},
    {"h.Hesap2 = :Hesap AND h.Tur = 6", "h.Hesap2 = :Hesap AND h.Tur = 6", true,
     "Giren Virman Devir Toplamı", "GirVirDev", "GirVdev"},
};

bool devirVar(Query& q, const Devir& d, int Sirano, const QDate& Bastar) {
    q.close();
    q.setSql(QStringLiteral("SELECT SUM(h.Miktar) AS Tutar, SUM(h.Dovtutar) AS Doviz FROM Bankahar "
                            "h WHERE ") +
             QLatin1String(d.kontrol) + QStringLiteral(" AND h.Tarih < :Bas"));
    q.bind(QStringLiteral("Hesap"), Sirano).bindDate(QStringLiteral("Bas"), Bastar);
    q.open();
    // Either sum is enough, local or currency. Sums of doubles can end a hair away from zero, and
    // the test is made on the result of Yuvarla, not on the raw sum.
    const bool var = !q.eof() && (Yuvarla(2, q.asDouble(QStringLiteral("Tutar"))) != 0 ||
                                  Yuvarla(2, q.asDouble(QStringLiteral("Doviz"))) != 0);
    q.close();
    return var;
}

// One row summing its movements; the values that are not sums are those of its first movement
// (the least key), the account columns those of that movement's account. The sums and the first
// key come from the account's index alone, then the one movement is read: the least of each
// column over every movement before the range read them all.
QString devirSatiri(const Devir& d) {
    const QString tutar = d.giren ? QStringLiteral("s.Tutar, 0, ") : QStringLiteral("0, s.Tutar, ");
    const QString doviz = d.giren ? QStringLiteral("s.Doviz, 0, ") : QStringLiteral("0, s.Doviz, ");
    // For earlier incoming movements of 100 and 250 with keys 7 and 12, s holds Ilk 7 and Tutar
    // 350: the row shows 350 as Giren, 0 as Cikan and the document number of movement 7. With no
    // movements the aggregate still yields one row, its Ilk null, which the inner join drops.
    return QStringLiteral("SELECT f.Sirano, f.Fisno, :Devirtarih, f.Saat, '") +
           QString::fromUtf8(d.Kisaadi) + QStringLiteral("', ") + tutar + u'\'' +
           QString::fromUtf8(d.Aciklama) + QStringLiteral("', ") + doviz +
           QStringLiteral("f.Muhasebe, f.Muhfisno, '") + QString::fromUtf8(d.Tipprompt) +
           QStringLiteral("', b.Bankakod, b.Bankaadi, b.Sube, b.Hesapno FROM (SELECT "
                          "MIN(h.Sirano) AS Ilk, SUM(h.Miktar) AS Tutar, SUM(h.Dovtutar) AS Doviz "
                          "FROM Bankahar h WHERE ") +
           QLatin1String(d.kosul) +
           QStringLiteral(" AND h.Tarih < :Bas) s INNER JOIN Bankahar f ON f.Sirano = s.Ilk LEFT "
                          "JOIN Bankalar b ON b.Sirano = f.Hesap");
}

} // namespace

BankaEkstreToplami BankaEkstreToplamlari(Query& Sorgu, int Sirano, const QDate& Bittar) {
    BankaEkstreToplami t;
    Sorgu.close();
    Sorgu.setSql(QStringLiteral(
        "SELECT SUM(CASE WHEN Calismatip = 1 THEN Miktar ELSE 0 END) AS Yatan, SUM(CASE WHEN "
        "Calismatip = 2 THEN Miktar ELSE 0 END) AS Cekilen FROM Bankahar WHERE Hesap = :Hesap "
        "AND Tur <> 11 AND Tarih < :SonrakiGun"));
    Sorgu.bind(QStringLiteral("Hesap"), Sirano)
        .bindDate(QStringLiteral("SonrakiGun"), Bittar.addDays(1));
    Sorgu.open();
    if (!Sorgu.eof()) {
        t.Yatan = Sorgu.asDouble(QStringLiteral("Yatan"));
        t.Cekilen = Sorgu.asDouble(QStringLiteral("Cekilen"));
    }
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("SELECT SUM(Miktar) AS Yatan FROM Bankahar WHERE Hesap2 = :Hesap "
                                "AND Calismatip = 2 AND Tarih < :SonrakiGun"));
    Sorgu.bind(QStringLiteral("Hesap"), Sirano)
        .bindDate(QStringLiteral("SonrakiGun"), Bittar.addDays(1));
    Sorgu.open();
    if (!Sorgu.eof())
        t.Yatan += Sorgu.asDouble(QStringLiteral("Yatan"));
    Sorgu.close();
    t.Yatan = Yuvarla(2, t.Yatan);
    t.Cekilen = Yuvarla(2, t.Cekilen);
    // With 1000 paid in, 250 received and 400 paid out, Yatan is 1250, Cekilen 400 and Bakiye 850.
    // It is taken from the two values after Yuvarla, so it agrees with the figures returned beside
    // it.
    t.Bakiye = Yuvarla(2, t.Yatan - t.Cekilen);
    return t;
}

void BankaEkstreAc(Query& Sorgu, const BankaEkstreIstegi& Istek) {
    // The probes must come before the statement is set, because devirVar runs on the same query
    // and would replace it.
    QStringList devirler;
    if (Istek.Devir)
        for (const Devir& d : kDevirler)
            if (devirVar(Sorgu, d, Istek.Sirano, Istek.Bastar))
                devirler << devirSatiri(d);
    // The range comes first, so that its columns give the union its column types.
    QString sql = aralikSatirlari();
    for (const QString& d : devirler)
        sql += QStringLiteral(" UNION ALL ") + d;
    // Carry-over rows are dated one day before Bastar and so sort ahead of the range; among
    // themselves they follow the key of their first movement.
    sql += QStringLiteral(" ORDER BY Tarih, Sirano");
    Sorgu.close();
    Sorgu.setSql(sql);
    Sorgu.bind(QStringLiteral("Hesap"), Istek.Sirano)
        .bindDate(QStringLiteral("Bas"), Istek.Bastar)
        .bindDate(QStringLiteral("SonrakiGun"), Istek.Bittar.addDays(1));
    // This placeholder stands only in the carry-over parts, so without them there is nothing to
    // bind.
    if (!devirler.isEmpty())
        Sorgu.bindDate(QStringLiteral("Devirtarih"), Istek.Bastar.addDays(-1));
    Sorgu.open();
}

QDate BankaEkstreParcaSonu(Query& Sorgu, int Sirano, const QDate& Bas, const QDate& Bittar,
                           int Satir) {
    // Read from the index over the account and the date alone.
    Sorgu.close();
    // For Satir 500 the offset is 499, the 500th movement, and its day ends the part. The rest of
    // that day comes along, so a part can hold more than 500. max keeps the offset at 0 when Satir
    // is 0 or less.
    Sorgu.setSql(QStringLiteral("SELECT Tarih FROM Bankahar WHERE Hesap = :Hesap AND Tarih >= "
                                ":Bas AND Tarih < :SonrakiGun ORDER BY Tarih LIMIT 1 OFFSET %1")
                     .arg(std::max(0, Satir - 1)));
    Sorgu.bind(QStringLiteral("Hesap"), Sirano)
        .bindDate(QStringLiteral("Bas"), Bas)
        .bindDate(QStringLiteral("SonrakiGun"), Bittar.addDays(1));
    Sorgu.open();
    // With fewer movements left than Satir there is no such row, and the part runs to Bittar.
    const QDate son = Sorgu.eof() ? Bittar : Sorgu.asDate(QStringLiteral("Tarih"));
    Sorgu.close();
    return std::min(son, Bittar);
}

bool BankaHareketAraligi(Query& Sorgu, int Sirano, QDate& Bastar, QDate& Bittar) {
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("SELECT MAX(Tarih) AS Bittar, MIN(Tarih) AS Bastar FROM Bankahar "
                                "WHERE Hesap = :Hesap"));
    Sorgu.bind(QStringLiteral("Hesap"), Sirano);
    Sorgu.open();
    // MIN and MAX without GROUP BY give one row even for an account without movements, so an
    // invalid date, not eof, is what tells that there are none. Movements that name the account
    // only in Hesap2 are not looked at.
    const QDate ilk = Sorgu.eof() ? QDate() : Sorgu.asDate(QStringLiteral("Bastar"));
    const QDate son = Sorgu.eof() ? QDate() : Sorgu.asDate(QStringLiteral("Bittar"));
    Sorgu.close();
    if (!ilk.isValid())
        return false;
    Bastar = ilk;
    Bittar = son;
    return true;
}

void BankaEkstreBakiyeIsle(double SatirToplam, QString& BakiyeFlag, double& Bakiye) {
    const double t = Yuvarla(2, SatirToplam);
    // 120 gives "A" and 120, -35.5 gives "B" and 35.5, and 0 gives "B" and 0.
    BakiyeFlag = t > 0 ? QStringLiteral("A") : QStringLiteral("B");
    // With -t a zero balance would become negative zero; 0 - t keeps it plain 0.
    Bakiye = t > 0 ? t : 0 - t;
}
