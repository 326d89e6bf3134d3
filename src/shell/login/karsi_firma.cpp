/*
 * Opens a second company on a connection the caller owns, as a chain of checks: backend, data
 * file, connect, user bar, version. A step that refuses closes the connection before it returns
 * false, so callers may later test connected() instead of keeping the result.
 */
#include "shell/login/karsi_firma.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/db_kind.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "shell/core/program_folder.h"
#include "shell/login/giris_denetimi.h"
#include "shell/login/veritabani_ac.h"

namespace {

bool acilamadi(ormo::db::Connection& c) {
    c.disconnect();
    HataMesaj(QStringLiteral("Seçtiğiniz Firma Açılamadı !.."), 10001);
    return false;
}

} // namespace

bool KarsiFirmaAc(ormo::db::Connection& DB_Karsifirma, const TFirmaKaydi& Firma,
                  const QString& KullaniciKodu) {
    DB_Karsifirma.disconnect();
    const ormo::db::Backend tur = ormo::db::backendForKind(Firma.Veritab);
    if (tur == ormo::db::Backend::SqlServer)
        return acilamadi(DB_Karsifirma);
    QString yer = Firma.Dizin;
    // A backend that does not live in a file skips the search and goes on with Dizin unchanged.
    if (ormo::db::livesInFile(tur) && FirmaVeriDosyasiBul(Firma, ProgramKlasoru(), yer) != 1)
        return acilamadi(DB_Karsifirma);
    DB_Karsifirma.setTarget(SirketHedefi(Firma.Veritab, yer));
    if (!DB_Karsifirma.connect())
        return acilamadi(DB_Karsifirma);
    try {
        bool eski = false;
        if (SirketteEngelliKullanici(DB_Karsifirma, KullaniciKodu, eski)) {
            DB_Karsifirma.disconnect();
            UyariMesaj(QStringLiteral("Bu Şirkete Girmeye Yetkiniz Yok !.."), 10001);
            return false;
        }
        ormo::db::Query q(DB_Karsifirma);
        // eski is tested first, so the version query does not run when the user check has already
        // found the database old. SirketSurumKontrol shows its own warning on failure, which is
        // why the message below is for eski alone.
        if (eski || !SirketSurumKontrol(q)) {
            DB_Karsifirma.disconnect();
            if (eski)
                UyariMesaj(
                    QStringLiteral("Bu şirkete ait veritabanı eski. Sürüm yükseltmelisiniz !.."),
                    10001);
            return false;
        }
    } catch (const ormo::db::DbError&) {
        return acilamadi(DB_Karsifirma);
    }
    return true;
}
