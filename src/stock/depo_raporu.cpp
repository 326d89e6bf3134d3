#include "stock/depo_raporu.h"

#include "platform/db/connection.h"
#include "platform/db/transaction.h"

#include <QStringList>
#include <QVariantMap>

namespace {

// The rows each " Durum " option deletes; none for "Hepsi".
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

// Adds each card's sum of one source to a column: one statement over the cards that have rows
// of it. `kaynak` is "FROM ... WHERE" up to the source's own conditions, `miktar` what it sums.
void topla(ormo::db::Connection& c, const QString& tablo, const QString& alan,
           const QString& kaynak, const QString& stok, const QString& miktar, Kosullar k) {
    const QString kosul = k.metin.join(QStringLiteral(" AND "));
    c.exec(QStringLiteral("UPDATE %1 SET %2 = %2 + (SELECT SUM(%3) %4 %5 = %1.Stsirano AND %6) "
                          "WHERE Stsirano IN (SELECT %5 %4 %6)")
               .arg(tablo, alan, miktar, kaynak, stok, kosul),
           k.degerler);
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

void DepoRaporuHazirla(ormo::db::Connection& Baglanti, const DepoRaporuFiltresi& Filtre) {
    const QString tablo = Baglanti.work(QStringLiteral("Deporapor"));
    ormo::db::Transaction t(Baglanti);
    Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo);
    const Kosullar kart = kartKosullari(Filtre);
    Baglanti.exec(
        QStringLiteral("INSERT INTO ") + tablo +
            QStringLiteral(" (Stsirano, Stokkod, Stokadi, Barkod, Fiyat1, Fiyat2, Fiyat3, Fiyat4, "
                           "Fiyat5, Fiyat6, Sonalfiy, Sonsatfiy, Kdvorani, Giren, Cikan, Mevcut) "
                           "SELECT Stokkart.Stsirano, Stokkart.Stokkod, Stokkart.Stokadi, "
                           "Stokkart.Barkod, Stokkart.Fiyat1, Stokkart.Fiyat2, Stokkart.Fiyat3, "
                           "Stokkart.Fiyat4, Stokkart.Fiyat5, Stokkart.Fiyat6, Stokkart.Sonalfiy, "
                           "Stokkart.Sonsatfiy, COALESCE(Kdvorans.Kdvorani, 0), 0, 0, 0 FROM "
                           "Stokkart LEFT JOIN Kdvorans ON Kdvorans.Kdvgrubu = Stokkart.Kdvorani") +
            kart.where(),
        kart.degerler);

    const QString hareket = QStringLiteral("FROM Stokhar WHERE Stokhar.Stislem = %1 AND");
    const QString harStok = QStringLiteral("Stokhar.Stsirano");
    const QString harMiktar = QStringLiteral("Stokhar.Stasilmik");
    const QString giren = QStringLiteral("Giren");
    const QString cikan = QStringLiteral("Cikan");
    const Kosullar harKosul = kaynakKosullari(Filtre, QStringLiteral("Stokhar.Stdepono"),
                                              QStringLiteral("Stokhar.Sttarih"));
    topla(Baglanti, tablo, giren, hareket.arg(1), harStok, harMiktar, harKosul);
    // Transfers count their base quantity, as the movements and the per-warehouse view do.
    const bool virmanVar = Baglanti.tableExists(QStringLiteral("Depohar")) &&
                           Baglanti.tableExists(QStringLiteral("Depofis"));
    const QString virman = QStringLiteral(
        "FROM Depohar INNER JOIN Depofis ON Depofis.Sirano = Depohar.Dfsirano WHERE");
    const QString virStok = QStringLiteral("Depohar.Stsirano");
    const QString virMiktar = QStringLiteral("Depohar.AsilMik");
    if (virmanVar)
        topla(Baglanti, tablo, giren, virman, virStok, virMiktar,
              kaynakKosullari(Filtre, QStringLiteral("Depofis.Depo2"),
                              QStringLiteral("Depofis.Tarih")));
    topla(Baglanti, tablo, cikan, hareket.arg(2), harStok, harMiktar, harKosul);
    if (virmanVar)
        topla(Baglanti, tablo, cikan, virman, virStok, virMiktar,
              kaynakKosullari(Filtre, QStringLiteral("Depofis.Depo1"),
                              QStringLiteral("Depofis.Tarih")));
    Baglanti.exec(QStringLiteral("UPDATE ") + tablo +
                  QStringLiteral(" SET Mevcut = Giren - Cikan"));
    const int durum = Filtre.Durum;
    if (durum > 0 && durum < static_cast<int>(std::size(kSilinenler)))
        Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo + QStringLiteral(" WHERE ") +
                      QLatin1String(kSilinenler[durum]));
    t.commit();
}
