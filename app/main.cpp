#include "shell/startup/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return ProgramiCalistir(app);
}
