#include "catalogue/catalogue.h"
#include "shell/startup/startup.h"
#include "wiring/windows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ormo::app::installCore();
    ormo::app::installWindows();
    return ProgramiCalistir(app);
}
