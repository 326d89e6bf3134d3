/*
 * Builds a trial installation in a program folder: the general database, one user with every
 * right, a filled demo company and a second company with one cash box. The general database comes
 * first because addCompany writes each company's row into it, and the demo data goes into the
 * company file that addCompany reports back. Each company is filled over its own short-lived
 * connection, while the one to the general database stays open throughout. Failures travel as
 * exceptions, and createDemoInstallation deletes database files before passing them on.
 */
#include "admin/demo_installation.h"

#include "admin/admin_error.h"
#include "admin/company_admin.h"
#include "admin/general_database.h"
#include "admin/user_admin.h"
#include "cashbank/kasa_record.h"
#include "demo/demo_company.h"
#include "demo/demo_keys.h"
#include "exchange/ornek_dosyalar.h"
#include "exchange/ornek_kaynaklar.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/core/process_values.h"

#include <QDate>
#include <QFile>

namespace ormo::admin {

namespace {
// The connection lives only for this call, so it is gone before the caller's handler deletes the
// company file.
void fillDemoCompany(const QString& file, db::Connection& general, const QString& programFolder) {
    db::Connection company(QStringLiteral("admin-demo"));
    db::ConnectionTarget target;
    target.path = file;
    company.setTarget(target);
    // The services fill it for this program's session (its user set by DemoSirketiDoldur).
    company.setSession(&SurecOturumu);
    QString error;
    if (!company.connect(&error))
        throw AdminError(QStringLiteral("Şirket veritabanı açılamadı: ") + file + u' ' + error);
    try {
        DemoSirketiDoldur(company, general, QDate::currentDate());
        DemoPoskasasiYaz(company, programFolder, QDate::currentDate());
        DemoExcelKitabiYaz(company, programFolder, QDate::currentDate());
    } catch (const db::DbError& e) {
        throw AdminError(QStringLiteral("Demo verileri yazılamadı: ") + e.message());
    }
}
// A second company, "DEMO2", with one cash box: where the demo's cash can be sent to.
QString addSecondCompany(const QString& programFolder, db::Connection& general) {
    NewCompany demo2;
    demo2.code = QStringLiteral("DEMO2");
    demo2.title = QStringLiteral("Demo Şube Ltd. Şti.");
    // With no path and the default kind 1, addCompany picks the file itself, here
    // "Dedozaz/DEMO2.tdb", and returns it in added.file for the connection below.
    const AddedCompany added = addCompany(programFolder, general, demo2);
    db::Connection company(QStringLiteral("admin-demo2"));
    db::ConnectionTarget target;
    target.path = added.file;
    company.setTarget(target);
    QString error;
    if (!company.connect(&error))
        throw AdminError(QStringLiteral("Şirket veritabanı açılamadı: ") + added.file + u' ' +
                         error);
    try {
        KasaKart kasa;
        // Runs before the two assignments, so the code and name stand whatever it writes into the
        // record.
        KasaTemizle(kasa);
        kasa.Kasakod = QStringLiteral("SUBE");
        kasa.Kasaadi = QStringLiteral("Şube Kasası");
        db::Query ekle(company, KasaEkleSql());
        KasaYaz(ekle, kasa);
    } catch (const db::DbError& e) {
        throw AdminError(QStringLiteral("Demo verileri yazılamadı: ") + e.message());
    }
    return added.file;
}

} // namespace

void createDemoInstallation(const QString& programFolder) {
    // Outside the try on purpose: when this refuses because a general database exists, the handler
    // that deletes the file is not reached and the existing one stays.
    const QString general = createGeneralDatabase(programFolder);
    try {
        auto c = openGeneralDatabase(programFolder);
        addUser(*c, {QStringLiteral("ORMO"), QStringLiteral("Ormo"), QStringLiteral("ormo"), true});
        NewCompany demo;
        demo.code = QStringLiteral("DEMO");
        demo.title = QStringLiteral("Demo Gayrimenkul Değerleme A.Ş.");
        const AddedCompany added = addCompany(programFolder, *c, demo);
        QString second;
        try {
            fillDemoCompany(added.file, *c, programFolder);
            DemoBarkodEtiketiYaz(*c, programFolder);
            // Files of other programs to try the takeover on.
            OrnekAktarimDosyalariniYaz(programFolder + QStringLiteral("/Ornekler"),
                                       QDate::currentDate());
            OrnekKaynaklariYaz(programFolder + QStringLiteral("/Ornekler/Kaynaklar.sql"),
                               QDate::currentDate());
            second = addSecondCompany(programFolder, *c);
        } catch (...) {
            // For a company file X this removes X, X-wal and X-shm, the last two being the names
            // SQLite gives its side files. second is still empty when an earlier step failed; the
            // check keeps bare names such as "-wal" from being removed.
            for (const QString& file : {added.file, second})
                for (const char* suffix : {"", "-wal", "-shm"})
                    if (!file.isEmpty())
                        QFile::remove(file + QLatin1String(suffix));
            throw;
        }
    } catch (...) {
        // A half-made demo would make the next attempt refuse; start again from nothing.
        QFile::remove(general);
        throw;
    }
}

} // namespace ormo::admin
