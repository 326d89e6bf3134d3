#include "stock/depo_raporu.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "workdb/work_tables.h"

#include <QStringList>
#include <QVariantMap>
#include <vector>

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

// One source of what came in or left: "FROM ... WHERE" up to its own conditions (and as one
// card's rows are read, by its key), its card and its quantity, its direction and its
// conditions (the warehouse and the dates).
struct Kaynak {
    QString from, kartFrom, stok, miktar;
    bool giris;
    Kosullar kosul;
};

// The movements and the transfers of the warehouse, in and out, in their base quantity (as the
// movements and the per-warehouse view count them); the transfers only where the company holds
// them.
std::vector<Kaynak> kaynaklar(ormo::db::Connection& c, const DepoRaporuFiltresi& f) {
    const QString hareket = QStringLiteral("FROM Stokhar WHERE Stokhar.Stislem = %1 AND");
    const QString harStok = QStringLiteral("Stokhar.Stsirano");
    const QString harMiktar = QStringLiteral("Stokhar.Stasilmik");
    const Kosullar harKosul =
        kaynakKosullari(f, QStringLiteral("Stokhar.Stdepono"), QStringLiteral("Stokhar.Sttarih"));
    std::vector<Kaynak> k{{hareket.arg(1), hareket.arg(1), harStok, harMiktar, true, harKosul},
                          {hareket.arg(2), hareket.arg(2), harStok, harMiktar, false, harKosul}};
    if (c.tableExists(QStringLiteral("Depohar")) && c.tableExists(QStringLiteral("Depofis"))) {
        const QString virman = QStringLiteral(
            "FROM Depohar INNER JOIN Depofis ON Depofis.Sirano = Depohar.Dfsirano WHERE");
        // A card's transfers from its lines, each meeting its transfer by key: joined the
        // other way, the file engine read every transfer of the warehouse for each card.
        const QString kartin = QStringLiteral(
            "FROM Depohar CROSS JOIN Depofis ON Depofis.Sirano = Depohar.Dfsirano WHERE");
        const QString virStok = QStringLiteral("Depohar.Stsirano");
        const QString virMiktar = QStringLiteral("Depohar.AsilMik");
        const QString tarih = QStringLiteral("Depofis.Tarih");
        k.push_back({virman, kartin, virStok, virMiktar, true,
                     kaynakKosullari(f, QStringLiteral("Depofis.Depo2"), tarih)});
        k.push_back({virman, kartin, virStok, virMiktar, false,
                     kaynakKosullari(f, QStringLiteral("Depofis.Depo1"), tarih)});
    }
    return k;
}

// A range of the cards' keys the rest of a report is written for, and the rows of its first
// part left out (their condition over the cards' columns): the conditions over a column of the
// card's key (%1), with their values. No range: every card.
struct KartAraligi {
    QStringList kosul;
    QVariantMap degerler;
    QString ilkHaric;
    QString uzerinde(const QString& sutun) const {
        QStringList k;
        for (const QString& m : kosul)
            k << m.arg(sutun);
        return k.join(QStringLiteral(" AND "));
    }
};

// One source's rows of the chosen cards, as a select of Stsirano, Giren and Cikan: its quantity
// in the column of its direction, 0 in the other; the conditions' values go into `degerler`.
// Within a range of keys, each source's rows are read from its card's key on: the transfers
// from their lines, each meeting its transfer by key.
QString satirlari(const ormo::db::Dialect& dl, const Kaynak& s, const Kosullar& kart,
                  const KartAraligi* aralik, QVariantMap& degerler) {
    Kosullar k = s.kosul;
    // Of the chosen cards alone, where the cards are chosen: a group's sums read only its
    // cards' rows.
    if (!kart.metin.isEmpty())
        k.metin << s.stok + QStringLiteral(" IN (SELECT Stokkart.Stsirano FROM Stokkart") +
                       kart.where() + u')';
    const bool anahtardan = aralik && !aralik->kosul.isEmpty();
    if (anahtardan)
        k.metin << aralik->uzerinde(s.stok);
    degerler.insert(k.degerler);
    const QString yok = QStringLiteral("0");
    return QStringLiteral("SELECT %1%2 AS Stsirano, %3 AS Giren, %4 AS Cikan %5 %6")
        .arg(anahtardan ? dl.tablesAsWritten() : QString(), s.stok, s.giris ? s.miktar : yok,
             s.giris ? yok : s.miktar, anahtardan ? s.kartFrom : s.from,
             k.metin.join(QStringLiteral(" AND ")));
}

// What one direction's sources bring to the card of the row, summed over each one's own rows of
// that card (0 where it has none), the card's rows found by its key.
QString kartToplami(const std::vector<Kaynak>& kaynaklar, bool giris, QVariantMap& degerler) {
    QStringList toplamlar;
    for (const Kaynak& s : kaynaklar) {
        if (s.giris != giris)
            continue;
        degerler.insert(s.kosul.degerler);
        toplamlar << QStringLiteral("(SELECT COALESCE(SUM(%1), 0) %2 %3 AND %4 = "
                                    "Stokkart.Stsirano)")
                         .arg(s.miktar, s.kartFrom, s.kosul.metin.join(QStringLiteral(" AND ")),
                              s.stok);
    }
    return toplamlar.join(QStringLiteral(" + "));
}

// The columns of a row up to the prices and the VAT rate, where they come from, and the work
// table's columns of a whole row.
const char* const kKartSutunlari =
    "SELECT Stokkart.Stsirano, Stokkart.Stokkod, Stokkart.Stokadi, Stokkart.Barkod, "
    "Stokkart.Fiyat1, Stokkart.Fiyat2, Stokkart.Fiyat3, Stokkart.Fiyat4, Stokkart.Fiyat5, "
    "Stokkart.Fiyat6, Stokkart.Sonalfiy, Stokkart.Sonsatfiy, COALESCE(Kdvorans.Kdvorani, 0) AS "
    "Kdvorani, ";
const char* const kKartlar =
    " FROM Stokkart LEFT JOIN Kdvorans ON Kdvorans.Kdvgrubu = Stokkart.Kdvorani";
const char* const kSutunlar = "(Stsirano, Stokkod, Stokadi, Barkod, Fiyat1, Fiyat2, Fiyat3, "
                              "Fiyat4, Fiyat5, Fiyat6, Sonalfiy, Sonsatfiy, Kdvorani, Giren, "
                              "Cikan, Mevcut)";

// Of each order, in DepoRaporuSirasi's: the work table's column that leads it (none by the
// key alone), the cards' index of it, the work table its builds are written into and that
// table's one index, of the order.
struct SiraTanimi {
    const char* sutun;
    const char* dizin;
    const char* tablo;
    const char* raporDizini;
};
constexpr SiraTanimi kSiralar[] = {
    {"Stokkod", "Stokkart_StokkodListe", "Deporapor", "Deporapor_Stokkod"},
    {"Stokadi", "Stokkart_StokadiListe", "DeporaporAd", "DeporaporAd_Stokadi"},
    {"", "Stokkart_Stsirano", "DeporaporSira", "DeporaporSira_Stsirano"}};

const SiraTanimi& siraTanimi(DepoRaporuSirasi s) {
    return kSiralar[static_cast<int>(s)];
}

QString siraSutunu(DepoRaporuSirasi s) {
    return QLatin1String(siraTanimi(s).sutun);
}

// The order's terms over the cards' columns, closed by the card's key.
QStringList kartSiraTerimleri(DepoRaporuSirasi s) {
    QStringList terimler;
    if (const QString sutun = siraSutunu(s); !sutun.isEmpty())
        terimler << QStringLiteral("Stokkart.") + sutun;
    return terimler << QStringLiteral("Stokkart.Stsirano");
}

QString siraTablosu(ormo::db::Connection& c, DepoRaporuSirasi s) {
    return c.work(DepoRaporuYazici::tablo(s));
}

// Every chosen card's row, each card's sums read by its key over the warehouse's movements and
// transfers, the cards over their index of the order (left to itself, the engine sorted every
// card, each one's sums read first), under the filter's conditions or one every card meets,
// which a range of them follows; the conditions' values go into `degerler`.
DepoRaporuSecimi kartSecimiParcalari(ormo::db::Connection& c, const DepoRaporuFiltresi& f,
                                     DepoRaporuSirasi sira, QVariantMap& degerler) {
    const Kosullar kart = kartKosullari(f);
    degerler.insert(kart.degerler);
    const std::vector<Kaynak> k = kaynaklar(c, f);
    const QString giren = kartToplami(k, true, degerler);
    const QString cikan = kartToplami(k, false, degerler);
    DepoRaporuSecimi s;
    s.sutunlar = QLatin1String(kKartSutunlari) + giren + QStringLiteral(" AS Giren, ") + cikan +
                 QStringLiteral(" AS Cikan, (") + giren + QStringLiteral(") - (") + cikan +
                 QStringLiteral(") AS Mevcut");
    s.kaynak = QStringLiteral("FROM Stokkart") +
               c.dialect().pageOverIndex(QLatin1String(siraTanimi(sira).dizin)) +
               QStringLiteral(" LEFT JOIN Kdvorans ON Kdvorans.Kdvgrubu = Stokkart.Kdvorani");
    s.kosullar = kart.metin.isEmpty() ? QStringList{QStringLiteral("Stokkart.Stsirano IS NOT NULL")}
                                      : kart.metin;
    return s;
}

QString kartSecimi(ormo::db::Connection& c, const DepoRaporuFiltresi& f, DepoRaporuSirasi sira,
                   QVariantMap& degerler) {
    return kartSecimiParcalari(c, f, sira, degerler).tam();
}

// Every chosen card's row in one statement, each source's rows grouped once by card: a grouped
// table of each source met by every card had the engine index each of them apart. A card
// without rows adds 0. Within a range (the rest after a first part), the cards of the range
// but those of the first part. The conditions' values go into `degerler`.
DepoRaporuSecimi grupluSecim(ormo::db::Connection& c, const DepoRaporuFiltresi& f,
                             const KartAraligi* aralik, QVariantMap& degerler) {
    const ormo::db::Dialect& dl = c.dialect();
    Kosullar kart = kartKosullari(f);
    degerler.insert(kart.degerler);
    QStringList secimler;
    for (const Kaynak& s : kaynaklar(c, f))
        secimler << satirlari(dl, s, kart, aralik, degerler);
    if (aralik) {
        degerler.insert(aralik->degerler);
        if (!aralik->kosul.isEmpty())
            kart.metin << aralik->uzerinde(QStringLiteral("Stokkart.Stsirano"));
        if (!aralik->ilkHaric.isEmpty())
            kart.metin << aralik->ilkHaric;
    }
    const QString katilim =
        QStringLiteral(" LEFT JOIN (SELECT h.Stsirano, SUM(h.Giren) AS Giren, SUM(h.Cikan) AS "
                       "Cikan FROM (") +
        secimler.join(QStringLiteral(" UNION ALL ")) +
        QStringLiteral(") h GROUP BY h.Stsirano) m ON m.Stsirano = Stokkart.Stsirano");
    const QString giren = QStringLiteral("CASE WHEN m.Stsirano IS NULL THEN 0 ELSE m.Giren END");
    const QString cikan = QStringLiteral("CASE WHEN m.Stsirano IS NULL THEN 0 ELSE m.Cikan END");
    DepoRaporuSecimi s;
    s.sutunlar = QLatin1String(kKartSutunlari) + giren + QStringLiteral(" AS Giren, ") + cikan +
                 QStringLiteral(" AS Cikan, (") + giren + QStringLiteral(") - (") + cikan +
                 QStringLiteral(") AS Mevcut");
    s.kaynak = QLatin1String(kKartlar).mid(1) + katilim;
    s.kosullar = kart.metin;
    // The cards alone: as many rows, without their sums.
    s.sayim = QLatin1String(kKartlar).mid(1) + kart.where();
    return s;
}

// Every row of the report written in one statement (grupluSecim); within a range, into the table
// that holds the first part.
void hepsiniYaz(ormo::db::Connection& c, const DepoRaporuFiltresi& f, DepoRaporuSirasi sira,
                const KartAraligi* aralik = nullptr) {
    const QString tablo = siraTablosu(c, sira);
    const ormo::db::Dialect& dl = c.dialect();
    QVariantMap d;
    QString satirlar = grupluSecim(c, f, aralik, d).tam();
    // The rows the " Durum " choice leaves out are never written: written and deleted again,
    // most of a million cards went through the table and its indexes for nothing. A row whose
    // test cannot be decided stays, as the deletion by that test kept it.
    const int durum = f.Durum;
    if (durum > 0 && durum < static_cast<int>(std::size(kSilinenler)))
        satirlar = QStringLiteral("SELECT * FROM (") + satirlar + QStringLiteral(") r WHERE (") +
                   QLatin1String(kSilinenler[durum]) + QStringLiteral(") IS NOT TRUE");
    const QString yaz = dl.groupingInIndexOrder(dl.fillingEmptyTable(
        QStringLiteral("INSERT INTO ") + tablo + u' ' + QLatin1String(kSutunlar) + u' ' + satirlar,
        true));
    if (aralik) // the first part's rows in the table, and the window reading them
        c.exec(yaz, d);
    else
        ormo::db::fillWithIndexesAfter(c, GeciciTablo(DepoRaporuYazici::tablo(sira)),
                                       [&] { c.exec(yaz, d); });
}

// The condition that keeps the rows up to the first part's last one (:IlkDeger, :IlkSira) in
// the order, over the columns of a table (its prefix, "Stokkart.", or none).
QString ilkParcaKosulu(DepoRaporuSirasi s, const QString& tablo) {
    const QString sira = tablo + QStringLiteral("Stsirano <= :IlkSira");
    if (siraSutunu(s).isEmpty())
        return sira;
    // Up to the last row on the leading column (its bound first, for the order's index to read
    // no further), and not after it on the key where equal; an empty value (NULL) orders first,
    // and with an empty last value only the empty rows up to it are in.
    return QStringLiteral("(%1 IS NULL OR %1 <= :IlkDeger) AND (%1 < :IlkDeger OR (%1 = "
                          ":IlkDeger AND %2) OR (%1 IS NULL AND (:IlkDeger IS NOT NULL OR %2)))")
        .arg(tablo + siraSutunu(s), sira);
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
    // Every order's table: a build in one order leaves the others' rows behind.
    for (const SiraTanimi& s : kSiralar) {
        const QString tablo = Baglanti.work(QLatin1String(s.tablo));
        if (Baglanti.scalar(QStringLiteral("SELECT 1 FROM ") + tablo + QStringLiteral(" LIMIT 1"))
                .isValid())
            ormo::db::emptyForFill(Baglanti, tablo);
    }
}

void DepoRaporuHazirla(ormo::db::Connection& Baglanti, const DepoRaporuFiltresi& Filtre,
                       DepoRaporuSirasi Sira) {
    // Emptied at once before the company is read; inside the read, only when it holds rows
    // still: a DELETE there, even one that finds nothing, has the server place each row of the
    // fill in every index as it comes, where it loads an untouched empty table in bulk.
    DepoRaporuTablosunuBosalt(Baglanti);
    ormo::db::Transaction t(Baglanti);
    ormo::db::emptyForFill(Baglanti, siraTablosu(Baglanti, Sira));
    hepsiniYaz(Baglanti, Filtre, Sira);
    t.commit();
}

void DepoRaporuYazici::basla(ormo::db::Connection& Baglanti, const DepoRaporuFiltresi& Filtre,
                             DepoRaporuSirasi Sira, int Satir) {
    filtre_ = Filtre;
    sira_ = Sira;
    parcalar_ = {}; // nothing of an earlier result is written further
    parcaYazildi_ = kalanda_ = false;
    kalanAlt_ = {};
    if (Filtre.Durum != 0) {
        // The rows a " Durum " choice keeps may be few and far between: no first part of the
        // order is known to hold any before every card is summed.
        DepoRaporuHazirla(Baglanti, Filtre, Sira);
    } else {
        DepoRaporuTablosunuBosalt(Baglanti);
        QVariantMap d;
        const QString secim = kartSecimi(Baglanti, Filtre, Sira, d);
        QStringList sutunlar;
        if (const QString sutun = siraSutunu(Sira); !sutun.isEmpty())
            sutunlar << sutun;
        sutunlar << QStringLiteral("Stsirano");
        std::vector<ormo::db::OrderedParts::Source> secimler{
            {.select = secim, .values = d, .terms = kartSiraTerimleri(Sira)}};
        parcalar_.begin(Baglanti, siraTablosu(Baglanti, Sira), QLatin1String(kSutunlar),
                        std::move(secimler), {.columns = sutunlar}, Satir);
    }
    ilkSonunuOku(Baglanti);
}

void DepoRaporuYazici::devam(ormo::db::Connection& Baglanti, int Satir) {
    // After ranges of the rest, the parts would write their rows again: every row at once.
    if (kalanda_) {
        bitir(Baglanti);
        return;
    }
    parcaYazildi_ = parcaYazildi_ || !parcalar_.done();
    parcalar_.more(Baglanti, Satir);
}

void DepoRaporuYazici::kalaniYaz(ormo::db::Connection& Baglanti, int Kart) {
    if (parcalar_.done())
        return;
    // Every card left at once: every row written again in one pass is sooner than the cards
    // after the ranges (or the first part) picked out of every card. After parts written in
    // the order, a range would write their rows again.
    if (Kart <= 0 || parcaYazildi_) {
        bitir(Baglanti);
        return;
    }
    kalanda_ = true;
    KartAraligi a;
    a.ilkHaric = QStringLiteral("(") + ilkParcaKosulu(sira_, QStringLiteral("Stokkart.")) +
                 QStringLiteral(") IS NOT TRUE");
    ilkParcaDegerleri(a.degerler);
    if (kalanAlt_.isValid()) {
        a.kosul << QStringLiteral("%1 >= :KalanAlt");
        a.degerler.insert(QStringLiteral("KalanAlt"), kalanAlt_);
    }
    // The first key after the range: the range holds Kart cards.
    const QVariant ust = Baglanti.scalar(
        QStringLiteral("SELECT Stsirano FROM Stokkart WHERE ") +
            (kalanAlt_.isValid() ? QStringLiteral("Stsirano >= :KalanAlt")
                                 : QStringLiteral("Stsirano IS NOT NULL")) +
            QStringLiteral(" ORDER BY Stsirano LIMIT 1 OFFSET %1").arg(Kart),
        kalanAlt_.isValid() ? QVariantMap{{QStringLiteral("KalanAlt"), kalanAlt_}} : QVariantMap());
    if (ust.isValid()) {
        a.kosul << QStringLiteral("%1 < :KalanUst");
        a.degerler.insert(QStringLiteral("KalanUst"), ust);
    }
    ormo::db::Transaction t(Baglanti);
    hepsiniYaz(Baglanti, filtre_, sira_, &a);
    t.commit();
    kalanAlt_ = ust;
    if (!ust.isValid())
        parcalar_ = {}; // every row is in
}

int DepoRaporuYazici::kalanKarti(const ormo::db::Dialect& Dialect) {
    // What a closing window, or a new build while the rest is written (printing leaves it
    // running), waits for: under a tenth of a second a range of 10,000 cards on the file engine
    // at a million cards; on the server, where each card's sums read by key cost more, a quarter
    // of them (10,000 took 0.2 s, beside a print's read).
    constexpr int kart = 10000;
    return Dialect.groupedPassBeatsCorrelatedSums() ? kart / 4 : kart;
}

int DepoRaporuYazici::parcaSatiri(const ormo::db::Dialect& Dialect) {
    // Half a part of other reports: each card's row reads eight sums by its key (Mevcut
    // works Giren and Cikan out again).
    const int satir = ormo::db::OrderedParts::partRows / 2;
    return Dialect.groupedPassBeatsCorrelatedSums() ? satir / 2 : satir;
}

QString DepoRaporuYazici::tablo(DepoRaporuSirasi Sira) {
    return QLatin1String(siraTanimi(Sira).tablo);
}

QString DepoRaporuYazici::dizin(DepoRaporuSirasi Sira) {
    return QLatin1String(siraTanimi(Sira).raporDizini);
}

void DepoRaporuYazici::bitir(ormo::db::Connection& Baglanti) {
    if (parcalar_.done())
        return;
    // Every row again in one grouped pass: far sooner than the rest card by card.
    parcalar_ = {};
    DepoRaporuHazirla(Baglanti, filtre_, sira_);
}

QString DepoRaporuYazici::ilkParca(DepoRaporuSirasi Sira) {
    return ilkParcaKosulu(Sira, {});
}

std::optional<DepoRaporuSecimi> DepoRaporuYazici::satirSecimi(ormo::db::Connection& Baglanti,
                                                              QVariantMap& Degerler) const {
    if (filtre_.Durum != 0)
        return std::nullopt;
    if (!Baglanti.dialect().groupedPassBeatsCorrelatedSums())
        return kartSecimiParcalari(Baglanti, filtre_, sira_, Degerler);
    DepoRaporuSecimi s = grupluSecim(Baglanti, filtre_, nullptr, Degerler);
    s.tekAralik = true;
    return s;
}

QString DepoRaporuYazici::siraSecimi() const {
    return QStringLiteral("ORDER BY ") + kartSiraTerimleri(sira_).join(QStringLiteral(", "));
}

void DepoRaporuYazici::ilkSonunuOku(ormo::db::Connection& Baglanti) {
    const QString sutun = siraSutunu(sira_);
    const QString son =
        sutun.isEmpty() ? QStringLiteral("NULL, Stsirano") : sutun + QStringLiteral(", Stsirano");
    const QString sira = sutun.isEmpty() ? QStringLiteral("Stsirano DESC")
                                         : sutun + QStringLiteral(" DESC, Stsirano DESC");
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT ") + son + QStringLiteral(" FROM ") +
                                    siraTablosu(Baglanti, sira_) + QStringLiteral(" ORDER BY ") +
                                    sira + QStringLiteral(" LIMIT 1"));
    q.open();
    // Nothing written: no row is in the first part.
    ilkDeger_ = q.eof() ? QVariant() : q.value(0);
    ilkSira_ = q.eof() ? QVariant() : q.value(1);
}

void DepoRaporuYazici::ilkParcaDegerleri(QVariantMap& Degerler) const {
    Degerler.insert(QStringLiteral("IlkDeger"), ilkDeger_);
    Degerler.insert(QStringLiteral("IlkSira"), ilkSira_);
}
