/*
 * Moves an account between HesplanKaydi and its row in Hesplan. One field list ties each column to
 * a member, and the table object built on it does the clearing, reading and writing and supplies
 * the insert and update texts. To save, a query is made from one of those texts and passed with
 * the record to HesplanYaz.
 */
#include "ledger/hesplan_record.h"

#include "platform/db/query.h"
#include "platform/db/record_table.h"

using ormo::db::Fields;
using K = HesplanKaydi;

const Fields<K>& HesplanAlanlari() {
    // The numbers are text widths and agree with the columns declared for Hesplan; a new column
    // needs an entry here as well as there. Mod and Bulundu are left out because they are states
    // of the record, not columns.
    static const Fields<K> f = {
        {"Sirano", &K::Sirano},
        {"Hesapkod", &K::Hesapkod, 20},
        {"Hesapadi", &K::Hesapadi, 50},
        {"Birim", &K::Birim, 10},
        {"Ozelkod1", &K::Ozelkod1, 10},
        {"Ozelkod2", &K::Ozelkod2, 10},
        {"Ozelkod3", &K::Ozelkod3, 10},
        {"Grup", &K::Grup},
        {"Yeni", &K::Yeni},
        {"Hesaptur", &K::Hesaptur},
        {"KdvHesTip", &K::KdvHesTip},
        {"Kdvoran", &K::Kdvoran},
        {"Kdvturu", &K::Kdvturu},
        {"IlgiliKdvhesap", &K::IlgiliKdvhesap, 20},
        {"Fisbastar", &K::Fisbastar},
        {"Fisbittar", &K::Fisbittar},
        {"Yetkiseviye", &K::Yetkiseviye},
        {"Seviye", &K::Seviye},
        {"Acan", &K::Acan, 8},
        {"Actarih", &K::Actarih},
        {"AcSaat", &K::AcSaat, 5},
        {"Degistiren", &K::Degistiren, 8},
        {"Degtarih", &K::Degtarih},
        {"DegSaat", &K::DegSaat, 5},
    };
    return f;
}

namespace {

const ormo::db::RecordTable<K>& tablo() {
    // Built on the first call, which also builds the field list, so neither depends on the
    // start-up order of other static objects.
    static const ormo::db::RecordTable<K> t({
        .table = QStringLiteral("Hesplan"),
        .key = QStringLiteral("Sirano"),
        .fields = HesplanAlanlari(),
        .notFound = -1,
    });
    return t;
}

} // namespace

void HesplanTemizle(HesplanKaydi& Kayit) {
    tablo().clear(Kayit);
}

void HesplanOku(const QString& Hesapkod, ormo::db::Query& Sorgu, HesplanKaydi& Kayit) {
    // Hesapkod has a unique index, so at most one row comes back.
    Sorgu.setSql(QStringLiteral("SELECT * FROM Hesplan WHERE Hesapkod = :Hesapkod"));
    Sorgu.bind(QStringLiteral("Hesapkod"), Hesapkod);
    Sorgu.open();
    if (Sorgu.eof())
        Kayit.Bulundu = -1;
    else
        HesplanAlanlariOku(Sorgu, Kayit);
    Sorgu.close();
}

void HesplanAlanlariOku(const ormo::db::Query& Sorgu, HesplanKaydi& Kayit) {
    tablo().readRow(Sorgu, Kayit);
}

void HesplanYaz(ormo::db::Query& Deyim, const HesplanKaydi& Kayit) {
    tablo().write(Deyim, Kayit);
}

QString HesplanEkleSql() {
    return tablo().insertSql();
}

QString HesplanDuzeltSql() {
    return tablo().updateSql();
}

int HesapSeviyesi(const QString& Hesapkod) {
    // 100 gives 1 and 100.01.001 gives 3; an empty code also gives 1.
    return static_cast<int>(Hesapkod.count(u'.')) + 1;
}
