#include "stock/depo_raporu.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/transaction.h"
#include "workdb/work_tables.h"

#include <QStringList>
#include <QVariantMap>

namespace {

// The rows each " Durum " option leaves out; none for "Hepsi".
const char* const kSilinenler[] = {
    "",
    "Mevcut <= 0",
    "Mevcut >= 0",
    "Mevcut <> 0 OR (Giren = 0 AND Cikan = 0)",
    "Mevcut = 0",
    "Giren <> 0 OR Cikan <> 0",
    "Giren = 0 AND Cikan = 0",
};

struct Kosullar {
    QStringList metin;
    QVariantMap degerler;
    void ekle(const QString& kosul, const QString& ad, const QVariant& deger) {
        metin << kosul;
        degerler.insert(ad, deger);
    }
    QString where() const {
        return metin.isEmpty() ? QString()
                               : QStringLiteral(" WHERE ") + metin.join(QStringLiteral(" AND "));
    }
};

Kosullar kartKosullari(const DepoRaporuFiltresi& f) {
    Kosullar k;
    auto sinir = [&](const QString& deger, const char* kosul, const char* ad) {
        if (!deger.isEmpty())
            k.ekle(QLatin1String(kosul), QLatin1String(ad), deger);
    };
    sinir(f.Kodbas, "Stokkart.Stokkod >= :Kodbas", "Kodbas");
    sinir(f.Kodbit, "Stokkart.Stokkod <= :Kodbit", "Kodbit");
    sinir(f.Adbas, "Stokkart.Stokadi >= :Adbas", "Adbas");
    sinir(f.Adbit, "Stokkart.Stokadi <= :Adbit", "Adbit");
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        if (!f.Ozkod[i].isEmpty())
            k.ekle(QStringLiteral("Stokkart.Ozkod%1 = :Ozkod%1").arg(n),
                   QStringLiteral("Ozkod") + n, f.Ozkod[i]);
        if (!f.FarkliOzkod[i].isEmpty())
            k.ekle(QStringLiteral("Stokkart.Ozkod%1 <> :Farkli%1").arg(n),
                   QStringLiteral("Farkli") + n, f.FarkliOzkod[i]);
    }
    if (f.Grup > 0)
        k.ekle(QStringLiteral("Stokkart.Stokgrup = :Grup"), QStringLiteral("Grup"), f.Grup);
    return k;
}

// The warehouse and the dates of one source's rows, over its date column.
Kosullar kaynakKosullari(const DepoRaporuFiltresi& f, const QString& depo, const QString& tarih) {
    Kosullar k;
    k.ekle(depo + QStringLiteral(" = :Depo"), QStringLiteral("Depo"), f.Depo);
    if (f.Bastar.isValid())
        k.ekle(tarih + QStringLiteral(" >= :Bastar"), QStringLiteral("Bastar"), f.Bastar);
    if (f.Bittar.isValid()) // up to the end of the last day
        k.ekle(tarih + QStringLiteral(" < :Bitis"), QStringLiteral("Bitis"), f.Bittar.addDays(1));
    return k;
}

// One source's rows of the chosen cards, as a select of Stsirano, Giren and Cikan: its quantity
// in the column of its direction, 0 in the other. `kaynak` is "FROM ... WHERE" up to the
// source's own conditions, `miktar` its quantity; the conditions' values go into `degerler`.
QString satirlari(const QString& kaynak, const QString& stok, const QString& miktar, bool giris,
                  Kosullar k, const Kosullar& kart, QVariantMap& degerler) {
    // Of the chosen cards alone, where the cards are chosen: a group's sums read only its
    // cards' rows.
    if (!kart.metin.isEmpty())
        k.metin << stok + QStringLiteral(" IN (SELECT Stokkart.Stsirano FROM Stokkart") +
                       kart.where() + u')';
    degerler.insert(k.degerler);
    const QString yok = QStringLiteral("0");
    return QStringLiteral("SELECT %1 AS Stsirano, %2 AS Giren, %3 AS Cikan %4 %5")
        .arg(stok, giris ? miktar : yok, giris ? yok : miktar, kaynak,
             k.metin.join(QStringLiteral(" AND ")));
}

} // namespace

const QStringList& DepoRaporuDurumlari() {
    static const QStringList d = {
        QStringLiteral("Hepsi"),
        QStringLiteral("Miktarı Sıfırdan Büyük Olanlar"),
        QStringLiteral("Miktarı Sıfırdan Küçük Olanlar"),
        QStringLiteral("Sıfır Olup Hareket Görmüşler"),
        QStringLiteral("Miktarı Sıfırdan Farklı Olanlar"),
        QStringLiteral("Hareket Görmeyen Ürünler"),
        QStringLiteral("Hareket Görmüş Kartlar"),
    };
    return d;
}

void DepoRaporuTablosunuBosalt(ormo::db::Connection& Baglanti) {
    ormo::db::emptyForFill(Baglanti, Baglanti.work(QStringLiteral("Deporapor")));
}

void DepoRaporuHazirla(ormo::db::Connection& Baglanti, const DepoRaporuFiltresi& Filtre) {
    const QString tablo = Baglanti.work(QStringLiteral("Deporapor"));
    // Emptied at once before the company is read; inside the read, only when it holds rows
    // still: a DELETE there, even one that finds nothing, has the server place each row of the
    // fill in every index as it comes, where it loads an untouched empty table in bulk.
    DepoRaporuTablosunuBosalt(Baglanti);
    ormo::db::Transaction t(Baglanti);
    ormo::db::emptyForFill(Baglanti, tablo);
    const Kosullar kart = kartKosullari(Filtre);
    // What came in and what left, the sums of the movements and of the transfers of the
    // warehouse (in their base quantity, as the movements and the per-warehouse view count
    // them), every source's rows grouped once by card: a grouped table of each source met by
    // every card had the engine index each of them apart. A card without rows adds 0.
    const QString hareket = QStringLiteral("FROM Stokhar WHERE Stokhar.Stislem = %1 AND");
    const QString harStok = QStringLiteral("Stokhar.Stsirano");
    const QString harMiktar = QStringLiteral("Stokhar.Stasilmik");
    const Kosullar harKosul = kaynakKosullari(Filtre, QStringLiteral("Stokhar.Stdepono"),
                                              QStringLiteral("Stokhar.Sttarih"));
    QVariantMap d = kart.degerler;
    QStringList kaynaklar{satirlari(hareket.arg(1), harStok, harMiktar, true, harKosul, kart, d),
                          satirlari(hareket.arg(2), harStok, harMiktar, false, harKosul, kart, d)};
    if (Baglanti.tableExists(QStringLiteral("Depohar")) &&
        Baglanti.tableExists(QStringLiteral("Depofis"))) {
        const QString virman = QStringLiteral(
            "FROM Depohar INNER JOIN Depofis ON Depofis.Sirano = Depohar.Dfsirano WHERE");
        const QString virStok = QStringLiteral("Depohar.Stsirano");
        const QString virMiktar = QStringLiteral("Depohar.AsilMik");
        kaynaklar << satirlari(virman, virStok, virMiktar, true,
                               kaynakKosullari(Filtre, QStringLiteral("Depofis.Depo2"),
                                               QStringLiteral("Depofis.Tarih")),
                               kart, d)
                  << satirlari(virman, virStok, virMiktar, false,
                               kaynakKosullari(Filtre, QStringLiteral("Depofis.Depo1"),
                                               QStringLiteral("Depofis.Tarih")),
                               kart, d);
    }
    const QString katilim =
        QStringLiteral(" LEFT JOIN (SELECT h.Stsirano, SUM(h.Giren) AS Giren, SUM(h.Cikan) AS "
                       "Cikan FROM (") +
        kaynaklar.join(QStringLiteral(" UNION ALL ")) +
        QStringLiteral(") h GROUP BY h.Stsirano) m ON m.Stsirano = Stokkart.Stsirano");
    const QString giren = QStringLiteral("CASE WHEN m.Stsirano IS NULL THEN 0 ELSE m.Giren END");
    const QString cikan = QStringLiteral("CASE WHEN m.Stsirano IS NULL THEN 0 ELSE m.Cikan END");
    QString satirlar =
        QStringLiteral("SELECT Stokkart.Stsirano, Stokkart.Stokkod, Stokkart.Stokadi, "
                       "Stokkart.Barkod, Stokkart.Fiyat1, Stokkart.Fiyat2, Stokkart.Fiyat3, "
                       "Stokkart.Fiyat4, Stokkart.Fiyat5, Stokkart.Fiyat6, Stokkart.Sonalfiy, "
                       "Stokkart.Sonsatfiy, COALESCE(Kdvorans.Kdvorani, 0) AS Kdvorani, ") +
        giren + QStringLiteral(" AS Giren, ") + cikan + QStringLiteral(" AS Cikan, (") + giren +
        QStringLiteral(") - (") + cikan +
        QStringLiteral(") AS Mevcut FROM Stokkart LEFT JOIN Kdvorans ON Kdvorans.Kdvgrubu = "
                       "Stokkart.Kdvorani") +
        katilim + kart.where();
    // The rows the " Durum " choice leaves out are never written: written and deleted again,
    // most of a million cards went through the table and its indexes for nothing. A row whose
    // test cannot be decided stays, as the deletion by that test kept it.
    const int durum = Filtre.Durum;
    if (durum > 0 && durum < static_cast<int>(std::size(kSilinenler)))
        satirlar = QStringLiteral("SELECT * FROM (") + satirlar + QStringLiteral(") r WHERE (") +
                   QLatin1String(kSilinenler[durum]) + QStringLiteral(") IS NOT TRUE");
    const ormo::db::Dialect& dl = Baglanti.dialect();
    ormo::db::fillWithIndexesAfter(Baglanti, GeciciTablo(QStringLiteral("Deporapor")), [&] {
        Baglanti.exec(dl.groupingInIndexOrder(dl.fillingEmptyTable(
                          QStringLiteral("INSERT INTO ") + tablo +
                              QStringLiteral(" (Stsirano, Stokkod, Stokadi, Barkod, Fiyat1, "
                                             "Fiyat2, Fiyat3, Fiyat4, Fiyat5, Fiyat6, Sonalfiy, "
                                             "Sonsatfiy, Kdvorani, Giren, Cikan, Mevcut) ") +
                              satirlar,
                          true)),
                      d);
    });
    t.commit();
}
