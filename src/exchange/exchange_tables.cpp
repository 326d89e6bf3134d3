/*
 * Declares to the schema the columns and indexes of the tables that till takeovers, cashier
 * closings and workbook imports are kept in. The till and cashier tables share one Keyvalue
 * column, each with an index on it, so the rows written under one key can be found in every one of
 * them. Their line tables also carry a Baslikno, indexed together with further columns. Excaktar
 * stands apart: it has no Keyvalue and is looked up by its Serino.
 */
#include "exchange/exchange_tables.h"

#include "platform/db/table_def.h"

// Each chain of calls describes one table: the first argument of a column call is the column's
// name, and a number after a text column is its width. An index call takes the index's name and
// then its columns in sort order.
void AktarimTablolariTanimla(ormo::db::Schema& schema) {
    // Serves as column name and as index name alike. The width of 20 is the same in the four
    // tables that carry it; a narrower column in one of them could not hold a key that fits the
    // others.
    const QString key = QStringLiteral("Keyvalue");
    // Everything one takeover writes carries its key; the earlier takeovers are listed by date.
    schema.table(QStringLiteral("Poskasabas"))
        .counter(QStringLiteral("Sirano"))
        .text(key, 20)
        .integer(QStringLiteral("Depono"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 10)
        .text(QStringLiteral("Aktaran"), 8)
        .text(QStringLiteral("Kasiyer"), 2)
        .integer(QStringLiteral("Fatsira"))
        .real(QStringLiteral("Tutar"))
        // The till file as the takeover opened it: a takeover left unfinished is undone only
        // by a later one of the same till.
        .text(QStringLiteral("Kasadosyasi"), 255)
        .index(key, {key})
        .index(QStringLiteral("Liste"), {QStringLiteral("Tarih"), QStringLiteral("Saat"),
                                         QStringLiteral("Kasiyer"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Kasiyer"), {QStringLiteral("Kasiyer"), QStringLiteral("Sirano")});
    // Possira is the till row's own key: a row a finished takeover holds is not taken again.
    schema.table(QStringLiteral("Poskasasat"))
        .counter(QStringLiteral("Sirano"))
        .text(key, 20)
        .integer(QStringLiteral("Baslikno"))
        .integer(QStringLiteral("Possira"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 10)
        .integer(QStringLiteral("Carisira"))
        .integer(QStringLiteral("Stsira"))
        .text(QStringLiteral("Aciklama"), 50)
        .real(QStringLiteral("Miktar"))
        .real(QStringLiteral("Fiyat"))
        .real(QStringLiteral("Aratutar"))
        .real(QStringLiteral("Kdvoran"))
        .real(QStringLiteral("Kdvtutar"))
        .real(QStringLiteral("Iskoran"))
        .real(QStringLiteral("Isktutar"))
        .real(QStringLiteral("Tutar"))
        .index(key, {key})
        .index(QStringLiteral("Baslikno"),
               {QStringLiteral("Baslikno"), QStringLiteral("Carisira"), QStringLiteral("Stsira")})
        .index(QStringLiteral("Possira"), {QStringLiteral("Possira"), QStringLiteral("Baslikno")});
    // Date and time are kept apart, Tarih as a date and Saat as text of 10 characters, as in the
    // takeover tables.
    schema.table(QStringLiteral("Kasiyerbas"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Persirano"))
        .integer(QStringLiteral("Fatsirano"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 10)
        .real(QStringLiteral("Satistoplam"))
        .real(QStringLiteral("Kapanantop"))
        .real(QStringLiteral("Acik"))
        .real(QStringLiteral("Fazla"))
        .text(key, 20)
        .index(key, {key});
    // The second index sorts by Baslikno and then Satirno, so the lines under one Baslikno can be
    // read in line order without a separate sort.
    schema.table(QStringLiteral("Kasiyersat"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Satirno"))
        .integer(QStringLiteral("Tip"))
        .integer(QStringLiteral("Hesapsira"))
        .real(QStringLiteral("Tutar"))
        .integer(QStringLiteral("Evrakno"))
        .integer(QStringLiteral("Baslikno"))
        .text(key, 20)
        .index(key, {key})
        .index(QStringLiteral("Baslikno"), {QStringLiteral("Baslikno"), QStringLiteral("Satirno")});
    // One row per workbook imported; a serial is imported once.
    schema.table(QStringLiteral("Excaktar"))
        .counter(QStringLiteral("Sirano"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 10)
        .text(QStringLiteral("Serino"), 50)
        .integer(QStringLiteral("Carihar"))
        .integer(QStringLiteral("Fatura"))
        .text(QStringLiteral("Acan"), 8)
        .date(QStringLiteral("Actarih"))
        .text(QStringLiteral("Acsaat"), 10)
        .text(QStringLiteral("Degistiren"), 8)
        .text(QStringLiteral("Degsaat"), 10)
        .date(QStringLiteral("Degtarih"))
        .index(QStringLiteral("Serino"), {QStringLiteral("Serino")});
}
