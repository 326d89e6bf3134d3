#include "admin/company_admin.h"

#include "admin/admin_error.h"
#include "admin/general_database.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/company_entry_tables.h"
#include "shell/schema/database_catalogue.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ormo::admin {

namespace {
QString storedCompanyCode(db::Connection& general, const QString& code) {
    db::Query q(general, QStringLiteral("SELECT Firmakod FROM Firma"));
    for (q.open(); !q.eof(); q.next()) {
        const QString stored = q.asText(QStringLiteral("Firmakod"));
        if (stored.compare(code, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return {};
}

// The code names the company file, so it must be a plain file name.
void checkCode(const QString& code) {
    if (code.isEmpty() || code.size() > 15)
        throw AdminError(QStringLiteral("Şirket kodu 1 ile 15 karakter arası olmalı: ") + code);
    for (const QChar ch : code)
        if (!ch.isLetterOrNumber() && ch != u'_' && ch != u'-')
            throw AdminError(QStringLiteral("Şirket kodu yalnız harf, rakam, _ ve - içerebilir: ") +
                             code);
}

void createCompanyFile(const QString& path) {
    if (QFileInfo::exists(path))
        throw AdminError(QStringLiteral("Şirket veritabanı zaten var: ") + path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw AdminError(QStringLiteral("Klasör oluşturulamadı: ") + folder);
    try {
        db::Connection c(QStringLiteral("admin-sirket"));
        db::ConnectionTarget target;
        target.path = path;
        c.setTarget(target);
        QString error;
        if (!c.connect(&error))
            throw AdminError(QStringLiteral("Şirket veritabanı açılamadı: ") + path + u' ' + error);
        createCompanyDatabase(c);
    } catch (...) {
        QFile::remove(path);
        throw;
    }
}

void createOnServer(const NewCompany& company) {
    db::ConnectionTarget target = company.server;
    target.backend = db::backendForKind(company.kind);
    target.path = company.path;
    db::Connection c(QStringLiteral("admin-sirket"));
    c.setTarget(target);
    QString error;
    if (!c.connect(&error))
        throw AdminError(QStringLiteral("MariaDB veritabanına bağlanılamadı: ") + company.path +
                         u' ' + error);
    createCompanyDatabase(c);
}

// A file inside the program folder is kept relative to it, so that a copied or restored program
// folder works on its own copy; a file elsewhere keeps its full path.
QString storedPath(const QString& programFolder, const QString& file) {
    const QString relative = QDir(programFolder).relativeFilePath(file);
    if (QFileInfo(relative).isAbsolute() || relative.startsWith(QLatin1String("../")))
        return file;
    return relative;
}

void insertFirma(db::Connection& general, const NewCompany& company, const QString& dizin) {
    db::Query q(general, QStringLiteral("INSERT INTO Firma (Firmakod, Firmaunvan, Dizin, "
                                        "Veritab, FirmaTip) VALUES (:Kod, :Unvan, :Dizin, "
                                        ":Veritab, 0)"));
    q.bind(QStringLiteral("Kod"), company.code)
        .bind(QStringLiteral("Unvan"), company.title)
        .bind(QStringLiteral("Dizin"), dizin)
        .bind(QStringLiteral("Veritab"), company.kind);
    q.execSql();
}
} // namespace

void createCompanyDatabase(db::Connection& company) {
    const db::Schema schema = SirketVeritabaniSemasi();
    for (const db::TableDef& table : schema.tables())
        if (company.tableExists(table.name))
            throw AdminError(QStringLiteral("Veritabanı boş değil, tablo zaten var: ") +
                             table.name);
    try {
        db::Transaction t(company);
        db::createSchema(company, schema);
        writeVersionRow(company, SirketVeritabaniSurumu);
        t.commit();
    } catch (const db::DbError& e) {
        throw AdminError(QStringLiteral("Şirket veritabanı oluşturulamadı: ") + e.message());
    }
}

AddedCompany addCompany(const QString& programFolder, db::Connection& general,
                        const NewCompany& company) {
    checkCode(company.code);
    if (company.title.trimmed().isEmpty())
        throw AdminError(QStringLiteral("Şirket ünvanı boş olamaz"));
    if (company.kind != 1 && company.kind != 3)
        throw AdminError(QStringLiteral("Veritabanı tipi 1 veya 3 olmalı: %1").arg(company.kind));
    const QString taken = storedCompanyCode(general, company.code);
    if (!taken.isEmpty())
        throw AdminError(QStringLiteral("Şirket zaten var: ") + taken);

    AddedCompany added;
    if (company.kind == 1) {
        added.file = company.path.isEmpty()
                         ? QDir(programFolder)
                               .absoluteFilePath(QStringLiteral("Dedozaz/") + company.code +
                                                 QStringLiteral(".tdb"))
                         : QFileInfo(company.path).absoluteFilePath();
        added.dizin = company.path.isEmpty() ? QString() : storedPath(programFolder, added.file);
        createCompanyFile(added.file);
        added.tablesCreated = true;
    } else {
        if (company.path.isEmpty())
            throw AdminError(QStringLiteral("MariaDB şirketi için veritabanı adı (--path) "
                                            "verilmeli"));
        added.dizin = company.path;
        added.file = company.path;
        if (!company.server.host.isEmpty() || !company.server.socket.isEmpty()) {
            createOnServer(company);
            added.tablesCreated = true;
        }
    }
    try {
        insertFirma(general, company, added.dizin);
    } catch (...) {
        if (company.kind == 1)
            QFile::remove(added.file);
        throw;
    }
    return added;
}

} // namespace ormo::admin
