#include "ledger/hesplan_table.h"

#include "platform/db/table_def.h"

void HesplanTablosuTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Hesplan"))
        .integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Hesapkod"), 20)
        .text(QStringLiteral("Hesapadi"), 50)
        .text(QStringLiteral("Birim"), 10)
        .text(QStringLiteral("Ozelkod1"), 10)
        .text(QStringLiteral("Ozelkod2"), 10)
        .text(QStringLiteral("Ozelkod3"), 10)
        .smallint(QStringLiteral("Grup"))
        .smallint(QStringLiteral("Yeni"))
        .smallint(QStringLiteral("Hesaptur"))
        .smallint(QStringLiteral("KdvHesTip"))
        .integer(QStringLiteral("Kdvoran"))
        .integer(QStringLiteral("Kdvturu"))
        .text(QStringLiteral("IlgiliKdvhesap"), 20)
        .date(QStringLiteral("Fisbastar"))
        .date(QStringLiteral("Fisbittar"))
        .integer(QStringLiteral("Seviye"))
        .smallint(QStringLiteral("Yetkiseviye"))
        .text(QStringLiteral("Acan"), 8)
        .date(QStringLiteral("Actarih"))
        .text(QStringLiteral("AcSaat"), 5)
        .text(QStringLiteral("Degistiren"), 8)
        .date(QStringLiteral("Degtarih"))
        .text(QStringLiteral("DegSaat"), 5)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Hesapkod"), {QStringLiteral("Hesapkod")}, true);
}
