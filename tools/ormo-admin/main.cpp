#include "admin/admin_commands.h"
#include "catalogue/catalogue.h"
#include "platform/numeric/c_numeric_locale.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

// The management program: keeps users and companies of the general database and creates
// company databases.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    ormo::numeric::keepCNumericLocale();
    ormo::app::installCore();
    QTextStream out(stdout);
    QTextStream err(stderr);
    QTextStream in(stdin);
    return ormo::admin::runAdminCommand(app.arguments().mid(1), out, err, in);
}
