/*
 * Ties the GiderBas struct to the Giderbas table through one list of fields. Reading, writing, the
 * insert and update texts and the column declaration are all taken from that list, so a column
 * added there reaches them together. The public functions are thin calls into it; just the
 * clearing adds values of its own.
 */
#include "cashbank/giderbas_record.h"

#include "platform/db/record_table.h"

#include <QTime>

using G = GiderBas;

namespace {

// Keeps the account and the amount as they were read, so that they can still be compared after
// Crsirano and Tutar are edited. Neither Eski field is a column, so they are not in the field
// list.
void okunanlar(const ormo::db::Query&, G& g) {
    g.EskiCrsirano = g.Crsirano;
    g.EskiTutar = g.Tutar;
}

// Built once, at the first call, and shared by all later ones. The numbers beside the text fields
// are their lengths, which agree with those noted in the struct.
const ormo::db::RecordTable<G>& tablo() {
    static const ormo::db::RecordTable<G> t({
        .table = QStringLiteral("Giderbas"),
        .key = QStringLiteral("Sirano"),
        .fields =
            {
                {"Sirano", &G::Sirano},
                {"Tarih", &G::Tarih},
                {"Vade", &G::Vade},
                {"Saat", &G::Saat, 5},
                {"Tip", &G::Tip},
                {"Fisno", &G::Fisno, 10},
                {"Crsirano", &G::Crsirano},
                {"Persirano", &G::Persirano},
                {"Iskodu", &G::Iskodu},
                {"Aracsira", &G::Aracsira},
                {"Aciklama", &G::Aciklama, 50},
                {"Ozkod", &G::Ozkod, 10},
                {"Aratoplam", &G::Aratoplam},
                {"Kdvorani", &G::Kdvorani},
                {"Kdvtutari", &G::Kdvtutari},
                {"Iskoran", &G::Iskoran},
                {"Isktutar", &G::Isktutar},
                {"Yuvarlama", &G::Yuvarlama},
                {"Vergisongider", &G::Vergisongider},
                {"Stopaj", &G::Stopaj},
                {"Tutar", &G::Tutar},
                {"Dovsirano", &G::Dovsirano},
                {"Dovkur", &G::Dovkur},
                {"Dovtutar", &G::Dovtutar},
                {"Kasasira", &G::Kasasira},
                {"Kasaharno", &G::Kasaharno},
                {"Crharno", &G::Crharno},
                {"Kaynak", &G::Kaynak},
                {"Kaynaksira", &G::Kaynaksira},
                {"Keyvalue", &G::Keyvalue, 20},
                {"Acan", &G::Acan, 8},
                {"Actarih", &G::Actarih},
                {"Acsaat", &G::Acsaat, 5},
                {"Degistiren", &G::Degistiren, 8},
                {"Degtarih", &G::Degtarih},
                {"Degsaat", &G::Degsaat, 5},
            },
        .counter = QStringLiteral("Sirano"),
        .keptOnUpdate = {QStringLiteral("Kasasira"), QStringLiteral("Kasaharno")},
        .afterRead = okunanlar,
    });
    return t;
}

} // namespace

// Clears first and then puts the defaults on top. Tarih and Vade become today at midnight, since
// the time of day has its own field Saat, whose hh:mm form fills its 5 characters exactly.
void GiderbasTemizle(GiderBas& Kayit) {
    tablo().clear(Kayit);
    Kayit.Tarih = Kayit.Vade = QDateTime(QDate::currentDate(), QTime(0, 0));
    Kayit.Saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

void GiderbasOku(int Sirano, ormo::db::Query& Sorgu, GiderBas& Kayit) {
    tablo().read(Sirano, Sorgu, Kayit);
}

// Takes the row the query stands on; the caller opens and moves the query.
void GiderbasAlanlariOku(const ormo::db::Query& Sorgu, GiderBas& Kayit) {
    tablo().readRow(Sorgu, Kayit);
}

void GiderbasYaz(ormo::db::Query& Deyim, const GiderBas& Kayit) {
    tablo().write(Deyim, Kayit);
}

QString GiderbasEkleSql() {
    return tablo().insertSql();
}

QString GiderbasDuzeltSql() {
    return tablo().updateSql();
}

// Returns the table definition so that the caller can go on chaining. Muhfisno and the indexes are
// added that way, in GiderTablolariTanimla.
ormo::db::TableDef& GiderbasSutunlariTanimla(ormo::db::Schema& schema) {
    return tablo().declare(schema);
}
