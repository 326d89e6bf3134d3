#include "orders/order_tables.h"

#include "orders/irsaliye_record.h"
#include "orders/siparis_record.h"
#include "platform/db/table_def.h"

using ormo::db::TableDef;

namespace {

struct IrsaliyeTipi {
    int Irstip;
    const char* Tipprompt; // at most 20
    const char* Kisaadi;   // at most 10
    int Sttur;             // the stock type the note's lines post
    int Calistipi;         // 1 stock in, 2 stock out
};

const IrsaliyeTipi kIrsaliyeTipleri[] = {
    {1, "Alış İrsaliyesi", "Alış İrs.", 30, 1},
    {2, "Satış İrsaliyesi", "Satış İrs.", 31, 2},
};

// In key order: the type box starts on the second row.
void irstipTanimla(ormo::db::Schema& schema) {
    TableDef& t = schema.table(QStringLiteral("Irstip"))
                      .integer(QStringLiteral("Irstip"))
                      .text(QStringLiteral("Tipprompt"), 30)
                      .text(QStringLiteral("Kisaadi"), 10)
                      .integer(QStringLiteral("Sttur"))
                      .integer(QStringLiteral("Calistipi"))
                      .index(QStringLiteral("Irstip"), {QStringLiteral("Irstip")}, true);
    for (const IrsaliyeTipi& i : kIrsaliyeTipleri)
        t.row({i.Irstip, QString::fromUtf8(i.Tipprompt), QString::fromUtf8(i.Kisaadi), i.Sttur,
               i.Calistipi});
}

struct SiparisTipi {
    int Siptip;
    const char* Tipprompt; // at most 30
    const char* Kisaadi;   // at most 10
    int Calistipi;         // 1 purchase, 2 sale
};

// A quotation works as the order it becomes.
const SiparisTipi kSiparisTipleri[] = {
    {1, "Alınan Sipariş", "Alınan", 2},
    {2, "Verilen Sipariş", "Verilen", 1},
    {3, "Satış Teklifi", "Sat.Teklif", 2},
    {4, "Alış Teklifi", "Alış Tekl.", 1},
};

void siptipTanimla(ormo::db::Schema& schema) {
    TableDef& t = schema.table(QStringLiteral("Siptip"))
                      .integer(QStringLiteral("Siptip"))
                      .text(QStringLiteral("Tipprompt"), 30)
                      .text(QStringLiteral("Kisaadi"), 10)
                      .integer(QStringLiteral("Calistipi"))
                      .index(QStringLiteral("Siptip"), {QStringLiteral("Siptip")}, true)
                      // The orders by their kind's short name walk the kinds in that order.
                      .index(QStringLiteral("KisaadiSiptip"),
                             {QStringLiteral("Kisaadi"), QStringLiteral("Siptip")});
    for (const SiparisTipi& s : kSiparisTipleri)
        t.row(
            {s.Siptip, QString::fromUtf8(s.Tipprompt), QString::fromUtf8(s.Kisaadi), s.Calistipi});
}

} // namespace

void SiparisIrsaliyeTablolariTanimla(ormo::db::Schema& schema) {
    IrsaliyeKayitTablolariTanimla(schema);
    irstipTanimla(schema);

    SiparisKayitTablolariTanimla(schema);
    siptipTanimla(schema);
    // Work orders opened for an order, written by the production planning: an order named
    // here may not be deleted.
    schema.table(QStringLiteral("Uretimisemrimod"))
        .integer(QStringLiteral("Siparisno"))
        .integer(QStringLiteral("Isemrisira"))
        .index(QStringLiteral("Siparisno"), {QStringLiteral("Siparisno")});
}
