#include "workdb/work_tables.h"

#include "platform/db/table_def.h"

// Transfer slips, counts, recipes and work orders, recipe costs, stock profit, valuation and the
// stock statements.
void DepoUretimCalismaTablolariTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Depfissatir"))
        .counter(QStringLiteral("Depsirano"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Satirno"))
        .integer(QStringLiteral("Stsirano"))
        .text(QStringLiteral("Stokkod"), 20)
        .text(QStringLiteral("Stokadi"), 40)
        .text(QStringLiteral("Aciklama"), 50)
        .real(QStringLiteral("Miktar"))
        .text(QStringLiteral("Birim"), 10)
        .real(QStringLiteral("Birimmik"))
        .text(QStringLiteral("Birim1"), 10)
        .text(QStringLiteral("Birim2"), 10)
        .text(QStringLiteral("Birim3"), 10)
        .real(QStringLiteral("Bir2mik"))
        .real(QStringLiteral("Bir3mik"))
        .real(QStringLiteral("Asilmik"))
        .real(QStringLiteral("Fiyat"))
        .real(QStringLiteral("Depomevcut"))
        .real(QStringLiteral("OrgFiyat"))
        .real(QStringLiteral("Tutar"))
        .integer(QStringLiteral("Deprenk"))
        .integer(QStringLiteral("Depbeden"))
        .integer(QStringLiteral("Depbedentip"))
        .integer(QStringLiteral("Oldstsirano"))
        .real(QStringLiteral("Oldmiktar"))
        .real(QStringLiteral("Oldfiyat"))
        .integer(QStringLiteral("Olddepono"))
        .integer(QStringLiteral("Degismis"))
        .integer(QStringLiteral("Durum"));

    schema.table(QStringLiteral("Depfisasil"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Satirno"))
        .integer(QStringLiteral("Stsirano"))
        .text(QStringLiteral("Aciklama"), 50)
        .real(QStringLiteral("Miktar"))
        .real(QStringLiteral("Fiyat"))
        .real(QStringLiteral("Tutar"));

    // The voucher lines of the export in their order (debit lines first, then by amount), the
    // counter being that order; the size names of the colour and size statement.
    schema.table(QStringLiteral("Dfistemp"))
        .counter(QStringLiteral("Satir"))
        .smallint(QStringLiteral("Satirno"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Fsatsirano"))
        .integer(QStringLiteral("Hesapfadr"))
        .text(QStringLiteral("Hesapkod"), 20)
        .text(QStringLiteral("Hesapadi"), 50)
        .text(QStringLiteral("Aciklama"), 50)
        .real(QStringLiteral("Borc"))
        .real(QStringLiteral("Alacak"))
        .real(QStringLiteral("Miktar"))
        .text(QStringLiteral("Ozelkod"), 10)
        .integer(QStringLiteral("Oldheskod"))
        .real(QStringLiteral("Oldborc"))
        .real(QStringLiteral("Oldalacak"))
        .date(QStringLiteral("Tarih"))
        .real(QStringLiteral("Oldmikborc"))
        .real(QStringLiteral("Oldmikalac"));

    schema.table(QStringLiteral("Dsayim"))
        .integer(QStringLiteral("Stsirano"))
        .text(QStringLiteral("Stokkod"), 20)
        .text(QStringLiteral("Barkod"), 25)
        .text(QStringLiteral("Stokadi"), 40)
        .real(QStringLiteral("Fiyat"))
        .real(QStringLiteral("Mevcut"))
        .real(QStringLiteral("Sayilan"))
        .real(QStringLiteral("Tutar"))
        .real(QStringLiteral("Fark"))
        .real(QStringLiteral("FarkTutar"))
        .text(QStringLiteral("Ozelkod"), 10)
        .real(QStringLiteral("Fiyat1"))
        .real(QStringLiteral("Fiyat2"))
        .real(QStringLiteral("Fiyat3"))
        .real(QStringLiteral("Fiyat4"))
        .real(QStringLiteral("Fiyat5"))
        .real(QStringLiteral("Fiyat6"))
        // The count's warehouse and link value, the same on every row of one refill.
        .integer(QStringLiteral("Depono"))
        .text(QStringLiteral("Keyvalue"), 20)
        // The bulk price change lists its rows by name and writes them back by card; the count
        // lists them by code, name or barcode and adds a terminal file's quantities by barcode.
        .index(QStringLiteral("Stsirano"), {QStringLiteral("Stsirano")}, true)
        .index(QStringLiteral("StokadiSira"),
               {QStringLiteral("Stokadi"), QStringLiteral("Stsirano")})
        .index(QStringLiteral("StokkodSira"),
               {QStringLiteral("Stokkod"), QStringLiteral("Stsirano")})
        .index(QStringLiteral("BarkodSira"),
               {QStringLiteral("Barkod"), QStringLiteral("Stsirano")});

    // A terminal file's sums per barcode while they are added to the sheet, each with the sheet
    // barcode it adds to (none: its lines are listed as not found).
    schema.table(QStringLiteral("Dsayimtoplam"))
        .text(QStringLiteral("Barkod"), 25)
        .real(QStringLiteral("Miktar"))
        .text(QStringLiteral("Hedef"), 25)
        .index(QStringLiteral("Hedef"), {QStringLiteral("Hedef")});

    schema.table(QStringLiteral("DsUretRecete"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Satirno"))
        .integer(QStringLiteral("Stsirano"))
        .text(QStringLiteral("Stokkod"), 20)
        .text(QStringLiteral("Stokadi"), 40)
        .text(QStringLiteral("Aciklama"), 40)
        .text(QStringLiteral("Birim"), 10)
        .real(QStringLiteral("Miktar"))
        .integer(QStringLiteral("Tur"))
        .integer(QStringLiteral("Urcins"))
        .text(QStringLiteral("Turacik"), 15)
        .integer(QStringLiteral("Durum"));

    schema.table(QStringLiteral("Duretsat"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Satirno"))
        .text(QStringLiteral("Stsirano"), 10)
        .text(QStringLiteral("Kod"), 20)
        .text(QStringLiteral("Stokadi"), 40)
        .real(QStringLiteral("Birimmiktar"))
        .real(QStringLiteral("Miktar"))
        .real(QStringLiteral("Asilmiktar"))
        .real(QStringLiteral("Fiyat"))
        .integer(QStringLiteral("Doviz"))
        .real(QStringLiteral("Kur"))
        .real(QStringLiteral("Dovmik"))
        .integer(QStringLiteral("Urcins"))
        .integer(QStringLiteral("Tip"))
        .text(QStringLiteral("Aciklama"), 40)
        .integer(QStringLiteral("Stharno"))
        .real(QStringLiteral("OldMiktar"))
        .real(QStringLiteral("OldAsilmiktar"))
        .real(QStringLiteral("OldFiyat"))
        .integer(QStringLiteral("OldDoviz"))
        .real(QStringLiteral("OldKur"))
        .real(QStringLiteral("OldDovmik"))
        .integer(QStringLiteral("Durum"));

    // A card's quantities, amounts and second-unit quantities in and out.
    const auto hareketToplamlari = [](ormo::db::TableDef& t) -> ormo::db::TableDef& {
        for (const char* ad :
             {"Girenmiktar", "GirenTutar", "Girmik2", "Cikanmiktar", "CikanTutar", "Cikmik2"})
            t.real(QString::fromLatin1(ad));
        return t;
    };
    // Each card's movements in and out as the stock movement totals report sorts or limits them,
    // numbered by Satir in its order as they are written: the grid reads them in that order and
    // the rest of the card from the card.
    hareketToplamlari(schema.table(QStringLiteral("Sthartoprap"))
                          .counter(QStringLiteral("Satir"))
                          .integer(QStringLiteral("Stsirano")));
    // The sums of the movements the report reads, by card, from which its rows are written: a
    // card's row found by its key, and the cards read in the order of either quantity (an empty
    // one first) and the key. One row a card as grouped, filled as an empty table is filled. The
    // key's index is unique, so that the engine counts the cards listed with their sums from the
    // cards alone, as each meets one row at most.
    hareketToplamlari(
        schema.table(QStringLiteral("Sthartopgrp")).integer(QStringLiteral("Stsirano")))
        .index(QStringLiteral("Stsirano"), {QStringLiteral("Stsirano")}, true)
        .index(QStringLiteral("Girenmiktar"),
               {QStringLiteral("Girenmiktar"), QStringLiteral("Stsirano")})
        .index(QStringLiteral("Cikanmiktar"),
               {QStringLiteral("Cikanmiktar"), QStringLiteral("Stsirano")});

    schema.table(QStringLiteral("Dstokrap"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Stsirano"))
        .text(QStringLiteral("Stokkod"), 20)
        .text(QStringLiteral("Barkod"), 20)
        .text(QStringLiteral("Stokadi"), 40)
        .text(QStringLiteral("Aciklama"), 40)
        .text(QStringLiteral("Birim"), 10)
        .real(QStringLiteral("Birim2kar"))
        .real(QStringLiteral("Birim3kar"))
        .real(QStringLiteral("Fiyat1"))
        .real(QStringLiteral("Fiyat2"))
        .real(QStringLiteral("Fiyat3"))
        .real(QStringLiteral("Fiyat4"))
        .real(QStringLiteral("Fiyat5"))
        .real(QStringLiteral("Fiyat6"))
        .real(QStringLiteral("Devir"))
        .real(QStringLiteral("Devirfiyat"))
        .real(QStringLiteral("Devirtutar"))
        .real(QStringLiteral("Alinan"))
        .real(QStringLiteral("Alinantut"))
        .real(QStringLiteral("Satilan"))
        .real(QStringLiteral("Satilantut"))
        .real(QStringLiteral("Depomiktari"))
        .real(QStringLiteral("Sonmiktar"))
        .real(QStringLiteral("Sonalfiy"))
        .real(QStringLiteral("Sonsatfiy"))
        .date(QStringLiteral("Sonaltar"))
        .date(QStringLiteral("Sonsattar"))
        .real(QStringLiteral("Donalmik"))
        .real(QStringLiteral("Donaltut"))
        .real(QStringLiteral("Donsatmik"))
        .real(QStringLiteral("Donsattut"))
        .real(QStringLiteral("Ortdonalfiy"))
        .real(QStringLiteral("Ortdonsatfiy"))
        .real(QStringLiteral("Ortalisfiy"))
        .real(QStringLiteral("Ortsatfiy"))
        .real(QStringLiteral("Donkarlilik"))
        .real(QStringLiteral("Ortkarlilik"))
        .integer(QStringLiteral("Kdvorani"))
        .integer(QStringLiteral("Durum"))
        // The profitability report's orders, and its updates by card.
        .index(QStringLiteral("StokkodSira"), {QStringLiteral("Stokkod"), QStringLiteral("Sirano")})
        .index(QStringLiteral("StokadiSira"), {QStringLiteral("Stokadi"), QStringLiteral("Sirano")})
        .index(QStringLiteral("StsiranoSira"),
               {QStringLiteral("Stsirano"), QStringLiteral("Sirano")})
        .index(QStringLiteral("DonsattutSira"),
               {QStringLiteral("Donsattut"), QStringLiteral("Sirano")})
        .index(QStringLiteral("DonsatmikSira"),
               {QStringLiteral("Donsatmik"), QStringLiteral("Sirano")});

    schema.table(QStringLiteral("Envstoks"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Stsirano"))
        .text(QStringLiteral("Stokkod"), 20)
        .text(QStringLiteral("Stokadi"), 40)
        .text(QStringLiteral("Barkod"), 20)
        .real(QStringLiteral("Mevcut"))
        .real(QStringLiteral("Bulunan"))
        .real(QStringLiteral("Fiyat"))
        .real(QStringLiteral("Deger"))
        // The inventory report's orders, and the valuation's look-ups by card.
        .index(QStringLiteral("Stokkod"), {QStringLiteral("Stokkod"), QStringLiteral("Sirano")})
        .index(QStringLiteral("StokadiSira"), {QStringLiteral("Stokadi"), QStringLiteral("Sirano")})
        .index(QStringLiteral("BarkodSira"), {QStringLiteral("Barkod"), QStringLiteral("Sirano")})
        .index(QStringLiteral("StsiranoSira"),
               {QStringLiteral("Stsirano"), QStringLiteral("Sirano")})
        .index(QStringLiteral("DegerSira"), {QStringLiteral("Deger"), QStringLiteral("Sirano")});

    // A layer run's cards with stock, their code, name and barcode as the result shows them, and
    // their quantity on hand, which the layers find by card from the index alone. The copies of
    // the entries it once held by card and date are gone, and their index with them.
    schema.table(QStringLiteral("Envsthar"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Stsirano"))
        .real(QStringLiteral("Miktar"))
        .text(QStringLiteral("Stokkod"), 20)
        .text(QStringLiteral("Stokadi"), 40)
        .text(QStringLiteral("Barkod"), 20)
        .index(QStringLiteral("StsiranoMiktar"),
               {QStringLiteral("Stsirano"), QStringLiteral("Miktar")})
        .retireIndex(QStringLiteral("StsiranoTarih"));

    schema.table(QStringLiteral("Envfiyats"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Stharkod"))
        .integer(QStringLiteral("Stsirano"))
        .date(QStringLiteral("Tarih"))
        .real(QStringLiteral("Miktar"))
        .real(QStringLiteral("Fiyat"))
        // The layer page by card and date.
        .index(QStringLiteral("StsiranoTarih"),
               {QStringLiteral("Stsirano"), QStringLiteral("Tarih"), QStringLiteral("Stharkod"),
                QStringLiteral("Sirano")});

    schema.tableLike(QStringLiteral("Envtemp"), QStringLiteral("Envfiyats"));

    schema.table(QStringLiteral("Dfissec"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Fissirano"))
        .integer(QStringLiteral("Fistip"))
        .text(QStringLiteral("Fisno"), 15)
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 5)
        .text(QStringLiteral("Plaka"), 15)
        .integer(QStringLiteral("Stsirano"))
        .text(QStringLiteral("Stokkod"), 20)
        .text(QStringLiteral("Stokadi"), 50)
        .real(QStringLiteral("Litre"))
        .real(QStringLiteral("Birfiy"))
        .real(QStringLiteral("Tutar"))
        .integer(QStringLiteral("Irsno"))
        .text(QStringLiteral("Durumack"), 15)
        .integer(QStringLiteral("Durum"));

    schema.table(QStringLiteral("DYemGereken"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Stsirano"))
        .text(QStringLiteral("Stokkod"), 20)
        .text(QStringLiteral("Stokadi"), 50)
        .text(QStringLiteral("Birim"), 10)
        .text(QStringLiteral("Ozelkod1"), 10)
        .real(QStringLiteral("Fiyat"))
        .real(QStringLiteral("Mevcut"))
        .real(QStringLiteral("BirimMiktar"))
        .real(QStringLiteral("Topyemek"))
        .real(QStringLiteral("TopGereken"))
        .real(QStringLiteral("Acik"));

    schema.table(QStringLiteral("DStokekstre"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Stharkod"))
        .integer(QStringLiteral("Stdepono"))
        .text(QStringLiteral("Stfisno"), 10)
        .integer(QStringLiteral("Crsirano"))
        .text(QStringLiteral("Carikod"), 20)
        .text(QStringLiteral("Unvan"), 50)
        .text(QStringLiteral("Sehir"), 20)
        .date(QStringLiteral("Sttarih"))
        .text(QStringLiteral("Stsaat"), 5)
        .integer(QStringLiteral("Stislem"))
        .integer(QStringLiteral("Sttur"))
        .real(QStringLiteral("Stfiyat"))
        .real(QStringLiteral("Stnetfiy"))
        .real(QStringLiteral("Giren"))
        .real(QStringLiteral("Cikan"))
        .real(QStringLiteral("Miktar2"))
        .text(QStringLiteral("Stbirim"), 10)
        .text(QStringLiteral("Staciklama"), 50)
        .text(QStringLiteral("Tipprompt"), 20)
        .text(QStringLiteral("Kisaadi"), 10)
        .real(QStringLiteral("Brutmiktar"))
        .real(QStringLiteral("Firemiktar"))
        .text(QStringLiteral("Stdovcins"), 5)
        .real(QStringLiteral("Stdovkur"))
        .real(QStringLiteral("Stdovfiy"))
        .real(QStringLiteral("StAdet"))
        .real(QStringLiteral("StAsilmik"))
        .integer(QStringLiteral("Renk"))
        .integer(QStringLiteral("Beden"))
        .text(QStringLiteral("Lotno"), 20)
        .date(QStringLiteral("Lottar"))
        .integer(QStringLiteral("Karsievr"))
        // The statement's own orders, each closed by the row key.
        .index(QStringLiteral("Tarih"),
               {QStringLiteral("Sttarih"), QStringLiteral("Stharkod"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Cari"), {QStringLiteral("Carikod"), QStringLiteral("Sttarih"),
                                        QStringLiteral("Stharkod"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Unvan"), {QStringLiteral("Unvan"), QStringLiteral("Sttarih"),
                                         QStringLiteral("Stharkod"), QStringLiteral("Sirano")});

    schema.table(QStringLiteral("OpenRecMalGider"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Giderno"))
        .text(QStringLiteral("Giderkod"), 20)
        .text(QStringLiteral("Gideradi"), 50)
        .text(QStringLiteral("Aciklama"), 50)
        .real(QStringLiteral("Tutar"));

    schema.table(QStringLiteral("OpenRecMaliyetTmp"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Stsirano"))
        .text(QStringLiteral("Stokkod"), 20)
        .text(QStringLiteral("Stokadi"), 40)
        .text(QStringLiteral("Birim"), 10)
        .real(QStringLiteral("Fiyat1"))
        .real(QStringLiteral("Fiyat4"))
        .real(QStringLiteral("Miktar"))
        .text(QStringLiteral("Aciklama"), 40)
        .real(QStringLiteral("SonStFiyat"))
        .real(QStringLiteral("Tahminifiyat"))
        .real(QStringLiteral("TahminiTutar"))
        .real(QStringLiteral("Tutar"))
        .index(QStringLiteral("Stokkod"), {QStringLiteral("Stokkod"), QStringLiteral("Sirano")});
}
