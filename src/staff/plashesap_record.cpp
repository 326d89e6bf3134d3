/*
 * Maps PlasiyerHesap to the Plashesap table through one shared RecordTable, which supplies the
 * statements, reads, writes and key draws that the functions below forward to. A read also copies
 * six posted values into their Eski fields, so a caller can compare an edit with what was stored.
 */
#include "staff/plashesap_record.h"

#include "platform/db/record_table.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QTime>

namespace {

// Handed to the table as its afterRead step. It copies from the record just filled, not from the
// query, so the columns must already be in place.
void eskiDegerler(const ormo::db::Query&, PlasiyerHesap& r) {
    r.EskiCrsirano = r.Crsirano;
    r.EskiToplamnak = r.Toplamnak;
    r.EskiIadetoplam = r.Iadetoplam;
    r.EskiIadecari = r.Iadecari;
    r.EskiDegkagcr = r.Degkagcr;
    r.EskiDegkagtop = r.Degkagtop;
}

// Built on the first call and shared from then on. Kasasira, the Eski fields and Bulundu are not
// in the list, so the statements don't carry them.
const ormo::db::RecordTable<PlasiyerHesap>& hesaplar() {
    using H = PlasiyerHesap;
    static const ormo::db::RecordTable<H> t({
        .table = QStringLiteral("Plashesap"),
        .key = QStringLiteral("Sirano"),
        .fields =
            {
                {"Sirano", &H::Sirano},
                {"Persirano", &H::Persirano},
                {"Tarih", &H::Tarih},
                {"Saat", &H::Saat, 5},
                {"Satistop", &H::Satistop},
                {"Nakittop", &H::Nakittop},
                {"Cektop", &H::Cektop},
                {"Senettop", &H::Senettop},
                {"Kkarttop", &H::Kkarttop},
                {"Aciktop", &H::Aciktop},
                {"Not1", &H::Not1, 40},
                {"Not2", &H::Not2, 40},
                {"Onceaciktah", &H::Onceaciktah},
                {"Oncecektah", &H::Oncecektah},
                {"Oncesentah", &H::Oncesentah},
                {"Toplamnak", &H::Toplamnak},
                {"Kasakod", &H::Kasakod, 10},
                {"Kasaharno", &H::Kasaharno},
                {"Crsirano", &H::Crsirano},
                {"Crharno", &H::Crharno},
                {"Iadetoplam", &H::Iadetoplam},
                {"Iadecari", &H::Iadecari},
                {"Nakitcari", &H::Nakitcari},
                {"Acikcari", &H::Acikcari},
                {"Iadecrhar", &H::Iadecrhar},
                {"Iadecrhar2", &H::Iadecrhar2},
                {"Acikcrhar", &H::Acikcrhar},
                {"Atahcrsira", &H::Atahcrsira},
                {"Atahcrhar", &H::Atahcrhar},
                {"Degkagcr", &H::Degkagcr},
                {"Degkagcrhar", &H::Degkagcrhar},
                {"Degkagtop", &H::Degkagtop},
            },
        .uniqueKey = true,
        .afterRead = eskiDegerler,
        .nextKey = YeniSiraNo,
    });
    return t;
}

} // namespace

// Assigning a new record also clears Kasasira, the Eski values and Bulundu, so nothing of an
// earlier settlement stays behind.
void PlashesapTemizle(PlasiyerHesap& Kayit) {
    Kayit = PlasiyerHesap{};
    Kayit.Tarih = QDate::currentDate();
    Kayit.Saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

void PlashesapOku(int Sirano, ormo::db::Query& Sorgu, PlasiyerHesap& Kayit) {
    hesaplar().read(Sirano, Sorgu, Kayit);
}

void PlashesapAlanlariOku(const ormo::db::Query& Sorgu, PlasiyerHesap& Kayit) {
    hesaplar().readRow(Sorgu, Kayit);
}

void PlashesapAlanlariYaz(ormo::db::Query& Deyim, const PlasiyerHesap& Kayit) {
    hesaplar().write(Deyim, Kayit);
}

void PlashesapSil(int Sirano, ormo::db::Query& Sorgu) {
    hesaplar().remove(Sirano, Sorgu);
}

QString PlashesapEkleSql() {
    return hesaplar().insertSql();
}

QString PlashesapDuzeltSql() {
    return hesaplar().updateSql();
}

// Draws the key through YeniSiraNo, the table's nextKey. Call it in the save that inserts the row.
int PlashesapYeniSiraNo(ormo::db::Query& Sorgu) {
    return hesaplar().newKey(Sorgu);
}

// Both indexes end in Sirano, which gives rows of the same day a fixed order.
void PlashesapTablosuTanimla(ormo::db::Schema& schema) {
    const QString sira = QStringLiteral("Sirano");
    hesaplar()
        .declare(schema)
        .index(QStringLiteral("PersiranoTarih"),
               {QStringLiteral("Persirano"), QStringLiteral("Tarih"), sira})
        .index(QStringLiteral("Tarih"), {QStringLiteral("Tarih"), sira});
}
