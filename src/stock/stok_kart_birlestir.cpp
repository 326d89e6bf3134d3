/*
 * Merges one stock card into another inside a single retried save. Both cards are first locked and
 * checked, then the rows naming the old card are pointed at the new one: plain references by one
 * UPDATE per table, per-card rows one at a time because the new card may already have its own.
 * Only then is the old card removed and the new card's figures computed, so that they count the
 * rows of both. The order of these steps matters.
 */
#include "stock/stok_kart_birlestir.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "stock/stock_error.h"
#include "stock/stok_kart_kaydet.h"
#include "stock/stok_yeniden_hesap.h"

#include <QSet>
#include <QStringList>
#include <vector>

// Tables where a card may have many rows, so changing the column is enough. Stekalan, Renkbeden
// and Lotkart are left to tekilKayitlariTasi, where two rows can collide. The array is static, so
// the span stays valid after the return. The names go into SQL text unbound and must stay
// literals.
std::span<const BirlestirilenSutun> BirlestirilenSutunlar() {
    static const BirlestirilenSutun sutunlar[] = {
        {"Stokhar", "Stsirano"},     {"Depohar", "Stsirano"},      {"Fatsatir", "FsStsirano"},
        {"Irssatir", "IrsStsirano"}, {"Irssabsat", "IrsStsirano"}, {"Fatkarekod", "Stsirano"},
        {"Serino", "Stsirano"},      {"Sipsatir", "SsStsirano"},   {"Stfiyat", "Stsirano"},
        {"Uretsat", "Stsirano"},     {"Urfsat", "Stsirano"},       {"Stokrenk", "Stsirano"},
        {"Lothar", "Stsirano"},      {"Stekbar", "Stsirano"},      {"Fiyatdeg", "Stsirano"},
        {"Stokresim", "Stoksira"},   {"Sozsatir", "Stsirano"},     {"Sipsatrenk", "Stsirano"},
        {"Arachar", "Stsirano"},     {"Depoharrenk", "Stsirano"},  {"Sayimsat", "Stsirano"},
        {"Poskasasat", "Stsira"},
    };
    return sutunlar;
}

namespace {

// Tells tekilKayitlariTasi how to treat one table. With Ayni empty any row of Yeni counts as the
// same one; with Toplanan empty nothing is added and the row of Eski is simply deleted.
struct TekilKayit {
    QString Tablo;
    QString Anahtar;      // the row's key; empty: the card has at most one row
    QStringList Ayni;     // the columns that make two rows of two cards the same
    QStringList Toplanan; // the quantities a row passed on adds to the one it meets
};

// The rows of Eski in a table of per-card rows: a row Yeni has none of the same moves; one it
// has adds its quantities to Yeni's and is deleted. A card has few such rows: they are read.
void tekilKayitlariTasi(ormo::db::Connection& c, const TekilKayit& t, int Eski, int Yeni) {
    if (!c.tableExists(t.Tablo))
        return;
    // Without a key of its own the row is known by its card number.
    const QString anahtar = t.Anahtar.isEmpty() ? QStringLiteral("Stsirano") : t.Anahtar;
    QStringList sutunlar{anahtar};
    sutunlar << t.Ayni << t.Toplanan;
    // All rows are read and the query closed before the first change, as the updates below alter
    // the very column the query selects by.
    std::vector<QVariantMap> satirlar;
    ormo::db::Query q(c, QStringLiteral("SELECT ") + sutunlar.join(QStringLiteral(", ")) +
                             QStringLiteral(" FROM ") + t.Tablo +
                             QStringLiteral(" WHERE Stsirano = :Eski"));
    q.bind(QStringLiteral("Eski"), Eski);
    for (q.open(); !q.eof(); q.next()) {
        QVariantMap satir;
        for (const QString& s : sutunlar)
            satir.insert(s, q.value(s));
        satirlar.push_back(satir);
    }
    q.close();
    for (const QVariantMap& satir : satirlar) {
        // Looks for Yeni's row with equal values in all Ayni columns. A null there equals nothing,
        // so such a row is moved rather than merged. The map d also serves the move and the
        // delete.
        QString bul = QStringLiteral("SELECT ") + anahtar + QStringLiteral(" FROM ") + t.Tablo +
                      QStringLiteral(" WHERE Stsirano = :Yeni");
        QVariantMap d{{QStringLiteral("Yeni"), Yeni},
                      {QStringLiteral("Eski"), Eski},
                      {QStringLiteral("Anahtar"), satir.value(anahtar)}};
        for (const QString& s : t.Ayni) {
            bul += QStringLiteral(" AND ") + s + QStringLiteral(" = :A") + s;
            d.insert(QStringLiteral("A") + s, satir.value(s));
        }
        // The key of Yeni's matching row, or an invalid value when there is none. It is looked up
        // afresh for each row, so a row moved a moment ago counts: of two rows of Eski with one
        // Lotno, the first moves and the second is added to it.
        const QVariant karsi = c.scalar(bul, d);
        const QString bu =
            QStringLiteral(" WHERE ") + anahtar + QStringLiteral(" = :Anahtar") +
            (t.Anahtar.isEmpty() ? QString() : QStringLiteral(" AND Stsirano = :Eski"));
        if (!karsi.isValid()) {
            c.exec(QStringLiteral("UPDATE ") + t.Tablo + QStringLiteral(" SET Stsirano = :Yeni") +
                       bu,
                   d);
            continue;
        }
        if (!t.Toplanan.isEmpty()) {
            QStringList ekle;
            QVariantMap e{{QStringLiteral("Karsi"), karsi}};
            // COALESCE is needed because null plus a number is null. Mevcut 12 at Yeni and 5 at
            // Eski give 17; null and 5 give 5. A null at Eski is read as 0.
            for (const QString& s : t.Toplanan) {
                ekle << s + QStringLiteral(" = COALESCE(") + s + QStringLiteral(", 0) + :E") + s;
                e.insert(QStringLiteral("E") + s, satir.value(s).toDouble());
            }
            c.exec(QStringLiteral("UPDATE ") + t.Tablo + QStringLiteral(" SET ") +
                       ekle.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + anahtar +
                       QStringLiteral(" = :Karsi"),
                   e);
        }
        // Deleted only after its quantities have been added to the row that stays.
        c.exec(QStringLiteral("DELETE FROM ") + t.Tablo + bu, d);
    }
}

// The card, read under the lock the merge's writes take; 0 when it is gone.
int kartVar(ormo::db::Connection& c, int Stsirano) {
    // 0 is also the answer for no card, so it is given back without a query.
    if (Stsirano == 0)
        return 0;
    return c
        .scalar(QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Stsirano = :K") +
                    c.dialect().forUpdate(),
                {{QStringLiteral("K"), Stsirano}})
        .toInt();
}

// The warehouses the card's movements and transfers name.
QSet<int> kartinDepolari(ormo::db::Connection& c, int Stsirano, const StokHesapKaynaklari& k) {
    // Both sides of a transfer count, Depo1 and Depo2. The set drops repeats, and a null warehouse
    // is read as 0, which matches none of the columns 1 to 15.
    QSet<int> d;
    QStringList sorgular{
        QStringLiteral("SELECT DISTINCT Stdepono FROM Stokhar WHERE Stsirano = :K")};
    if (k.Depohar)
        sorgular << QStringLiteral("SELECT DISTINCT Depo1 FROM Depohar WHERE Stsirano = :K")
                 << QStringLiteral("SELECT DISTINCT Depo2 FROM Depohar WHERE Stsirano = :K");
    for (const QString& sql : sorgular) {
        ormo::db::Query q(c, sql);
        q.bind(QStringLiteral("K"), Stsirano);
        for (q.open(); !q.eof(); q.next())
            d.insert(q.value(0).toInt());
    }
    return d;
}

} // namespace

void StokKartBirlestir(ormo::db::Connection& Baglanti, int Eski, int Yeni) {
    ormo::db::runSave(Baglanti, [&] {
        // The checks run inside the transaction, so they judge the cards as they are now, and the
        // locks last until it ends. One existing card given on both sides passes the first two and
        // is refused by the third.
        if (kartVar(Baglanti, Eski) == 0)
            throw StokKayitHatasi(QStringLiteral("Silinecek Stok Kartı Seçiniz !.."));
        if (kartVar(Baglanti, Yeni) == 0)
            throw StokKayitHatasi(QStringLiteral("Aktarılacak Stok Kartı Seçiniz !.."));
        if (Eski == Yeni)
            throw StokKayitHatasi(QStringLiteral("Aynı Kartı Birleştiremezsiniz !.."));
        const QVariantMap d{{QStringLiteral("Eski"), Eski}, {QStringLiteral("Yeni"), Yeni}};
        for (const BirlestirilenSutun& b : BirlestirilenSutunlar()) {
            const QString tablo = QString::fromLatin1(b.Tablo);
            if (!Baglanti.tableExists(tablo))
                continue;
            const QString sutun = QString::fromLatin1(b.Sutun);
            // Only the movements carry the changed mark; the other tables just get the new card
            // number.
            const QString durum =
                tablo == QLatin1String("Stokhar") ? QStringLiteral("Durum = 2, ") : QString();
            Baglanti.exec(QStringLiteral("UPDATE ") + tablo + QStringLiteral(" SET ") + durum +
                              sutun + QStringLiteral(" = :Yeni WHERE ") + sutun +
                              QStringLiteral(" = :Eski"),
                          d);
        }
        const QStringList renkbeden{QStringLiteral("Giren"), QStringLiteral("Cikan"),
                                    QStringLiteral("Acilismik")};
        // One row per card and nothing to add: when Yeni has a row it stays as it is and that of
        // Eski is deleted.
        tekilKayitlariTasi(Baglanti, {QStringLiteral("Stekalan"), {}, {}, {}}, Eski, Yeni);
        // Rows are the same when colour and size both match: Giren 8 at Eski and 3 at Yeni become
        // 11.
        tekilKayitlariTasi(Baglanti,
                           {QStringLiteral("Renkbeden"),
                            QStringLiteral("Sirano"),
                            {QStringLiteral("Renksirano"), QStringLiteral("Bedensirano")},
                            renkbeden},
                           Eski, Yeni);
        tekilKayitlariTasi(Baglanti,
                           {QStringLiteral("Lotkart"),
                            QStringLiteral("Sirano"),
                            {QStringLiteral("Lotno")},
                            {QStringLiteral("Mevcut")}},
                           Eski, Yeni);
        // Calls the removal directly, without the obstacles StokKartiSil looks for. It also gives
        // the code and barcode free and writes the deletion to the log, all within this
        // transaction.
        StokkartKaydiniKaldir(Baglanti, Eski);
        // Read once and handed to each calculation below, so they all work from the same sources.
        const StokHesapKaynaklari kaynak = StokHesapKaynaklariOku(Baglanti);
        StokMiktarHesapla(Baglanti, Yeni, kaynak);
        // Each warehouse column from its movements: a warehouse the card has none in holds 0.
        const QSet<int> depolar = kartinDepolari(Baglanti, Yeni, kaynak);
        // The columns are Depo1 to Depo15. If the card has movements in 3 and a transfer from 3 to
        // 7, columns 3 and 7 are computed and the other thirteen set to 0, which clears old
        // values.
        for (int n = 1; n <= 15; ++n) {
            if (depolar.contains(n))
                DepoMiktarHesapla(Baglanti, n, Yeni, kaynak);
            else
                Baglanti.exec(
                    QStringLiteral("UPDATE Stokkart SET Depo%1 = 0 WHERE Stsirano = :K").arg(n),
                    {{QStringLiteral("K"), Yeni}});
        }
        StokFiyatAnaliziHesapla(Baglanti, Yeni);
    });
}
