/*
 * Sets up the Qt application, the numeric locale, the catalogue and the windows, then returns
 * ProgramiCalistir's result as the exit code.
 */
#include "catalogue/catalogue.h"
#include "platform/numeric/c_numeric_locale.h"
#include "shell/startup/startup.h"
#include "wiring/windows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Follows QApplication because on Unix its constructor sets the process locale from the
    // environment, which would override an earlier choice.
    ormo::numeric::keepCNumericLocale();
    ormo::app::installCore();
    ormo::app::installWindows();
    return ProgramiCalistir(app);
}
