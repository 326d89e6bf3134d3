#include "orders/order_tables.h"

#include "platform/db/table_def.h"

void SiparisIrsaliyeTablolariTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Irsaliye"))
        .integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Ibelgeno"), 10)
        .integer(QStringLiteral("Crsirano"))
        .date(QStringLiteral("Itarih"))
        .text(QStringLiteral("ISaat"), 5)
        .integer(QStringLiteral("Itur"))
        .date(QStringLiteral("Ivade"))
        .text(QStringLiteral("Iaciklama1"), 40)
        .real(QStringLiteral("Iirsgisktop"))
        .real(QStringLiteral("Ikdvtop"))
        .real(QStringLiteral("Itutar"))
        .integer(QStringLiteral("Ifatno"))
        .integer(QStringLiteral("Iirsdurum"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Crsirano"), {QStringLiteral("Crsirano")})
        .index(QStringLiteral("Ifatno"), {QStringLiteral("Ifatno")});

    // What the invoice save and the batch recompute read of the delivery-note lines, and the
    // invoice save of orders and order lines.
    schema.table(QStringLiteral("Irssatir"))
        .integer(QStringLiteral("Irssirano"))
        .integer(QStringLiteral("Irsaliyeno"))
        .integer(QStringLiteral("IrsStsirano"))
        .real(QStringLiteral("IrsAsilmik"))
        .text(QStringLiteral("Irslotno"), 20)
        .date(QStringLiteral("Irslottar"))
        .integer(QStringLiteral("Irstur"))
        .integer(QStringLiteral("Irssthar"))
        .index(QStringLiteral("Irssirano"), {QStringLiteral("Irssirano")}, true)
        .index(QStringLiteral("Irsaliyeno"), {QStringLiteral("Irsaliyeno")});

    schema.table(QStringLiteral("Siparis"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("SDurum"))
        .integer(QStringLiteral("Sfatno"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true);

    schema.table(QStringLiteral("Sipsatir"))
        .integer(QStringLiteral("SsSirano"))
        .integer(QStringLiteral("Ssipsirano"))
        .integer(QStringLiteral("SsStsirano"))
        .real(QStringLiteral("Ssasilmik"))
        .real(QStringLiteral("SsTesmik"))
        .index(QStringLiteral("SsSirano"), {QStringLiteral("SsSirano")}, true)
        .index(QStringLiteral("Ssipsirano"), {QStringLiteral("Ssipsirano")});
}
