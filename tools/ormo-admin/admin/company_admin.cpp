#include "admin/company_admin.h"

#include "admin/admin_error.h"
#include "admin/general_database.h"
#include "ledger/kdv_hesaplari.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/server_account.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/db/whole_database.h"
#include "shell/definitions/sirket_baslangici.h"
#include "shell/schema/company_entry_tables.h"
#include "shell/schema/database_catalogue.h"
#include "workdb/work_location.h"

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

// The database name goes into grants and the work schemas' names: plain letters, digits and
// "_", short enough that a user's work schema keeps its "<db>_gecici_" beginning.
void checkDatabaseName(const QString& name) {
    if (name.isEmpty() || name.size() > 32)
        throw AdminError(QStringLiteral("MariaDB veritabanı adı 1 ile 32 karakter arası olmalı: ") +
                         name);
    for (const QChar ch : name)
        if (!(ch.isLetterOrNumber() && ch.unicode() < 128) && ch != u'_')
            throw AdminError(QStringLiteral("MariaDB veritabanı adı yalnız İngilizce harf, rakam "
                                            "ve _ içerebilir: ") +
                             name);
}

db::ConnectionTarget serverTarget(const NewCompany& company) {
    db::ConnectionTarget target = company.server;
    target.backend = db::backendForKind(company.kind);
    target.path = company.path;
    return target;
}

void connectTo(db::Connection& c, const db::ConnectionTarget& target) {
    c.setTarget(target);
    QString error;
    if (!c.connect(&error))
        throw AdminError(QStringLiteral("MariaDB veritabanına bağlanılamadı: ") + target.path +
                         u' ' + error);
}

// One step of the rights check, named by what it needs when the server refuses it.
template <typename Step> void rightStep(const QString& need, Step step) {
    try {
        step();
    } catch (const db::DbError& e) {
        throw AdminError(QStringLiteral("Hesabın yetkisi yetmiyor (") + need +
                         QStringLiteral("): ") + e.message());
    }
}

// Does in a database what the program does there: tables and indexes created, changed and
// dropped, rows written, read and deleted.
void tryTableWork(db::Connection& c) {
    db::TableDef t;
    t.name = QStringLiteral("OrmoYetkiDenemesi");
    t.integer(QStringLiteral("No")).index(QStringLiteral("No"), {QStringLiteral("No")});
    const db::Dialect& d = c.dialect();
    const QString table = d.quote(t.name);
    rightStep(QStringLiteral("DROP"), [&] { db::dropTable(c, t.name); });
    rightStep(QStringLiteral("CREATE, INDEX"), [&] { db::createTable(c, t); });
    rightStep(QStringLiteral("ALTER"), [&] {
        c.exec(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD ") +
               d.quote(QStringLiteral("Ek")) + u' ' +
               d.columnType({QStringLiteral("Ek"), db::ColumnType::Integer, 0}));
    });
    rightStep(QStringLiteral("INSERT, UPDATE, SELECT, DELETE"), [&] {
        c.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (No, Ek) VALUES (1, 1)"));
        c.exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Ek = 2"));
        c.scalar(QStringLiteral("SELECT Ek FROM ") + table);
        c.exec(QStringLiteral("DELETE FROM ") + table);
    });
    rightStep(QStringLiteral("DROP"), [&] { db::dropTable(c, t.name); });
}

// Checks that the account may do what the program does: in the company database, and in a
// work schema of its own, which it creates and removes again. A FILE privilege is reported.
void checkAccountRights(const db::ConnectionTarget& company, AddedCompany& added) {
    {
        db::Connection c(QStringLiteral("admin-yetki"));
        connectTo(c, company);
        tryTableWork(c);
        if (db::accountReachesServerFiles(c))
            added.notes << QStringLiteral("Uyarı: hesabın FILE yetkisi var; sunucunun dosyalarına "
                                          "erişebilir. Programın hesabından kaldırın.");
    }
    db::ConnectionTarget work = company;
    work.path = GeciciSemaAdi(company.path, QStringLiteral("YETKI-DENEME"));
    rightStep(QStringLiteral("CREATE, çalışma şemaları"), [&] { db::createDatabase(work); });
    {
        db::Connection c(QStringLiteral("admin-yetki-gecici"));
        connectTo(c, work);
        tryTableWork(c);
    }
    rightStep(QStringLiteral("DROP, çalışma şemaları"), [&] { db::dropDatabase(work); });
}

// Makes the database when it is missing and its tables when it has none; a database that
// already holds a company (a further seat joining it) is kept as it is.
void createOnServer(const NewCompany& company, AddedCompany& added) {
    const db::ConnectionTarget target = serverTarget(company);
    try {
        if (!db::databaseExists(target)) {
            db::createDatabase(target);
            added.notes << QStringLiteral("Veritabanı oluşturuldu: ") + target.path;
        }
    } catch (const db::DbError& e) {
        throw AdminError(QStringLiteral("MariaDB veritabanı hazırlanamadı: ") + target.path + u' ' +
                         e.message());
    }
    db::Connection c(QStringLiteral("admin-sirket"));
    connectTo(c, target);
    if (c.tableExists(QStringLiteral("Versiyon"))) {
        added.notes << QStringLiteral("Veritabanında şirket tabloları var; olduğu gibi kullanıldı");
    } else {
        createCompanyDatabase(c);
        added.tablesCreated = true;
    }
    c.disconnect();
    checkAccountRights(target, added);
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

QStringList companyGrants(const QString& database, const QString& account) {
    // Every work schema of the database begins so (GeciciSemaAdi), whatever follows for the user
    // or the session; the rights check below creates one to prove it.
    return db::accountGrants(database, database + QStringLiteral("_gecici_"), account);
}

void createCompanyDatabase(db::Connection& company) {
    const db::Schema schema = SirketVeritabaniSemasi();
    for (const db::TableDef& table : schema.tables())
        if (company.tableExists(table.name))
            throw AdminError(QStringLiteral("Veritabanı boş değil, tablo zaten var: ") +
                             table.name);
    try {
        db::Transaction t(company);
        db::createSchema(company, schema);
        SirketBaslangicTanimlariniYaz(company);
        StandartKdvHesaplariniYaz(company);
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
        checkDatabaseName(company.path);
        added.dizin = company.path;
        added.file = company.path;
        if (!company.server.host.isEmpty() || !company.server.socket.isEmpty())
            createOnServer(company, added);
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
