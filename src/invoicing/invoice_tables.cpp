#include "invoicing/invoice_tables.h"

#include "invoicing/fatsatir_record.h"
#include "invoicing/fatura_kapatma.h"
#include "invoicing/fatura_record.h"
#include "platform/db/table_def.h"

namespace {

struct FaturaTipi {
    int Fattip;
    const char* Tipprompt; // at most 20: the closing row keeps 20
    const char* Kisaadi;   // at most 10
    int Calistipi;         // 1 purchase, 2 sale
    int Crtur;             // the current-account type it posts, 0 none
    int Sttur;             // the stock type its lines post, 0 none
};

// Service invoices move no stock. Quick and special sales are sales in every other respect.
const FaturaTipi kTipler[] = {
    {1, "Alış Faturası", "Alış", 1, 13, 13},
    {2, "Satış Faturası", "Satış", 2, 14, 14},
    {3, "Alış İade Faturası", "Alış İade", 2, 16, 16},
    {4, "Satış İade Faturası", "Satış İade", 1, 15, 15},
    {5, "Alınan Hizmet Fat.", "Al.Hizmet", 1, 13, 0},
    {6, "Verilen Hizmet Fat.", "Ver.Hizmet", 2, 14, 0},
    {11, "Hızlı Satış Faturası", "Hızlı Sat.", 2, 14, 14},
    {51, "Özel Satış Faturası", "Özel Satış", 2, 14, 14},
};

// Every row passes the series-level filter (3).
constexpr int kProgtip = 1;

void fattipTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = schema.table(QStringLiteral("Fattip"))
                                .integer(QStringLiteral("Fattip"))
                                .text(QStringLiteral("Tipprompt"), 30)
                                .text(QStringLiteral("Kisaadi"), 10)
                                .integer(QStringLiteral("Renk"))
                                .integer(QStringLiteral("Dmrenk"))
                                .integer(QStringLiteral("Calistipi"))
                                .integer(QStringLiteral("Crtur"))
                                .integer(QStringLiteral("Sttur"))
                                .integer(QStringLiteral("Progtip"))
                                .index(QStringLiteral("Fattip"), {QStringLiteral("Fattip")}, true);
    for (const FaturaTipi& f : kTipler)
        t.row({f.Fattip, QString::fromUtf8(f.Tipprompt), QString::fromUtf8(f.Kisaadi), 0, 0,
               f.Calistipi, f.Crtur, f.Sttur, kProgtip});
}

// Document-number prefixes with the next invoice, order and delivery-note number of each and
// the width of the numeric part.
void fatbelnoTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Fatbelno"))
        .counter(QStringLiteral("Sirano"))
        .text(QStringLiteral("Kodbas"), 5)
        .integer(QStringLiteral("Fatsirano"))
        .integer(QStringLiteral("Sipsirano"))
        .integer(QStringLiteral("Irssirano"))
        .integer(QStringLiteral("Hanesayisi"))
        .index(QStringLiteral("Kodbas"), {QStringLiteral("Kodbas")});
}

// The second invoice table; the account closing reopens its rows with those of Fatura.
void fateskiTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Fateski"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Crsirano"))
        .real(QStringLiteral("Kapanan"))
        .text(QStringLiteral("Kapanmis"), 1)
        .index(QStringLiteral("Crsirano"), {QStringLiteral("Crsirano")});
}

// Fuel purchase invoices, kept by the fuel station's own program: read by the general status.
void akalisTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Akalis"))
        .counter(QStringLiteral("Sirano"))
        .date(QStringLiteral("Tarih"))
        .real(QStringLiteral("Tutar"))
        .index(QStringLiteral("Tarih"), {QStringLiteral("Tarih")});
}

} // namespace

void FaturaTablolariTanimla(ormo::db::Schema& schema) {
    FaturaTablosuTanimla(schema);
    FatsatirTablosuTanimla(schema);
    FatgumrukTablosuTanimla(schema);
    fattipTanimla(schema);
    fatbelnoTanimla(schema);
    fateskiTanimla(schema);
    FaturaOdemeTablolariTanimla(schema);
    akalisTanimla(schema);
}
