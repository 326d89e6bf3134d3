#include "shell/util/util_tables.h"

#include "platform/db/number_guard.h"
#include "platform/db/table_def.h"

void AnahtarSayacTablosuTanimla(ormo::db::Schema& schema) {
    // The last key handed out per table and key column ("Carihar.Cariharkod"): a key row is
    // locked only by the save that takes the next key, and a key once given is never given
    // again, even after its record is deleted.
    schema.table(QStringLiteral("Anahtarsayac"))
        .text(QStringLiteral("Anahtar"), 80)
        .integer(QStringLiteral("Sonno"))
        .index(QStringLiteral("Anahtar"), {QStringLiteral("Anahtar")}, true);
    ormo::db::declareNumberReservations(schema);
}

void OrtakRutinTablolariTanimla(ormo::db::Schema& schema) {
    // One row; a counter holds the last number issued, so a new company starts at 1.
    schema.table(QStringLiteral("Msiranum"))
        .integer(QStringLiteral("DurumFlag"))
        .integer(QStringLiteral("Hesapkod"))
        .integer(QStringLiteral("Fatsira"))
        .integer(QStringLiteral("Mfissira"))
        .integer(QStringLiteral("Mfisyevno"))
        .integer(QStringLiteral("Mfisfisno"))
        .integer(QStringLiteral("Mfssira"))
        .integer(QStringLiteral("Mhmiksira"))
        .integer(QStringLiteral("Mhbaksira"))
        .integer(QStringLiteral("Mustmsira"))
        .integer(QStringLiteral("Mustmtsira"))
        .integer(QStringLiteral("Sozsira"))
        .integer(QStringLiteral("Terdosno"))
        .row({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    AnahtarSayacTablosuTanimla(schema);

    // Sirano is the engine's insertion number: the latest rate of a currency is the row added
    // last, whatever its date.
    schema.table(QStringLiteral("Dovkur"))
        .counter(QStringLiteral("Sirano"))
        .date(QStringLiteral("Tarih"))
        .integer(QStringLiteral("Dovsira"))
        .text(QStringLiteral("Dovcins"), 5)
        .real(QStringLiteral("Kur1"))
        .real(QStringLiteral("Kur2"))
        .real(QStringLiteral("Kur3"))
        .real(QStringLiteral("Kur4"))
        .real(QStringLiteral("Kur5"))
        .index(QStringLiteral("DovsiraTarih"), {QStringLiteral("Dovsira"), QStringLiteral("Tarih")})
        .index(QStringLiteral("DovcinsTarih"),
               {QStringLiteral("Dovcins"), QStringLiteral("Tarih")});
}
