/*
 * Loads the invoice window's lines and their colour/size cells from the work tables into plain
 * records for the save. Each record type has one field list tying column names to members; the
 * shared template builds the SELECT from that list and reads every row back through it, so query
 * and record cannot drift apart. The two public functions only choose list, table and order. No
 * row is filtered out, so blank lines and cells marked removed reach the caller too.
 */
#include "invoicing/fatura_kayit_girdisi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"

using ormo::db::Fields;

namespace {

using D = DfatsatirSatiri;
// A member added to DfatsatirSatiri needs an entry here as well; without one its column is neither
// selected nor read and the member keeps its default. The static list is built on the first call
// and shared by later ones.
const Fields<D>& satirAlanlari() {
    static const Fields<D> f = {
        {"Dfsirano", &D::Dfsirano},         {"Dfsatirno", &D::Dfsatirno},
        {"Dfstsirano", &D::Dfstsirano},     {"Dfaciklama", &D::Dfaciklama, 50},
        {"Dfmiktar", &D::Dfmiktar},         {"Dfmiktar2", &D::Dfmiktar2},
        {"Dfasilmik", &D::Dfasilmik},       {"Dfmalfazlasi", &D::Dfmalfazlasi},
        {"Dfhacim", &D::Dfhacim},           {"Dfbrutagir", &D::Dfbrutagir},
        {"Dfnetagir", &D::Dfnetagir},       {"Dfbirim", &D::Dfbirim, 10},
        {"Dffiyat", &D::Dffiyat},           {"Dfgider", &D::Dfgider},
        {"Dfaratutar", &D::Dfaratutar},     {"Dfkdvoran", &D::Dfkdvoran},
        {"Dfkdvtutar", &D::Dfkdvtutar},     {"Dfotvvar", &D::Dfotvvar},
        {"Dfotvtut", &D::Dfotvtut},         {"Dfiskoran", &D::Dfiskoran},
        {"Dfisktutar", &D::Dfisktutar},     {"Dfiskor1", &D::Dfiskor1},
        {"Dfiskor2", &D::Dfiskor2},         {"Dfiskor3", &D::Dfiskor3},
        {"Dfiskor4", &D::Dfiskor4},         {"Dfiskor5", &D::Dfiskor5},
        {"Dfisktutar1", &D::Dfisktutar1},   {"Dfisktutar2", &D::Dfisktutar2},
        {"Dfisktutar3", &D::Dfisktutar3},   {"Dfisktutar4", &D::Dfisktutar4},
        {"Dfisktutar5", &D::Dfisktutar5},   {"Dftutar", &D::Dftutar},
        {"Dfirsno", &D::Dfirsno},           {"Dfirstar", &D::Dfirstar},
        {"Dfirsbelno", &D::Dfirsbelno, 20}, {"Dfsipno", &D::Dfsipno},
        {"Dfsipsirano", &D::Dfsipsirano},   {"Dfstharno", &D::Dfstharno},
        {"Dflotno", &D::Dflotno, 20},       {"Dflottar", &D::Dflottar},
        {"Dflotkaynak", &D::Dflotkaynak},   {"Dfdovcins", &D::Dfdovcins, 5},
        {"Dfdovsira", &D::Dfdovsira},       {"Dfdovkur", &D::Dfdovkur},
        {"Dfdovfiy", &D::Dfdovfiy},         {"Dfalan1", &D::Dfalan1},
        {"Dfalan2", &D::Dfalan2},           {"Dfalan3", &D::Dfalan3},
        {"Dfbrutmiktar", &D::Dfbrutmiktar}, {"Dffiremiktar", &D::Dffiremiktar},
        {"Dfoldsatirno", &D::Dfoldsatirno}, {"Dfoldstno", &D::Dfoldstno},
        {"Dfoldmiktar", &D::Dfoldmiktar},   {"Dfoldfiyat", &D::Dfoldfiyat},
        {"Dfoldstharno", &D::Dfoldstharno},
    };
    return f;
}

using R = DrenksatirSatiri;
const Fields<R>& renkAlanlari() {
    static const Fields<R> f = {
        {"Fatsatirno", &R::Fatsatirno}, {"Stsirano", &R::Stsirano},
        {"Renksirano", &R::Renksirano}, {"Bedensirano", &R::Bedensirano},
        {"Miktar", &R::Miktar},         {"OldMiktar", &R::OldMiktar},
        {"Hareketno", &R::Hareketno},   {"Hareketno3", &R::Hareketno3},
        {"Durum", &R::Durum},
    };
    return f;
}

// tablo and sira go into the SQL text as they are, so pass only fixed names, never user input. An
// empty table gives an empty vector.
template <class T>
std::vector<T> oku(ormo::db::Connection& Baglanti, const Fields<T>& alanlar, const QString& tablo,
                   const QString& sira) {
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT ") +
                                    ormo::db::columnNames(alanlar).join(QStringLiteral(", ")) +
                                    QStringLiteral(" FROM ") + Baglanti.work(tablo) +
                                    QStringLiteral(" ORDER BY ") + sira);
    q.open();
    std::vector<T> satirlar;
    for (; !q.eof(); q.next()) {
        // A fresh record for each row, because the previous one has been moved from and the
        // defaults must hold again.
        T s;
        ormo::db::readFields(q, alanlar, s);
        satirlar.push_back(std::move(s));
    }
    return satirlar;
}

} // namespace

// Sirano settles lines that share a Dfsatirno: two lines numbered 3 with Sirano 8 and 5 come back
// as 5, then 8.
std::vector<DfatsatirSatiri> DfatsatirSatirlariniOku(ormo::db::Connection& Baglanti) {
    return oku(Baglanti, satirAlanlari(), QStringLiteral("Dfatsatir"),
               QStringLiteral("Dfsatirno, Sirano"));
}

// Ordering by Fatsatirno first keeps the cells of one line next to each other.
std::vector<DrenksatirSatiri> DrenksatirSatirlariniOku(ormo::db::Connection& Baglanti) {
    return oku(Baglanti, renkAlanlari(), QStringLiteral("Drenksatir"),
               QStringLiteral("Fatsatirno, Renksirano, Bedensirano"));
}
