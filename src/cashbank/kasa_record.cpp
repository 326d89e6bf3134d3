#include "cashbank/kasa_record.h"

#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/db/table_def.h"

using ormo::db::Fields;
using K = KasaKart;

namespace {

const Fields<K>& alanlar() {
    static const Fields<K> f = {
        {"Kasakod", &K::Kasakod, 10}, {"Kasaadi", &K::Kasaadi, 50},   {"Adres1", &K::Adres1, 35},
        {"Adres2", &K::Adres2, 30},   {"Telefon", &K::Telefon, 15},   {"Giren", &K::Giren},
        {"Cikan", &K::Cikan},         {"Aciklama", &K::Aciklama, 50}, {"Dovsira", &K::Dovsira},
        {"Doviz", &K::Doviz, 5},      {"Muhsira", &K::Muhsira},
    };
    return f;
}

const QString kTablo = QStringLiteral("Kasa");
const QString kKod = QStringLiteral("Kasakod");

} // namespace

void KasaTemizle(KasaKart& Kayit) {
    Kayit = KasaKart{};
}

void KasaOku(const QString& Kasakod, ormo::db::Query& Sorgu, KasaKart& Kayit) {
    ormo::db::readByKey(Sorgu, kTablo, kKod, Kasakod, Kayit, KasaAlanlariOku);
}

void KasaAlanlariOku(const ormo::db::Query& Sorgu, KasaKart& Kayit) {
    ormo::db::readFields(Sorgu, alanlar(), Kayit);
    Kayit.Bulundu = 1;
}

QString KasaEkleSql() {
    return ormo::db::insertStatement(kTablo, ormo::db::columnNames(alanlar()));
}

QString KasaDuzeltSql() {
    return ormo::db::updateStatement(kTablo, ormo::db::columnNames(alanlar(), kKod), kKod);
}

void KasaYaz(ormo::db::Query& Deyim, const KasaKart& Kayit) {
    Deyim.close();
    ormo::db::bindFields(Deyim, alanlar(), Kayit);
    Deyim.execSql();
}

void KasaSil(const QString& Kasakod, ormo::db::Query& Sorgu) {
    ormo::db::deleteByKey(Sorgu, kTablo, kKod, Kasakod);
    Sorgu.close();
}

void KasaTablosuTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = schema.table(kTablo);
    t.counter(QStringLiteral("Sirano"));
    ormo::db::declareColumns(t, alanlar());
    t.index(kKod, {kKod});
}
