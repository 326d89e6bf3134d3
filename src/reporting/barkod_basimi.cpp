/*
 * Builds the SQL that lists items by barcode, gathers rows into the user's label queue and turns
 * the queue into label rows or text files. The card adders share one column order and hand their
 * SELECT to a common insert, while the colour/size and serial adders carry column lists of their
 * own. Adding appends to the queue, and nothing here empties it, so rows from several adders pile
 * up until they are read. Both readers take the queue by name and then key, and repeat a row as
 * often as its Basilacak says, at least once.
 */
#include "reporting/barkod_basimi.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QDate>
#include <QSaveFile>
#include <functional>

namespace {

// The bare table name goes through Connection::work before it enters any statement, which gives
// the name to use in the user's work database.
const QString kBasimKuyrugu = QStringLiteral("Dbarkodbas");

// The queue's columns the gathering selects give, in this order.
const QString kKuyrukSutunlari = QStringLiteral(
    "Stsirano, Stokkod, Barkod, Stokadi, Birim, Fiyat1, Fiyat2, Fiyat3, Fiyat4, Fiyat5, Fiyat6, "
    "Stoknot, Lokasyon, Kisaismi, Ozkod1, Ozkod2, Ozkod3, Kdvor, Miktar, Basilacak");

// The card's columns of a queue row; `barkod` the barcode column, `miktar` the quantity.
QString kartSutunlari(const QString& barkod, const QString& miktar, const QString& adet) {
    // INSERT ... SELECT matches columns by position, so this order must stay that of
    // kKuyrukSutunlari, 20 columns in both; a column added to one has to be added at the same
    // place in the other. The VAT rate is read from Kdvorans, so a statement using this must also
    // join kKdv.
    return QStringLiteral("Stokkart.Stsirano, Stokkart.Stokkod, ") + barkod +
           QStringLiteral(
               ", Stokkart.Stokadi, Stokkart.Birim, Stokkart.Fiyat1, Stokkart.Fiyat2, "
               "Stokkart.Fiyat3, Stokkart.Fiyat4, Stokkart.Fiyat5, Stokkart.Fiyat6, "
               "Stokkart.Stoknot, Stokkart.Lokasyon, Stokkart.Kisaismi, "
               "Stokkart.Ozkod1, Stokkart.Ozkod2, Stokkart.Ozkod3, Kdvorans.Kdvorani, ") +
           miktar + QStringLiteral(", ") + adet;
}

// A LEFT JOIN, so a card whose VAT group has no row in Kdvorans is still listed and queued, with a
// NULL rate. An inner join would drop it without notice.
const QString kKdv = QStringLiteral(" LEFT JOIN Kdvorans ON Stokkart.Kdvorani = Kdvorans.Kdvgrubu");

// The copies of a row of that quantity.
QString adetIfadesi(const QString& miktar, bool MevcutKadar) {
    // The quantity is not looked at here, so a card with no stock still gets its single label.
    if (!MevcutKadar)
        return QStringLiteral("1");
    // The test is made on the rounded quantity, not on the raw one: 2.6 gives 3 copies, while 0.3
    // rounds to 0 and falls to the ELSE, as do -4 and a NULL quantity, giving 1.
    return QStringLiteral("CASE WHEN ROUND(") + miktar + QStringLiteral(") > 0 THEN ROUND(") +
           miktar + QStringLiteral(") ELSE 1 END");
}

// The condition of a list of barcodes: `Barkod`, then the group and the subgroup chosen, their
// columns as `Sutun` gives them (the columns themselves where it is empty).
QString grupKosulu(int Grup, int AltGrup, const QString& Barkod,
                   const std::function<QString(const QString&)>& Sutun = {}) {
    // An empty std::function must not be called, so the column name is passed through as it is
    // when no wrapper was given.
    const auto sutun = [&](const QString& ad) { return Sutun ? Sutun(ad) : ad; };
    QString k = Barkod;
    // Zero is a real value, the cards without a group, so a condition is left out for negative
    // numbers and not for 0.
    if (Grup >= 0)
        k += QStringLiteral(" AND ") + sutun(QStringLiteral("Stokkart.Stokgrup")) +
             QStringLiteral(" = :Grup");
    if (AltGrup >= 0)
        k += QStringLiteral(" AND ") + sutun(QStringLiteral("Stokkart.StokAltgr")) +
             QStringLiteral(" = :Altgrup");
    // The placeholders :Grup and :Altgrup exist in the text just when their number is 0 or more;
    // grupDegerleri has to supply exactly those.
    return k;
}

// Repeats the tests of grupKosulu so that the values bound are the placeholders present in the
// text. Changing the meaning of -1 or 0 in one of the two means changing it in the other; with
// both at -1 the map is empty and the statement has no parameters.
QVariantMap grupDegerleri(int Grup, int AltGrup) {
    QVariantMap v;
    if (Grup >= 0)
        v.insert(QStringLiteral("Grup"), Grup);
    if (AltGrup >= 0)
        v.insert(QStringLiteral("Altgrup"), AltGrup);
    return v;
}

// Appends the rows of a SELECT to the queue and returns how many the database reports as inserted.
// The SELECT must give its columns in the order of kKuyrukSutunlari, and `degerler` must name its
// placeholders without the colon. The query object is made inside the function handed to inSave,
// so each run of that function prepares and binds its statement afresh.
int ekle(ormo::db::Connection& c, const QString& select, const QVariantMap& degerler) {
    const QString sql = QStringLiteral("INSERT INTO ") + c.work(kBasimKuyrugu) +
                        QStringLiteral(" (") + kKuyrukSutunlari + QStringLiteral(") ") + select;
    return ormo::db::inSave(c, [&] {
        ormo::db::Query q(c, sql);
        for (auto it = degerler.constBegin(); it != degerler.constEnd(); ++it)
            q.bind(it.key(), it.value());
        q.execSql();
        return q.rowsAffected();
    });
}

// Bought minus sold, in brackets so that it can stand as one operand wherever it is pasted in. It
// can be negative or have a fraction, which adetIfadesi allows for.
const QString kMiktar = QStringLiteral("(Stokkart.Alinan - Stokkart.Satilan)");

} // namespace

// Both halves are filled from one column template, so the columns of the UNION ALL cannot drift
// apart. A card with key 15 and an extra barcode with key 7 gives two rows: Satir 15 with Ekbar 0,
// and Satir -7 with Ekbar 7; the minus sign keeps the two key ranges from meeting. Both halves
// carry the same group condition with the same placeholder names. The text has no ORDER BY, so the
// order is left to whoever runs it.
QString BarkodUrunListesi(const ormo::db::Dialect& Lehce, int Grup, int AltGrup) {
    const QString sutunlar = QStringLiteral(
        "%1 AS Stsirano, %2 AS Stokkod, %3 AS Stokadi, %4 AS Barkod, Stokkart.Birim AS Birim, "
        "Stokkart.Fiyat1 AS Fiyat1, Stokkart.Fiyat2 AS Fiyat2, Stokkart.Fiyat3 AS Fiyat3, "
        "Stokkart.Fiyat4 AS Fiyat4, Stokkart.Fiyat5 AS Fiyat5, Stokkart.Fiyat6 AS Fiyat6, "
        "Stokkart.Ozkod1 AS Ozkod1, Stokkart.Ozkod2 AS Ozkod2, Stokkart.Ozkod3 AS Ozkod3, "
        "Stokkart.Stoknot AS Stoknot, Stokkart.Kisaismi AS Kisaismi, Stokkart.Lokasyon AS "
        "Lokasyon, (Stokkart.Alinan - Stokkart.Satilan) AS Miktar, Kdvorans.Kdvorani AS Kdvor, "
        "%5 AS Satir, %6 AS Ekbar");
    // The extra barcodes' half, far fewer rows than the cards, is read over its own indexes and
    // looks each card up by its key: the card's code, name and group only filter its rows (over
    // an index of the cards in the order it would visit every card to find the few with an
    // extra barcode, the whole card table where none has one), and the card's key is the extra
    // barcode's own column. Each of its statements reads the extra barcodes and sorts them.
    const auto suz = [&](const QString& sutun) { return Lehce.filterOnly(sutun); };
    return QStringLiteral("SELECT ") +
           sutunlar.arg(QStringLiteral("Stokkart.Stsirano"), QStringLiteral("Stokkart.Stokkod"),
                        QStringLiteral("Stokkart.Stokadi"), QStringLiteral("Stokkart.Barkod"),
                        QStringLiteral("Stokkart.Stsirano"), QStringLiteral("0")) +
           // The cards are read in the order's index: "barcode not empty", unlike "above
           // empty", names no range of the barcodes' index, which holds nearly every card.
           QStringLiteral(" FROM Stokkart") + kKdv + QStringLiteral(" WHERE ") +
           grupKosulu(Grup, AltGrup, QStringLiteral("Stokkart.Barkod <> ''")) +
           QStringLiteral(" UNION ALL SELECT ") +
           sutunlar.arg(QStringLiteral("Stekbar.Stsirano"), suz(QStringLiteral("Stokkart.Stokkod")),
                        suz(QStringLiteral("Stokkart.Stokadi")), QStringLiteral("Stekbar.Barkod"),
                        QStringLiteral("-Stekbar.Sirano"), QStringLiteral("Stekbar.Sirano")) +
           QStringLiteral(" FROM Stokkart INNER JOIN Stekbar ON Stekbar.Stsirano = "
                          "Stokkart.Stsirano") +
           kKdv + QStringLiteral(" WHERE ") +
           grupKosulu(Grup, AltGrup, QStringLiteral("Stekbar.Barkod > ''"), suz);
}

// The LEFT JOINs keep a colour/size row whose card, colour or size record is missing, with NULL in
// those columns. The size text is reached through the card's Bedentip and not through the
// colour/size row, so a row without a card has no size text either. Kdvor is a fixed 0, since
// Kdvorans is not joined.
QString RenkBedenListesi() {
    return QStringLiteral(
        "SELECT Renkbeden.Sirano AS Sirano, Renkbeden.Stsirano AS Stsirano, Renkbeden.Barkod AS "
        "Barkod, (Renkbeden.Giren - Renkbeden.Cikan) AS Miktar, Renkbeden.Acilismik AS "
        "Acilismik, Stokkart.Stokkod AS Stokkod, Stokkart.Stokadi AS Stokadi, Stokkart.Birim AS "
        "Birim, Stokkart.Fiyat1 AS Fiyat1, Stokkart.Fiyat2 AS Fiyat2, Stokkart.Fiyat3 AS Fiyat3, "
        "Stokkart.Fiyat4 AS Fiyat4, Stokkart.Fiyat5 AS Fiyat5, Stokkart.Fiyat6 AS Fiyat6, "
        "Stokkart.Stoknot AS Stoknot, Stokkart.Lokasyon AS Lokasyon, Stokkart.Kisaismi AS "
        "Kisaismi, Stokkart.Ozkod1 AS Ozkod1, Stokkart.Ozkod2 AS Ozkod2, Stokkart.Ozkod3 AS "
        "Ozkod3, 0 AS Kdvor, Renkler.Kod AS Kod, Renkler.Aciklama AS Renkaciklama, "
        "Bedenler.Aciklama AS Bedenaciklama FROM Renkbeden LEFT JOIN Stokkart ON "
        "Stokkart.Stsirano = Renkbeden.Stsirano LEFT JOIN Renkler ON Renkler.Sirano = "
        "Renkbeden.Renksirano LEFT JOIN Bedenler ON Bedenler.Sirano = Stokkart.Bedentip WHERE "
        "Renkbeden.Barkod > ''");
}

// Runs two inserts, one for the cards' own barcodes and one for the extra barcodes, and adds up
// their row counts. A card with its own barcode and two extra ones gives 3 rows, each with the
// card's full quantity and copies, as stock is kept by card and not by barcode. C++ does not fix
// which operand of the plus runs first, and neither insert depends on the other.
int UrunListesiniKuyrugaEkle(ormo::db::Connection& Baglanti, int Grup, int AltGrup,
                             bool MevcutKadar) {
    const QString adet = adetIfadesi(kMiktar, MevcutKadar);
    const QVariantMap v = grupDegerleri(Grup, AltGrup);
    // The same values serve both inserts because grupKosulu writes the same placeholders into
    // each.
    return ekle(Baglanti,
                QStringLiteral("SELECT ") +
                    kartSutunlari(QStringLiteral("Stokkart.Barkod"), kMiktar, adet) +
                    QStringLiteral(" FROM Stokkart") + kKdv + QStringLiteral(" WHERE ") +
                    grupKosulu(Grup, AltGrup, QStringLiteral("Stokkart.Barkod > ''")),
                v) +
           ekle(Baglanti,
                QStringLiteral("SELECT ") +
                    kartSutunlari(QStringLiteral("Stekbar.Barkod"), kMiktar, adet) +
                    QStringLiteral(" FROM Stokkart INNER JOIN Stekbar ON Stekbar.Stsirano = "
                                   "Stokkart.Stsirano") +
                    kKdv + QStringLiteral(" WHERE ") +
                    grupKosulu(Grup, AltGrup, QStringLiteral("Stekbar.Barkod > ''")),
                v);
}

// Has a column list of its own, because it also fills Renkaciklama and Bedenaciklama, which the
// shared list lacks. The LEFT JOINs queue a colour/size row even when its card or its texts are
// missing. The VAT rate is written as '0', as in RenkBedenListesi.
int RenkBedenListesiniKuyrugaEkle(ormo::db::Connection& Baglanti, bool MevcutKadar) {
    // This expression sets the copies, while the queued Miktar comes from Acilismik. With
    // Acilismik 10, Giren 12 and Cikan 5 the row holds Miktar 10 and, under MevcutKadar, 7 copies.
    const QString miktar = QStringLiteral("(Renkbeden.Giren - Renkbeden.Cikan)");
    const QString tablo = Baglanti.work(kBasimKuyrugu);
    return ormo::db::inSave(Baglanti, [&] {
        ormo::db::Query q(
            Baglanti,
            QStringLiteral("INSERT INTO ") + tablo +
                QStringLiteral(" (Stsirano, Stokkod, Barkod, Stokadi, Birim, Fiyat1, Fiyat2, "
                               "Fiyat3, Fiyat4, Fiyat5, Fiyat6, Stoknot, Lokasyon, Kisaismi, "
                               "Ozkod1, Ozkod2, Ozkod3, Kdvor, Miktar, Basilacak, Renkaciklama, "
                               "Bedenaciklama) SELECT Renkbeden.Stsirano, Stokkart.Stokkod, "
                               "Renkbeden.Barkod, Stokkart.Stokadi, Stokkart.Birim, "
                               "Stokkart.Fiyat1, Stokkart.Fiyat2, Stokkart.Fiyat3, "
                               "Stokkart.Fiyat4, Stokkart.Fiyat5, Stokkart.Fiyat6, "
                               "Stokkart.Stoknot, Stokkart.Lokasyon, Stokkart.Kisaismi, "
                               "Stokkart.Ozkod1, Stokkart.Ozkod2, Stokkart.Ozkod3, '0', "
                               "Renkbeden.Acilismik, ") +
                adetIfadesi(miktar, MevcutKadar) +
                QStringLiteral(", Renkler.Aciklama, Bedenler.Aciklama FROM Renkbeden LEFT JOIN "
                               "Stokkart ON Stokkart.Stsirano = Renkbeden.Stsirano LEFT JOIN "
                               "Renkler ON Renkler.Sirano = Renkbeden.Renksirano LEFT JOIN "
                               "Bedenler ON Bedenler.Sirano = Stokkart.Bedentip WHERE "
                               "Renkbeden.Barkod > ''"));
        q.execSql();
        return q.rowsAffected();
    });
}

// The bounds are whole values and not prefixes: a range from "A" to "B" takes in "AZ" and "B" but
// leaves out "B1", which sorts after "B". Extra barcodes are not gathered here, just the card's
// own.
int AraliktakiKartlariEkle(ormo::db::Connection& Baglanti, const QString& Bas, const QString& Bit,
                           bool AdAraligi) {
    const ormo::db::Dialect& d = Baglanti.dialect();
    // The column and both bounds get the same collation; wrapping one side alone could compare
    // under other rules than the Turkish order wanted here.
    const QString alan = d.collateTurkish(AdAraligi ? QStringLiteral("Stokkart.Stokadi")
                                                    : QStringLiteral("Stokkart.Stokkod"));
    return ekle(Baglanti,
                QStringLiteral("SELECT ") +
                    kartSutunlari(QStringLiteral("Stokkart.Barkod"), kMiktar, QStringLiteral("1")) +
                    QStringLiteral(" FROM Stokkart") + kKdv +
                    QStringLiteral(" WHERE Stokkart.Barkod > '' AND ") + alan +
                    QStringLiteral(" >= ") + d.collateTurkish(QStringLiteral(":Bas")) +
                    QStringLiteral(" AND ") + alan + QStringLiteral(" <= ") +
                    d.collateTurkish(QStringLiteral(":Bit")),
                {{QStringLiteral("Bas"), Bas}, {QStringLiteral("Bit"), Bit}});
}

// Driven by the invoice lines, so an item on two lines is queued twice, each time with the copies
// of its own line. The queued Miktar is still the card's stock: a line of 3 for a card with 20 in
// stock gives Miktar 20 and, under MevcutKadar, 3 copies.
int FaturaKartlariniEkle(ormo::db::Connection& Baglanti, int Fatura, bool MevcutKadar) {
    return ekle(Baglanti,
                QStringLiteral("SELECT ") +
                    kartSutunlari(QStringLiteral("Stokkart.Barkod"), kMiktar,
                                  adetIfadesi(QStringLiteral("Fatsatir.FsMiktar"), MevcutKadar)) +
                    QStringLiteral(" FROM Fatsatir INNER JOIN Stokkart ON Stokkart.Stsirano = "
                                   "Fatsatir.FsStsirano") +
                    kKdv +
                    QStringLiteral(" WHERE Fatsatir.Ffatsirano = :Fatura AND Stokkart.Barkod > "
                                   "''"),
                {{QStringLiteral("Fatura"), Fatura}});
}

// EXISTS rather than a join keeps an item to one row however many price changes fall in the range.
// The second condition looks the item up in the queue by its key, whichever adder put it there, so
// a second run over the same dates adds nothing for items still queued. Both dates are included.
int FiyatiDegisenleriEkle(ormo::db::Connection& Baglanti, const QDate& Bas, const QDate& Bit,
                          bool MevcutKadar) {
    return ekle(Baglanti,
                QStringLiteral("SELECT ") +
                    kartSutunlari(QStringLiteral("Stokkart.Barkod"), kMiktar,
                                  adetIfadesi(kMiktar, MevcutKadar)) +
                    QStringLiteral(" FROM Stokkart") + kKdv +
                    QStringLiteral(" WHERE EXISTS (SELECT 1 FROM Fiyatdeg WHERE "
                                   "Fiyatdeg.Stsirano = Stokkart.Stsirano AND Fiyatdeg.Tarih >= "
                                   ":Bas AND Fiyatdeg.Tarih <= :Bit) AND NOT EXISTS (SELECT 1 "
                                   "FROM ") +
                    Baglanti.work(kBasimKuyrugu) +
                    QStringLiteral(" k WHERE k.Stsirano = Stokkart.Stsirano)"),
                {{QStringLiteral("Bas"), Bas}, {QStringLiteral("Bit"), Bit}});
}

// These rows have no item behind them: the key is 0, and the generated number stands as code,
// barcode and name alike, with prices and quantity at 0. BirimAdet is stored as given; the readers
// of the queue print at least one copy.
int SiraBarkodlariEkle(ormo::db::Connection& Baglanti, const QString& Onek, qint64 Bas, int Adet,
                       int BirimAdet) {
    const QString tablo = Baglanti.work(kBasimKuyrugu);
    return ormo::db::inSave(Baglanti, [&] {
        ormo::db::Query q(Baglanti,
                          QStringLiteral("INSERT INTO ") + tablo +
                              QStringLiteral(" (Stsirano, Stokkod, Barkod, Stokadi, Birim, "
                                             "Stoknot, Lokasyon, Kisaismi, Ozkod1, Ozkod2, Ozkod3, "
                                             "Fiyat1, Fiyat2, Fiyat3, Fiyat4, Fiyat5, Fiyat6, "
                                             "Miktar, Basilacak, Kdvor) VALUES (0, :Kod, :Kod, "
                                             ":Kod, '', '', '', '', '', '', '', 0, 0, 0, 0, 0, 0, "
                                             "0, :Adet, '0')"));
        // The width left for the number. With the prefix "869" it is 9, so 42 becomes
        // "869000000042". A prefix of 12 or more characters leaves 0, and the number follows it
        // unpadded.
        const int hane = std::max(0, 12 - static_cast<int>(Onek.size()));
        for (int i = 0; i < Adet; ++i) {
            // rightJustified pads but does not cut, so a number wider than its place makes a code
            // longer than 12, which then gets no check digit.
            QString kod = Onek + QString::number(Bas + i).rightJustified(hane, u'0');
            QString kontrol;
            // When the check digit cannot be worked out, the code stays at its 12 characters.
            if (kod.size() == 12 && EanKontrolHanesi(kod, kontrol))
                kod += kontrol;
            // Cut to 20 characters, the length BarkodKuyrugaEkle also keeps for Stokkod and
            // Barkod. One statement is bound and run again for each number.
            q.bind(QStringLiteral("Kod"), kod.left(20)).bind(QStringLiteral("Adet"), BirimAdet);
            q.execSql();
        }
        return Adet;
    });
}

// Rebuilds DBarkod from the queue and leaves the queue as it was.
int EtiketVerisiniHazirla(ormo::db::Connection& Baglanti) {
    const QString etiket = Baglanti.work(QStringLiteral("DBarkod"));
    const QString kuyruk = Baglanti.work(kBasimKuyrugu);
    return ormo::db::inSave(Baglanti, [&] {
        // Emptied within the same save as the inserts, so labels of an earlier run do not mix with
        // the new ones.
        Baglanti.exec(QStringLiteral("DELETE FROM ") + etiket);
        ormo::db::Query oku(Baglanti, QStringLiteral("SELECT * FROM ") + kuyruk +
                                          QStringLiteral(" ORDER BY Stokadi, Sirano"));
        ormo::db::Query yaz(Baglanti, QStringLiteral("INSERT INTO ") + etiket +
                                          QStringLiteral(" (Stokkod, Stokadi, Barkod, Fiyat1, "
                                                         "Fiyat2, Fiyat3, Fiyat4, Fiyat5, Fiyat6, "
                                                         "Kdvorani, Ozkod1, Ozkod2, Ozkod3, "
                                                         "Stoknot) VALUES (:Stokkod, :Stokadi, "
                                                         ":Barkod, :Fiyat1, :Fiyat2, :Fiyat3, "
                                                         ":Fiyat4, :Fiyat5, :Fiyat6, :Kdvorani, "
                                                         ":Ozkod1, :Ozkod2, :Ozkod3, :Stoknot)"));
        oku.setForwardOnly(true);
        oku.open();
        int yazilan = 0;
        for (; !oku.eof(); oku.next()) {
            // Skipped rows stay in the queue and are not counted, so the result can be lower than
            // the number of copies queued.
            const QString barkod = oku.asText(QStringLiteral("Barkod"));
            if (barkod.size() != 12 && barkod.size() != 13)
                continue;
            // These columns have the same name in both tables. The VAT rate is bound apart from
            // them because its name and type differ: text in Kdvor, a whole number in Kdvorani,
            // and text that is not a whole number becomes 0.
            for (const char* f :
                 {"Stokkod", "Stokadi", "Barkod", "Fiyat1", "Fiyat2", "Fiyat3", "Fiyat4", "Fiyat5",
                  "Fiyat6", "Ozkod1", "Ozkod2", "Ozkod3", "Stoknot"})
                yaz.bind(QString::fromLatin1(f), oku.value(QString::fromLatin1(f)));
            yaz.bind(QStringLiteral("Kdvorani"), oku.asText(QStringLiteral("Kdvor")).toInt());
            // The bound values stay in place between runs, so a row with Basilacak 3 is inserted
            // three times without binding again; 0 or less still gives one.
            for (int n = 0; n < std::max(1, oku.asInt(QStringLiteral("Basilacak"))); ++n) {
                yaz.execSql();
                ++yazilan;
            }
        }
        return yazilan;
    });
}

// File names are joined straight to Klasor, so it must end with a separator. The names, the open
// files and the texts of a row are matched by index, so the order of `adlar` must be that of
// `satirlar`.
bool EtiketDosyalariniYaz(ormo::db::Connection& Baglanti, const QString& Klasor, QString& Hata) {
    const QStringList adlar{QStringLiteral("Stokkod.txt"), QStringLiteral("Barkod.txt"),
                            QStringLiteral("Stokadi.txt"), QStringLiteral("Toplam.txt")};
    std::vector<std::unique_ptr<QSaveFile>> dosyalar;
    // All four files are opened before the queue is read. QSaveFile writes to a temporary file
    // until commit, so a return from here leaves existing files as they were.
    for (const QString& ad : adlar) {
        auto f = std::make_unique<QSaveFile>(Klasor + ad);
        if (!f->open(QIODevice::WriteOnly)) {
            Hata = f->errorString() + QStringLiteral(" : ") + Klasor + ad;
            return false;
        }
        dosyalar.push_back(std::move(f));
    }
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT * FROM ") + Baglanti.work(kBasimKuyrugu) +
                                    QStringLiteral(" ORDER BY Stokadi, Sirano"));
    q.setForwardOnly(true);
    q.open();
    for (; !q.eof(); q.next()) {
        const QString kod = q.asText(QStringLiteral("Stokkod"));
        const QString barkod = q.asText(QStringLiteral("Barkod"));
        const QString ad = q.asText(QStringLiteral("Stokadi"));
        // The last text joins the others with commas, barcode first: "8690000000425,K1,Kalem".
        const QString satirlar[] = {kod, barkod, ad, barkod + u',' + kod + u',' + ad};
        for (int n = 0; n < std::max(1, q.asInt(QStringLiteral("Basilacak"))); ++n)
            for (size_t i = 0; i < dosyalar.size(); ++i)
                dosyalar[i]->write((satirlar[i] + QStringLiteral("\r\n")).toUtf8());
    }
    // An earlier failed write makes commit fail too, which is why the results of the writes above
    // are not tested one by one. The files are replaced in turn, so those committed before a
    // failure keep their new content.
    for (size_t i = 0; i < dosyalar.size(); ++i)
        if (!dosyalar[i]->commit()) {
            Hata = dosyalar[i]->errorString() + QStringLiteral(" : ") + Klasor + adlar[i];
            return false;
        }
    return true;
}
