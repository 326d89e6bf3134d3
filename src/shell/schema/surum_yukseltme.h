#pragma once

#include "platform/db/schema_upgrade.h"

#include <QString>

namespace ormo::db {
class Connection;
}

// The layout version of a database this program made: Versiyonno of the first row of its
// Versiyon table; 0 without the table, a row or a readable number.
int VeritabaniSurumu(ormo::db::Connection& Baglanti);

// What the upgrade of one database found and did.
struct TSurumYukseltme {
    enum Sonuc {
        Guncel,      // nothing lacked and the stamp was current: nothing written
        Yukseltildi, // what lacked was added, the stamp set to the program's version
        SurumYok,    // no version row: not a database of this program, left as it is
        DahaYeni,    // stamped by a newer program: left as it is, not to be used
    };
    Sonuc Durum = Guncel;
    int OkunanSurum = 0;
    ormo::db::SchemaGap Eklenen;
};

// Brings a database of this program up to its declared schema and stamps ProgramSurumu, with
// the date, the time and Aciklama, in the same transaction (ormo::db::upgradeSchema). An empty
// or foreign database is no older version of ours and is not touched; neither is one that a
// newer program stamped. Raises DbError when the upgrade fails; nothing is dropped.
TSurumYukseltme VeritabaniniYukselt(ormo::db::Connection& Baglanti, const ormo::db::Schema& Sema,
                                    int ProgramSurumu, const QString& Aciklama);
