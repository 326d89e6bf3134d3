#include "workdb/work_seat.h"

#include "platform/db/db_error.h"
#include "platform/db/whole_database.h"
#include "platform/db/work_claim.h"
#include "workdb/work_location.h"

#include <QFileInfo>

namespace {

// Whether a file seat left anything: its database, its journals or its lock.
bool dosyaIzi(const ormo::db::ConnectionTarget& koltuk) {
    for (const char* ek : {"", "-journal", "-wal", "-shm", ".lock"})
        if (QFileInfo::exists(koltuk.path + QString::fromLatin1(ek)))
            return true;
    return false;
}

// Removes the seat's database when no live copy holds it; the claim taken for that lasts
// only as long as the removal.
void olduyseTemizle(const ormo::db::ConnectionTarget& koltuk) {
    if (koltuk.livesInFile() && !dosyaIzi(koltuk))
        return;
    ormo::db::WorkClaim yoklama;
    if (yoklama.take(koltuk))
        ormo::db::dropDatabase(koltuk);
}

} // namespace

ormo::db::ConnectionTarget KoltukAl(ormo::db::WorkClaim& Sahiplik,
                                    const ormo::db::ConnectionTarget& Temel) {
    int alinan = 0;
    for (int k = 1; k <= EnCokKoltuk && alinan == 0; ++k)
        if (Sahiplik.take(KoltukHedefi(Temel, k)))
            alinan = k;
    if (alinan == 0)
        throw ormo::db::DbError(QStringLiteral("Boş çalışma koltuğu yok: ") + Temel.path);
    if (alinan > 1)
        ormo::db::dropDatabase(Sahiplik.target());
    for (int k = 2; k <= EnCokKoltuk; ++k)
        if (k != alinan)
            olduyseTemizle(KoltukHedefi(Temel, k));
    return Sahiplik.target();
}
