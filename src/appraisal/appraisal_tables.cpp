#include "appraisal/appraisal_tables.h"

#include "appraisal/deger_listesi.h"
#include "appraisal/degertalep.h"
#include "platform/db/table_def.h"

void DegerlemeTablolariTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = schema.table(QStringLiteral("Degertalep"));
    DegertalepKolonlariTanimla(t);
    // Two users saving the same number at once: the second write fails instead of one number
    // being printed on two customers' reports.
    t.index(QStringLiteral("Raporno"), {QStringLiteral("Raporno")}, true)
        // The list by the report number, closed by the key: the server orders by a unique
        // index's column alone, never by it and the key after it.
        .index(QStringLiteral("RapornoSira"), {QStringLiteral("Raporno"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Crsirano"), {QStringLiteral("Crsirano")})
        .index(QStringLiteral("Fatsirano"), {QStringLiteral("Fatsirano")})
        // The fees still to invoice, summed per account from the index alone.
        .index(QStringLiteral("FaturasizCari"),
               {QStringLiteral("Fatsirano"), QStringLiteral("Crsirano"),
                QStringLiteral("Ekshizbedel")})
        .index(QStringLiteral("Parsel"), {QStringLiteral("Gayil"), QStringLiteral("Gayilce"),
                                          QStringLiteral("Gayada"), QStringLiteral("Gayparsel")});
    for (const QString& kolon : DegerListesiSiraKolonlari())
        t.index(kolon + QStringLiteral("Sira"), {kolon, QStringLiteral("Sirano")});
    t.derive(DegerNotSirasi())
        .index(QStringLiteral("NotlarSira"), {DegerNotSirasi().name, QStringLiteral("Sirano")});
}
