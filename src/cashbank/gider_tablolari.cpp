#include "cashbank/gider_tablolari.h"

#include "cashbank/giderbas_record.h"
#include "platform/db/table_def.h"

void GiderTablolariTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t =
        GiderbasSutunlariTanimla(schema)
            .integer(QStringLiteral("Muhfisno"))
            .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
            // An account's invoices are found over CrsiranoSira below, which it leads.
            .retireIndex(QStringLiteral("Crsirano"))
            .index(QStringLiteral("Keyvalue"), {QStringLiteral("Keyvalue")})
            // The expense list's orders, each closed by the key as the list closes it.
            .index(QStringLiteral("Fisnosira"), {QStringLiteral("Fisno"), QStringLiteral("Sirano")})
            .retireIndex(QStringLiteral("Fisno"))
            .index(QStringLiteral("Tarihsira"), {QStringLiteral("Tarih"), QStringLiteral("Sirano")})
            .retireIndex(QStringLiteral("Tarih"))
            .index(QStringLiteral("Crharno"), {QStringLiteral("Crharno")})
            .index(QStringLiteral("Kaynak"),
                   {QStringLiteral("Kaynak"), QStringLiteral("Kaynaksira")});
    // The expense list's other orders of the invoice's own columns, and those of a looked-up
    // table's column (the kind's name, the account's code or title, the box, the ledger
    // voucher), which read the invoices of one looked-up row at a time in the key's order and
    // count each row's over the index.
    for (const char* alan :
         {"Aciklama", "Aratoplam", "Isktutar", "Kdvtutari", "Saat", "Stopaj", "Tutar", "Vade",
          "Vergisongider", "Tip", "Crsirano", "Kasasira", "Muhfisno"})
        t.index(QString::fromLatin1(alan) + QStringLiteral("Sira"),
                {QString::fromLatin1(alan), QStringLiteral("Sirano")});
}
