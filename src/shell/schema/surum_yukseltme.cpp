/*
 * Decides whether an opened database can be used as it stands, needs its missing parts added, or
 * must be left alone. VeritabaniniYukselt reads the stamp through VeritabaniSurumu, returns early
 * for the cases that need no writing, and otherwise hands the declared schema to upgradeSchema
 * with damgala as its callback.
 */
#include "shell/schema/surum_yukseltme.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

#include <QDateTime>

namespace {

// The UPDATE has no WHERE and inserts nothing, so it needs an existing row; VeritabaniniYukselt
// has already turned away databases without one.
void damgala(ormo::db::Connection& baglanti, int surum, const QString& aciklama) {
    const QDateTime simdi = QDateTime::currentDateTime();
    ormo::db::Query q(baglanti, QStringLiteral("UPDATE Versiyon SET Versiyonno = :No, Tarih = "
                                               ":Tarih, Saat = :Saat, Aciklama = :Aciklama"));
    q.bind(QStringLiteral("No"), surum)
        .bindDate(QStringLiteral("Tarih"), simdi.date())
        .bind(QStringLiteral("Saat"), simdi.time().toString(QStringLiteral("HH:mm:ss")))
        .bind(QStringLiteral("Aciklama"), aciklama.left(40));
    q.execSql();
}

} // namespace

int VeritabaniSurumu(ormo::db::Connection& Baglanti) {
    if (!Baglanti.tableExists(QStringLiteral("Versiyon")))
        return 0;
    // A failing read counts as no version, so the caller gets SurumYok instead of an exception.
    try {
        ormo::db::Query q(Baglanti, QStringLiteral("Select Versiyon.* From Versiyon"));
        q.open();
        return q.eof() ? 0 : q.asInt(QStringLiteral("Versiyonno"));
    } catch (const ormo::db::DbError&) {
        return 0;
    }
}

TSurumYukseltme VeritabaniniYukselt(ormo::db::Connection& Baglanti, const ormo::db::Schema& Sema,
                                    int ProgramSurumu, const QString& Aciklama) {
    TSurumYukseltme sonuc;
    sonuc.OkunanSurum = VeritabaniSurumu(Baglanti);
    if (sonuc.OkunanSurum < 1) {
        sonuc.Durum = TSurumYukseltme::SurumYok;
        return sonuc;
    }
    // With program version 5, a stamp of 7 stops here, while 4, or 5 with something lacking, goes
    // on to the upgrade.
    if (sonuc.OkunanSurum > ProgramSurumu) {
        sonuc.Durum = TSurumYukseltme::DahaYeni;
        return sonuc;
    }
    // Most openings find everything in place; they read the catalogue and write nothing.
    if (sonuc.OkunanSurum == ProgramSurumu && ormo::db::schemaGap(Baglanti, Sema).empty())
        return sonuc;
    sonuc.Eklenen = ormo::db::upgradeSchema(Baglanti, Sema,
                                            [&] { damgala(Baglanti, ProgramSurumu, Aciklama); });
    sonuc.Durum = TSurumYukseltme::Yukseltildi;
    return sonuc;
}
