#include "cashbank/kasahar_record.h"

#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/db/table_def.h"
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

const QString kTablo = QStringLiteral("Kasahar");
const QString kSirano = QStringLiteral("Sirano");

} // namespace

void KasaharTemizle(KasaHareket& Kayit) {
    Kayit = KasaHareket{};
    Kayit.Tarih = QDate::currentDate();
    Kayit.Saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

void KasaharOku(int Sirano, ormo::db::Query& Sorgu, KasaHareket& Kayit) {
    ormo::db::readByKey(Sorgu, kTablo, kSirano, Sirano, Kayit, KasaharAlanlariOku);
}

void KasaharAlanlariOku(const ormo::db::Query& Sorgu, KasaHareket& Kayit) {
    ormo::db::readFields(Sorgu, alanlar(), Kayit);
    Kayit.Bulundu = 1;
}

QString KasaharEkleSql() {
    return ormo::db::insertStatement(kTablo, ormo::db::columnNames(alanlar()));
}

QString KasaharDuzeltSql() {
    return ormo::db::updateStatement(kTablo, ormo::db::columnNames(alanlar(), kSirano), kSirano);
}

void KasaharYaz(ormo::db::Query& Deyim, const KasaHareket& Kayit) {
    Deyim.close();
    ormo::db::bindFields(Deyim, alanlar(), Kayit);
    Deyim.execSql();
}

void KasaharSil(int Sirano, ormo::db::Query& Sorgu) {
    ormo::db::deleteByKey(Sorgu, kTablo, kSirano, Sirano);
    Sorgu.close();
}

void KasaharHareketBagla(ormo::db::Query& Sorgu, int Sirano, int Hareketno) {
    Sorgu.setSql(
        QStringLiteral("UPDATE Kasahar SET Hareketno = :Hareketno WHERE Sirano = :Sirano"));
    Sorgu.bind(QStringLiteral("Hareketno"), Hareketno).bind(QStringLiteral("Sirano"), Sirano);
    Sorgu.execSql();
    Sorgu.close();
}

int KasaharYeniSiraNo(ormo::db::Query& Sorgu) {
    return YeniSiraNo(Sorgu, kSirano, kTablo);
}

void KasaharTablosuTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = schema.table(kTablo);
    ormo::db::declareColumns(t, alanlar());
    t.index(kSirano, {kSirano}, true)
        .index(QStringLiteral("Kasasira"), {QStringLiteral("Kasasira")})
        .index(QStringLiteral("Hareketno"), {QStringLiteral("Hareketno")});
}
