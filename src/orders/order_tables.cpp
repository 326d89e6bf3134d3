#include "orders/order_tables.h"

#include "orders/irsaliye_record.h"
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

} // namespace

void SiparisIrsaliyeTablolariTanimla(ormo::db::Schema& schema) {
    IrsaliyeKayitTablolariTanimla(schema);
    irstipTanimla(schema);

    schema.table(QStringLiteral("Siparis"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("SDurum"))
        .integer(QStringLiteral("Sfatno"))
        .integer(QStringLiteral("Sirsno"))
        .date(QStringLiteral("Starih"))
        .date(QStringLiteral("Svade"))
        .integer(QStringLiteral("Ssatan"))
        .real(QStringLiteral("Ssonisktop1"))
        .real(QStringLiteral("Ssonisktop2"))
        .real(QStringLiteral("Ssonisktop3"))
        .real(QStringLiteral("Ssonisktop4"))
        .real(QStringLiteral("Ssonisktop5"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Sfatno"), {QStringLiteral("Sfatno")})
        .index(QStringLiteral("Sirsno"), {QStringLiteral("Sirsno")});

    schema.table(QStringLiteral("Sipsatir"))
        .integer(QStringLiteral("SsSirano"))
        .integer(QStringLiteral("Ssipsirano"))
        .integer(QStringLiteral("SsStsirano"))
        .real(QStringLiteral("Ssasilmik"))
        .real(QStringLiteral("SsTesmik"))
        .integer(QStringLiteral("Ssatirno"))
        .text(QStringLiteral("SsSatacik"), 50)
        .real(QStringLiteral("SsMiktar"))
        .real(QStringLiteral("SsFiyat"))
        .text(QStringLiteral("SsBirim"), 10)
        .real(QStringLiteral("SsAratutar"))
        .real(QStringLiteral("SsKdvoran"))
        .real(QStringLiteral("SsKdvtutar"))
        .real(QStringLiteral("Ssiskor"))
        .real(QStringLiteral("Ssisktop"))
        .real(QStringLiteral("Ssiskor1"))
        .real(QStringLiteral("Ssiskor2"))
        .real(QStringLiteral("Ssiskor3"))
        .real(QStringLiteral("Ssiskor4"))
        .real(QStringLiteral("Ssiskor5"))
        .real(QStringLiteral("Ssisktop1"))
        .real(QStringLiteral("Ssisktop2"))
        .real(QStringLiteral("Ssisktop3"))
        .real(QStringLiteral("Ssisktop4"))
        .real(QStringLiteral("Ssisktop5"))
        .index(QStringLiteral("SsSirano"), {QStringLiteral("SsSirano")}, true)
        .index(QStringLiteral("Ssipsirano"), {QStringLiteral("Ssipsirano")});
}
