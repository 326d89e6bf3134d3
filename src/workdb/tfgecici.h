#pragma once

#include "platform/db/connection.h"
#include "platform/db/table_def.h"

#include <QString>

// The build of a user's temporary database. The original kept it behind a maintenance window
// that the program never showed; only its logic is here. Engine errors of the build travel to
// the caller.
class TFgecici {
public:
    // Built for the user Kullanicisi of the company FirmaUnvani.
    TFgecici(const QString& Kullanicisi, const QString& FirmaUnvani);
    TFgecici(const TFgecici&) = delete;
    TFgecici& operator=(const TFgecici&) = delete;

    // Where the database goes (the original's Dirname): the file, or the schema on the server.
    ormo::db::ConnectionTarget Hedef;
    // Recorded in the version row as the user who had it built.
    QString KullaniciKodu;
    // What the build creates, in order; the version table first.
    ormo::db::Schema Tablolar;

    // Prepares the folder, removes the old database and builds a new one. Returns the modal
    // result of the original: 1 after a build, 0 when a warning stopped it.
    int BBakimClick();
    // Creates every table and then the version row. A build that stops part-way leaves the
    // version table without a row, which the next check reads as too old.
    void GeciciVeritabaniYarat();

private:
    bool klasorHazirla();
    bool eskisiniSil();
    void veritabaniniAc();

    ormo::db::Connection Kdb_Temp{QStringLiteral("Kdb_Temp")};
};

// Builds the temporary database at the target for the given user of the company FirmaUnvani; no
// result: the caller tests afterwards whether it exists (ormo::db::databaseExists).
void GeciciDosyaYarat(const ormo::db::ConnectionTarget& Hedef, const QString& KullaniciKodu,
                      const QString& FirmaUnvani);
