#include "shell/startup/startup.h"

#include <QApplication>

int ProgramiCalistir(QApplication& app) {
    return app.exec();
}
