#include "catalogue/catalogue.h"
#include "wiring/windows.h"

#include "platform/numeric/c_numeric_locale.h"
#include "shell/core/process_values.h"
#include "support/db/test_backends.h"
#include "support/gui/gui_driver.h"

#include <QApplication>
#include <QThreadPool>
#include <gtest/gtest.h>

// The whole program behind the main window: every area's windows are registered.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ormo::numeric::keepCNumericLocale();
    TestSession = &SurecOturumu;
    ormo::app::installCore();
    ormo::app::installWindows();
    ::testing::InitGoogleTest(&argc, argv);
    checkModalDrivers();
    const int failed = RUN_ALL_TESTS();
    // Work a window left running on a connection of its own ends before the program does.
    QThreadPool::globalInstance()->waitForDone();
    return failed != 0 || !everyModalDriverRan() ? 1 : 0;
}
