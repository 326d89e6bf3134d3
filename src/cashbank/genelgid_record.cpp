/*
 * Maps the Genelgid table to the GenelGider struct through one field list that serves reading,
 * writing, deleting and the SQL texts. A save takes two steps: the caller builds a query from
 * GenelgidEkleSql() or GenelgidDuzeltSql(), then passes it to GiderKaydet with a filled record.
 * The same record carries an expense that stands alone (Fisbasno 0) and a line of an expense
 * invoice (Fisbasno the invoice's key).
 */
#include "cashbank/genelgid_record.h"

#include "platform/db/record_table.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QTime>

using ormo::db::Fields;
using G = GenelGider;

namespace {

// The table also has a Yevmiyeno column. It is left out of this list so that saving an expense
// does not write over the ledger link with a stale value. A new column needs both a struct member
// and an entry here.
const ormo::db::RecordTable<G>& tablo() {
    static const ormo::db::RecordTable<G> t({
        .table = QStringLiteral("Genelgid"),
        .key = QStringLiteral("Sirano"),
        .fields =
            {
                {"Sirano", &G::Sirano},
                {"Gidsirano", &G::Gidsirano},
                {"Tarih", &G::Tarih},
                {"Vade", &G::Vade},
                {"Saat", &G::Saat, 5},
                {"Fisno", &G::Fisno, 10},
                {"Ozkod", &G::Ozkod, 5},
                {"Fistip", &G::Fistip},
                {"Fisbasno", &G::Fisbasno},
                {"Satirno", &G::Satirno},
                {"Aciklama", &G::Aciklama, 40},
                {"Crsirano", &G::Crsirano},
                {"Persirano", &G::Persirano},
                {"Iskodu", &G::Iskodu},
                {"Aracsira", &G::Aracsira},
                {"Miktar", &G::Miktar},
                {"Bruttutar", &G::Bruttutar},
                {"Kdvorani", &G::Kdvorani},
                {"Kdvtutari", &G::Kdvtutari},
                {"Iskoran", &G::Iskoran},
                {"Isktutar", &G::Isktutar},
                {"Dovsirano", &G::Dovsirano},
                {"Dovkur", &G::Dovkur},
                {"Doviz", &G::Doviz},
                {"Kasasira", &G::Kasasira},
                {"Kasaharno", &G::Kasaharno},
                {"Kaynak", &G::Kaynak},
                {"Kaynaksira", &G::Kaynaksira},
                {"Sirketkkarti", &G::Sirketkkarti},
                {"Karsisira", &G::Karsisira},
                {"Duzelt", &G::Duzelt},
                {"Referans", &G::Referans, 20},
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

// Tarih and Vade both start as today at midnight, so a caller that needs another due date must set
// Vade after this call. Saat takes the current time as "hh:mm", within its width of 5.
void GenelgidTemizle(GenelGider& Kayit) {
    tablo().clear(Kayit);
    Kayit.Tarih = Kayit.Vade = QDateTime(QDate::currentDate(), QTime(0, 0));
    Kayit.Saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

void GenelgidOku(int Sirano, ormo::db::Query& Sorgu, GenelGider& Kayit) {
    tablo().read(Sirano, Sorgu, Kayit);
}

void GenelgidAlanlariOku(const ormo::db::Query& Sorgu, GenelGider& Kayit) {
    tablo().readRow(Sorgu, Kayit);
}

// Whether this inserts or rewrites depends only on the SQL Deyim was built with, so the caller
// chooses the query and the record's key together.
void GiderKaydet(ormo::db::Query& Deyim, const GenelGider& Kayit) {
    tablo().write(Deyim, Kayit);
}

void GenelgidSil(int Sirano, ormo::db::Query& Sorgu) {
    tablo().remove(Sirano, Sorgu);
}

QString GenelgidEkleSql() {
    return tablo().insertSql();
}

QString GenelgidDuzeltSql() {
    return tablo().updateSql();
}
