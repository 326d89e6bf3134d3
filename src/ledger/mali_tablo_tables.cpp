/*
 * Declares the tables of the statement definitions on the schema it is handed, one chain of calls
 * per table. The tables hang together by plain numbers and marks: rows and details both carry the
 * Tablobassira and Keyvalue of their statement. No foreign key is declared here, so code that
 * writes or deletes a statement has to keep its rows and details in step.
 */
#include "ledger/mali_tablo_tables.h"

#include "platform/db/table_def.h"

void MaliTabloTablolariTanimla(ormo::db::Schema& schema) {
    // Tipsira is fixed data: 1, 3 and 4 are the numbers the built-in templates are chosen by, so
    // changing one here cuts the type off from its template.
    schema.table(QStringLiteral("Tablotip"))
        .integer(QStringLiteral("Tipsira"))
        .text(QStringLiteral("Tipadi"), 50)
        .index(QStringLiteral("Tipsira"), {QStringLiteral("Tipsira")}, true)
        .row({1, QStringLiteral("Bilanço")})
        .row({3, QStringLiteral("Özet Gelir Tablosu")})
        .row({4, QStringLiteral("Ayrıntılı Gelir Tablosu")})
        .seedMissingBy(QStringLiteral("Tipsira"));

    // Tablobassira is the statement's number, Keyvalue the mark its rows and details carry.
    schema.table(QStringLiteral("Tablobas"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Tablobassira"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Tabloadi"), 50)
        .text(QStringLiteral("Aciklama"), 50)
        .integer(QStringLiteral("Tablotip"))
        .text(QStringLiteral("Keyvalue"), 20)
        .index(QStringLiteral("Tablobassira"), {QStringLiteral("Tablobassira")}, true)
        .index(QStringLiteral("Keyvalue"), {QStringLiteral("Keyvalue")}, true);

    // Satirno is unique over every statement; a statement's rows are read in its order.
    schema.table(QStringLiteral("Tablosat"))
        .integer(QStringLiteral("Tablobassira"))
        .integer(QStringLiteral("Satirno"))
        .text(QStringLiteral("Kod"), 20)
        .text(QStringLiteral("Aciklama"), 50)
        .smallint(QStringLiteral("Sattip"))
        .real(QStringLiteral("Ondeger"))
        .real(QStringLiteral("Carideger"))
        .smallint(QStringLiteral("Hesaplama"))
        .text(QStringLiteral("Keyvalue"), 20)
        .index(QStringLiteral("Satirno"), {QStringLiteral("Satirno")}, true)
        .index(QStringLiteral("TabloSatir"),
               {QStringLiteral("Tablobassira"), QStringLiteral("Satirno")});

    // Ayrtip takes the values listed at SablonAyrintisi, for example 2 for a group found by its
    // code prefix. The widths of Kod and Aciklama, 20 and 50, are the ones the draft cuts to, so
    // they have to change together.
    schema.table(QStringLiteral("Tablosatayr"))
        .integer(QStringLiteral("Tablobassira"))
        .integer(QStringLiteral("Tablosatsira"))
        .integer(QStringLiteral("Satirno"))
        .text(QStringLiteral("Kod"), 20)
        .text(QStringLiteral("Aciklama"), 50)
        .smallint(QStringLiteral("Ayrtip"))
        .smallint(QStringLiteral("Hesaplama"))
        .smallint(QStringLiteral("Bakiyetipi"))
        .text(QStringLiteral("Keyvalue"), 20)
        .index(QStringLiteral("Satir"), {QStringLiteral("Tablosatsira"), QStringLiteral("Satirno")})
        .index(QStringLiteral("Tablo"), {QStringLiteral("Tablobassira")});
}
