#include "admin/demo_installation.h"

#include "admin/company_admin.h"
#include "admin/general_database.h"
#include "admin/user_admin.h"
#include "platform/db/connection.h"
#include "reporting/sunulan_raporlar.h"

#include <QFile>

namespace ormo::admin {

void createDemoInstallation(const QString& programFolder) {
    const QString general = createGeneralDatabase(programFolder);
    try {
        auto c = openGeneralDatabase(programFolder);
        addUser(*c, {QStringLiteral("ORMO"), QStringLiteral("Ormo"), QStringLiteral("ormo"), true});
        NewCompany demo;
        demo.code = QStringLiteral("DEMO");
        demo.title = QStringLiteral("Demo Gayrimenkul Değerleme A.Ş.");
        addCompany(programFolder, *c, demo);
        SunulanRaporlariKur(*c, programFolder);
    } catch (...) {
        // A half-made demo would make the next attempt refuse; start again from nothing.
        QFile::remove(general);
        throw;
    }
}

} // namespace ormo::admin
