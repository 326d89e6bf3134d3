/*
 * Declares the stock area's work tables into the schema handed over by GeciciVeritabaniSemasi,
 * which copies them into creation order afterwards. Most are spelt out column by column, but two
 * parts are generated: the sort indexes of Drenkasil come from short lists of column names, and
 * the three warehouse report tables share one column list through a local function. Where a table
 * has no counter, its rows are told apart by numbers the writer supplies, and those numbers also
 * close its sort indexes.
 */
#include "workdb/work_tables.h"

#include "platform/db/table_def.h"

// Colour and size quantities of document lines, variant barcodes, stock per warehouse and the
// stock picker's accounts.
void StokCalismaTablolariTanimla(ormo::db::Schema& schema) {
    // No counter: a row is known by the stock card, colour and size of its document line.
    schema.table(QStringLiteral("Drenksatir"))
        .integer(QStringLiteral("Stsirano"))
        .integer(QStringLiteral("Fatsatirno"))
        .integer(QStringLiteral("Renksatir"))
        .integer(QStringLiteral("Renksirano"))
        .text(QStringLiteral("Renkkod"), 50)
        .integer(QStringLiteral("Bedensirano"))
        .integer(QStringLiteral("Bedensatir"))
        .text(QStringLiteral("Bedenadi"), 20)
        .real(QStringLiteral("Miktar"))
        .real(QStringLiteral("Maksmiktar"))
        .real(QStringLiteral("OldMiktar"))
        .integer(QStringLiteral("Hareketno"))
        .integer(QStringLiteral("Hareketno2"))
        .integer(QStringLiteral("Hareketno3"))
        .integer(QStringLiteral("Durum"));

    // A card's colour/size movements, each under its movement's key (Sirano), in the orders
    // of the colour/size statement.
    ormo::db::TableDef& renkAsil = schema.table(QStringLiteral("Drenkasil"))
                                       .integer(QStringLiteral("Stsirano"))
                                       .integer(QStringLiteral("Fatsatirno"))
                                       .integer(QStringLiteral("Renksatir"))
                                       .integer(QStringLiteral("Renksirano"))
                                       .text(QStringLiteral("Renkkod"), 50)
                                       .integer(QStringLiteral("Bedensirano"))
                                       .integer(QStringLiteral("Bedensatir"))
                                       .text(QStringLiteral("Bedenadi"), 20)
                                       .real(QStringLiteral("Miktar"))
                                       .real(QStringLiteral("OldMiktar"))
                                       .integer(QStringLiteral("Hareketno"))
                                       .text(QStringLiteral("Belgeno"), 20)
                                       .date(QStringLiteral("Tarih"))
                                       .text(QStringLiteral("Fisturu"), 30)
                                       .integer(QStringLiteral("Depo"))
                                       .text(QStringLiteral("Carikod"), 20)
                                       .text(QStringLiteral("Unvan"), 50)
                                       .integer(QStringLiteral("Durum"))
                                       .integer(QStringLiteral("Sirano"))
                                       .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")});
    {
        // A second name for the same table, not a copy, so the indexes added through it land in
        // the schema.
        ormo::db::TableDef& t = renkAsil;
        // The date order serves twice: as an index of its own and as the tail of the four built in
        // the first loop below. A change to this list therefore changes five indexes, and the
        // queries sorting by them have to follow.
        const QStringList tarih = {QStringLiteral("Tarih"), QStringLiteral("Fisturu"),
                                   QStringLiteral("Sirano")};
        t.index(QStringLiteral("TarihSira"), tarih);
        // Written out because Fisturu already stands inside the date order: putting it in front of
        // that list would name the column twice.
        t.index(QStringLiteral("FisturuSira"),
                {QStringLiteral("Fisturu"), QStringLiteral("Tarih"), QStringLiteral("Sirano")});
        // For "Carikod" this gives the index CarikodSira on Carikod, Tarih, Fisturu, Sirano. The
        // leading columns repeat over many movements, so the tail decides the order among equal
        // values, and Sirano at the end makes it definite.
        for (const char* c : {"Miktar", "OldMiktar", "Carikod", "Unvan"})
            t.index(QLatin1String(c) + QStringLiteral("Sira"),
                    QStringList{QLatin1String(c)} + tarih);
        // These two leave Fisturu out of the tail. Take two movements of one day and one Depo,
        // Sirano 5 with Fisturu "B" and Sirano 8 with "A": DepoSira lists 5 before 8, whereas an
        // index of the loop above, given equal leading values, lists 8 first. A query has to sort
        // by the same columns as its index.
        for (const char* c : {"Belgeno", "Depo"})
            t.index(QLatin1String(c) + QStringLiteral("Sira"),
                    {QLatin1String(c), QStringLiteral("Tarih"), QStringLiteral("Sirano")});
    }

    // There is neither a counter nor an index, and nothing stops two equal rows, so the writer has
    // to keep a card's colour and size combinations apart by Stsirano, Renksirano and Bedensirano.
    // Renkkod has room for 10 characters here, against 50 in the two tables above.
    schema.table(QStringLiteral("Dbedenbarkod"))
        .integer(QStringLiteral("Stsirano"))
        .text(QStringLiteral("Stokkod"), 20)
        .text(QStringLiteral("Stokadi"), 40)
        .text(QStringLiteral("Birim"), 10)
        .text(QStringLiteral("StokNot"), 40)
        .integer(QStringLiteral("Kdvor"))
        .text(QStringLiteral("Kisaismi"), 40)
        .text(QStringLiteral("Ozkod1"), 10)
        .text(QStringLiteral("Ozkod2"), 10)
        .text(QStringLiteral("Ozkod3"), 10)
        .text(QStringLiteral("Lokasyon"), 10)
        .text(QStringLiteral("Uretici"), 30)
        .real(QStringLiteral("Fiyat1"))
        .real(QStringLiteral("Fiyat2"))
        .real(QStringLiteral("Fiyat3"))
        .real(QStringLiteral("Fiyat4"))
        .real(QStringLiteral("Fiyat5"))
        .real(QStringLiteral("Fiyat6"))
        .text(QStringLiteral("Bedenkod"), 10)
        .text(QStringLiteral("Bedenaciklama"), 30)
        .integer(QStringLiteral("Bedensirano"))
        .integer(QStringLiteral("Bedenind"))
        .integer(QStringLiteral("Renksirano"))
        .text(QStringLiteral("Renkkod"), 10)
        .text(QStringLiteral("Renkaciklama"), 30)
        .text(QStringLiteral("Barkod"), 20)
        .text(QStringLiteral("Eskibarkod"), 20)
        .real(QStringLiteral("AcilisMik"))
        .real(QStringLiteral("OldAcilisMik"))
        .integer(QStringLiteral("Acilisharno"));

    // The counter follows the order of writing and not Depono, so a list sorted by Sirano shows
    // the warehouses as they were inserted. Mevcut is stored and does not move when Giren or Cikan
    // is changed.
    schema.table(QStringLiteral("DDepogoster"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Depono"))
        .text(QStringLiteral("Depokod"), 10)
        .text(QStringLiteral("Depoadi"), 40)
        .real(QStringLiteral("Giren"))
        .real(QStringLiteral("Cikan"))
        .real(QStringLiteral("Mevcut"));

    // The warehouse report's rows, a table for each of its orders, each with the index of that
    // order alone, which its pages read: a build is written and listed in one order, and every
    // row written into another order's index too (codes and names under the Turkish collation)
    // cost seconds of a million cards for an index no page of the build read.
    const auto depoRaporu = [&](const QString& ad) -> ormo::db::TableDef& {
        // The reference in the return type is needed: left out, the lambda would return a copy,
        // and the index chained to each call below would be added to that copy and lost. A column
        // added here appears in all three tables. Stsirano is a plain integer that the writer
        // fills with the card's key.
        return schema.table(ad)
            .integer(QStringLiteral("Stsirano"))
            .text(QStringLiteral("Stokkod"), 20)
            .text(QStringLiteral("Stokadi"), 40)
            .text(QStringLiteral("Barkod"), 25)
            .real(QStringLiteral("Fiyat1"))
            .real(QStringLiteral("Fiyat2"))
            .real(QStringLiteral("Fiyat3"))
            .real(QStringLiteral("Fiyat4"))
            .real(QStringLiteral("Fiyat5"))
            .real(QStringLiteral("Fiyat6"))
            .real(QStringLiteral("Sonalfiy"))
            .real(QStringLiteral("Sonsatfiy"))
            .integer(QStringLiteral("Kdvorani"))
            .real(QStringLiteral("Giren"))
            .real(QStringLiteral("Cikan"))
            .real(QStringLiteral("Mevcut"));
    };
    // This table serves the order by code. A reader has to choose the table by the order it wants,
    // since a list by name read from here would find no index for it.
    depoRaporu(QStringLiteral("Deporapor"))
        .index(QStringLiteral("Stokkod"), {QStringLiteral("Stokkod"), QStringLiteral("Stsirano")});
    // Different cards can have the same name, so the card key closes the order: of two such cards
    // with Stsirano 7 and 12, 7 comes first on every read, and a page can continue after it.
    depoRaporu(QStringLiteral("DeporaporAd"))
        .index(QStringLiteral("Stokadi"), {QStringLiteral("Stokadi"), QStringLiteral("Stsirano")});
    // The key stands alone, as a row per card needs nothing further to settle its order. The index
    // is not declared unique, so it is the writer that must not enter a card twice.
    depoRaporu(QStringLiteral("DeporaporSira"))
        .index(QStringLiteral("Stsirano"), {QStringLiteral("Stsirano")});

    // Sirano is this table's own counter, while Cariharkod is a number given by the writer. The
    // time is held apart from the date, so sorting by time takes both Tarih and Saat. Evrno is
    // text and Karsievrno a number, so the two cannot be compared without a conversion. The three
    // balance columns are stored values: a row inserted or changed later does not correct those of
    // other rows.
    schema.table(QStringLiteral("Dcarihar"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Cariharkod"))
        .integer(QStringLiteral("Crsirano"))
        .text(QStringLiteral("Carikod"), 20)
        .text(QStringLiteral("Unvan"), 50)
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 5)
        .date(QStringLiteral("Valor"))
        .text(QStringLiteral("Carifisno"), 10)
        .text(QStringLiteral("Carihartipi"), 40)
        .text(QStringLiteral("Fistipi"), 40)
        .text(QStringLiteral("Hartipi"), 20)
        .integer(QStringLiteral("Islem"))
        .text(QStringLiteral("Ozelkod"), 10)
        .text(QStringLiteral("Ozelkod2"), 10)
        .integer(QStringLiteral("Tur"))
        .text(QStringLiteral("Aciklama"), 40)
        .real(QStringLiteral("Miktar"))
        .real(QStringLiteral("Giren"))
        .real(QStringLiteral("Cikan"))
        .real(QStringLiteral("GirenBakiye"))
        .real(QStringLiteral("CikanBakiye"))
        .real(QStringLiteral("KumBakiye"))
        .text(QStringLiteral("Alagac"), 50)
        .text(QStringLiteral("Veragac"), 50)
        .text(QStringLiteral("Evrno"), 20)
        .integer(QStringLiteral("Karsievrno"))
        .integer(QStringLiteral("Karsihesap"))
        .text(QStringLiteral("Karsiunvan"), 40);

    // Unlike Drenksatir, this table has a counter, so two rows with the same card, colour and size
    // can still be told apart and updated singly. UretimMiktar, StokdanMiktar and ElleKapatMiktar
    // stand beside Miktar as independent numbers; the table does not check them against it, so any
    // relation between them is kept by the code that writes the rows.
    schema.table(QStringLiteral("SipPlanSipsatRenkTmp"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Hareketno"))
        .integer(QStringLiteral("Satirno"))
        .integer(QStringLiteral("Stsirano"))
        .integer(QStringLiteral("Renksatir"))
        .integer(QStringLiteral("Renksirano"))
        .text(QStringLiteral("Renkkod"), 50)
        .integer(QStringLiteral("Bedensirano"))
        .integer(QStringLiteral("Bedensatir"))
        .text(QStringLiteral("Bedenadi"), 20)
        .real(QStringLiteral("Miktar"))
        .real(QStringLiteral("UretimMiktar"))
        .real(QStringLiteral("StokdanMiktar"))
        .real(QStringLiteral("ElleKapatMiktar"))
        .real(QStringLiteral("Maksmiktar"))
        .real(QStringLiteral("Oldmiktar"))
        .integer(QStringLiteral("Durum"));
}
