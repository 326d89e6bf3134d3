/*
 * Runs the invoice arithmetic on the lines stored in the work table Dfatsatir. Rows are read into
 * FaturaSatiri records, calculated by the overloads that take records instead of a connection, and
 * the result columns are written back. Two column lists steer this: one names what the arithmetic
 * reads, the other what it writes, and the SELECT is built from both. FaturaSatirlariniHesapla
 * runs the whole chain, lines before totals, because the totals are formed from the line results.
 */
#include "invoicing/dfatsatir_hesap.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/db/transaction.h"

using ormo::db::Fields;
using S = FaturaSatiri;

namespace {

// The columns the arithmetic reads; the ÖTV amount among them, as an unknown ÖTV mode keeps it.
const Fields<S>& girdiAlanlari() {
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

// The columns a line calculation writes; the rates among them, as they are held to 100 %.
const Fields<S>& sonucAlanlari() {
    // The UPDATE is built from this list, so a calculated member that is not named here never
    // reaches the table.
    static const Fields<S> f = {
        {"Dfaratutar", &S::Dfaratutar},   {"Dfiskoran", &S::Dfiskoran},
        {"Dfisktutar", &S::Dfisktutar},   {"Dfiskor1", &S::Dfiskor1},
        {"Dfiskor2", &S::Dfiskor2},       {"Dfiskor3", &S::Dfiskor3},
        {"Dfiskor4", &S::Dfiskor4},       {"Dfiskor5", &S::Dfiskor5},
        {"Dfisktutar1", &S::Dfisktutar1}, {"Dfisktutar2", &S::Dfisktutar2},
        {"Dfisktutar3", &S::Dfisktutar3}, {"Dfisktutar4", &S::Dfisktutar4},
        {"Dfisktutar5", &S::Dfisktutar5}, {"Dfasilmik", &S::Dfasilmik},
        {"Dfotvtut", &S::Dfotvtut},       {"Dfkdvtutar", &S::Dfkdvtutar},
        {"Dftutar", &S::Dftutar},
    };
    return f;
}

// Serves both as the key column of the UPDATE and as the name of the bound parameter, so the
// SELECT by key has to say :Sirano as well.
const QString kAnahtar = QStringLiteral("Sirano");

QString okumaSql(ormo::db::Connection& c) {
    QStringList sutunlar = ormo::db::columnNames(girdiAlanlari());
    // Some columns, such as Dfiskoran and Dfotvtut, are in both lists; the check keeps them from
    // being selected twice.
    for (const QString& s : ormo::db::columnNames(sonucAlanlari()))
        if (!sutunlar.contains(s))
            sutunlar << s;
    return QStringLiteral("SELECT ") + sutunlar.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM ") + c.work(QStringLiteral("Dfatsatir"));
}

void satirOku(const ormo::db::Query& q, S& s) {
    ormo::db::readFields(q, girdiAlanlari(), s);
    // The stored results are read too, since the totals may be asked for without recalculating the
    // lines first. Columns in both lists simply get the same value again.
    ormo::db::readFields(q, sonucAlanlari(), s);
}

QString yazmaSql(ormo::db::Connection& c) {
    return ormo::db::updateStatement(c.work(QStringLiteral("Dfatsatir")),
                                     ormo::db::columnNames(sonucAlanlari()), kAnahtar);
}

void satirYaz(ormo::db::Query& q, const S& s) {
    ormo::db::bindFields(q, sonucAlanlari(), s);
    // The key is not among the result columns, so it is bound separately to pick the row to
    // update.
    q.bind(kAnahtar, s.Sirano);
    q.execSql();
}

} // namespace

std::vector<FaturaSatiri> FaturaSatirlariniOku(ormo::db::Connection& Baglanti) {
    // Sirano settles the order of lines that share a line number.
    ormo::db::Query q(Baglanti, okumaSql(Baglanti) + QStringLiteral(" ORDER BY Dfsatirno, Sirano"));
    q.open();
    std::vector<FaturaSatiri> satirlar;
    for (; !q.eof(); q.next()) {
        FaturaSatiri s;
        satirOku(q, s);
        satirlar.push_back(std::move(s));
    }
    return satirlar;
}

bool SatirHesapla(ormo::db::Connection& Baglanti, int Sirano, const QString& Alan,
                  const FaturaHesapAyarlari& Ayarlar) {
    FaturaSatiri s;
    {
        // The inner block ends the reading query before the update starts on the same connection.
        ormo::db::Query q(Baglanti, okumaSql(Baglanti) + QStringLiteral(" WHERE Sirano = :Sirano"));
        q.bind(kAnahtar, Sirano);
        q.open();
        if (q.eof())
            return false;
        satirOku(q, s);
    }
    SatirHesapla(s, Alan, Ayarlar);
    ormo::db::Query yaz(Baglanti, yazmaSql(Baglanti));
    satirYaz(yaz, s);
    return true;
}

void ToplamHesapla(ormo::db::Connection& Baglanti, FaturaToplamlari& Baslik,
                   const FaturaHesapAyarlari& Ayarlar) {
    // Totals go into Baslik only; the work table is read but not changed, and the same holds for
    // SonIskontoHesapla below.
    ToplamHesapla(FaturaSatirlariniOku(Baglanti), Baslik, Ayarlar);
}

void SonIskontoHesapla(ormo::db::Connection& Baglanti, FaturaToplamlari& Baslik,
                       const FaturaHesapAyarlari& Ayarlar) {
    SonIskontoHesapla(FaturaSatirlariniOku(Baglanti), Baslik, Ayarlar);
}

void FaturaSatirlariniHesapla(ormo::db::Connection& Baglanti, FaturaToplamlari& Baslik,
                              const FaturaHesapAyarlari& Ayarlar) {
    // The records stay in memory for the whole run, so the totals at the end use the fresh results
    // without a second read.
    std::vector<FaturaSatiri> satirlar = FaturaSatirlariniOku(Baglanti);
    {
        ormo::db::Transaction t(Baglanti);
        // One statement is built once and bound anew for each line.
        ormo::db::Query yaz(Baglanti, yazmaSql(Baglanti));
        for (FaturaSatiri& s : satirlar) {
            SatirHesapla(s, QString(), Ayarlar);
            satirYaz(yaz, s);
        }
        t.commit();
    }
    ToplamHesapla(satirlar, Baslik, Ayarlar);
    // Comes after ToplamHesapla because it works on Baslik as the totals have left it.
    SonIskontoHesapla(satirlar, Baslik, Ayarlar);
}
