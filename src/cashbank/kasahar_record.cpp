#include "cashbank/kasahar_record.h"

#include "platform/db/db_error.h"
#include "platform/db/record_table.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QTime>

using ormo::db::Fields;
using K = KasaHareket;

namespace {

const Fields<K>& alanlar() {
    static const Fields<K> f = {
        {"Sirano", &K::Sirano},
        {"Kasasira", &K::Kasasira},
        {"Kasakod", &K::Kasakod, 10},
        {"Belgeno", &K::Belgeno, 10},
        {"Tarih", &K::Tarih},
        {"Saat", &K::Saat, 5},
        {"Islem", &K::Islem},
        {"Tur", &K::Tur},
        {"Aciklama", &K::Aciklama, 50},
        {"Giren", &K::Giren},
        {"Cikan", &K::Cikan},
        {"Kodno", &K::Kodno},
        {"Degis", &K::Degis},
        {"Dovsirano", &K::Dovsirano},
        {"Dovmik", &K::Dovmik},
        {"Dovkur", &K::Dovkur},
        {"Dovtip", &K::Dovtip, 5},
        {"Digerkasa", &K::Digerkasa},
        {"Ozelkod", &K::Ozelkod, 10},
        {"Iskodu", &K::Iskodu},
        {"Keyvalue", &K::Keyvalue, 20},
        {"Hareketno", &K::Hareketno},
        {"Virkasahar", &K::Virkasahar},
        {"Acan", &K::Acan, 8},
        {"Actarih", &K::Actarih},
        {"Acsaat", &K::Acsaat, 5},
        {"Degistiren", &K::Degistiren, 8},
        {"Degtarih", &K::Degtarih},
        {"Degsaat", &K::Degsaat, 5},
    };
    return f;
}

const ormo::db::RecordTable<K>& tablo() {
    static const ormo::db::RecordTable<K> t({
        .table = QStringLiteral("Kasahar"),
        .key = QStringLiteral("Sirano"),
        .fields = alanlar(),
        .uniqueKey = true,
        .nextKey = YeniSiraNo,
    });
    return t;
}

} // namespace

void KasaharTemizle(KasaHareket& Kayit) {
    tablo().clear(Kayit);
    Kayit.Tarih = QDate::currentDate();
    Kayit.Saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

void KasaharOku(int Sirano, ormo::db::Query& Sorgu, KasaHareket& Kayit) {
    tablo().read(Sirano, Sorgu, Kayit);
}

void KasaharAlanlariOku(const ormo::db::Query& Sorgu, KasaHareket& Kayit) {
    tablo().readRow(Sorgu, Kayit);
}

QString KasaharEkleSql() {
    return tablo().insertSql();
}

QString KasaharDuzeltSql() {
    return tablo().updateSql();
}

void KasaharYaz(ormo::db::Query& Deyim, const KasaHareket& Kayit) {
    tablo().write(Deyim, Kayit);
}

void KasaharSil(int Sirano, ormo::db::Query& Sorgu) {
    tablo().remove(Sirano, Sorgu);
}

void KasaharHareketBagla(ormo::db::Query& Sorgu, int Sirano, int Hareketno) {
    Sorgu.setSql(
        QStringLiteral("UPDATE Kasahar SET Hareketno = :Hareketno WHERE Sirano = :Sirano"));
    Sorgu.bind(QStringLiteral("Hareketno"), Hareketno).bind(QStringLiteral("Sirano"), Sirano);
    Sorgu.execSql();
    Sorgu.close();
}

int KasaharYeniSiraNo(ormo::db::Query& Sorgu) {
    return tablo().newKey(Sorgu);
}

void KasaharTablosuTanimla(ormo::db::Schema& schema) {
    tablo()
        .declare(schema)
        .index(QStringLiteral("Kasasira"), {QStringLiteral("Kasasira")})
        .index(QStringLiteral("Hareketno"), {QStringLiteral("Hareketno")})
        // The box's movement window sorts and searches by date and by document number and
        // sorts by the key, the cash reports read one box's period by the first; a pair is
        // found by its link and its shared key, a box's movements also by its code; every
        // box's day by day by the date, and the cash report of every box in its date order.
        // After the order's columns the date index holds what the cash report keeps of each
        // movement (its type, document and amounts): one box's report in its date order writes
        // its rows from the index alone.
        .index(QStringLiteral("KasaTarih"),
               {QStringLiteral("Kasasira"), QStringLiteral("Tarih"), QStringLiteral("Saat"),
                QStringLiteral("Sirano"), QStringLiteral("Tur"), QStringLiteral("Belgeno"),
                QStringLiteral("Giren"), QStringLiteral("Cikan")})
        .retireIndex(QStringLiteral("KasaTarihRapor"))
        .index(QStringLiteral("KasaBelge"),
               {QStringLiteral("Kasasira"), QStringLiteral("Belgeno"), QStringLiteral("Sirano")})
        // The date after the key: the cash report of one box in its key order keeps to a
        // range of days without reading the movements outside it.
        .index(QStringLiteral("KasaAnahtar"),
               {QStringLiteral("Kasasira"), QStringLiteral("Sirano"), QStringLiteral("Tarih")})
        // The cash report of one box in its type order, a type at a time; the date after the
        // key keeps it to a range of days without reading the movements outside it.
        .index(QStringLiteral("KasaTur"), {QStringLiteral("Kasasira"), QStringLiteral("Tur"),
                                           QStringLiteral("Sirano"), QStringLiteral("Tarih")})
        .index(QStringLiteral("Virkasahar"), {QStringLiteral("Virkasahar")})
        .index(QStringLiteral("Keyvalue"), {QStringLiteral("Keyvalue")})
        .index(QStringLiteral("Kasakod"), {QStringLiteral("Kasakod")})
        .index(QStringLiteral("Tarih"),
               {QStringLiteral("Tarih"), QStringLiteral("Saat"), QStringLiteral("Sirano")})
        // The cash report of every box in its document order.
        .index(QStringLiteral("BelgeAnahtar"),
               {QStringLiteral("Belgeno"), QStringLiteral("Sirano")})
        // A box's totals (its movement window's, the box list's) and its net up to a day (the
        // general status) are summed over this index alone, without reading the movements
        // themselves.
        .index(QStringLiteral("KasaToplam"), {QStringLiteral("Kasasira"), QStringLiteral("Tarih"),
                                              QStringLiteral("Giren"), QStringLiteral("Cikan")});
}
