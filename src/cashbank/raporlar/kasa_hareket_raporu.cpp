#include "cashbank/raporlar/kasa_hareket_raporu.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "workdb/work_tables.h"

#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace {

struct Grup {
    int Siralama;
    int Turler[3]; // the movement types of the group, 0 past the last
    const char* Baglanti;
    const char* Kod;
    const char* Hesapadi;
    const char* Tablo; // the table of the counterparty; without it the group has none
};

// The groups of the report's type order; the one without a table holds every type the others
// leave out.
const Grup kGruplar[] = {
    {3, {}, "", "", "", ""},
    {2,
     {1, 2, 12},
     "LEFT JOIN Carikart ON Kasahar.Kodno = Carikart.CrSirano",
     "Carikart.Carikod",
     "Carikart.Unvan",
     "Carikart"},
    {4,
     {6},
     "LEFT JOIN Gelirtur ON Kasahar.Kodno = Gelirtur.Sirano",
     "Gelirtur.Gelkod",
     "Gelirtur.Aciklama",
     "Gelirtur"},
    {5,
     {3, 4},
     "LEFT JOIN Bankalar ON Kasahar.Kodno = Bankalar.Sirano",
     "Bankalar.Bankakod",
     "Bankalar.Bankaadi",
     "Bankalar"},
    {6,
     {35, 36},
     "LEFT JOIN Musteri ON Kasahar.Kodno = Musteri.Sirano",
     "Musteri.Kod",
     "",
     "Musteri"},
    {7,
     {20, 21},
     "LEFT JOIN Personel ON Kasahar.Kodno = Personel.PerSirano",
     "Personel.Perkod",
     "Personel.Perissoy",
     "Personel"},
    {8,
     {88, 89},
     "LEFT JOIN Kasa Diger ON Kasahar.Digerkasa = Diger.Sirano",
     "Diger.Kasakod",
     "Diger.Kasaadi",
     "Kasa"},
    {9,
     {5},
     "LEFT JOIN Gidertur ON Kasahar.Kodno = Gidertur.Sirano",
     "Gidertur.Gidkod",
     "Gidertur.Aciklama",
     "Gidertur"},
};

// The condition on Kasahar.Tur of a group with a table.
QString turKosulu(const Grup& g) {
    QStringList turler;
    for (const int t : g.Turler)
        if (t != 0)
            turler << QString::number(t);
    return QStringLiteral("Kasahar.Tur IN (") + turler.join(QStringLiteral(", ")) + u')';
}

// The group of a movement type in the type order. A group's types are padded with 0, which
// is none of them (as in its condition), so a movement without a type is of the other types.
int turunSiralamasi(int tur) {
    int diger = 0;
    for (const Grup& g : kGruplar) {
        if (!*g.Tablo)
            diger = g.Siralama;
        else if (tur != 0 &&
                 std::find(std::begin(g.Turler), std::end(g.Turler), tur) != std::end(g.Turler))
            return g.Siralama;
    }
    return diger;
}

// The columns the movements fill: those the orders, the lists of money in and out and the
// balance read; the rest of a row is joined from its movement as it is read.
const QString kSutunlar = QStringLiteral("(Sirano, Belgeno, Tarih, Saat, Giren, Cikan, Siralama)");
// Every column of the carry-over row, which has no movement to join.
const QString kDevirSutunlari = QStringLiteral(
    "(Sirano, Kasakod, Kasaadi, Kisaadi, Belgeno, Tarih, Saat, Aciklama, Giren, Cikan, Ozelkod, "
    "Tur, Kod, Hesapadi, Dovsirano, Dovmik, Dovkur, Siralama)");

// An outer join leaves the counterparty empty, not NULL; the widths are those of the lists.
QString kirpik(const QString& ifade, int genislik) {
    return QStringLiteral("COALESCE(SUBSTR(%1, 1, %2), '')").arg(ifade).arg(genislik);
}

QStringList kosullar(const KasaharRaporFiltresi& f, QVariantMap& p) {
    QStringList k;
    if (f.Bastar.isValid()) {
        k << QStringLiteral("Kasahar.Tarih >= :Bastar");
        p.insert(QStringLiteral("Bastar"), f.Bastar);
    }
    if (f.Bittar.isValid()) {
        // Up to the end of the last day, whatever time a movement carries.
        k << QStringLiteral("Kasahar.Tarih < :Bitis");
        p.insert(QStringLiteral("Bitis"), f.Bittar.addDays(1));
    }
    if (f.Kasa != 0) {
        k << QStringLiteral("Kasahar.Kasasira = :Kasa");
        p.insert(QStringLiteral("Kasa"), f.Kasa);
    }
    return k;
}

// The time the carry-over row carries: that of the box's first movement from the day on with a
// time, in date order, empty where none carries one; one seek into the box's date index, where
// the earliest time of every movement of the range walked them all (a box of years: most of its
// movements).
QString ilkSaat(ormo::db::Connection& c, int Kasa, const QDate& Bastar) {
    return c
        .scalar(
            QStringLiteral("SELECT Saat FROM Kasahar WHERE Kasasira = :Kasa AND Tarih >= :Bastar "
                           "AND Saat IS NOT NULL ORDER BY Tarih, Saat LIMIT 1"),
            {{QStringLiteral("Kasa"), Kasa}, {QStringLiteral("Bastar"), Bastar}})
        .toString();
}

void devirYaz(ormo::db::Connection& c, const QString& hedef, const KasaharRaporFiltresi& f) {
    // The money over the index of the box's totals alone; the currency amounts, which it does
    // not hold, only where the report shows them.
    ormo::db::Query q(c, QStringLiteral("SELECT SUM(Giren) AS G, SUM(Cikan) AS C FROM Kasahar "
                                        "WHERE Kasasira = :Kasa AND Tarih < :Bastar"));
    q.bind(QStringLiteral("Kasa"), f.Kasa).bind(QStringLiteral("Bastar"), f.Bastar);
    q.open();
    const double n = q.asDouble(QStringLiteral("G")) - q.asDouble(QStringLiteral("C"));
    q.close();
    if (n == 0)
        return;
    const double giren = n >= 0 ? n : 0;
    const double cikan = n >= 0 ? 0 : -n;
    double dovmik = 0, dovkur = 0;
    if (f.Dovizli) {
        q.setSql(QStringLiteral("SELECT SUM(CASE WHEN Islem = 1 THEN Dovmik ELSE 0 END) AS D1, "
                                "SUM(CASE WHEN Islem = 2 THEN Dovmik ELSE 0 END) AS D2 FROM "
                                "Kasahar WHERE Kasasira = :Kasa AND Tarih < :Bastar"));
        q.bind(QStringLiteral("Kasa"), f.Kasa).bind(QStringLiteral("Bastar"), f.Bastar);
        q.open();
        dovmik = q.asDouble(QStringLiteral("D1")) - q.asDouble(QStringLiteral("D2"));
        q.close();
        if (dovmik != 0)
            dovkur = (giren != 0 ? giren : cikan) / dovmik;
    }
    ormo::db::Query kart(c,
                         QStringLiteral("SELECT Kasakod, Kasaadi FROM Kasa WHERE Sirano = :Kasa"));
    kart.bind(QStringLiteral("Kasa"), f.Kasa);
    kart.open();
    const QString kod = kart.eof() ? QString() : kart.asText(QStringLiteral("Kasakod"), 20);
    const QString ad = kart.eof() ? QString() : kart.asText(QStringLiteral("Kasaadi"), 50);
    kart.close();
    const QString saat = ilkSaat(c, f.Kasa, f.Bastar);
    // The key 0 goes in by an update: an engine that numbers its rows itself takes an inserted
    // 0 for "the next number".
    ormo::db::Query ekle(
        c, QStringLiteral("INSERT INTO ") + hedef + u' ' + kDevirSutunlari +
               QStringLiteral(" VALUES (-1, :Kod, :Ad, 'Devir', 'Devir', :Tarih, :Saat, 'Devir', "
                              ":Giren, :Cikan, '', 0, '', '', 0, :Dovmik, :Dovkur, 1)"));
    ekle.bind(QStringLiteral("Kod"), kod)
        .bind(QStringLiteral("Ad"), ad)
        .bind(QStringLiteral("Tarih"), f.Bastar.addDays(-1))
        .bind(QStringLiteral("Saat"), saat.left(5))
        .bind(QStringLiteral("Giren"), giren)
        .bind(QStringLiteral("Cikan"), cikan)
        .bind(QStringLiteral("Dovmik"), dovmik)
        .bind(QStringLiteral("Dovkur"), dovkur);
    ekle.execSql();
    c.exec(QStringLiteral("UPDATE ") + hedef + QStringLiteral(" SET Sirano = 0 WHERE Sirano = -1"));
}

// The select of every group in one pass over the box's range, up to its WHERE: each movement
// takes its group's order by its type.
struct HareketSecimi {
    QString bas; // up to the movements' table
    QString son; // the WHERE on
    // Read over the index `dizin` of the movements, in its order a part at a time; none named:
    // as the engine finds best. Left to itself the server walks every movement of the box in
    // the key's own index (or the box's in another order) for the first rows of the range, ten
    // times the read of the order's index with the range checked inside it.
    QString uzerinden(const ormo::db::Dialect& d, const QString& dizin) const {
        return bas + (dizin.isEmpty() ? QString() : d.pageOverIndex(dizin)) + son;
    }
};

HareketSecimi hareketSecimi() {
    QString siralama = QStringLiteral("CASE");
    int digerSira = 0;
    for (const Grup& g : kGruplar) {
        if (!*g.Tablo)
            digerSira = g.Siralama;
        else
            siralama += QStringLiteral(" WHEN %1 THEN %2").arg(turKosulu(g)).arg(g.Siralama);
    }
    siralama += QStringLiteral(" ELSE %1 END").arg(digerSira);
    // The other group holds every type the named ones leave out, never a movement without one.
    // Each value is named as the work table names it, where the selects of one group are
    // merged in the order.
    return {QStringLiteral("SELECT Kasahar.Sirano, Kasahar.Belgeno, Kasahar.Tarih, Kasahar.Saat, "
                           "Kasahar.Giren, Kasahar.Cikan, ") +
                siralama + QStringLiteral(" AS Siralama FROM Kasahar"),
            QStringLiteral(" WHERE Kasahar.Tur IS NOT NULL")};
}

// An order the movements' indexes serve for the filter: its columns, the key last (the work
// table's rows carry the movements' values, so its order is theirs), and the index; no columns
// for an order they do not serve.
// The index of one box's movements by key, with their date.
const QString kAnahtarDizini = QStringLiteral("Kasahar_KasaAnahtar");
// The index of one box's movements in date order that holds every value a row of the report
// takes from them.
const QString kRaporDizini = QStringLiteral("Kasahar_KasaTarih");

struct Siralama {
    QStringList terimler;
    QString dizin;
};

// The work table's index the report's order Secim is listed over; none for the key's.
QString tablodakiDizin(int Secim) {
    switch (Secim) {
    case 1:
        return {};
    case 2:
        return QStringLiteral("Belgeno");
    case 3:
        return QStringLiteral("Siralama");
    default:
        return QStringLiteral("Tarih");
    }
}

Siralama siralamasi(int Secim, const KasaharRaporFiltresi& f) {
    const bool kasa = f.Kasa != 0;
    switch (Secim) {
    case 1:
        return {{QStringLiteral("Sirano")},
                kasa ? kAnahtarDizini : QStringLiteral("Kasahar_Sirano")};
    case 2:
        return {{QStringLiteral("Belgeno"), QStringLiteral("Sirano")},
                kasa ? QStringLiteral("Kasahar_KasaBelge")
                     : QStringLiteral("Kasahar_BelgeAnahtar")};
    case 3: // for every box: no index serves it
        return {};
    default:
        return {{QStringLiteral("Tarih"), QStringLiteral("Saat"), QStringLiteral("Sirano")},
                kasa ? kRaporDizini : QStringLiteral("Kasahar_Tarih")};
    }
}

// The index of the movements by box, type and key.
const QString kTurDizini = QStringLiteral("Kasahar_KasaTur");

// The types of one box's movements, in order, each found by one step over that index.
QList<int> kasaTurleri(ormo::db::Connection& c, int kasa) {
    ormo::db::Query q(c, QStringLiteral("SELECT Kasahar.Tur FROM Kasahar") +
                             c.dialect().readOverIndex(kTurDizini) +
                             QStringLiteral(" WHERE Kasahar.Kasasira = :Kasa AND Kasahar.Tur > "
                                            ":Tur ORDER BY Kasahar.Tur LIMIT 1"));
    QList<int> turler;
    for (int son = std::numeric_limits<int>::min();;) {
        q.bind(QStringLiteral("Kasa"), kasa).bind(QStringLiteral("Tur"), son);
        q.open();
        if (q.eof())
            break;
        son = q.asInt(QStringLiteral("Tur"));
        q.close();
        turler << son;
    }
    q.close();
    return turler;
}

} // namespace

void KasaharRaporYazici::basla(ormo::db::Connection& c, const KasaharRaporFiltresi& f, int Secim,
                               int Satir) {
    filtre_ = f;
    secim_ = Secim;
    QVariantMap p;
    QString kosul;
    for (const QString& k : kosullar(f, p))
        kosul += QStringLiteral(" AND ") + k;
    // The same without the range of dates, for the parts of the date order that go on equal on
    // the date of the last row written, which lies inside the range; and without its first day,
    // for those after that date (the part's own bound lies past it).
    QString kasaKosulu;
    QString bassizKosul;
    {
        KasaharRaporFiltresi kasa;
        kasa.Kasa = f.Kasa;
        KasaharRaporFiltresi bassiz = f;
        bassiz.Bastar = {};
        QVariantMap ayni; // the same values, p holds them
        for (const QString& k : kosullar(kasa, ayni))
            kasaKosulu += QStringLiteral(" AND ") + k;
        for (const QString& k : kosullar(bassiz, ayni))
            bassizKosul += QStringLiteral(" AND ") + k;
    }
    const QString hedef = c.work(QStringLiteral("Kasaharrap"));
    const HareketSecimi secim = hareketSecimi();
    const ormo::db::Dialect& d = c.dialect();
    std::vector<ormo::db::OrderedParts::Source> kaynaklar;
    // The carry-over, key 0, is before every movement.
    ormo::db::OrderedParts::Order sira{.columns = {}, .written = QStringLiteral("Sirano <> 0")};
    if (Secim == 3 && f.Kasa != 0) {
        // One box in the type order: a select a type over the index of box, type and key, the
        // types of a group merged in the key's order, the groups one after another.
        std::vector<std::pair<int, int>> turler;
        for (const int t : kasaTurleri(c, f.Kasa))
            turler.emplace_back(turunSiralamasi(t), t);
        std::sort(turler.begin(), turler.end());
        for (const auto& [grup, tur] : turler) {
            const QString ad = QStringLiteral("Tur%1").arg(kaynaklar.size());
            const QString turun = kosul + QStringLiteral(" AND Kasahar.Tur = :") + ad;
            QVariantMap v = p;
            v.insert(ad, tur);
            kaynaklar.push_back({.select = secim.uzerinden(d, kTurDizini) + turun,
                                 .values = v,
                                 .terms = {QStringLiteral("Kasahar.Sirano")},
                                 .whole = secim.uzerinden(d, {}) + turun,
                                 .fixed = {grup}});
        }
        sira.columns = {QStringLiteral("Siralama"), QStringLiteral("Sirano")};
        sira.firstNeverEmpty = true;
    }
    if (kaynaklar.empty()) {
        const Siralama s = siralamasi(Secim, f);
        QStringList terimler;
        for (const QString& t : s.terimler)
            terimler << QStringLiteral("Kasahar.") + t;
        // The rest at once of one box, in an order other than the key's whose index holds not
        // every value of a row: over the index of box, key and date, in the order the movements
        // are kept, the date checked inside the index.
        const bool tarihSirasi = s.terimler.value(0) == QStringLiteral("Tarih");
        const bool anahtarDisi = f.Kasa != 0 && s.terimler.value(0) != QStringLiteral("Sirano") &&
                                 s.dizin != kRaporDizini;
        kaynaklar.push_back(
            {.select = secim.uzerinden(d, s.dizin) + kosul,
             .values = p,
             .terms = terimler,
             .whole = secim.uzerinden(d, {}) + kosul,
             .withinFirst = tarihSirasi ? secim.uzerinden(d, s.dizin) + kasaKosulu : QString(),
             .afterFirst = tarihSirasi && f.Bastar.isValid()
                               ? secim.uzerinden(d, s.dizin) + bassizKosul
                               : QString(),
             .rest = anahtarDisi ? secim.uzerinden(d, kAnahtarDizini) + kosul : QString()});
        sira.columns = s.terimler;
        // A movement without a date is out of a range, without a key none.
        sira.firstNeverEmpty = s.terimler.value(0) == QStringLiteral("Sirano") ||
                               (s.terimler.value(0) == QStringLiteral("Tarih") &&
                                (f.Bastar.isValid() || f.Bittar.isValid()));
    }
    tabloyuHazirla(c, Secim);
    parcalar_.begin(c, hedef, kSutunlar, std::move(kaynaklar), std::move(sira), Satir, [&] {
        // Nothing lies before an open first date.
        if (f.Devir && f.Kasa != 0 && f.Bastar.isValid())
            devirYaz(c, hedef, f);
    });
}

void KasaharRaporYazici::tabloyuHazirla(ormo::db::Connection& c, int Secim) {
    ormo::db::keepIndexes(c, GeciciTablo(QStringLiteral("Kasaharrap")), {tablodakiDizin(Secim)});
}

void KasaharRaporYazici::devam(ormo::db::Connection& c, int Satir) {
    parcalar_.more(c, Satir);
}

QString KasaharRaporYazici::ilkParca(QVariantMap& Degerler, const QString& Tablo) const {
    return parcalar_.firstPart(Degerler, Tablo);
}

namespace {

// The columns of the report's rows and the joins of their named rows, after the FROM of the
// movements: over the work table (R), where the carry-over row holds every value itself and a
// movement's row its order's and its amounts, the rest read from the movement; or straight
// from the movements, each value the movement's own.
struct Sutunlar {
    QString select;
    QString baglantilar;
};

Sutunlar sutunlar(ormo::db::Connection& c, bool Dovizli, bool dogrudan) {
    const auto deger = [dogrudan](const char* sutun, const QString& ifade) {
        return (dogrudan ? QStringLiteral("%2 AS %1")
                         : QStringLiteral("CASE WHEN R.Sirano = 0 THEN R.%1 ELSE %2 END AS %1"))
            .arg(QLatin1String(sutun), ifade);
    };
    const auto kendi = [dogrudan](const char* sutun) -> QString {
        return (dogrudan ? QStringLiteral("Kasahar.") : QStringLiteral("R.")) +
               QLatin1String(sutun);
    };
    QString kodlar = QStringLiteral("CASE");
    QString adlar = QStringLiteral("CASE");
    QString baglantilar;
    for (const Grup& g : kGruplar) {
        if (!*g.Tablo || !c.tableExists(QString::fromLatin1(g.Tablo)))
            continue;
        const QString turler = turKosulu(g);
        QString ad = QString::fromLatin1(g.Hesapadi);
        if (g.Siralama == 6)
            ad = c.dialect().concat({QStringLiteral("Musteri.Ad"), QStringLiteral("' '"),
                                     QStringLiteral("Musteri.Soyad")});
        kodlar +=
            QStringLiteral(" WHEN %1 THEN %2").arg(turler, kirpik(QString::fromLatin1(g.Kod), 20));
        if (!ad.isEmpty())
            adlar += QStringLiteral(" WHEN %1 THEN %2").arg(turler, kirpik(ad, 50));
        // The join's own condition carries the types, so a key of another table finds nothing.
        baglantilar += u' ' + QString::fromLatin1(g.Baglanti)
                                  .replace(QStringLiteral(" ON "), QStringLiteral(" ON ") + turler +
                                                                       QStringLiteral(" AND "));
    }
    kodlar += QStringLiteral(" ELSE '' END");
    adlar += QStringLiteral(" ELSE '' END");
    QStringList sutunlar = {kendi("Sirano"),
                            deger("Kisaadi", kirpik(QStringLiteral("Kasahtip.Kisaadi"), 10)),
                            kendi("Belgeno"),
                            kendi("Tarih"),
                            kendi("Saat"),
                            deger("Aciklama", QStringLiteral("Kasahar.Aciklama")),
                            kendi("Giren"),
                            kendi("Cikan"),
                            deger("Ozelkod", QStringLiteral("Kasahar.Ozelkod")),
                            deger("Kod", kodlar),
                            deger("Hesapadi", adlar)};
    if (Dovizli)
        sutunlar << deger("Dovmik", QStringLiteral("Kasahar.Dovmik"))
                 << deger("Dovkur", QStringLiteral("Kasahar.Dovkur"));
    sutunlar << deger("Kasakod", QStringLiteral("Kasahar.Kasakod"))
             << deger("Kasaadi", kirpik(QStringLiteral("Kasa.Kasaadi"), 50));
    return {QStringLiteral("SELECT ") + sutunlar.join(QStringLiteral(", ")),
            QStringLiteral(" LEFT JOIN Kasa ON Kasahar.Kasasira = Kasa.Sirano LEFT JOIN Kasahtip "
                           "ON Kasahar.Tur = Kasahtip.Kasahtip") +
                baglantilar};
}

} // namespace

KasaharRaporSatirlari KasaharRaporOkuma(ormo::db::Connection& c, bool Dovizli) {
    const Sutunlar s = sutunlar(c, Dovizli, false);
    const QString hareketler = QStringLiteral("FROM ") + c.work(QStringLiteral("Kasaharrap")) +
                               QStringLiteral(" R LEFT JOIN Kasahar ON Kasahar.Sirano = R.Sirano");
    return {.select = s.select,
            .from = hareketler + s.baglantilar,
            // A movement deleted since the report was written is left out.
            .kosul = QStringLiteral("(R.Sirano = 0 OR Kasahar.Sirano IS NOT NULL)"),
            .sayilan = hareketler};
}

std::optional<KasaharRaporDogrudan> KasaharRaporYazici::dogrudan(ormo::db::Connection& c,
                                                                 bool Dovizli) const {
    // The carry-over comes first in the date order (the day before the range), in the key's
    // (key 0) and in the type order (its group 1), where the groups are no column of the rows;
    // its document "Devir" stands among the others'.
    const bool devir = filtre_.Devir && filtre_.Kasa != 0 && filtre_.Bastar.isValid();
    const Siralama s = siralamasi(secim_, filtre_);
    if (s.terimler.isEmpty() || (secim_ == 2 && devir))
        return std::nullopt;
    KasaharRaporDogrudan d;
    const Sutunlar sutun = sutunlar(c, Dovizli, true);
    d.select = sutun.select;
    d.from =
        QStringLiteral("FROM Kasahar") + c.dialect().pageOverIndex(s.dizin) + sutun.baglantilar;
    d.kosullar << QStringLiteral("Kasahar.Tur IS NOT NULL") << kosullar(filtre_, d.degerler);
    d.siralama = KasaharRaporSiralama(secim_, QStringLiteral("Kasahar"));
    return d;
}

QString KasaharRaporSiralama(int Secim, const QString& Tablo) {
    const QString t = Tablo.isEmpty() ? QString() : Tablo + u'.';
    switch (Secim) {
    case 1:
        return QStringLiteral("ORDER BY ") + t + QStringLiteral("Sirano");
    case 2:
        return QStringLiteral("ORDER BY ") + t + QStringLiteral("Belgeno");
    case 3:
        return QStringLiteral("ORDER BY ") + t + QStringLiteral("Siralama");
    default:
        return QStringLiteral("ORDER BY %1Tarih, %1Saat").arg(t);
    }
}
