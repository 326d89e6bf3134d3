/*
 * Maps a BankaKarti to its row of Bankalar through one column list. BankalarAlanlari pairs the
 * columns with the record's members, tablo() wraps that list in a RecordTable, and reading,
 * writing, deleting, both statements and the table definition go to that one object. A save takes
 * two steps: the caller prepares a query with the text of BankalarEkleSql or BankalarDuzeltSql,
 * then passes it with the record to BankalarYaz.
 */
#include "cashbank/bankalar_record.h"

#include "platform/db/record_table.h"
#include "shell/util/counters_keys_barcodes.h"

using ormo::db::Fields;
using K = BankaKarti;

const Fields<K>& BankalarAlanlari() {
    // Built on the first call and shared from then on. Bulundu is absent because it is no column.
    // A new column needs a member in BankaKarti and a line here; the statements and the table
    // definition then take it over through tablo().
    static const Fields<K> f = {
        {"Sirano", &K::Sirano},
        {"Bankakod", &K::Bankakod, 15},
        {"Bankaadi", &K::Bankaadi, 50},
        {"Sube", &K::Sube, 20},
        {"Hesapno", &K::Hesapno, 35},
        {"Ibanno", &K::Ibanno, 30},
        {"Adres1", &K::Adres1, 30},
        {"Adres2", &K::Adres2, 30},
        {"Adres3", &K::Adres3, 30},
        {"Sehir", &K::Sehir, 20},
        {"Ulke", &K::Ulke, 20},
        {"Postakodu", &K::Postakodu, 10},
        {"Telefon1", &K::Telefon1, 15},
        {"Telefon2", &K::Telefon2, 15},
        {"Faksno", &K::Faksno, 15},
        {"Ilgili", &K::Ilgili, 30},
        {"Eposta", &K::Eposta, 50},
        {"Internet", &K::Internet, 50},
        {"Ozelkod", &K::Ozelkod, 5},
        {"Not1", &K::Not1, 50},
        {"Not2", &K::Not2, 50},
        {"Yatan", &K::Yatan},
        {"Cekilen", &K::Cekilen},
        {"Tahsilsen", &K::Tahsilsen},
        {"Tahsilcek", &K::Tahsilcek},
        {"Kesilencek", &K::Kesilencek},
        {"KkVade", &K::KkVade},
        {"Kkkomisyon", &K::Kkkomisyon},
        {"KKartbak", &K::KKartbak},
        {"Dovcins", &K::Dovcins},
        {"Resim", &K::Resim, 100},
        {"Muhkodu", &K::Muhkodu, 20},
        {"Muhtakas", &K::Muhtakas, 20},
        {"Muhtahsen", &K::Muhtahsen, 20},
        {"Muhkescek", &K::Muhkescek, 20},
        {"Muhkkslip", &K::Muhkkslip, 20},
        {"Muhkkkom", &K::Muhkkkom, 20},
        {"Muhprotes", &K::Muhprotes, 20},
        {"Webdeciksin", &K::Webdeciksin},
        {"Webadi", &K::Webadi, 50},
        {"Websira", &K::Websira},
        {"Acan", &K::Acan, 8},
        {"Actarih", &K::Actarih},
        {"Acsaat", &K::Acsaat, 5},
        {"Degistiren", &K::Degistiren, 8},
        {"Degtarih", &K::Degtarih},
        {"Degsaat", &K::Degsaat, 5},
    };
    return f;
}

namespace {

const ormo::db::RecordTable<K>& tablo() {
    // Durum has no member in the record, so its value is given as SQL text for each statement. The
    // kept columns are left out of the update alone: if Yatan was 100 when the dialog opened and a
    // movement has made it 150 since, saving the card leaves 150.
    static const ormo::db::RecordTable<K> t({
        .table = QStringLiteral("Bankalar"),
        .key = QStringLiteral("Sirano"),
        .fields = BankalarAlanlari(),
        .uniqueKey = true,
        .onInsert = {{QStringLiteral("Durum"), QStringLiteral("1")}},
        .onUpdate = {{QStringLiteral("Durum"), QStringLiteral("2")}},
        .keptOnUpdate = {QStringLiteral("Yatan"), QStringLiteral("Cekilen"),
                         QStringLiteral("Tahsilsen"), QStringLiteral("Tahsilcek"),
                         QStringLiteral("Kesilencek"), QStringLiteral("KKartbak")},
        .notFound = 255,
        .nextKey = YeniSiraNo,
    });
    return t;
}

} // namespace

void BankalarTemizle(BankaKarti& Kayit) {
    // The copy has to be taken before clear(), which empties the stamps along with the other
    // listed columns. The six stamps alone are put back.
    const BankaKarti damgalar = Kayit;
    tablo().clear(Kayit);
    Kayit.Acan = damgalar.Acan;
    Kayit.Actarih = damgalar.Actarih;
    Kayit.Acsaat = damgalar.Acsaat;
    Kayit.Degistiren = damgalar.Degistiren;
    Kayit.Degtarih = damgalar.Degtarih;
    Kayit.Degsaat = damgalar.Degsaat;
}

void BankalarOku(int Sirano, ormo::db::Query& Sorgu, BankaKarti& Kayit) {
    tablo().read(Sirano, Sorgu, Kayit);
}

void BankalarAlanlariOku(const ormo::db::Query& Sorgu, BankaKarti& Kayit) {
    tablo().readRow(Sorgu, Kayit);
}

void BankalarYaz(ormo::db::Query& Deyim, const BankaKarti& Kayit) {
    tablo().write(Deyim, Kayit);
}

void BankalarSil(int Sirano, ormo::db::Query& Sorgu) {
    tablo().remove(Sirano, Sorgu);
}

QString BankalarEkleSql() {
    return tablo().insertSql();
}

QString BankalarDuzeltSql() {
    return tablo().updateSql();
}

void BankalarTablosuTanimla(ormo::db::Schema& schema) {
    // Durum is added by hand because the field list does not hold it, while both statements write
    // it.
    ormo::db::TableDef& t = tablo().declare(schema).integer(QStringLiteral("Durum"));
    // The orders of the account list and the picker, each closed by the key.
    for (const char* alan : {"Bankakod", "Bankaadi", "Sube", "Hesapno"})
        t.index(QString::fromLatin1(alan) + QStringLiteral("Sira"),
                {QString::fromLatin1(alan), QStringLiteral("Sirano")});
}
