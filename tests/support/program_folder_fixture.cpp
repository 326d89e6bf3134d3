/*
 * Redirects the process environment into a temporary tree for one test and puts it back
 * afterwards. The constructor keeps the old values, makes both folders, and only then points the
 * variables at them; the process-wide values are reset after each switch. The variables belong to
 * the whole process, so two fixtures must nest, not overlap.
 */
#include "support/program_folder_fixture.h"

#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/schema/database_catalogue.h"

#include <QDir>
#include <stdexcept>

ProgramFolderFixture::ProgramFolderFixture()
    : oldData_(qgetenv("ORMO_DATA_DIR")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
    QDir(dir_.path()).mkpath(QStringLiteral("program"));
    QDir(dir_.path()).mkpath(QStringLiteral("config"));
    qputenv("ORMO_DATA_DIR", dir_.filePath(QStringLiteral("program")).toUtf8());
    qputenv("XDG_CONFIG_HOME", configFolder().toUtf8());
    SurecDegerleriniSifirla();
    UygulamaSonlandirmaIsteginiSil();
}

ProgramFolderFixture::~ProgramFolderFixture() {
    const auto restore = [](const char* name, const QByteArray& value) {
        // A null array from qgetenv means the variable did not exist, so it is removed; one that
        // was set but empty is put back empty.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("ORMO_DATA_DIR", oldData_);
    restore("XDG_CONFIG_HOME", oldConfig_);
    SurecDegerleriniSifirla();
    UygulamaSonlandirmaIsteginiSil();
}

QString ProgramFolderFixture::programFolder() const {
    return dir_.filePath(QStringLiteral("program")) + u'/';
}

QString ProgramFolderFixture::configFolder() const {
    return dir_.filePath(QStringLiteral("config"));
}

QString ProgramFolderFixture::createGeneralDatabase(const QString& extension) {
    // The constructor makes only the program folder, so Common has to exist before the database
    // file can be created in it.
    QDir(programFolder()).mkpath(QStringLiteral("Common"));
    const QString path = programFolder() + QStringLiteral("Common/Zodozez.") + extension;
    ormo::db::Connection c(QStringLiteral("fixture-general"));
    ormo::db::ConnectionTarget t;
    t.path = path;
    c.setTarget(t);
    if (!c.connect())
        throw std::runtime_error("cannot create the general database");
    ormo::db::createSchema(c, GenelVeritabaniSemasi());
    return path;
}
