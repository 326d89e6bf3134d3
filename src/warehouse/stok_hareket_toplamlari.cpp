#include "warehouse/stok_hareket_toplamlari.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/save_retry.h"
#include "workdb/work_tables.h"

namespace {

// "(Stsirano, <each sum>)": the columns of both work tables that the sums fill.
QString toplamSutunlari() {
    QString sutunlar = QStringLiteral("(Stsirano");
    for (const auto* kaynak : {kGirisToplamlari, kCikisToplamlari})
        for (int i = 0; i < 3; ++i)
            sutunlar += QStringLiteral(", ") + QLatin1String(kaynak[i].ad);
    return sutunlar + u')';
}

// ", <Tablo>.<each sum>": the sums of a select from the table (or derived table) named.
QString toplamlari(const QString& tablo) {
    QString toplamlar;
    for (const auto* kaynak : {kGirisToplamlari, kCikisToplamlari})
        for (int i = 0; i < 3; ++i)
            toplamlar += QStringLiteral(", ") + tablo + u'.' + QLatin1String(kaynak[i].ad);
    return toplamlar;
}

// Empties Sthartoprap and writes to it by the INSERT given, with its values, in one
// transaction: the rows written.
int raporaYaz(ormo::db::Connection& c, const QString& sql, const QVariantMap& degerler) {
    int satirlar = 0;
    ormo::db::runSave(c, [&] {
        ormo::db::emptyForFill(c, c.work(QStringLiteral("Sthartoprap")));
        satirlar = c.exec(sql, degerler);
    });
    return satirlar;
}

// "SELECT" the card and its sums under their names, grouped by the card, of the movements
// (from "FROM Stokhar ... WHERE ..." and Ek); the movements come over their card's index:
// grouped by the card in the index's order.
QString gruplanmis(const StokHareketToplamSecimi& s, const QString& ek) {
    const QString grup = QStringLiteral("Stokhar.Stsirano");
    QStringList secim{grup};
    for (auto [islem, kaynak] : {std::pair{1, kGirisToplamlari}, std::pair{2, kCikisToplamlari}})
        for (int i = 0; i < 3; ++i)
            secim << QStringLiteral("SUM(CASE WHEN Stokhar.Stislem = %1 THEN %2 END) AS %3")
                         .arg(islem)
                         .arg(QLatin1String(kaynak[i].ifade), QLatin1String(kaynak[i].ad));
    return QStringLiteral("SELECT ") + secim.join(QStringLiteral(", ")) + u' ' + s.Hareketler + ek +
           QStringLiteral(" GROUP BY ") + grup;
}

// Groups the sums of the movements into Sthartopgrp, in the save's transaction: an empty table
// filled, with room to group every card, into the indexes gruplarinDizinleri kept. It is
// emptied there only where it holds a row: the server loads an empty table in bulk only where
// its transaction has not deleted from it, even no row, and otherwise places each row in every
// index as it comes.
void gruplariYaz(ormo::db::Connection& c, const StokHareketToplamSecimi& s) {
    const QString gruplar = c.work(QStringLiteral("Sthartopgrp"));
    ormo::db::emptyForFill(c, gruplar);
    c.exec(c.dialect().fillingEmptyTable(QStringLiteral("INSERT INTO ") + gruplar + u' ' +
                                             toplamSutunlari() + u' ' + gruplanmis(s, {}),
                                         true),
           s.HareketDegerleri);
}

// The last report's sums go first, outside the save's transaction, where the server empties a
// table at once; the save empties them again for a run of its own.
void oncekileriBosalt(ormo::db::Connection& c) {
    if (c.transactionDepth() == 0)
        c.exec(c.dialect().emptyTable(c.work(QStringLiteral("Sthartopgrp")), false));
}

// The first cards by key among which ilkToplamlar looks for those of an empty sum, one count
// after the other: a few pages' worth of cards, then about a part's worth of pages.
constexpr int kBosAranan[] = {2048, 32768};

// Writes to the emptied Sthartoprap, in one transaction, the first Satir cards up to the key
// Sinir that pass with the sum Toplam empty, by their key, with their sums grouped from their
// movements alone; the rows written.
int bosToplamlilariYaz(ormo::db::Connection& c, const StokHareketToplamSecimi& s,
                       const QVariant& sinir, int Satir) {
    // The side and the SQL of the order's sum: empty on a card without a movement of that side
    // that sums to a value.
    QString bos;
    for (auto [islem, kaynak] : {std::pair{1, kGirisToplamlari}, std::pair{2, kCikisToplamlari}})
        for (int i = 0; i < 3; ++i)
            if (s.Toplam == QLatin1String(kaynak[i].ad))
                bos = QStringLiteral(" AND Stokhar.Stislem = %1 AND %2 IS NOT NULL")
                          .arg(islem)
                          .arg(QLatin1String(kaynak[i].ifade));
    const QString adaylar =
        QStringLiteral(" IN (SELECT K.Stsirano FROM (SELECT Stokkart.Stsirano FROM Stokkart "
                       "WHERE Stokkart.Stsirano <= :IlkSinir AND NOT EXISTS (SELECT 1 ") +
        s.Hareketler + QStringLiteral(" AND Stokhar.Stsirano = Stokkart.Stsirano") + bos +
        QStringLiteral(")) K)");
    QStringList kosullar{QStringLiteral("Stokkart.Stsirano") + adaylar};
    kosullar << s.KartKosullari;
    const QString sql =
        QStringLiteral("INSERT INTO ") + c.work(QStringLiteral("Sthartoprap")) + u' ' +
        toplamSutunlari() + QStringLiteral(" SELECT Stokkart.Stsirano") +
        toplamlari(QStringLiteral("Stokhareket")) + QStringLiteral(" FROM Stokkart LEFT JOIN (") +
        gruplanmis(s, QStringLiteral(" AND Stokhar.Stsirano") + adaylar) +
        QStringLiteral(") Stokhareket ON Stokhareket.Stsirano = Stokkart.Stsirano WHERE ") +
        kosullar.join(QStringLiteral(" AND ")) + QStringLiteral(" AND Stokhareket.") + s.Toplam +
        QStringLiteral(" IS NULL ORDER BY Stokkart.Stsirano") + c.dialect().rowsFrom(0, Satir);
    QVariantMap d = s.HareketDegerleri;
    d.insert(s.KartDegerleri);
    d.insert(QStringLiteral("IlkSinir"), sinir);
    return raporaYaz(c, sql, d);
}

} // namespace

void StokHareketToplamYazici::yazilanlariBosalt(ormo::db::Connection& c) {
    // A full table costs the server's TRUNCATE far less than a DELETE that logs each of its rows.
    for (const char* tablo : {"Sthartopgrp", "Sthartoprap"})
        ormo::db::emptyForFill(c, c.work(QLatin1String(tablo)));
}

void StokHareketToplamYazici::gruplarinDizinleri(ormo::db::Connection& c,
                                                 const StokHareketToplamSecimi& s) {
    QStringList dizinler{QStringLiteral("Stsirano")};
    if (!s.Toplam.isEmpty())
        dizinler << s.Toplam;
    ormo::db::keepIndexes(c, GeciciTablo(QStringLiteral("Sthartopgrp")), dizinler);
}

void StokHareketToplamYazici::ilkKartlar(ormo::db::Connection& c, const StokHareketToplamSecimi& s,
                                         int Satir) {
    parcalar_ = {}; // nothing of an earlier result is written further
    kalan_.reset();
    ilkParca_ = true;
    oncekileriBosalt(c);
    // The first Satir cards of the order, each with the sums of its movements, grouped from
    // theirs alone (each card's found over the card index of the movements), written in the
    // order and numbered so.
    const QString kartlar =
        (s.KartKosullari.isEmpty()
             ? QString()
             : QStringLiteral(" WHERE ") + s.KartKosullari.join(QStringLiteral(" AND "))) +
        QStringLiteral(" ORDER BY ") + s.KartTerimleri.join(QStringLiteral(", ")) +
        c.dialect().rowsFrom(0, Satir);
    const QString sql =
        QStringLiteral("INSERT INTO ") + c.work(QStringLiteral("Sthartoprap")) + u' ' +
        toplamSutunlari() + QStringLiteral(" SELECT Stokkart.Stsirano") +
        toplamlari(QStringLiteral("G")) + QStringLiteral(" FROM Stokkart LEFT JOIN (") +
        gruplanmis(s, QStringLiteral(" AND Stokhar.Stsirano IN (SELECT K.Stsirano FROM (SELECT "
                                     "Stokkart.Stsirano FROM Stokkart") +
                          kartlar + QStringLiteral(") K)")) +
        QStringLiteral(") G ON G.Stsirano = Stokkart.Stsirano") + kartlar;
    QVariantMap d = s.HareketDegerleri;
    d.insert(s.KartDegerleri);
    // Every card passed when fewer than Satir did.
    if (raporaYaz(c, sql, d) >= Satir) {
        kalan_ = std::make_shared<Kalan>();
        kalan_->secim = s;
    }
}

std::function<void(ormo::db::Connection&)> StokHareketToplamYazici::kalanGruplar() const {
    if (!kalan_ || kalan_->durum != Kalan::Bekliyor)
        return {};
    return [k = kalan_](ormo::db::Connection& c) {
        try {
            ormo::db::runSave(c, [&] { gruplariYaz(c, k->secim); });
        } catch (...) {
            k->durum = Kalan::Olmadi;
            throw;
        }
        k->durum = Kalan::Gruplandi;
    };
}

void StokHareketToplamYazici::basla(ormo::db::Connection& c, const StokHareketToplamSecimi& s,
                                    int Satir) {
    kalan_.reset();
    ilkParca_ = false;
    const QString sutunlar = toplamSutunlari();
    const QString toplamlar = toplamlari(QStringLiteral("Stokhareket"));
    const QString gruplar = c.work(QStringLiteral("Sthartopgrp"));
    // The cards that pass with their sums, under the conditions given and Kosul: every card
    // with its sums (none where it has no grouped row), or only the cards of a grouped row,
    // read over the index Dizin of their sums.
    const auto kosullu = [&](const QString& sql, const QString& kosul) -> QString {
        QStringList k = s.KartKosullari;
        if (!kosul.isEmpty())
            k << kosul;
        return sql + (k.isEmpty() ? QString()
                                  : QStringLiteral(" WHERE ") + k.join(QStringLiteral(" AND ")));
    };
    const auto kartlardan = [&](const QString& kosul) -> QString {
        return kosullu(QStringLiteral("SELECT Stokkart.Stsirano") + toplamlar +
                           QStringLiteral(" FROM Stokkart LEFT JOIN ") + gruplar +
                           QStringLiteral(" Stokhareket ON Stokhareket.Stsirano = "
                                          "Stokkart.Stsirano"),
                       kosul);
    };
    const auto toplamlardan = [&](const QString& dizin, const QString& kosul) -> QString {
        return kosullu(QStringLiteral("SELECT Stokhareket.Stsirano") + toplamlar +
                           QStringLiteral(" FROM ") + gruplar + QStringLiteral(" Stokhareket") +
                           c.dialect().readOverIndex(dizin) +
                           QStringLiteral(" JOIN Stokkart ON Stokkart.Stsirano = "
                                          "Stokhareket.Stsirano"),
                       kosul);
    };
    std::vector<ormo::db::OrderedParts::Source> kaynaklar;
    ormo::db::OrderedParts::Order sira{.columns = {}, .sequence = QStringLiteral("Satir")};
    if (s.Toplam.isEmpty()) {
        // The cards' own order, which no index of theirs serves under the sums' conditions.
        const QString kartlar = kartlardan({});
        kaynaklar.push_back({.select = kartlar,
                             .values = s.KartDegerleri,
                             .terms = {},
                             .whole = kartlar + u' ' + s.KartSirasi});
    } else {
        // The cards without the sum first, by their key, then the others by the sum and the
        // key: two groups, the first holding none on the sum.
        const QString toplam = QStringLiteral("Stokhareket.") + s.Toplam;
        const QString dizin = QStringLiteral("Sthartopgrp_") + s.Toplam;
        const QString bos = toplam + QStringLiteral(" IS NULL");
        if (s.SadeceToplamlilar)
            kaynaklar.push_back({.select = toplamlardan(dizin, bos),
                                 .values = s.KartDegerleri,
                                 .terms = {QStringLiteral("Stokhareket.Stsirano")},
                                 .fixed = {0, QVariant()}});
        else
            kaynaklar.push_back({.select = kartlardan(bos),
                                 .values = s.KartDegerleri,
                                 .terms = {QStringLiteral("Stokkart.Stsirano")},
                                 .fixed = {0, QVariant()}});
        kaynaklar.push_back({.select = toplamlardan(dizin, toplam + QStringLiteral(" IS NOT NULL")),
                             .values = s.KartDegerleri,
                             .terms = {toplam, QStringLiteral("Stokhareket.Stsirano")},
                             .fixed = {1}});
        sira.columns = {QStringLiteral("CASE WHEN ") + s.Toplam +
                            QStringLiteral(" IS NULL THEN 0 ELSE 1 END"),
                        s.Toplam, QStringLiteral("Stsirano")};
    }
    oncekileriBosalt(c);
    parcalar_.begin(c, c.work(QStringLiteral("Sthartoprap")), sutunlar, std::move(kaynaklar),
                    std::move(sira), Satir, [&] { gruplariYaz(c, s); });
}

void StokHareketToplamYazici::ilkToplamlar(ormo::db::Connection& c,
                                           const StokHareketToplamSecimi& s, int Satir) {
    parcalar_ = {}; // nothing of an earlier result is written further
    kalan_.reset();
    ilkParca_ = false;
    ilkToplamlar_ = false;
    if (s.BosToplamGecebilir) {
        oncekileriBosalt(c);
        for (const int aranan : kBosAranan) {
            // The last key of the cards looked among; none: so few cards that grouping every
            // sum costs little more.
            const QVariant sinir =
                c.scalar(QStringLiteral("SELECT Stsirano FROM Stokkart ORDER BY Stsirano") +
                         c.dialect().rowsFrom(aranan - 1, 1));
            if (!sinir.isValid())
                break;
            if (bosToplamlilariYaz(c, s, sinir, Satir) >= Satir) {
                toplamSecimi_ = s;
                ilkToplamlar_ = true;
                return;
            }
        }
    }
    basla(c, s, Satir);
}

void StokHareketToplamYazici::ilkToplamlarOkundu(ormo::db::Connection& c) {
    if (ilkToplamlar_ && c.transactionDepth() == 0)
        c.exec(c.dialect().emptyTable(c.work(QStringLiteral("Sthartoprap")), false));
}

void StokHareketToplamYazici::devam(ormo::db::Connection& c, int Satir) {
    if (const auto kalan = kalanGruplar()) {
        kalan(c);
        return;
    }
    if (ilkToplamlar_) {
        // Not taken again, even where it fails: the part stays listed.
        ilkToplamlar_ = false;
        try {
            basla(c, toplamSecimi_, Satir);
        } catch (...) {
            parcalar_ = {};
            throw;
        }
        return;
    }
    parcalar_.more(c, Satir);
}
