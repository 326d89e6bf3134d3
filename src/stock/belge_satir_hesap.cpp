/*
 * Moves document lines between their work table and the in-memory arithmetic. The column lists
 * drive both the SELECT and the UPDATE, and a BelgeSatirTanimi supplies the table, its key and its
 * column names, so one set of code serves differently named tables. A recalculation reads a line,
 * runs the SatirHesapla overload that works on a FaturaSatiri, and writes the result columns back.
 * Totals go into the caller's Baslik and are not stored here.
 */
#include "stock/belge_satir_hesap.h"

#include "stock/belge_satir_tanimi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/db/transaction.h"

using ormo::db::Fields;
using S = FaturaSatiri;

namespace {

// The columns the arithmetic reads; the ÖTV amount among them, as an unknown ÖTV mode keeps it.
const Fields<S>& girdiAlanlari() {
    // Sirano is listed so that each line read carries its key, which satirYaz needs to find the
    // row again. It is absent from the result list, so an update never assigns the key.
    static const Fields<S> f = {
        {"Sirano", &S::Sirano},
        {"Dffiyat", &S::Dffiyat},
        {"Dfmiktar", &S::Dfmiktar},
        {"Dfiskoran", &S::Dfiskoran},
        {"Dfisktutar", &S::Dfisktutar},
        {"Dfiskor1", &S::Dfiskor1},
        {"Dfiskor2", &S::Dfiskor2},
        {"Dfiskor3", &S::Dfiskor3},
        {"Dfiskor4", &S::Dfiskor4},
        {"Dfiskor5", &S::Dfiskor5},
        {"Dfmalfazlasi", &S::Dfmalfazlasi},
        {"Dfbirim", &S::Dfbirim, 10},
        {"Dfbirim2", &S::Dfbirim2, 10},
        {"Dfbirim3", &S::Dfbirim3, 10},
        {"Dfbir2mik", &S::Dfbir2mik},
        {"Dfbir3mik", &S::Dfbir3mik},
        {"Dfotvvar", &S::Dfotvvar},
        {"Dfagirlik", &S::Dfagirlik},
        {"Dfotvoran", &S::Dfotvoran},
        {"Dfkdvoran", &S::Dfkdvoran},
        {"Dfotvtut", &S::Dfotvtut},
    };
    return f;
}

// The columns a line calculation writes; the rates among them, as they are held to 100 %, and
// the price, which is 0 without the price right.
const Fields<S>& sonucAlanlari() {
    static const Fields<S> f = {
        {"Dffiyat", &S::Dffiyat},         {"Dfaratutar", &S::Dfaratutar},
        {"Dfiskoran", &S::Dfiskoran},     {"Dfisktutar", &S::Dfisktutar},
        {"Dfiskor1", &S::Dfiskor1},       {"Dfiskor2", &S::Dfiskor2},
        {"Dfiskor3", &S::Dfiskor3},       {"Dfiskor4", &S::Dfiskor4},
        {"Dfiskor5", &S::Dfiskor5},       {"Dfisktutar1", &S::Dfisktutar1},
        {"Dfisktutar2", &S::Dfisktutar2}, {"Dfisktutar3", &S::Dfisktutar3},
        {"Dfisktutar4", &S::Dfisktutar4}, {"Dfisktutar5", &S::Dfisktutar5},
        {"Dfasilmik", &S::Dfasilmik},     {"Dfotvtut", &S::Dfotvtut},
        {"Dfkdvtutar", &S::Dfkdvtutar},   {"Dftutar", &S::Dftutar},
    };
    return f;
}

// Name the key is read and bound under, whatever T.Anahtar calls it in the table.
const QString kAnahtar = QStringLiteral("Sirano");

// The fields the document's table has.
Fields<S> tablodakiler(const Fields<S>& f, const BelgeSatirTanimi& T) {
    Fields<S> sonuc;
    for (const auto& a : f)
        if (T.var(a.column()))
            sonuc.push_back(a);
    return sonuc;
}

// Every column under its Df name; one the table lacks reads as 0.
QString okumaSql(ormo::db::Connection& c, const BelgeSatirTanimi& T) {
    // Union of both lists: a column in both, such as Dffiyat, is selected once.
    QStringList sutunlar = ormo::db::columnNames(girdiAlanlari());
    for (const QString& s : ormo::db::columnNames(sonucAlanlari()))
        if (!sutunlar.contains(s))
            sutunlar << s;
    QStringList secim;
    // The key is tested first because its real name comes from T.Anahtar, not T.ad. A table
    // without Dfotvtut gives "0 AS Dfotvtut", so satirOku finds every name it asks for.
    for (const QString& s : sutunlar)
        secim << (s == kAnahtar  ? T.Anahtar + QStringLiteral(" AS Sirano")
                  : !T.var(s)    ? QStringLiteral("0 AS ") + s
                  : T.ad(s) == s ? s
                                 : T.ad(s) + QStringLiteral(" AS ") + s);
    return QStringLiteral("SELECT ") + secim.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
           c.work(T.Tablo);
}

// Result columns are loaded too, so one the arithmetic leaves alone is written back with its
// stored value, not a default.
void satirOku(const ormo::db::Query& q, S& s) {
    ormo::db::readFields(q, girdiAlanlari(), s);
    ormo::db::readFields(q, sonucAlanlari(), s);
}

// Placeholders keep the Df name even where the column is called otherwise. The column filter must
// stay the same as in satirYaz, or placeholders and bound values no longer match.
QString yazmaSql(ormo::db::Connection& c, const BelgeSatirTanimi& T) {
    QStringList atamalar;
    for (const auto& a : tablodakiler(sonucAlanlari(), T))
        atamalar << T.ad(a.column()) + QStringLiteral(" = :") + a.column();
    return QStringLiteral("UPDATE ") + c.work(T.Tablo) + QStringLiteral(" SET ") +
           atamalar.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + T.Anahtar +
           QStringLiteral(" = :Sirano");
}

// Expects a query built by yazmaSql for the same T; it can be run again for line after line.
void satirYaz(ormo::db::Query& q, const S& s, const BelgeSatirTanimi& T) {
    ormo::db::bindFields(q, tablodakiler(sonucAlanlari(), T), s);
    q.bind(kAnahtar, s.Sirano);
    q.execSql();
}

} // namespace

// Lines come in line-number order, with the key deciding between equal numbers: keys 7 and 5
// sharing a number come as 5, 7.
std::vector<FaturaSatiri> FaturaSatirlariniOku(ormo::db::Connection& Baglanti,
                                               const BelgeSatirTanimi& T) {
    ormo::db::Query q(Baglanti, okumaSql(Baglanti, T) + QStringLiteral(" ORDER BY ") +
                                    T.ad(QStringLiteral("Dfsatirno")) + QStringLiteral(", ") +
                                    T.Anahtar);
    q.open();
    std::vector<FaturaSatiri> satirlar;
    for (; !q.eof(); q.next()) {
        FaturaSatiri s;
        satirOku(q, s);
        satirlar.push_back(std::move(s));
    }
    return satirlar;
}

// Recalculates one stored line after column Alan changed. Returns false, with nothing written,
// when no row has this key.
bool SatirHesapla(ormo::db::Connection& Baglanti, int Sirano, const QString& Alan,
                  const FaturaHesapAyarlari& Ayarlar, const BelgeSatirTanimi& T) {
    FaturaSatiri s;
    {
        // The inner block ends the read query before the update on the same table starts.
        ormo::db::Query q(Baglanti, okumaSql(Baglanti, T) + QStringLiteral(" WHERE ") + T.Anahtar +
                                        QStringLiteral(" = :Sirano"));
        q.bind(kAnahtar, Sirano);
        q.open();
        if (q.eof())
            return false;
        satirOku(q, s);
    }
    SatirHesapla(s, Alan, Ayarlar);
    ormo::db::Query yaz(Baglanti, yazmaSql(Baglanti, T));
    satirYaz(yaz, s, T);
    return true;
}

// Sums the lines as stored, without recalculating them first.
void ToplamHesapla(ormo::db::Connection& Baglanti, FaturaToplamlari& Baslik,
                   const FaturaHesapAyarlari& Ayarlar) {
    ToplamHesapla(FaturaSatirlariniOku(Baglanti, DfatsatirTanimi()), Baslik, Ayarlar);
}

void SonIskontoHesapla(ormo::db::Connection& Baglanti, FaturaToplamlari& Baslik,
                       const FaturaHesapAyarlari& Ayarlar) {
    SonIskontoHesapla(FaturaSatirlariniOku(Baglanti, DfatsatirTanimi()), Baslik, Ayarlar);
}

// The order matters: lines first, then totals from those same in-memory lines, then the final
// discount on the Baslik the totals were given.
void FaturaSatirlariniHesapla(ormo::db::Connection& Baglanti, FaturaToplamlari& Baslik,
                              const FaturaHesapAyarlari& Ayarlar) {
    std::vector<FaturaSatiri> satirlar = SatirlariHesapla(Baglanti, Ayarlar, DfatsatirTanimi());
    ToplamHesapla(satirlar, Baslik, Ayarlar);
    SonIskontoHesapla(satirlar, Baslik, Ayarlar);
}

std::vector<FaturaSatiri> SatirlariHesapla(ormo::db::Connection& Baglanti,
                                           const FaturaHesapAyarlari& Ayarlar,
                                           const BelgeSatirTanimi& T) {
    std::vector<FaturaSatiri> satirlar = FaturaSatirlariniOku(Baglanti, T);
    // All line updates share one transaction, committed only after the last line is written.
    ormo::db::Transaction t(Baglanti);
    ormo::db::Query yaz(Baglanti, yazmaSql(Baglanti, T));
    for (FaturaSatiri& s : satirlar) {
        // The empty column name means no single column was edited.
        SatirHesapla(s, QString(), Ayarlar);
        satirYaz(yaz, s, T);
    }
    t.commit();
    return satirlar;
}
