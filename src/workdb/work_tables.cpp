/*
 * Turns the declarations of the separate areas into one schema in creation order. The areas first
 * fill a scratch schema in whatever order they are called; the tables are then copied one by one
 * along GeciciTabloSirasi, so that list alone decides the result's order. GeciciTablo answers
 * look-ups from a schema built once with an empty title.
 */
#include "workdb/work_tables.h"

#include "platform/db/db_error.h"
#include "platform/db/table_def.h"
#include "workdb/work_table_order.h"

void VersiyonTablosuTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Versiyon"))
        .integer(QStringLiteral("Versiyonno"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 10)
        .text(QStringLiteral("Aciklama"), 40);
}

ormo::db::Schema GeciciVeritabaniSemasi(const QString& FirmaUnvani) {
    ormo::db::Schema tanimlar;
    VersiyonTablosuTanimla(tanimlar);
    CariCalismaTablolariTanimla(tanimlar);
    StokCalismaTablolariTanimla(tanimlar);
    FaturaCalismaTablolariTanimla(tanimlar);
    DegerlemeKasaCekCalismaTablolariTanimla(tanimlar);
    MuhasebeCalismaTablolariTanimla(tanimlar);
    SiparisIrsaliyeCalismaTablolariTanimla(tanimlar);
    DepoUretimCalismaTablolariTanimla(tanimlar);
    PersonelRaporlamaCalismaTablolariTanimla(tanimlar);
    DigerTurlerBirinciGrupTanimla(tanimlar);
    DigerTurlerIkinciGrupTanimla(tanimlar);

    const QStringList& sira = GeciciTabloSirasi();
    // Without this check a table missing from the order would be dropped silently, as the copying
    // below walks the order and not the declarations.
    for (const ormo::db::TableDef& t : tanimlar.tables())
        if (!sira.contains(t.name))
            throw ormo::db::DbError(QStringLiteral("Geçici tablo oluşturma sırasında yok: ") +
                                    t.name);

    ormo::db::Schema schema;
    for (const QString& ad : sira) {
        const ormo::db::TableDef* t = tanimlar.find(ad);
        if (!t)
            throw ormo::db::DbError(QStringLiteral("Geçici tablo tanımlanmadı: ") + ad);
        ormo::db::TableDef& kopya = schema.table(ad);
        kopya = *t;
        // The cut matches the column's 50 characters: of a title of 60 the first 50 are written.
        if (ad == QLatin1String("RaporParams"))
            kopya.row({FirmaUnvani.left(50)});
    }
    return schema;
}

const ormo::db::TableDef& GeciciTablo(const QString& Ad) {
    // Declared once: the declarations do not change while the program runs.
    static const ormo::db::Schema sema = GeciciVeritabaniSemasi(QString());
    const ormo::db::TableDef* t = sema.find(Ad);
    if (!t)
        throw ormo::db::DbError(QStringLiteral("Geçici tablo tanımlanmadı: ") + Ad);
    return *t;
}
