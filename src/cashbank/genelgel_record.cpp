/*
 * Maps the Genelgel table to the GenelGelir struct through one field list, from which the read,
 * write, delete and SQL texts are all taken. The free functions are thin calls into that one
 * shared table object, so a column added to the struct and the list reaches each statement
 * together. To save, a caller builds a query from GenelgelEkleSql() or GenelgelDuzeltSql() and
 * hands it to GelirKaydet with the record.
 */
#include "cashbank/genelgel_record.h"

#include "platform/db/record_table.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QTime>

using ormo::db::Fields;
using G = GenelGelir;

namespace {

// Built on the first call and kept for the life of the program. The number after a member is the
// text width noted beside it in the struct, such as 40 for Aciklama.
const ormo::db::RecordTable<G>& tablo() {
    static const ormo::db::RecordTable<G> t({
        .table = QStringLiteral("Genelgel"),
        .key = QStringLiteral("Sirano"),
        .fields =
            {
                {"Sirano", &G::Sirano},
                {"Fisno", &G::Fisno, 10},
                {"Gelsirano", &G::Gelsirano},
                {"Tarih", &G::Tarih},
                {"Saat", &G::Saat, 5},
                {"Miktar", &G::Miktar},
                {"Aciklama", &G::Aciklama, 40},
                {"Ozkod", &G::Ozkod, 5},
                {"Duzelt", &G::Duzelt},
                {"Carikod", &G::Carikod, 15},
                {"Kasasira", &G::Kasasira},
                {"Kasaharno", &G::Kasaharno},
                {"Karsimuhhes", &G::Karsimuhhes, 20},
                {"Kdvorani", &G::Kdvorani},
                {"Gelirtur", &G::Gelirtur},
                {"Iskodu", &G::Iskodu},
                {"Keyvalue", &G::Keyvalue, 20},
                {"Acan", &G::Acan, 8},
                {"Actarih", &G::Actarih},
                {"Acsaat", &G::Acsaat, 5},
                {"Degistiren", &G::Degistiren, 8},
                {"Degtarih", &G::Degtarih},
                {"Degsaat", &G::Degsaat, 5},
            },
        .nextKey = YeniSiraNo,
    });
    return t;
}

} // namespace

// The clear has to come first, or it would wipe the date and time. Tarih holds today at midnight;
// the time of day stands apart in Saat as "hh:mm", which fills its 5 characters.
void GelirTemizle(GenelGelir& Kayit) {
    tablo().clear(Kayit);
    Kayit.Tarih = QDateTime(QDate::currentDate(), QTime(0, 0));
    Kayit.Saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

void GenelgelOku(int Sirano, ormo::db::Query& Sorgu, GenelGelir& Kayit) {
    tablo().read(Sirano, Sorgu, Kayit);
}

void GenelgelAlanlariOku(const ormo::db::Query& Sorgu, GenelGelir& Kayit) {
    tablo().readRow(Sorgu, Kayit);
}

void GelirKaydet(ormo::db::Query& Deyim, const GenelGelir& Kayit) {
    tablo().write(Deyim, Kayit);
}

void GenelgelSil(int Sirano, ormo::db::Query& Sorgu) {
    tablo().remove(Sirano, Sorgu);
}

QString GenelgelEkleSql() {
    return tablo().insertSql();
}

QString GenelgelDuzeltSql() {
    return tablo().updateSql();
}
