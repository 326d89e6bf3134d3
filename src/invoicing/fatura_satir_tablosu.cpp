/*
 * Keeps the lines of the work table Dfatsatir: reads one into a GirisSatiri, updates it, clears it
 * or appends a blank one, and handles the colour/size cells that belong to a line in Drenksatir.
 * One field list drives both the SELECT and the copy into the struct, so the two cannot drift
 * apart. One set of blank values, derived from the table's own definition, serves appending and
 * clearing alike. Clearing has to read the line first, because the card and line number that find
 * its cells are overwritten or needed afterwards.
 */
#include "invoicing/fatura_satir_tablosu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "workdb/work_tables.h"

using ormo::db::Fields;
using S = GirisSatiri;

namespace {

const QString kDfatsatir = QStringLiteral("Dfatsatir");

// The columns a GirisSatiri carries, only part of the table: Dfdegismis, for one, is written below
// but not read. A column added here is selected and filled without touching the query.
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

const ormo::db::TableDef& dfatsatirTanimi() {
    // The schema is static because the reference returned below points into it. It is built on the
    // first call and relies on FaturaCalismaTablolariTanimla defining Dfatsatir.
    static const ormo::db::Schema s = [] {
        ormo::db::Schema t;
        FaturaCalismaTablolariTanimla(t);
        return t;
    }();
    return *s.find(kDfatsatir);
}

} // namespace

// Sirano is the row key, not the line number Dfsatirno. When no row has it the result is false and
// Satir keeps what it held.
bool GirisSatiriOku(ormo::db::Connection& Baglanti, int Sirano, GirisSatiri& Satir) {
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT ") +
                                    ormo::db::columnNames(alanlar()).join(QStringLiteral(", ")) +
                                    QStringLiteral(" FROM ") + Baglanti.work(kDfatsatir) +
                                    QStringLiteral(" WHERE Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    if (q.eof())
        return false;
    ormo::db::readFields(q, alanlar(), Satir);
    return true;
}

void GirisSatiriGuncelle(ormo::db::Connection& Baglanti, int Sirano,
                         const ormo::db::RowValues& Degerler) {
    // Without values there is nothing to set, so no UPDATE is sent.
    if (!Degerler.empty())
        ormo::db::updateRows(Baglanti, Baglanti.work(kDfatsatir), Degerler,
                             QStringLiteral("Sirano"), Sirano);
}

ormo::db::RowValues BosSatirDegerleri() {
    ormo::db::RowValues v;
    for (const ormo::db::ColumnDef& c : dfatsatirTanimi().columns) {
        switch (c.type) {
        // A counter is left out, so neither an insert nor a clear writes to it.
        case ormo::db::ColumnType::Counter:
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
        // Any type not named above gets a floating-point zero.
        default:
            v.push_back({c.name, 0.0});
            break;
        }
    }
    return v;
}

// Starts as changed (Dfdegismis 1), where a line loaded from a stored invoice starts with 0.
int BosSatirEkle(ormo::db::Connection& Baglanti, int Dfsatirno) {
    ormo::db::RowValues v = BosSatirDegerleri();
    for (auto& [ad, deger] : v) {
        if (ad == QStringLiteral("Dfsatirno"))
            deger = Dfsatirno;
        else if (ad == QStringLiteral("Dfdegismis"))
            deger = 1;
    }
    return ormo::db::insertRow(Baglanti, Baglanti.work(kDfatsatir), v).toInt();
}

// Card and line number together pick the cells, so two lines with the same card keep theirs apart.
// With KayitliSatir the rows stay with state 9, which preserves the movement key a loaded cell has
// in Hareketno; otherwise they are deleted.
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

// Counts every row of the table, those with state 9 included.
bool RenkBedenHucresiVar(ormo::db::Connection& Baglanti) {
    return Baglanti
               .scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                       Baglanti.work(QStringLiteral("Drenksatir")))
               .toInt() > 0;
}

void SatirTemizle(ormo::db::Connection& Baglanti, int Sirano) {
    GirisSatiri s;
    if (!GirisSatiriOku(Baglanti, Sirano, s))
        return;
    // The cells and the line change in one transaction. Dfoldstno decides how the cells go: it is
    // the stored card in a loaded line and 0 in a blank one or one filled from an order.
    ormo::db::Transaction t(Baglanti);
    // Cells left behind would be saved as colour/size movements of the card that has gone.
    if (s.Dfstsirano != 0 && (s.Dfrenk != 0 || s.Dfbeden != 0))
        RenkBedenHucreleriniKaldir(Baglanti, s.Dfstsirano, s.Dfsatirno, s.Dfoldstno != 0);
    // Dfsatirno is skipped so that the emptied line keeps its place among the others.
    ormo::db::RowValues v;
    for (auto& d : BosSatirDegerleri())
        if (d.first != QStringLiteral("Dfsatirno"))
            v.push_back(d.first == QStringLiteral("Dfdegismis") ? std::pair{d.first, QVariant(1)}
                                                                : d);
    GirisSatiriGuncelle(Baglanti, Sirano, v);
    t.commit();
}
