#include "accounts/donem_raporlari.h"

#include "platform/db/connection.h"
#include "platform/db/key_ranges.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"

using ormo::db::Connection;

namespace {

// The ranges of the accounts' keys a balance at a date is summed in, and the connections that
// sum them at once, each taking the next range as it is free: an account of a tenth of the
// movements keeps one connection on its range while the others share out the rest.
constexpr int kAralik = 16;
constexpr int kBaglanti = 4;

void bosalt(Connection& Baglanti, const QString& Tablo) {
    // A whole table empties at once only outside a transaction.
    Baglanti.exec(
        Baglanti.dialect().emptyTable(Baglanti.work(Tablo), Baglanti.transactionDepth() > 0));
}

QString kartKosulu(const KartSecimi& Kartlar) {
    return Kartlar.Kosul.isEmpty()
               ? QString()
               : QStringLiteral(" WHERE ") + Kartlar.Kosul.join(QStringLiteral(" AND "));
}

// Whole days of Carihar.Tarih from Bas to Bit, each end only when given.
QString gunAraligi(const QDate& Bas, const QDate& Bit, const QString& Ad, QVariantMap& Deger) {
    QStringList k;
    if (Bas.isValid()) {
        k << QStringLiteral("Tarih >= :%1Bas").arg(Ad);
        Deger.insert(Ad + QStringLiteral("Bas"), ormo::db::toSerial(Bas));
    }
    if (Bit.isValid()) {
        k << QStringLiteral("Tarih < :%1Bit").arg(Ad);
        Deger.insert(Ad + QStringLiteral("Bit"), ormo::db::toSerial(Bit.addDays(1)));
    }
    return k.isEmpty() ? QStringLiteral("1 = 1") : k.join(QStringLiteral(" AND "));
}

QString haric(const QString& Sutun, const QList<int>& Tipler, const QString& Ad,
              QVariantMap& Deger) {
    QStringList k;
    for (int i = 0; i < Tipler.size(); ++i) {
        const QString n = Ad + QString::number(i);
        k << Sutun + QStringLiteral(" <> :") + n;
        Deger.insert(n, Tipler[i]);
    }
    return k.join(QStringLiteral(" AND "));
}

} // namespace

void TarihliBakiyeDoldur(Connection& Baglanti, const TarihliBakiyeIstegi& Istek) {
    bosalt(Baglanti, QStringLiteral("Dcarikart"));
    QVariantMap p = Istek.Kartlar.Deger;
    // The sums are selects of their own: Dtopcrhar, which the bulk movement entry keeps its rows
    // in, is left alone. Each card's sums are read side by side over the account index that
    // holds side, date and amount, each a range of it up to its end day: a pass over every
    // movement that weighed each one's side and date took 2.7 times as long. The card's sums
    // are grouped by the card so that both engines write them once, not again at each use.
    const auto toplam = [](int Islem, const QString& Aralik) {
        return QStringLiteral("COALESCE((SELECT SUM(h.Miktar) FROM Carihar h WHERE h.Crsirano = "
                              "Carikart.Crsirano AND h.Islem = %1 AND %2), 0)")
            .arg(Islem)
            .arg(Aralik);
    };
    QString devir = QStringLiteral("0");
    if (Istek.Bastar.isValid()) {
        p.insert(QStringLiteral("DevirBit"), ormo::db::toSerial(Istek.Bastar));
        const QString once = QStringLiteral("Tarih < :DevirBit");
        devir = toplam(2, once) + QStringLiteral(" - ") + toplam(1, once);
    }
    const QString aralik = gunAraligi(Istek.Bastar, Istek.Bittar, QStringLiteral("Ara"), p);
    static const char* const durumlar[] = {nullptr,
                                           "Tarihdekibakiye > 0",
                                           "Tarihdekibakiye < 0",
                                           "Tarihdekibakiye <> 0",
                                           "Tarihdekibakiye = 0",
                                           "Toplamgiren = 0 AND Toplamcikan = 0",
                                           "(Toplamgiren <> 0 OR Toplamcikan <> 0)"};
    QStringList k;
    if (Istek.Durum > 0 && Istek.Durum < 7)
        k << QString::fromLatin1(durumlar[Istek.Durum]);
    if (Istek.Bakkucuk != 0) {
        k << QStringLiteral("ABS(Tarihdekibakiye) > :Bakkucuk");
        p.insert(QStringLiteral("Bakkucuk"), Istek.Bakkucuk);
    }
    static const QString alanlar = QStringLiteral(
        "Crsirano, Carikod, Unvan, Yetkili, Adres1, Adres2, Adres3, Sehir, Telefon1, Telefon2, "
        "Telefon3, Telefon4, Vergi_da, Vergi_no, SonAlacagimiz, SonBorcumuz, Devir, Toplamgiren, "
        "Toplamcikan, Tarihdekibakiye");
    // The rows of the cards that meet `kartlar`, in the cards' order.
    const auto secim = [&](const KartSecimi& kartlar) {
        const QString ic =
            QStringLiteral(
                "SELECT Carikart.Crsirano, Carikart.Carikod, Carikart.Unvan, Carikart.Yetkili, "
                "Carikart.Adres1, Carikart.Adres2, Carikart.Adres3, Carikart.Sehir, "
                "Carikart.Telefon1, Carikart.Telefon2, Carikart.Telefon3, Carikart.Telefon4, "
                "Carikart.Vergi_da, Carikart.Vergi_no, COALESCE(Carikart.Alacak, 0) AS "
                "SonAlacagimiz, COALESCE(Carikart.Borc, 0) AS SonBorcumuz, a.Devir, a.Giren AS "
                "Toplamgiren, a.Cikan AS Toplamcikan, a.Devir + a.Giren - a.Cikan AS "
                "Tarihdekibakiye FROM Carikart INNER JOIN (SELECT Carikart.Crsirano, %1 AS Devir, "
                "%2 AS Giren, %3 AS Cikan FROM Carikart%4 GROUP BY Carikart.Crsirano) a ON "
                "a.Crsirano = Carikart.Crsirano")
                .arg(devir, toplam(2, aralik), toplam(1, aralik), kartKosulu(kartlar));
        return QStringLiteral("SELECT %1, SonBorcumuz - SonAlacagimiz, CASE WHEN Tarihdekibakiye "
                              "> 0 THEN 'B' WHEN Tarihdekibakiye < 0 THEN 'A' ELSE '' END FROM "
                              "(%2) x%3 ORDER BY Crsirano")
            .arg(alanlar, ic,
                 k.isEmpty() ? QString()
                             : QStringLiteral(" WHERE ") + k.join(QStringLiteral(" AND ")));
    };
    // The cards cut into ranges of their keys, summed a few at once on connections of their own,
    // all as of one moment: the sums of the cards' movements are nearly all of the wait, and a
    // card's are read over the index of its own movements. The keys' ends are read before the
    // moment; a card saved since falls in the first or the last range, which are open.
    std::optional<std::vector<QVariantList>> satirlar;
    ormo::db::Query uclar(Baglanti,
                          QStringLiteral("SELECT MIN(Crsirano), MAX(Crsirano) FROM Carikart"));
    uclar.open();
    if (!uclar.eof() && !uclar.value(0).isNull()) {
        KartSecimi aralikli = Istek.Kartlar;
        aralikli.Kosul << QStringLiteral(
            "Carikart.Crsirano > :RangeFrom AND Carikart.Crsirano <= :RangeTo");
        satirlar = ormo::db::readInKeyRangesOfOneMoment(
            Baglanti, secim(aralikli), p, uclar.value(0).toLongLong(), uclar.value(1).toLongLong(),
            kAralik, kBaglanti, {QStringLiteral("Carikart"), QStringLiteral("Carihar")});
    }
    const QString tablo = Baglanti.work(QStringLiteral("Dcarikart"));
    ormo::db::Transaction t(Baglanti);
    if (satirlar)
        ormo::db::insertRows(Baglanti, tablo,
                             alanlar.split(QStringLiteral(", "))
                                 << QStringLiteral("SonBakiye") << QStringLiteral("Bakflag"),
                             *satirlar, true);
    else
        Baglanti.exec(QStringLiteral("INSERT INTO %1 (%2, SonBakiye, Bakflag) %3")
                          .arg(tablo, alanlar, secim(Istek.Kartlar)),
                      p);
    t.commit();
}

const QStringList& CiroAyOnekleri() {
    static const QStringList onekler{
        QStringLiteral("Ocak"),   QStringLiteral("Subat"),   QStringLiteral("Mart"),
        QStringLiteral("Nisan"),  QStringLiteral("Mayis"),   QStringLiteral("Haziran"),
        QStringLiteral("Temmuz"), QStringLiteral("Agustos"), QStringLiteral("Eylul"),
        QStringLiteral("Ekim"),   QStringLiteral("Kasim"),   QStringLiteral("Aralik")};
    return onekler;
}

QString AyCirosuYaz(const QString& Tablo, const QString& Tarih, const QString& Tutar,
                    const QString& Tur, const QString& Kosul, int Yil, const QString& Ad,
                    QVariantMap& Deger) {
    // Month m runs from its first day up to the first of the next: the last day counts in it.
    QStringList sutunlar;
    for (int m = 0; m <= 12; ++m)
        Deger.insert(Ad + QString::number(m),
                     ormo::db::toSerial(QDate(Yil + m / 12, m % 12 + 1, 1)));
    for (int m = 0; m < 12; ++m)
        sutunlar << QStringLiteral("SUM(CASE WHEN %1 >= :%2%3 AND %1 < :%2%4 THEN %5 ELSE 0 END) "
                                   "AS %6%7")
                        .arg(Tarih, Ad)
                        .arg(m)
                        .arg(m + 1)
                        .arg(Tutar, CiroAyOnekleri()[m], Tur);
    return QStringLiteral("SELECT Crsirano, %1 FROM %2 WHERE %3 >= :%4%5 AND %3 < :%4%6%7 GROUP "
                          "BY Crsirano")
        .arg(sutunlar.join(QStringLiteral(", ")), Tablo, Tarih, Ad)
        .arg(0)
        .arg(12)
        .arg(Kosul.isEmpty() ? QString() : QStringLiteral(" AND ") + Kosul);
}

void CiroTablosuDoldur(Connection& Baglanti, const CiroIstegi& Istek) {
    bosalt(Baglanti, QStringLiteral("DCariCiroRapor"));
    QVariantMap p = Istek.Kartlar.Deger;
    const QString fatura = AyCirosuYaz(
        QStringLiteral("Fatura"), QStringLiteral("Ftarih"),
        QStringLiteral("COALESCE(Faratoplam, 0) - COALESCE(Ffatgisktop, 0)"),
        QStringLiteral("Fatura"),
        haric(QStringLiteral("Ftur"), Istek.HaricFaturaTipleri, QStringLiteral("Ft"), p), Istek.Yil,
        QStringLiteral("Fa"), p);
    const QString hareket = AyCirosuYaz(
        QStringLiteral("Carihar"), QStringLiteral("Tarih"), QStringLiteral("Miktar"),
        QStringLiteral("Tahsilat"),
        haric(QStringLiteral("Tur"), Istek.HaricHareketTipleri, QStringLiteral("Ht"), p), Istek.Yil,
        QStringLiteral("Ha"), p);
    QStringList ay, deger, toplam[2];
    const char* const turler[] = {"Fatura", "Tahsilat"};
    const char* const kaynak[] = {"f", "h"};
    for (int t = 0; t < 2; ++t)
        for (const QString& o : CiroAyOnekleri()) {
            const QString s = o + QLatin1String(turler[t]);
            ay << s;
            deger << QStringLiteral("COALESCE(%1.%2, 0)").arg(QLatin1String(kaynak[t]), s);
            toplam[t] << deger.back();
        }
    const QString tf = toplam[0].join(QStringLiteral(" + ")),
                  th = toplam[1].join(QStringLiteral(" + "));
    QString kosul = kartKosulu(Istek.Kartlar);
    kosul += (kosul.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
             QStringLiteral("(%1 <> 0 OR %2 <> 0)").arg(tf, th);
    ormo::db::Transaction t(Baglanti);
    // Rows in title order, as the report's first order lists them.
    Baglanti.exec(QStringLiteral("INSERT INTO %1 (Crsirano, Carikod, Unvan, Sehir, %2, "
                                 "ToplamFatura, ToplamTahsilat) SELECT Carikart.Crsirano, "
                                 "Carikart.Carikod, Carikart.Unvan, Carikart.Sehir, %3, %4, %5 "
                                 "FROM Carikart LEFT JOIN (%6) f ON f.Crsirano = "
                                 "Carikart.Crsirano LEFT JOIN (%7) h ON h.Crsirano = "
                                 "Carikart.Crsirano%8 ORDER BY Carikart.Unvan, Carikart.Crsirano")
                      .arg(Baglanti.work(QStringLiteral("DCariCiroRapor")),
                           ay.join(QStringLiteral(", ")), deger.join(QStringLiteral(", ")), tf, th,
                           fatura, hareket, kosul),
                  p);
    t.commit();
}
