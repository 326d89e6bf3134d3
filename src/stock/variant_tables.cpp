/*
 * Describes the tables behind colours, sizes and stock variants to the schema it is given, as
 * chains of column and index calls. The tables point at each other through plain integer columns
 * with no relation declared, so the code that writes them has to keep the keys matching.
 */
#include "stock/variant_tables.h"

#include "platform/db/table_def.h"

void RenkBedenTablolariTanimla(ormo::db::Schema& schema) {
    const QString sirano = QStringLiteral("Sirano");
    schema.table(QStringLiteral("Renkler"))
        .integer(sirano)
        .text(QStringLiteral("Kod"), 50)
        .text(QStringLiteral("Aciklama"), 50)
        .integer(QStringLiteral("Renk"))
        .integer(QStringLiteral("Durum"))
        .index(sirano, {sirano}, true)
        .index(QStringLiteral("Kod"), {QStringLiteral("Kod")});

    // A size set is only a heading here; its sizes are rows of Bedensatir, which name the set in
    // Bedenno.
    schema.table(QStringLiteral("Bedenler"))
        .integer(sirano)
        .text(QStringLiteral("Kod"), 20)
        .text(QStringLiteral("Aciklama"), 40)
        .integer(QStringLiteral("Durum"))
        .index(sirano, {sirano}, true);

    // Satir follows Bedenno in the second index, so the lines of one set can be read in their
    // order without a separate sort.
    schema.table(QStringLiteral("Bedensatir"))
        .integer(sirano)
        .integer(QStringLiteral("Bedenno"))
        .integer(QStringLiteral("Satir"))
        .text(QStringLiteral("Bedenadi"), 20)
        .integer(QStringLiteral("Durum"))
        .index(sirano, {sirano}, true)
        .index(QStringLiteral("Bedenno"), {QStringLiteral("Bedenno"), QStringLiteral("Satir")});

    // Bedensirano is the size's line number in the card's set, Bedenindeks the line's key.
    schema.table(QStringLiteral("Renkbeden"))
        .counter(sirano)
        .integer(QStringLiteral("Stsirano"))
        .integer(QStringLiteral("Renksirano"))
        .integer(QStringLiteral("Bedensirano"))
        .integer(QStringLiteral("Bedenindeks"))
        .real(QStringLiteral("Giren"))
        .real(QStringLiteral("Cikan"))
        .real(QStringLiteral("Acilismik"))
        .integer(QStringLiteral("Acilisfis"))
        .text(QStringLiteral("Barkod"), 25)
        .integer(QStringLiteral("Durum"))
        .index(QStringLiteral("Stsirano"), {QStringLiteral("Stsirano")})
        .index(QStringLiteral("Barkod"), {QStringLiteral("Barkod")});
}
