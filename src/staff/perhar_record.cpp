/*
 * Reads, writes and deletes staff movements through one column list and carries their amounts into
 * the person's balance. A read copies the amount and the person into the Eski fields, and a later
 * edit works out the balance change from them, so a movement has to be read before it is
 * rewritten.
 */
#include "staff/perhar_record.h"

#include "platform/db/record_table.h"
#include "shell/util/counters_keys_barcodes.h"
#include "staff/personel_record.h"

#include <QTime>

using H = PerHareket;

namespace {

void eskiDegerler(const ormo::db::Query&, H& r) {
    r.EskiMiktar = r.Phmiktar;
    r.EskiPersirano = r.Persirano;
}

// The reads, the insert and update texts and the table definition come from this list, so a new
// column needs an entry here and a field in PerHareket.
const ormo::db::RecordTable<H>& tablo() {
    static const ormo::db::RecordTable<H> t({
        .table = QStringLiteral("Perhar"),
        .key = QStringLiteral("Perharkod"),
        .fields =
            {
                {"Perharkod", &H::Perharkod},      {"PhFisno", &H::Phfisno, 10},
                {"Persirano", &H::Persirano},      {"PhTarih", &H::Phtarih},
                {"Phsaat", &H::Phsaat, 5},         {"PhMiktar", &H::Phmiktar},
                {"Phislem", &H::Phislem},          {"PhTur", &H::Phtur},
                {"Bansirano", &H::Bansirano},      {"Banharno", &H::Banharno},
                {"Phdovsirano", &H::Phdovsirano},  {"Phdovkod", &H::Phdovkod, 5},
                {"Phdovkur", &H::Phdovkur},        {"Phdoviz", &H::Phdoviz},
                {"Phozelkod", &H::Phozelkod, 10},  {"Phaciklama", &H::Phaciklama, 50},
                {"Phdegis", &H::Phdegis},          {"Phiskodu", &H::Phiskodu},
                {"Keyvalue", &H::Keyvalue, 20},    {"Kasasira", &H::Kasasira},
                {"Kasaharno", &H::Kasaharno},      {"Acan", &H::Acan, 8},
                {"Actarih", &H::Actarih},          {"Acsaat", &H::Acsaat, 5},
                {"Degistiren", &H::Degistiren, 8}, {"Degtarih", &H::Degtarih},
                {"Degsaat", &H::Degsaat, 5},
            },
        .uniqueKey = true,
        .afterRead = eskiDegerler,
        .nextKey = YeniSiraNo,
    });
    return t;
}

} // namespace

void PerharTemizle(PerHareket& Kayit) {
    // Carried over the reset, which would zero them; PerharYaz and PerharSil work out balances
    // from these values.
    const double eskiMiktar = Kayit.EskiMiktar;
    const int eskiPersirano = Kayit.EskiPersirano;
    Kayit = PerHareket{};
    Kayit.EskiMiktar = eskiMiktar;
    Kayit.EskiPersirano = eskiPersirano;
    Kayit.Phtarih = QDateTime(QDate::currentDate(), QTime(0, 0));
    Kayit.Phsaat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

void PerharOku(int Perharkod, ormo::db::Query& Sorgu, PerHareket& Kayit) {
    tablo().read(Perharkod, Sorgu, Kayit);
}

void PerharAlanlariOku(const ormo::db::Query& Sorgu, PerHareket& Kayit) {
    tablo().readRow(Sorgu, Kayit);
}

void PerharYaz(ormo::db::Query& Deyim, ormo::db::Query& Sorgu, PerHareket& Kayit, int Mod) {
    // The key is taken before the write because the insert stores it along with the other fields.
    if (Mod == 1)
        Kayit.Perharkod = tablo().newKey(Sorgu);
    tablo().write(Deyim, Kayit);
    if (Mod == 1 || Kayit.EskiPersirano == Kayit.Persirano) {
        // An edit from 100 to 130 adds just 30, as the first 100 is already in the balance; a new
        // movement adds its whole amount.
        const double fark = Mod == 1 ? Kayit.Phmiktar : Kayit.Phmiktar - Kayit.EskiMiktar;
        PersonelBakiyeEkle(Sorgu, Kayit.Persirano, Kayit.Phislem, fark);
    } else {
        // The person has changed: with 100 moved from person 5 and now 130 on person 7, the first
        // gets -100 and the second 130.
        PersonelBakiyeEkle(Sorgu, Kayit.EskiPersirano, Kayit.Phislem, 0 - Kayit.EskiMiktar);
        PersonelBakiyeEkle(Sorgu, Kayit.Persirano, Kayit.Phislem, Kayit.Phmiktar);
    }
}

// The balance is corrected from the caller's record and not from the table, so Kayit must hold the
// movement as it was read.
void PerharSil(int Perharkod, ormo::db::Query& Sorgu, PerHareket Kayit) {
    tablo().remove(Perharkod, Sorgu);
    PersonelBakiyeEkle(Sorgu, Kayit.EskiPersirano, Kayit.Phislem, 0 - Kayit.Phmiktar);
}

QString PerharEkleSql() {
    return tablo().insertSql();
}

QString PerharDuzeltSql() {
    return tablo().updateSql();
}

ormo::db::TableDef& PerharTablosunuTanimla(ormo::db::Schema& schema) {
    return tablo().declare(schema);
}
