/*
 * Declares the account area's work tables into the schema it is given, as names, columns and
 * indexes; GeciciVeritabaniSemasi copies them from there into the creation order. Nothing is read
 * or written here, so totals, balances and copied names are plain columns that the code filling a
 * table must supply. The tables read in pages have indexes that end in the counter Sirano, which
 * settles the order of rows with equal values.
 */
#include "workdb/work_tables.h"

#include "platform/db/table_def.h"

// RaporParams is also known by name in GeciciVeritabaniSemasi, which adds its row there. A new
// name given here and in the creation order but not in that comparison would leave the table
// without its row and raise no error. FirmaUnvani's width of 50 goes with the cut made there and
// has to change together with it.
void CariCalismaTablolariTanimla(ormo::db::Schema& schema) {
    // The build writes its one row with the company title; the statement writer updates it.
    schema.table(QStringLiteral("RaporParams"))
        .text(QStringLiteral("FirmaUnvani"), 50)
        .date(QStringLiteral("RaporTarihi"))
        .text(QStringLiteral("RaporSaati"), 5)
        .date(QStringLiteral("BaslangicTarihi"))
        .date(QStringLiteral("BitisTarihi"))
        .text(QStringLiteral("CariKodBas"), 20)
        .text(QStringLiteral("CariKodBit"), 20)
        .text(QStringLiteral("CariUnvanBas"), 50)
        .text(QStringLiteral("CariUnvanBit"), 50)
        .text(QStringLiteral("CariGrubu"), 30)
        .text(QStringLiteral("StokKodBas"), 20)
        .text(QStringLiteral("StokKodBit"), 20)
        .text(QStringLiteral("StokAdiBas"), 50)
        .text(QStringLiteral("StokAdiBit"), 50)
        .text(QStringLiteral("StokGrubu"), 30)
        .real(QStringLiteral("Bakiye"))
        .text(QStringLiteral("Bakiyeyazi"), 50)
        .text(QStringLiteral("Bakflag"), 30);

    // Sirano is a plain integer here and not a counter as in Dcarikart, so the database does not
    // number the rows: whoever writes one sets it. No index is declared, so a reader that needs an
    // order asks for it and has the rows sorted.
    schema.table(QStringLiteral("DCrfiyat"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("StSirano"))
        .text(QStringLiteral("Stokkod"), 20)
        .text(QStringLiteral("Stokadi"), 40)
        .real(QStringLiteral("Eskifiyat"))
        .real(QStringLiteral("Fiyat"))
        .text(QStringLiteral("Aciklama"), 40)
        .integer(QStringLiteral("Durum"));

    // As in DCrfiyat, the three leading numbers are set by the writer, and nothing declares any of
    // them unique. Unvan has room for 40 characters here, against 50 in Dcarikart.
    schema.table(QStringLiteral("Dtopcrhar"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Satirno"))
        .integer(QStringLiteral("Crsirano"))
        .text(QStringLiteral("Carikod"), 20)
        .text(QStringLiteral("Unvan"), 40)
        .text(QStringLiteral("Aciklama"), 40)
        .real(QStringLiteral("Bakiye"))
        .real(QStringLiteral("Borc"))
        .real(QStringLiteral("Alacak"));

    // Names and balances repeat, so a page cannot be continued from the sorted value alone. With
    // two rows of balance 0 and Sirano 4 and 9, a page ending at (0, 4) goes on at (0, 9); by the
    // balance alone the second row would be skipped or the first read twice. A query has to sort
    // by both columns of an index to get this. Crsirano is an ordinary number beside the counter,
    // and its index does not forbid two rows with the same one.
    schema.table(QStringLiteral("Dcarikart"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Crsirano"))
        .text(QStringLiteral("Carikod"), 20)
        .text(QStringLiteral("Unvan"), 50)
        .text(QStringLiteral("Yetkili"), 30)
        .text(QStringLiteral("Adres1"), 50)
        .text(QStringLiteral("Adres2"), 50)
        .text(QStringLiteral("Adres3"), 50)
        .text(QStringLiteral("Sehir"), 20)
        .text(QStringLiteral("Telefon1"), 20)
        .text(QStringLiteral("Telefon2"), 20)
        .text(QStringLiteral("Telefon3"), 20)
        .text(QStringLiteral("Telefon4"), 20)
        .text(QStringLiteral("Vergi_da"), 20)
        .text(QStringLiteral("Vergi_no"), 20)
        .real(QStringLiteral("SonAlacagimiz"))
        .real(QStringLiteral("SonBorcumuz"))
        .real(QStringLiteral("SonBakiye"))
        .real(QStringLiteral("Devir"))
        .real(QStringLiteral("Toplamgiren"))
        .real(QStringLiteral("Toplamcikan"))
        .real(QStringLiteral("Tarihdekibakiye"))
        .text(QStringLiteral("Bakflag"), 1)
        // The report's orders, in which its rows are read a page at a time.
        .index(QStringLiteral("Kod"), {QStringLiteral("Carikod"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Unvan"), {QStringLiteral("Unvan"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Cari"), {QStringLiteral("Crsirano"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Bakiye"),
               {QStringLiteral("Tarihdekibakiye"), QStringLiteral("Sirano")});

    // The two indexes can put the rows of one day in different orders. Take a row with Cariharkod
    // 10 and Siralama 2 and another with 11 and 1: Sira lists the first one first, StokluSira the
    // second. Fisno is text and sorts as text, so "10" comes before "9".
    schema.table(QStringLiteral("Dcariekst"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Siralama"))
        .integer(QStringLiteral("Cariharkod"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 5)
        .date(QStringLiteral("Vade"))
        .integer(QStringLiteral("Tur"))
        .text(QStringLiteral("Fisno"), 10)
        .text(QStringLiteral("Fistip"), 15)
        .text(QStringLiteral("Orijin"), 15)
        .text(QStringLiteral("Stokkod"), 20)
        .text(QStringLiteral("Stokadi"), 50)
        .real(QStringLiteral("DovKur"))
        .real(QStringLiteral("DovGiren"))
        .real(QStringLiteral("DovCikan"))
        .real(QStringLiteral("DovFiyat"))
        .real(QStringLiteral("Fiyat"))
        .real(QStringLiteral("BrutMiktar"))
        .real(QStringLiteral("FireMiktar"))
        .real(QStringLiteral("Miktar"))
        .real(QStringLiteral("Kdv"))
        .real(QStringLiteral("Iskonto"))
        .real(QStringLiteral("Tutar"))
        .real(QStringLiteral("Giren"))
        .real(QStringLiteral("Cikan"))
        .text(QStringLiteral("Aciklama"), 50)
        .text(QStringLiteral("Karsievrak"), 15)
        .integer(QStringLiteral("Karsievrno"))
        // The orders of the two statements, in which their rows are read a page at a time.
        .index(QStringLiteral("Sira"),
               {QStringLiteral("Tarih"), QStringLiteral("Cariharkod"), QStringLiteral("Sirano")})
        .index(QStringLiteral("StokluSira"), {QStringLiteral("Tarih"), QStringLiteral("Siralama"),
                                              QStringLiteral("Fisno"), QStringLiteral("Sirano")});

    // Kept as a reference because the month columns are added in loops further down; on a copy
    // they would never reach the schema.
    ormo::db::TableDef& ciro = schema.table(QStringLiteral("DCariCiroRapor"));
    ciro.counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Crsirano"))
        .text(QStringLiteral("Carikod"), 20)
        .text(QStringLiteral("Unvan"), 50)
        .text(QStringLiteral("Sehir"), 20);
    // These spellings become parts of column names, so queries on the table have to use the same
    // unaccented forms, such as Subat and Agustos.
    const char* const aylar[] = {"Ocak",   "Subat",   "Mart",  "Nisan", "Mayis", "Haziran",
                                 "Temmuz", "Agustos", "Eylul", "Ekim",  "Kasim", "Aralik"};
    // The outer loop runs over the kinds, so the twelve Fatura columns stand together before the
    // twelve Tahsilat ones. MartFatura is the third of them and, after the five columns above, the
    // table's eighth; MartTahsilat is its twentieth. Swapping the loops would keep the names but
    // change the positions.
    for (const char* tur : {"Fatura", "Tahsilat"})
        for (const char* ay : aylar)
            ciro.real(QString::fromLatin1(ay) + QString::fromLatin1(tur));
    // The totals are columns of their own so that the Ciro index can sort by ToplamFatura. Nothing
    // ties them to the months: code that changes a month has to write the total as well.
    ciro.real(QStringLiteral("ToplamFatura")).real(QStringLiteral("ToplamTahsilat"));
    // The report's orders, in which its rows are read a page at a time.
    ciro.index(QStringLiteral("Unvan"), {QStringLiteral("Unvan"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Kod"), {QStringLiteral("Carikod"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Ciro"), {QStringLiteral("ToplamFatura"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Sehir"), {QStringLiteral("Sehir"), QStringLiteral("Sirano")});

    // Acikfatbas and Acikfatsat can be matched by Carisira. Their Sirano values are separate
    // counters and say nothing about each other.
    schema.table(QStringLiteral("Acikfatbas"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Carisira"))
        .text(QStringLiteral("Carikod"), 20)
        .text(QStringLiteral("Unvan"), 50)
        .text(QStringLiteral("Telefon"), 15)
        .text(QStringLiteral("Sehir"), 20)
        .real(QStringLiteral("Bakiye"))
        .integer(QStringLiteral("Fatsayisi"))
        .real(QStringLiteral("AraToplam"))
        .real(QStringLiteral("IskTutar"))
        .real(QStringLiteral("KdvTutar"))
        .real(QStringLiteral("Tutar"))
        .date(QStringLiteral("Ortagirliklivade"))
        .date(QStringLiteral("Ortvade"));

    // Kalan is stored beside Tutar and does not follow it when Tutar changes. Carisira may repeat
    // here, and no rule in the schema asks for a matching row in Acikfatbas, so the writer keeps
    // the two tables in step.
    schema.table(QStringLiteral("Acikfatsat"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Sayi"))
        .integer(QStringLiteral("Carisira"))
        .integer(QStringLiteral("Fatsira"))
        .text(QStringLiteral("Belgeno"), 10)
        .date(QStringLiteral("Tarih"))
        .date(QStringLiteral("Vade"))
        .real(QStringLiteral("AraToplam"))
        .real(QStringLiteral("IskTutar"))
        .real(QStringLiteral("KdvTutar"))
        .real(QStringLiteral("Tutar"))
        .real(QStringLiteral("Kalan"));
}
