/*
 * Declares two ledger tables on the schema it is given: the voucher types, together with their
 * five fixed rows, and the VAT rates with four code columns, for which it supplies no rows.
 */
#include "ledger/muhfistip_kdvtan.h"

#include "platform/db/table_def.h"

void MuhfistipKdvtanTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = schema.table(QStringLiteral("Muhfistip"))
                                .integer(QStringLiteral("Fistip"))
                                .text(QStringLiteral("Tipprompt"), 30)
                                .index(QStringLiteral("Fistip"), {QStringLiteral("Fistip")}, true);
    // The position decides the stored type number, so the order must not change: the fourth name
    // becomes type 4, which the monthly account report counts as opening vouchers.
    const char* tipler[] = {"Mahsup Fişi", "Tahsil Fişi", "Tediye Fişi", "Açılış Fişi",
                            "Kapanış Fişi"};
    // The bound 5 is the length of tipler and has to change with it.
    for (int i = 0; i < 5; ++i)
        t.row({i + 1, QString::fromUtf8(tipler[i])});

    // One row per rate; the postings look a rate up as a whole number.
    schema.table(QStringLiteral("Kdvtan"))
        .counter(QStringLiteral("Sirano"))
        .real(QStringLiteral("Kdvor"))
        .text(QStringLiteral("Kdvind"), 20)
        .text(QStringLiteral("Kdvhesp"), 20)
        .text(QStringLiteral("Kdvindiade"), 20)
        .text(QStringLiteral("Kdvhesiade"), 20)
        .index(QStringLiteral("Kdvor"), {QStringLiteral("Kdvor")});
}
