/*
 * Declares work tables for three related areas into the schema that GeciciVeritabaniSemasi passes
 * in and later copies into creation order. Each table but one numbers its rows by a counter called
 * Sirano; in Bankaharrap the counter is Satir, and Sirano is an ordinary number that the writer
 * sets. Indexes meant for reading in order end in the counter, while those meant for finding rows
 * by a value, Borsatsira and Secim, hold that value alone. Amounts and descriptive texts are
 * stored as written, with no formula or link behind them.
 */
#include "workdb/work_tables.h"

#include "platform/db/table_def.h"

// Appraisal invoicing and analysis, the cash and bank movement reports and the cheque bordereau.
void DegerlemeKasaCekCalismaTablolariTanimla(ormo::db::Schema& schema) {
    // Raporsira is set by the writer and is independent of the counter. The parcel columns are
    // text, so a value such as "007" or "12/A" is kept as it stands, but it also sorts as text.
    // Durum and Durumack are two separate columns: changing the number leaves the text as it was,
    // so both are written together.
    schema.table(QStringLiteral("Degerfatsectmp"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Raporsira"))
        .text(QStringLiteral("Raporno"), 15)
        .text(QStringLiteral("Gayil"), 15)
        .text(QStringLiteral("Gayilce"), 15)
        .text(QStringLiteral("Gaypafta"), 15)
        .text(QStringLiteral("Gayada"), 15)
        .text(QStringLiteral("Gayparsel"), 15)
        .date(QStringLiteral("GonTarih"))
        .real(QStringLiteral("Deger"))
        .real(QStringLiteral("Hizbedel"))
        .text(QStringLiteral("Durumack"), 20)
        .integer(QStringLiteral("Durum"));

    // Sirano follows the order in which rows are inserted and Satirno is whatever the writer
    // gives, so after a line is put in between others the two can differ. Tutar is not worked out
    // by the table: for Miktar 3 and Fiyat 12.5 the writer stores 37.5, and has to store it again
    // when either of them changes.
    schema.table(QStringLiteral("Degerfattmp"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Satirno"))
        .text(QStringLiteral("Aciklama"), 50)
        .real(QStringLiteral("Miktar"))
        .real(QStringLiteral("Fiyat"))
        .real(QStringLiteral("Tutar"));

    // Musteri and Eksper are kept as text, so the rows can be listed without a join, and a name
    // changed elsewhere does not reach a row already written. Rapsirano is an ordinary number with
    // no uniqueness declared.
    schema.table(QStringLiteral("Degeranaliz"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Rapsirano"))
        .text(QStringLiteral("Rapformat"), 20)
        .text(QStringLiteral("Musteri"), 50)
        .text(QStringLiteral("Eksper"), 50)
        .text(QStringLiteral("Durumack"), 20)
        .real(QStringLiteral("Tasdeger"))
        .real(QStringLiteral("Hizbedel"));

    // Saat is text and the second column of the Tarih index, so the rows of one day come in order
    // of time only if the hours have two digits: "09:05" sorts before "10:30", but "9:05" would
    // sort after it. Belgeno sorts as text as well, "100" before "20". Sirano closes the three
    // indexes, as dates, document numbers and Siralama can repeat and a page needs a definite row
    // to continue from.
    schema.table(QStringLiteral("Kasaharrap"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Kasaharno"))
        .text(QStringLiteral("Kasakod"), 20)
        .text(QStringLiteral("Kasaadi"), 50)
        .text(QStringLiteral("Kisaadi"), 10)
        .text(QStringLiteral("Belgeno"), 10)
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 5)
        .text(QStringLiteral("Aciklama"), 50)
        .real(QStringLiteral("Giren"))
        .real(QStringLiteral("Cikan"))
        .text(QStringLiteral("Ozelkod"), 10)
        .integer(QStringLiteral("Tur"))
        .text(QStringLiteral("Kod"), 20)
        .text(QStringLiteral("Hesapadi"), 50)
        .integer(QStringLiteral("Dovsirano"))
        .real(QStringLiteral("Dovmik"))
        .real(QStringLiteral("Dovkur"))
        .integer(QStringLiteral("Siralama"))
        // The report's orders, in which its lists read their rows a page at a time.
        .index(QStringLiteral("Tarih"),
               {QStringLiteral("Tarih"), QStringLiteral("Saat"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Belgeno"), {QStringLiteral("Belgeno"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Siralama"), {QStringLiteral("Siralama"), QStringLiteral("Sirano")});

    // The rows of the bank movement report in its order, numbered by Satir as they are written:
    // the grid reads them in that order and the rest of the row from the movement.
    schema.table(QStringLiteral("Bankaharrap"))
        .counter(QStringLiteral("Satir"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Banka"))
        .integer(QStringLiteral("Kaynak"))
        .integer(QStringLiteral("Devir"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Bankakod"), 15)
        .text(QStringLiteral("Bankaadi"), 50)
        .integer(QStringLiteral("Calismatip"))
        .real(QStringLiteral("Miktar"));

    // The index on Borsatsira serves a look-up and not a paged order, so it does without Sirano,
    // and several rows may share a value. Many columns return in DCeksec with the same name and
    // type, but Durum is a number here and a text of 20 there, so rows cannot be copied between
    // the two by column name alone. Cekdurum and Durum are separate numbers, and Tutar and
    // Oldtutar separate amounts; writing one leaves the other unchanged.
    schema.table(QStringLiteral("DCekbordro"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Borsatsira"))
        .integer(QStringLiteral("Satirno"))
        .date(QStringLiteral("Vade"))
        .integer(QStringLiteral("Bnsirano"))
        .text(QStringLiteral("Bankakod"), 15)
        .text(QStringLiteral("Sube"), 20)
        .text(QStringLiteral("Hesapno"), 20)
        .integer(QStringLiteral("Crsirano"))
        .text(QStringLiteral("Cekno"), 20)
        .real(QStringLiteral("Tutar"))
        .integer(QStringLiteral("Cekdurum"))
        .text(QStringLiteral("Asilsahibi"), 40)
        .text(QStringLiteral("Aciklama"), 40)
        .text(QStringLiteral("Belgeno"), 10)
        .integer(QStringLiteral("Ceksirano"))
        .integer(QStringLiteral("Cektip"))
        .integer(QStringLiteral("Cdovsira"))
        .real(QStringLiteral("Cdovkur"))
        .real(QStringLiteral("Cdoviz"))
        .real(QStringLiteral("Oldtutar"))
        .integer(QStringLiteral("Cekciro"))
        .integer(QStringLiteral("Durum"))
        // The notes left out of a customer's print, each found by its instalment's key as the
        // grid joins them to the instalments it shows.
        .index(QStringLiteral("Borsatsira"), {QStringLiteral("Borsatsira")});

    // Secim is a number here: 1 for a chosen cheque.
    schema.table(QStringLiteral("DCeksec"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Satirno"))
        .date(QStringLiteral("Vade"))
        .integer(QStringLiteral("Bnsirano"))
        .text(QStringLiteral("Bankakod"), 15)
        .text(QStringLiteral("Sube"), 20)
        .text(QStringLiteral("Hesapno"), 20)
        .text(QStringLiteral("Cekno"), 20)
        .real(QStringLiteral("Tutar"))
        .text(QStringLiteral("Asilsahibi"), 40)
        .text(QStringLiteral("Belgeno"), 10)
        .text(QStringLiteral("Aciklama"), 40)
        .integer(QStringLiteral("Ceksirano"))
        .integer(QStringLiteral("Cekdurum"))
        .integer(QStringLiteral("Carisirano"))
        .text(QStringLiteral("Carihesap"), 20)
        .text(QStringLiteral("Cariunvan"), 40)
        .integer(QStringLiteral("Ctur"))
        .integer(QStringLiteral("Cdovsira"))
        .real(QStringLiteral("Cdovkur"))
        .real(QStringLiteral("Cdoviz"))
        .text(QStringLiteral("Durum"), 20)
        .text(QStringLiteral("Secmetin"), 20)
        .integer(QStringLiteral("Secim"))
        // The picker's orders, each closed by the row key, and its ticked rows.
        .index(QStringLiteral("Ceksirano"), {QStringLiteral("Ceksirano"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Vade"), {QStringLiteral("Vade"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Tutar"), {QStringLiteral("Tutar"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Cekno"), {QStringLiteral("Cekno"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Carihesap"), {QStringLiteral("Carihesap"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Secim"), {QStringLiteral("Secim")});
}
