#include "shell/definitions/definition_tables.h"

#include "platform/db/table_def.h"
#include "shell/definitions/tip_turleri.h"

namespace {

ormo::db::TableDef& anahtarli(ormo::db::TableDef& t, const QString& anahtar) {
    return t.index(anahtar, {anahtar}, true);
}

void tipTablolari(ormo::db::Schema& schema) {
    for (const TipTuru& tur : TipTurleri()) {
        ormo::db::TableDef& t = schema.table(tur.Tablo);
        if (tur.NumaraAlani.isEmpty()) {
            t.counter(QStringLiteral("Sirano")); // the engine numbers the messages
        } else {
            if (tur.NumaraAlani != QLatin1String("Sirano"))
                t.integer(tur.NumaraAlani);
            t.integer(QStringLiteral("Sirano"));
            anahtarli(t, QStringLiteral("Sirano"));
        }
        t.text(QStringLiteral("Aciklama"), tur.Uzunluk);
        switch (tur.TipNo) {
        case 2:
            t.text(QStringLiteral("Webkod"), 10)
                .text(QStringLiteral("Websifre"), 10)
                .integer(QStringLiteral("Crsirano"));
            break;
        case 5:
            t.integer(QStringLiteral("Uretici"));
            break;
        case 15:
            t.integer(QStringLiteral("Degerrenk")).smallint(QStringLiteral("Deguyari"));
            break;
        default:
            break;
        }
        if (tur.DurumVar)
            t.smallint(QStringLiteral("Durum"));
    }
}

void grupTablolari(ormo::db::Schema& schema) {
    for (const char* ad : {"Stokgrup", "Carigrup"}) {
        ormo::db::TableDef& t = schema.table(QString::fromLatin1(ad))
                                    .integer(QStringLiteral("Sirano"))
                                    .text(QStringLiteral("Aciklama"), 40)
                                    .integer(QStringLiteral("Renk"));
        // A list of cards or of documents by the group's name walks the groups in that order.
        anahtarli(t, QStringLiteral("Sirano"))
            .index(QStringLiteral("AciklamaSirano"),
                   {QStringLiteral("Aciklama"), QStringLiteral("Sirano")});
        // The place of an account group in the grouped card list; one never placed reads as 0.
        if (t.name == QLatin1String("Carigrup"))
            t.integer(QStringLiteral("Grupindex"));
    }
    ormo::db::TableDef& alt = schema.table(QStringLiteral("Stokaltgr"))
                                  .integer(QStringLiteral("Sirano"))
                                  .integer(QStringLiteral("Grupsira"))
                                  .text(QStringLiteral("Aciklama"), 40)
                                  .integer(QStringLiteral("Renk"));
    anahtarli(alt, QStringLiteral("Sirano"));
}

// The small code tables of the definitions window: a key and a text (a currency also its code).
void kucukTablolar(ormo::db::Schema& schema) {
    const QString sirano = QStringLiteral("Sirano");
    const QString aciklama = QStringLiteral("Aciklama");
    for (const char* ad : {"Percalbol", "Persube", "Periztip", "Istakip"}) {
        ormo::db::TableDef& t =
            schema.table(QString::fromLatin1(ad)).integer(sirano).text(aciklama, 50);
        anahtarli(t, sirano).index(aciklama, {aciklama});
    }
    ormo::db::TableDef& doviz = schema.table(QStringLiteral("Dovizler"))
                                    .integer(sirano)
                                    .text(QStringLiteral("Dovkod"), 5)
                                    .text(QStringLiteral("Dovacik"), 30);
    anahtarli(doviz, sirano).index(QStringLiteral("Dovkod"), {QStringLiteral("Dovkod")});
    ormo::db::TableDef& kalite = schema.table(QStringLiteral("Stgrup2"))
                                     .integer(QStringLiteral("Sgr2sira"))
                                     .text(QStringLiteral("Sgr2acik"), 50);
    anahtarli(kalite, QStringLiteral("Sgr2sira"));
}

// The unit sets offered to stock cards; Birim1 finds a set and orders the list.
void birimTablosu(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = schema.table(QStringLiteral("Stokbirim"))
                                .counter(QStringLiteral("Sirano"))
                                .text(QStringLiteral("Birim1"), 10)
                                .text(QStringLiteral("Birim2"), 10)
                                .text(QStringLiteral("Birim2ces"), 1)
                                .real(QStringLiteral("Birim2mik"))
                                .real(QStringLiteral("Birim2kar"))
                                .text(QStringLiteral("Birim3"), 10)
                                .text(QStringLiteral("Birim3ces"), 1)
                                .real(QStringLiteral("Birim3mik"))
                                .real(QStringLiteral("Birim3kar"));
    t.index(QStringLiteral("Birim1"), {QStringLiteral("Birim1")});
}

} // namespace

void TanimTablolariTanimla(ormo::db::Schema& schema) {
    tipTablolari(schema);
    grupTablolari(schema);
    kucukTablolar(schema);
    birimTablosu(schema);

    // The rates are edited in place in their grid; Sirano (given by the engine) tells the rows
    // apart, which the three visible columns need not do.
    schema.table(QStringLiteral("Kdvorans"))
        .counter(QStringLiteral("Sirano"))
        .text(QStringLiteral("Kdvgrubu"), 10)
        .integer(QStringLiteral("Kdvorani"))
        .text(QStringLiteral("Kdvacik"), 30)
        .index(QStringLiteral("Kdvgrubu"), {QStringLiteral("Kdvgrubu")})
        // The cards by their rate walk the rates in that order.
        .index(QStringLiteral("KdvoraniKdvgrubu"),
               {QStringLiteral("Kdvorani"), QStringLiteral("Kdvgrubu")});

    ormo::db::TableDef& depolar = schema.table(QStringLiteral("Depolar"))
                                      .integer(QStringLiteral("Sirano"))
                                      .text(QStringLiteral("Depokod"), 10)
                                      .text(QStringLiteral("Depoadi"), 40)
                                      .text(QStringLiteral("Adres1"), 50)
                                      .text(QStringLiteral("Adres2"), 50)
                                      .text(QStringLiteral("Adres3"), 50)
                                      .text(QStringLiteral("Sehir"), 20)
                                      .text(QStringLiteral("Aciklama"), 50);
    // A list of movements in warehouse order (by code, closed by the key) walks the warehouses
    // over DepokodSirano, and shows its first rows before every warehouse's are counted.
    anahtarli(depolar, QStringLiteral("Sirano"))
        .index(QStringLiteral("Depokod"), {QStringLiteral("Depokod")}, true)
        .index(QStringLiteral("Depoadi"), {QStringLiteral("Depoadi")}, true)
        .index(QStringLiteral("DepokodSirano"),
               {QStringLiteral("Depokod"), QStringLiteral("Sirano")})
        .index(QStringLiteral("DepoadiSirano"),
               {QStringLiteral("Depoadi"), QStringLiteral("Sirano")});

    schema.table(QStringLiteral("EkranAlan"))
        .text(QStringLiteral("Kullanici"), 8)
        .text(QStringLiteral("Modul"), 20)
        .text(QStringLiteral("Alanadi"), 50)
        .index(QStringLiteral("KullaniciModul"),
               {QStringLiteral("Kullanici"), QStringLiteral("Modul")});
}
