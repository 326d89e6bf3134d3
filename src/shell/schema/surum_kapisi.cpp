/*
 * Stands between opening a database and using it: brings the database to this program's layout and
 * says whether work may go on. Both public functions pass their schema, version and wording to
 * yukselt, which returns true to continue, or shows a warning and returns false. The catalogue
 * must be installed beforehand, because building the schema throws otherwise, outside yukselt's
 * try block.
 */
#include "shell/schema/surum_kapisi.h"

#include "platform/db/db_error.h"
#include "platform/messages/messages.h"
#include "shell/schema/company_entry_tables.h"
#include "shell/schema/database_catalogue.h"
#include "shell/schema/general_tables.h"
#include "shell/schema/surum_yukseltme.h"

namespace {

bool yukselt(ormo::db::Connection& baglanti, const ormo::db::Schema& sema, int programSurumu,
             const QString& aciklama, const QString& veritabani) {
    try {
        const TSurumYukseltme y = VeritabaniniYukselt(baglanti, sema, programSurumu, aciklama);
        // Every outcome except a database newer than the program counts as usable.
        if (y.Durum != TSurumYukseltme::DahaYeni)
            return true;
        // The numbers are filled into the literal before it is joined to veritabani, so a percent
        // sign in the database's name could not be taken for a placeholder.
        UyariMesaj(veritabani +
                       QStringLiteral(" programdan daha yeni bir sürüme ait (veritabanı sürümü "
                                      "%1, programınki %2). Lütfen programın yeni sürümünü "
                                      "kurun !..")
                           .arg(y.OkunanSurum)
                           .arg(programSurumu),
                   10001);
    } catch (const ormo::db::DbError& e) {
        UyariMesaj(veritabani +
                       QStringLiteral(" bu sürüme yükseltilemedi !.. Veriler yerinde duruyor; "
                                      "sorun giderilince yeniden deneyin. Ayrıntı: ") +
                       e.message(),
                   10001);
    }
    return false;
}

} // namespace

bool GenelVeritabaniniYukselt(ormo::db::Connection& DBK_Zodozezel) {
    return yukselt(DBK_Zodozezel, GenelVeritabaniSemasi(), GenelVeritabaniSurumu,
                   QStringLiteral("Program açılırken yükseltildi"),
                   QStringLiteral("Genel veritabanı (Zodozez)"));
}

// Yukselten becomes part of the description handed to the upgrade, where the general database has
// a fixed text.
bool SirketVeritabaniniYukselt(ormo::db::Connection& DBK_Ormodb, const QString& Yukselten) {
    return yukselt(DBK_Ormodb, SirketVeritabaniSemasi(), SirketVeritabaniSurumu,
                   QStringLiteral("Yükselten : ") + Yukselten, QStringLiteral("Şirket veritabanı"));
}
