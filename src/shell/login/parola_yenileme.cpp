/*
 * Replaces an outdated password hash with one conditional UPDATE, computed beforehand and run
 * through runSave; a database error ends in the log and does not reach the caller.
 */
#include "shell/login/parola_yenileme.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/security/password_hash.h"

#include <QDebug>

void ParolaOzetiniYenile(ormo::db::Connection& Genel, const QString& KullaniciKodu,
                         const QString& EskiOzet, const QString& Sifre) {
    if (!ormo::security::passwordNeedsRehash(EskiOzet))
        return;
    // Made before the save: the transaction is not held while the hash is worked out.
    const QString yeni = ormo::security::hashPassword(Sifre);
    try {
        ormo::db::runSave(Genel, [&] {
            // The old hash in the WHERE clause makes this a compare-and-set: if the stored value
            // no longer equals EskiOzet, no row matches and the update changes nothing, without
            // raising an error.
            ormo::db::Query q(Genel,
                              QStringLiteral("UPDATE User SET PassWord = :Yeni "
                                             "WHERE Userkod = :Userkod AND PassWord = :Eski"));
            q.bind(QStringLiteral("Yeni"), yeni)
                .bind(QStringLiteral("Userkod"), KullaniciKodu)
                .bind(QStringLiteral("Eski"), EskiOzet);
            q.execSql();
        });
    } catch (const ormo::db::DbError& e) {
        qWarning().noquote() << "password hash of" << KullaniciKodu
                             << "not renewed:" << e.message();
    }
}
