/*
 * Binds the cash box card to its table through one shared RecordTable, to which the card functions
 * hand their work. The field list pairs each column with a struct member, and the insert, update,
 * read, write and table definition all draw on it. A column is therefore added or renamed in that
 * list, together with the struct.
 */
#include "cashbank/kasa_record.h"

#include "platform/db/record_table.h"

using ormo::db::Fields;
using K = KasaKart;

namespace {

const Fields<K>& alanlar() {
    // Built on the first call and kept, so the statements and the table definition work from the
    // same list. The number after a text field is its width.
    static const Fields<K> f = {
        {"Kasakod", &K::Kasakod, 10}, {"Kasaadi", &K::Kasaadi, 50},   {"Adres1", &K::Adres1, 35},
        {"Adres2", &K::Adres2, 30},   {"Telefon", &K::Telefon, 15},   {"Giren", &K::Giren},
        {"Cikan", &K::Cikan},         {"Aciklama", &K::Aciklama, 50}, {"Dovsira", &K::Dovsira},
        {"Doviz", &K::Doviz, 5},      {"Muhsira", &K::Muhsira},
    };
    return f;
}

// The box's key Sirano is the engine's; the card routines go by the code.
const ormo::db::RecordTable<K>& tablo() {
    static const ormo::db::RecordTable<K> t({
        .table = QStringLiteral("Kasa"),
        .key = QStringLiteral("Kasakod"),
        .fields = alanlar(),
        .counter = QStringLiteral("Sirano"),
    });
    return t;
}

} // namespace

void KasaTemizle(KasaKart& Kayit) {
    tablo().clear(Kayit);
}

void KasaOku(const QString& Kasakod, ormo::db::Query& Sorgu, KasaKart& Kayit) {
    tablo().read(Kasakod, Sorgu, Kayit);
}

// Takes a query that is already open, for callers that walk many boxes with one select; it does no
// search by code.
void KasaAlanlariOku(const ormo::db::Query& Sorgu, KasaKart& Kayit) {
    tablo().readRow(Sorgu, Kayit);
}

QString KasaEkleSql() {
    return tablo().insertSql();
}

QString KasaDuzeltSql() {
    return tablo().updateSql();
}

void KasaYaz(ormo::db::Query& Deyim, const KasaKart& Kayit) {
    tablo().write(Deyim, Kayit);
}

void KasaSil(const QString& Kasakod, ormo::db::Query& Sorgu) {
    tablo().remove(Kasakod, Sorgu);
}

void KasaTablosuTanimla(ormo::db::Schema& schema) {
    // Serves as the index's name and as its only column, so both follow the key if it changes.
    // Sirano in the second index settles the order of boxes with equal names.
    const QString& kod = tablo().key();
    // The box lists and pickers are ordered by name.
    tablo()
        .declare(schema)
        .index(kod, {kod})
        .index(QStringLiteral("Kasaadi"), {QStringLiteral("Kasaadi"), QStringLiteral("Sirano")});
}
