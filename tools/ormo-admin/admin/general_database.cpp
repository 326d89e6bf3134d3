/*
 * Creates, finds and opens the general database in the "Common" folder of an installation.
 * Creation refuses an existing database, then builds schema, standard chart, report layouts,
 * document forms and version row under one transaction, and deletes the file again if any of it
 * throws. Opening goes through the same lookup as the refusal, so both agree on which file counts
 * as the general database.
 */
#include "admin/general_database.h"

#include "admin/admin_error.h"
#include "admin/standard_chart.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "reporting/sunulan_formlar.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/schema/database_catalogue.h"
#include "shell/schema/general_tables.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ormo::admin {

namespace {
QString commonFolder(const QString& programFolder) {
    return QDir(programFolder).absoluteFilePath(QStringLiteral("Common"));
}

// The caller owns the connection returned. It is handed out only once connected; a failure becomes
// an AdminError naming the path.
std::unique_ptr<db::Connection> connectFile(const QString& path) {
    auto c = std::make_unique<db::Connection>(QStringLiteral("admin-genel"));
    db::ConnectionTarget target;
    target.path = path;
    c->setTarget(target);
    QString error;
    if (!c->connect(&error))
        throw AdminError(QStringLiteral("Genel veritabanı açılamadı: ") + path + u' ' + error);
    return c;
}
} // namespace

void writeVersionRow(db::Connection& connection, int version) {
    // Read once, so that date and time belong to the same instant even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    db::Query q(connection, QStringLiteral("INSERT INTO Versiyon (Versiyonno, Tarih, Saat, "
                                           "Aciklama) VALUES (:No, :Tarih, :Saat, :Aciklama)"));
    q.bind(QStringLiteral("No"), version)
        .bindDate(QStringLiteral("Tarih"), now.date())
        .bind(QStringLiteral("Saat"), now.time().toString(QStringLiteral("HH:mm:ss")))
        .bind(QStringLiteral("Aciklama"), QStringLiteral("ormo-admin ile oluşturuldu"));
    q.execSql();
}

QString existingGeneralDatabase(const QString& programFolder) {
    const QDir common(commonFolder(programFolder));
    // The order is the precedence: with both files present the .mdb path is returned, and
    // openGeneralDatabase then connects to that one.
    for (const QString& name : {QStringLiteral("Zodozez.mdb"), QStringLiteral("Zodozez.tdb")}) {
        const QString path = common.absoluteFilePath(name);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString createGeneralDatabase(const QString& programFolder) {
    // Must stay ahead of the try below, whose handlers delete the database file: they may only run
    // when no such file existed before this call.
    const QString existing = existingGeneralDatabase(programFolder);
    if (!existing.isEmpty())
        throw AdminError(QStringLiteral("Genel veritabanı zaten var: ") + existing);
    const QString folder = commonFolder(programFolder);
    if (!QDir().mkpath(folder))
        throw AdminError(QStringLiteral("Klasör oluşturulamadı: ") + folder);
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("Zodozez.tdb"));
    try {
        // Connection and transaction are declared inside the try, so unwinding ends the
        // transaction and then the connection before a handler removes the file.
        auto c = connectFile(path);
        db::Transaction t(*c);
        db::createSchema(*c, GenelVeritabaniSemasi());
        // What the program reads before anyone has defined anything: the standard chart, the
        // report layouts and a document form of every printed kind.
        loadStandardChart(*c);
        SunulanRaporlariKur(*c, programFolder);
        SunulanFormlariKur(*c, programFolder);
        writeVersionRow(*c, GenelVeritabaniSurumu);
        t.commit();
    } catch (const db::DbError& e) {
        // Database errors are reworded for the administrator; the handler after this one cleans up
        // in the same way but passes other exceptions, such as an AdminError from the chart, on
        // unchanged.
        QFile::remove(path);
        throw AdminError(QStringLiteral("Genel veritabanı oluşturulamadı: ") + e.message());
    } catch (...) {
        QFile::remove(path);
        throw;
    }
    return path;
}

std::unique_ptr<db::Connection> openGeneralDatabase(const QString& programFolder) {
    const QString path = existingGeneralDatabase(programFolder);
    if (path.isEmpty())
        throw AdminError(
            QStringLiteral("Genel veritabanı bulunamadı: ") +
            QDir(commonFolder(programFolder)).absoluteFilePath(QStringLiteral("Zodozez.tdb")));
    return connectFile(path);
}

} // namespace ormo::admin
