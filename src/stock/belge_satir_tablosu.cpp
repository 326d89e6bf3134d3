/*
 * Reads, writes, inserts, clears and deletes lines of a document's work table, translating
 * Dfatsatir's column names into the table's own through the descriptor T. Reading aliases the
 * columns back, so callers get the same GirisSatiri whatever the table. Empty lines are built from
 * the work table schema without its counters, so a key found among their columns is one that has
 * to be numbered here. Colour/size cells sit apart in Drenksatir and refer to a line by card and
 * line number, not by row key, so the commands that clear, shift or delete lines look at the cells
 * before they touch the line.
 */
#include "stock/belge_satir_tablosu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/messages/ormo_mesaj.h"
#include "workdb/work_tables.h"

#include <QHash>
#include <QStringList>

using ormo::db::Fields;
using S = GirisSatiri;

namespace {

const QString kDfatsatir = QStringLiteral("Dfatsatir");

// Ties column names to the fields of GirisSatiri. GirisSatiriOku builds its select from the same
// list, so a column added here needs no second entry there. The row key stands as Sirano whatever
// the table calls it.
const Fields<S>& alanlar() {
    static const Fields<S> f = {
        {"Sirano", &S::Sirano},
        {"Dfsatirno", &S::Dfsatirno},
        {"Dfstsirano", &S::Dfstsirano},
        {"Dfstokkod", &S::Dfstokkod, 20},
        {"Dfstokadi", &S::Dfstokadi, 40},
        {"Dfmiktar", &S::Dfmiktar},
        {"Dffiyat", &S::Dffiyat},
        {"Dforgfiyat", &S::Dforgfiyat},
        {"Dfrenk", &S::Dfrenk},
        {"Dfbeden", &S::Dfbeden},
        {"Dfoldstno", &S::Dfoldstno},
        {"Dfnetuyari", &S::Dfnetuyari},
        {"Dfalan1", &S::Dfalan1},
        {"Dfalan2", &S::Dfalan2},
        {"Dfalan3", &S::Dfalan3},
        {"Dfbrutmiktar", &S::Dfbrutmiktar},
        {"Dffiremiktar", &S::Dffiremiktar},
        {"Dfdovkur", &S::Dfdovkur},
        {"Dfdovfiy", &S::Dfdovfiy},
        {"Dfaratutar", &S::Dfaratutar},
        {"Dfkdvoran", &S::Dfkdvoran},
        {"Dfkdvtutar", &S::Dfkdvtutar},
        {"Dftutar", &S::Dftutar},
        {"Dfbirim1", &S::Dfbirim1, 10},
        {"Dfbirim2", &S::Dfbirim2, 10},
        {"Dfbirim3", &S::Dfbirim3, 10},
        {"Dfbir2mik", &S::Dfbir2mik},
        {"Dfbir3mik", &S::Dfbir3mik},
        {"Dfmevcut", &S::Dfmevcut},
        {"Dfasilmik", &S::Dfasilmik},
        {"Dfoldmiktar", &S::Dfoldmiktar},
    };
    return f;
}

// Looks the table up in a schema built on the first call and kept, so the returned reference stays
// valid. Tablo has to be a table of that schema, as the result of find is dereferenced directly.
const ormo::db::TableDef& tabloTanimi(const QString& Tablo) {
    static const ormo::db::Schema s = GeciciVeritabaniSemasi(QString());
    return *s.find(Tablo);
}

// Every column of the table but its counter, 0 or empty, under the table's own names.
ormo::db::RowValues bosDegerler(const QString& Tablo) {
    ormo::db::RowValues v;
    for (const ormo::db::ColumnDef& c : tabloTanimi(Tablo).columns) {
        switch (c.type) {
        case ormo::db::ColumnType::Counter:
            // Left out so that the engine numbers the row; BosSatirEkle and DoluSatirlarEkle rely
            // on the column's absence to skip their own numbering.
            break;
        case ormo::db::ColumnType::Text:
        case ormo::db::ColumnType::Memo:
            // Empty, not NULL: the grid and the save read the text as it is.
            v.push_back({c.name, QString(QLatin1String(""))});
            break;
        case ormo::db::ColumnType::Integer:
        case ormo::db::ColumnType::Smallint:
        case ormo::db::ColumnType::YesNo:
            v.push_back({c.name, 0});
            break;
        default:
            v.push_back({c.name, 0.0});
            break;
        }
    }
    return v;
}

} // namespace

bool GirisSatiriOku(ormo::db::Connection& Baglanti, int Sirano, GirisSatiri& Satir,
                    const BelgeSatirTanimi& T) {
    QStringList secim;
    // The select hands the columns back under the names alanlar() knows: the key as Sirano, a
    // column the table lacks as the constant 0, a renamed one under an alias. For Dirssatir,
    // Dfmiktar is read as Dimiktar AS Dfmiktar.
    for (const QString& a : ormo::db::columnNames(alanlar()))
        secim << (a == QLatin1String("Sirano") ? T.Anahtar + QStringLiteral(" AS Sirano")
                  : !T.var(a)                  ? QStringLiteral("0 AS ") + a
                  : T.ad(a) == a               ? a
                                               : T.ad(a) + QStringLiteral(" AS ") + a);
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT ") + secim.join(QStringLiteral(", ")) +
                                    QStringLiteral(" FROM ") + Baglanti.work(T.Tablo) +
                                    QStringLiteral(" WHERE ") + T.Anahtar +
                                    QStringLiteral(" = :Sirano"));
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    if (q.eof())
        return false;
    ormo::db::readFields(q, alanlar(), Satir);
    return true;
}

void GirisSatiriGuncelle(ormo::db::Connection& Baglanti, int Sirano,
                         const ormo::db::RowValues& Degerler, const BelgeSatirTanimi& T) {
    ormo::db::RowValues v;
    for (const auto& [ad, deger] : Degerler)
        if (T.var(ad))
            v.emplace_back(T.ad(ad), deger);
    // A list holding nothing but columns the table lacks ends up empty here, and there is then
    // nothing to set.
    if (!v.empty())
        ormo::db::updateRows(Baglanti, Baglanti.work(T.Tablo), v, T.Anahtar, Sirano);
}

ormo::db::RowValues BosSatirDegerleri() {
    return bosDegerler(kDfatsatir);
}

int BosSatirEkle(ormo::db::Connection& Baglanti, int Dfsatirno, const BelgeSatirTanimi& T) {
    ormo::db::RowValues v = bosDegerler(T.Tablo);
    const QString satirno = T.ad(QStringLiteral("Dfsatirno"));
    const QString degismis = T.ad(QStringLiteral("Dfdegismis"));
    // Stays 0 when the key is a counter. Otherwise it becomes the highest key plus 1: keys 3 and 7
    // give 8, and the NULL that MAX yields on an empty table reads as 0 and gives 1.
    int anahtar = 0;
    // The names in v are spelled as the schema declares them and the comparison is case sensitive,
    // so T.ad has to give that same spelling.
    for (auto& [ad, deger] : v) {
        if (ad == satirno)
            deger = Dfsatirno;
        else if (ad == degismis)
            deger = 1;
        else if (ad == T.Anahtar) {
            // The user's own table: no other writer numbers its lines.
            anahtar = Baglanti
                          .scalar(QStringLiteral("SELECT MAX(") + T.Anahtar +
                                  QStringLiteral(") FROM ") + Baglanti.work(T.Tablo))
                          .toInt() +
                      1;
            deger = anahtar;
        }
    }
    const QVariant eklenen = ormo::db::insertRow(Baglanti, Baglanti.work(T.Tablo), v);
    // A counter's value exists only once the row is in, so it is taken from insertRow; a key
    // numbered above is already known.
    return T.SayacAnahtar ? eklenen.toInt() : anahtar;
}

void DoluSatirlarEkle(ormo::db::Connection& Baglanti, int Dfsatirno,
                      const std::vector<ormo::db::RowValues>& Satirlar, const BelgeSatirTanimi& T) {
    if (Satirlar.empty())
        return;
    // The column list comes from the empty line, so one statement fits all the lines. sira gives a
    // column's place in it, and the parameters P0, P1, … follow the same order.
    const ormo::db::RowValues bos = bosDegerler(T.Tablo);
    QStringList sutunlar, yerler;
    QHash<QString, int> sira;
    for (const auto& [ad, deger] : bos) {
        sira.insert(ad, static_cast<int>(sutunlar.size()));
        yerler << QStringLiteral(":P%1").arg(sutunlar.size());
        sutunlar << ad;
    }
    const QString tablo = Baglanti.work(T.Tablo);
    // Read once and counted up below: after a highest key of 7, three lines get 8, 9 and 10. With
    // a counter key the count has no effect, as koy finds no such column.
    int anahtar =
        Baglanti
            .scalar(QStringLiteral("SELECT MAX(") + T.Anahtar + QStringLiteral(") FROM ") + tablo)
            .toInt();
    ormo::db::Query q(Baglanti, QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") +
                                    sutunlar.join(QStringLiteral(", ")) +
                                    QStringLiteral(") VALUES (") +
                                    yerler.join(QStringLiteral(", ")) + u')');
    std::vector<QVariant> degerler;
    for (const ormo::db::RowValues& satir : Satirlar) {
        // Each line starts again from the empty values, or a column it does not set would keep the
        // previous line's value.
        degerler.clear();
        for (const auto& [ad, deger] : bos)
            degerler.push_back(deger);
        // A name outside the column list is dropped silently; this is what keeps a counter key out
        // of the insert.
        const auto koy = [&](const QString& Ad, const QVariant& Deger) {
            const auto yer = sira.constFind(Ad);
            if (yer != sira.cend())
                degerler[static_cast<size_t>(*yer)] = Deger;
        };
        koy(T.ad(QStringLiteral("Dfsatirno")), Dfsatirno++);
        koy(T.ad(QStringLiteral("Dfdegismis")), 1);
        koy(T.Anahtar, ++anahtar);
        // The line's own values go last, so one given as Dfsatirno or Dfdegismis replaces the
        // number or the mark set above.
        for (const auto& [ad, deger] : satir)
            if (T.var(ad))
                koy(T.ad(ad), deger);
        for (size_t i = 0; i < degerler.size(); ++i)
            q.bind(QStringLiteral("P%1").arg(i), degerler[i]);
        q.execSql();
    }
}

// The match is on card and line number, so call this while both are still known, before the line
// is cleared or renumbered. A stored line's cells stay in the table with Durum 9 because the save
// has to see that they were removed.
void RenkBedenHucreleriniKaldir(ormo::db::Connection& Baglanti, int Stsirano, int Fatsatirno,
                                bool KayitliSatir) {
    const QString tablo = Baglanti.work(QStringLiteral("Drenksatir"));
    const QString deyim =
        KayitliSatir ? QString(QStringLiteral("UPDATE ") + tablo + QStringLiteral(" SET Durum = 9"))
                     : QString(QStringLiteral("DELETE FROM ") + tablo);
    Baglanti.exec(
        deyim + QStringLiteral(" WHERE Stsirano = :Stsirano AND Fatsatirno = :Fatsatirno"),
        {{QStringLiteral("Stsirano"), Stsirano}, {QStringLiteral("Fatsatirno"), Fatsatirno}});
}

// Counts rows whatever their Durum, so cells marked removed still make it true.
bool RenkBedenHucresiVar(ormo::db::Connection& Baglanti) {
    return Baglanti
               .scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                       Baglanti.work(QStringLiteral("Drenksatir")))
               .toInt() > 0;
}

bool RenkliSatirVarsaReddet(ormo::db::Connection& Baglanti) {
    if (!RenkBedenHucresiVar(Baglanti))
        return false;
    UyariMesaj(QStringLiteral("Bu işlemi renkli ürünler için yapamazsınız !.."), 10001);
    return true;
}

void SatirTemizle(ormo::db::Connection& Baglanti, int Sirano, const BelgeSatirTanimi& T) {
    GirisSatiri s;
    // Read before clearing: card, colour, size and Dfoldstno decide what happens to the cells and
    // are gone afterwards.
    if (!GirisSatiriOku(Baglanti, Sirano, s, T))
        return;
    ormo::db::Transaction t(Baglanti);
    // Cells left behind would be saved as colour/size movements of the card that has gone.
    if (s.Dfstsirano != 0 && (s.Dfrenk != 0 || s.Dfbeden != 0))
        RenkBedenHucreleriniKaldir(Baglanti, s.Dfstsirano, s.Dfsatirno, s.Dfoldstno != 0);
    ormo::db::RowValues v;
    // The number is skipped so that the line keeps its place, and the key is not among these
    // values. The names are the invoice's; GirisSatiriGuncelle translates them and drops what the
    // table lacks.
    for (auto& d : BosSatirDegerleri())
        if (d.first != QStringLiteral("Dfsatirno"))
            v.push_back(d.first == QStringLiteral("Dfdegismis") ? std::pair{d.first, QVariant(1)}
                                                                : d);
    GirisSatiriGuncelle(Baglanti, Sirano, v, T);
    t.commit();
}

int BulunulanYereSatirEkle(ormo::db::Connection& Baglanti, int Dfsatirno,
                           const BelgeSatirTanimi& T) {
    // Cells name their line by number and the shift below does not touch Drenksatir, so cells of a
    // moved line would end up under the wrong number.
    if (RenkliSatirVarsaReddet(Baglanti))
        return 0;
    ormo::db::Transaction t(Baglanti);
    Baglanti.exec(
        QStringLiteral("UPDATE ") + Baglanti.work(T.Tablo) +
            T.sql(QStringLiteral(" SET Dfsatirno = Dfsatirno + 1 WHERE Dfsatirno >= :No")),
        {{QStringLiteral("No"), Dfsatirno}});
    const int sirano = BosSatirEkle(Baglanti, Dfsatirno, T);
    t.commit();
    return sirano;
}

void SatirSil(ormo::db::Connection& Baglanti, int Sirano, const BelgeSatirTanimi& T) {
    GirisSatiri s;
    if (!GirisSatiriOku(Baglanti, Sirano, s, T))
        return;
    ormo::db::Transaction t(Baglanti);
    // Here the cells are marked and not deleted, whether the line was stored or new. A line
    // without a number or a card is passed over.
    if (s.Dfsatirno != 0 && s.Dfstsirano != 0)
        Baglanti.exec(QStringLiteral("UPDATE ") + Baglanti.work(QStringLiteral("Drenksatir")) +
                          QStringLiteral(" SET Durum = 9 WHERE Stsirano = :Stsirano AND "
                                         "Fatsatirno = :Fatsatirno"),
                      {{QStringLiteral("Stsirano"), s.Dfstsirano},
                       {QStringLiteral("Fatsatirno"), s.Dfsatirno}});
    ormo::db::deleteRows(Baglanti, Baglanti.work(T.Tablo), T.Anahtar, Sirano);
    t.commit();
}
