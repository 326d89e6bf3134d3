#include "catalogue/catalogue.h"
#include "shell/messages/ui/message_windows.h"

#include <QApplication>
#include <gtest/gtest.h>

// Windows of one area driven offscreen, with the real message windows behind the scripted sink.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ormo::app::installCore();
    ormo::ui::installMessageWindows();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
