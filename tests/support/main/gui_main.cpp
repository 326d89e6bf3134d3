#include "catalogue/catalogue.h"
#include "shell/messages/ui/message_windows.h"

#include "platform/numeric/c_numeric_locale.h"
#include "shell/core/process_values.h"
#include "support/db/test_backends.h"
#include "support/gui/gui_driver.h"

#include <QApplication>
#include <QThreadPool>
#include <gtest/gtest.h>

// Windows of one area driven offscreen, with the real message windows behind the scripted sink.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ormo::numeric::keepCNumericLocale();
    TestSession = &SurecOturumu;
    ormo::app::installCore();
    ormo::ui::installMessageWindows();
    ::testing::InitGoogleTest(&argc, argv);
    checkModalDrivers();
    const int failed = RUN_ALL_TESTS();
    // Work a window left running on a connection of its own ends before the program does.
    QThreadPool::globalInstance()->waitForDone();
    return failed != 0 || !everyModalDriverRan() ? 1 : 0;
}
