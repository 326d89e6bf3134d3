/*
 * Rebuilds the figures kept on the stock cards from the rows they summarise: quantities bought,
 * sold and on order, warehouse quantities and price statistics. Each routine computes its figures
 * afresh and overwrites the card's columns, so running it again on unchanged rows gives the same
 * result. Order, contract and transfer tables may be absent from a database;
 * StokHesapKaynaklariOku finds out which exist, and the quantity routines count a missing source
 * as 0. The last two routines put the latest purchase price on a card and fill columns that are
 * still NULL.
 */
#include "stock/stok_yeniden_hesap.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "stock/stok_secim.h"

#include <QDate>
#include <QSet>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

// Upper limit of the number that is joined to "Depo" to name a card column, Depo1 to Depo15.
constexpr int kDepoSayisi = 15;

double toplam(Connection& c, const QString& sql, int Stsirano) {
    return c.scalar(sql, {{QStringLiteral("Stsirano"), Stsirano}}).toDouble();
}

// The side's statistics of one card; Stislem 1 purchases, 2 sales.
struct FiyatOzeti {
    double EnDusuk = 0, EnYuksek = 0, Son = 0, Tutar = 0;
    // These starting values are what a card without movements on that side gets, so its date
    // column receives 1899-12-30 and not NULL.
    QDate SonTarih = QDate(1899, 12, 30);
};

FiyatOzeti fiyatOzeti(Connection& c, int Stislem, int Stsirano) {
    FiyatOzeti o;
    Query q(c, QStringLiteral("SELECT MAX(Sttarih) AS Sontar, MAX(Stfiyat) AS Enyuk, MIN(Stfiyat) "
                              "AS Endus, SUM(Stfiyat * Stasilmik) AS Toptut, COUNT(*) AS Sayi "
                              "FROM Stokhar WHERE Stislem = :Stislem AND Stsirano = :Stsirano"));
    q.bind(QStringLiteral("Stislem"), Stislem).bind(QStringLiteral("Stsirano"), Stsirano);
    q.open();
    // An aggregate query returns one row even when nothing matched, so the count and not eof tells
    // whether there are movements.
    if (q.asInt(QStringLiteral("Sayi")) == 0)
        return o;
    o.SonTarih = q.asDate(QStringLiteral("Sontar"));
    o.EnYuksek = q.asDouble(QStringLiteral("Enyuk"));
    o.EnDusuk = q.asDouble(QStringLiteral("Endus"));
    // Price times quantity summed per row: 2 units at 10 and 3 units at 12 give 56.
    o.Tutar = q.asDouble(QStringLiteral("Toptut"));
    q.close();
    // The last price is taken from the row with the highest Stharkod, whereas the last date above
    // is the greatest Sttarih; the two may come from different rows.
    q.setSql(QStringLiteral("SELECT Stfiyat FROM Stokhar WHERE Stislem = :Stislem AND Stsirano = "
                            ":Stsirano ORDER BY Stharkod DESC"));
    q.bind(QStringLiteral("Stislem"), Stislem).bind(QStringLiteral("Stsirano"), Stsirano);
    q.open();
    o.Son = q.eof() ? 0 : q.asDouble(QStringLiteral("Stfiyat"));
    return o;
}

} // namespace

// Collects the catalogue as "table.column" in lower case, because engines differ in the case they
// report. The names passed to var must therefore be written in lower case.
StokHesapKaynaklari StokHesapKaynaklariOku(Connection& Baglanti) {
    QSet<QString> sutunlar;
    Query q(Baglanti, Baglanti.dialect().catalogueColumnsSql());
    for (q.open(); !q.eof(); q.next())
        sutunlar.insert(q.value(0).toString().toLower() + u'.' + q.value(1).toString().toLower());
    const auto var = [&](const char* tablo, const char* sutun) {
        return sutunlar.contains(QString::fromLatin1(tablo) + u'.' + QString::fromLatin1(sutun));
    };
    StokHesapKaynaklari k;
    // Orders and contracts are each read through a join, so both tables of the pair must be there
    // before the source counts as present.
    k.Siparis = var("siparis", "scalistipi") && var("sipsatir", "ssstsirano");
    k.Sozlesme = var("sozlesme", "stokdusmus") && var("sozsatir", "sozno");
    k.Depohar = var("depohar", "asilmik");
    return k;
}

// Reads the whole catalogue at each call. A loop over many cards should read the sources once and
// use the overload that takes them.
void StokMiktarHesapla(Connection& Baglanti, int Stsirano) {
    StokMiktarHesapla(Baglanti, Stsirano, StokHesapKaynaklariOku(Baglanti));
}

// Expresses one card as a restriction, so that single and bulk recalculation share the same
// formulas.
void StokMiktarHesapla(Connection& Baglanti, int Stsirano, const StokHesapKaynaklari& Kaynaklar) {
    StokListeSorgusu kart;
    kart.Metin = QStringLiteral(" WHERE Stokkart.Stsirano = :Stsirano");
    kart.Degerler.insert(QStringLiteral("Stsirano"), Stsirano);
    TumStokMiktarlariniHesapla(Baglanti, kart, Kaynaklar);
}

// One statement over every card of the restriction, each card's sums read through its key.
void TumStokMiktarlariniHesapla(Connection& Baglanti, const StokListeSorgusu& Kartlar,
                                const StokHesapKaynaklari& Kaynaklar) {
    // Without this a card with no matching rows would get NULL from SUM, and every sum or
    // difference built on the column would be NULL as well.
    const auto sifirli = [](const QString& secim) -> QString {
        return QStringLiteral("COALESCE((") + secim + QStringLiteral("), 0)");
    };
    const auto hareket = [&](char islem) -> QString {
        return sifirli(
            QStringLiteral("SELECT SUM(Stokhar.Stasilmik) FROM Stokhar WHERE "
                           "Stokhar.Stsirano = Stokkart.Stsirano AND Stokhar.Stislem = ") +
            QLatin1Char(islem));
    };
    // A missing order table yields the text "0", so the statement never names the table and the
    // column is still reset. Otherwise each line adds what is open: Ssasilmik 10 with SsTesmik 4
    // adds 6.
    const auto siparis = [&](char calistipi) -> QString {
        if (!Kaynaklar.Siparis)
            return QStringLiteral("0");
        return sifirli(
            QStringLiteral("SELECT SUM(Sipsatir.Ssasilmik - Sipsatir.SsTesmik) FROM Sipsatir "
                           "INNER JOIN Siparis ON Sipsatir.Ssipsirano = Siparis.Sirano WHERE "
                           "Sipsatir.Ssstsirano = Stokkart.Stsirano AND Siparis.Scalistipi = ") +
            QLatin1Char(calistipi));
    };
    const QString sozlesme =
        Kaynaklar.Sozlesme
            ? sifirli(QStringLiteral("SELECT SUM(Sozsatir.Miktar) FROM Sozsatir INNER JOIN "
                                     "Sozlesme ON Sozsatir.Sozno = Sozlesme.Sirano WHERE "
                                     "Sozsatir.Stsirano = Stokkart.Stsirano AND "
                                     "Sozlesme.Stokdusmus = 1"))
            : QStringLiteral("0");
    // Alinansip is the sum of two sources, the contracts with Stokdusmus 1 and the orders of type
    // 2, while Verilensip comes from the orders of type 1 alone. All four columns are set
    // together, so they describe the same state of the rows.
    Query q(Baglanti, QStringLiteral("UPDATE Stokkart SET Alinan = ") + hareket('1') +
                          QStringLiteral(", Satilan = ") + hareket('2') +
                          QStringLiteral(", Alinansip = ") + sozlesme + QStringLiteral(" + ") +
                          siparis('2') + QStringLiteral(", Verilensip = ") + siparis('1') +
                          Kartlar.Metin);
    Kartlar.Bagla(q);
    q.execSql();
}

void DepoMiktarHesapla(Connection& Baglanti, int Depono, int Stsirano) {
    // Tested before the catalogue is read, so a number out of range costs no query.
    if (Depono < 1 || Depono > kDepoSayisi)
        return;
    DepoMiktarHesapla(Baglanti, Depono, Stsirano, StokHesapKaynaklariOku(Baglanti));
}

void DepoMiktarHesapla(Connection& Baglanti, int Depono, int Stsirano,
                       const StokHesapKaynaklari& Kaynaklar) {
    // Repeated here because this overload is also called directly, and Depono becomes part of a
    // column name in the UPDATE.
    if (Depono < 1 || Depono > kDepoSayisi)
        return;
    const QString n = QString::number(Depono);
    double transferGiren = 0, transferCikan = 0;
    if (Kaynaklar.Depohar) {
        // The text stops at "Depo" so that the column number can follow. For warehouse 3, "Depo2 =
        // 3" sums the transfers that arrive and "Depo1 = 3" those that leave.
        const QString transfer =
            QStringLiteral("SELECT SUM(AsilMik) FROM Depohar WHERE Stsirano = :Stsirano AND Depo");
        transferGiren = toplam(Baglanti, transfer + QStringLiteral("2 = ") + n, Stsirano);
        transferCikan = toplam(Baglanti, transfer + QStringLiteral("1 = ") + n, Stsirano);
    }
    const QString hareket = QStringLiteral("SELECT SUM(Stasilmik) FROM Stokhar WHERE Stsirano = "
                                           ":Stsirano AND Stdepono = ") +
                            n + QStringLiteral(" AND Stislem = ");
    const double giren = toplam(Baglanti, hareket + u'1', Stsirano);
    const double cikan = toplam(Baglanti, hareket + u'2', Stsirano);
    // With 100 bought, 30 sold, 5 transferred in and 20 transferred out, the warehouse column
    // becomes (100 + 5) - (30 + 20) = 55.
    Baglanti.exec(QStringLiteral("UPDATE Stokkart SET Depo") + n +
                      QStringLiteral(" = :Miktar WHERE Stsirano = :Stsirano"),
                  {{QStringLiteral("Miktar"), (giren + transferGiren) - (cikan + transferCikan)},
                   {QStringLiteral("Stsirano"), Stsirano}});
}

// Both sides are read before the single UPDATE. A side whose movements were all deleted is written
// back to zeros and the starting date, so no old price stays on the card.
void StokFiyatAnaliziHesapla(Connection& Baglanti, int Stsirano) {
    const FiyatOzeti alis = fiyatOzeti(Baglanti, 1, Stsirano);
    const FiyatOzeti satis = fiyatOzeti(Baglanti, 2, Stsirano);
    Query q(Baglanti,
            QStringLiteral("UPDATE Stokkart SET Endusalf = :Endusalf, Enyukalf = :Enyukalf, "
                           "Sonalfiy = :Sonalfiy, Sonaltar = :Sonaltar, Topaltut = :Topaltut, "
                           "Endussatf = :Endussatf, Enyuksatf = :Enyuksatf, Sonsatfiy = "
                           ":Sonsatfiy, Sonsattar = :Sonsattar, Topsattut = :Topsattut WHERE "
                           "Stsirano = :Stsirano"));
    q.bind(QStringLiteral("Endusalf"), alis.EnDusuk)
        .bind(QStringLiteral("Enyukalf"), alis.EnYuksek)
        .bind(QStringLiteral("Sonalfiy"), alis.Son)
        .bindDate(QStringLiteral("Sonaltar"), alis.SonTarih)
        .bind(QStringLiteral("Topaltut"), alis.Tutar)
        .bind(QStringLiteral("Endussatf"), satis.EnDusuk)
        .bind(QStringLiteral("Enyuksatf"), satis.EnYuksek)
        .bind(QStringLiteral("Sonsatfiy"), satis.Son)
        .bindDate(QStringLiteral("Sonsattar"), satis.SonTarih)
        .bind(QStringLiteral("Topsattut"), satis.Tutar)
        .bind(QStringLiteral("Stsirano"), Stsirano);
    q.execSql();
}

void SonAlisFiyatiniKartaYaz(Connection& Baglanti, int Tur, int Stsirano) {
    // Tur 2 takes Stnetfiy; any other value takes Stfiyat. The same name is used to read the
    // result, so it must be a plain column name.
    const QString alan = Tur == 2 ? QStringLiteral("Stnetfiy") : QStringLiteral("Stfiyat");
    Query q(Baglanti, QStringLiteral("SELECT ") + alan +
                          QStringLiteral(" FROM Stokhar WHERE Stsirano = :Stsirano AND Stislem = "
                                         "1 ORDER BY Stharkod DESC"));
    q.bind(QStringLiteral("Stsirano"), Stsirano);
    q.open();
    // A card without purchases keeps the Fiyat1 it has.
    if (q.eof())
        return;
    const double fiyat = q.asDouble(alan);
    q.close();
    Baglanti.exec(QStringLiteral("UPDATE Stokkart SET Fiyat1 = :Fiyat WHERE Stsirano = :Stsirano"),
                  {{QStringLiteral("Fiyat"), fiyat}, {QStringLiteral("Stsirano"), Stsirano}});
}

// Only NULL values are replaced, column by column, so values already entered stay and a second run
// finds nothing to do. Filling Stokgrup matters to the group list, whose row for cards without a
// group tests for 0 and would miss a NULL.
void StokKartEksikBilgiTamamla(Connection& Baglanti) {
    QStringList sifirlar{QStringLiteral("Birim2mik"), QStringLiteral("Birim3mik"),
                         QStringLiteral("Birim2kar"), QStringLiteral("Birim3kar")};
    // The loops produce Fiyat1 to Fiyat9, Kdvdahil1 to Kdvdahil9 and Grup1 to Grup5, so the table
    // must have all of these columns.
    for (int n = 1; n <= 9; ++n)
        sifirlar << QStringLiteral("Fiyat%1").arg(n);
    for (int n = 1; n <= 9; ++n)
        sifirlar << QStringLiteral("Kdvdahil%1").arg(n);
    for (int n = 1; n <= 5; ++n)
        sifirlar << QStringLiteral("Grup%1").arg(n);
    sifirlar << QStringLiteral("Renk") << QStringLiteral("Beden") << QStringLiteral("Bedentip")
             << QStringLiteral("Stokgrup") << QStringLiteral("Stokaltgr")
             << QStringLiteral("Stilkdeger") << QStringLiteral("Otvorani")
             << QStringLiteral("Otvsekli");
    // The one argument replaces both %1 marks, the column set and the column tested.
    for (const QString& s : sifirlar)
        Baglanti.exec(QStringLiteral("UPDATE Stokkart SET %1 = 0 WHERE %1 IS NULL").arg(s));
    // Kept out of the list above because its default is 1 and not 0.
    Baglanti.exec(QStringLiteral("UPDATE Stokkart SET Durum = 1 WHERE Durum IS NULL"));
    Baglanti.exec(QStringLiteral("UPDATE Stokkart SET Acilismik = 0 WHERE Acilismik IS NULL"));
    Baglanti.exec(QStringLiteral("UPDATE Stokkart SET Acilishar = 0 WHERE Acilishar IS NULL"));
}
